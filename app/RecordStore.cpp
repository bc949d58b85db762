#include "app/RecordStore.h"

#include <QDir>
#include <QFileInfo>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/Folders.h"
#include "text/Paths.h"
#include "ui/Desktop.h"

namespace lhj {

// The lock is flock() on the data folder itself: it adds no file to the folder (which backups
// copy) and holds across the close and reopen around a backup or restore.
struct RecordStore::Lock {
    int fd = -1;
};

RecordStore::RecordStore(const QString &programDirectory, std::vector<RecordFileSpec> files)
    : programDirectory_(programDirectory), files_(std::move(files)) {
    // A file changed behind the program's back is not overwritten: its message says so.
    SetOutsideWriteHandler([this](const QString &alias) {
        if (const RecordFileSpec *spec = RecordFileOf(alias))
            TheDesktop().MessageBox(spec->failureMessage, mb::Ok, QString());
    });
}

RecordStore::~RecordStore() {
    CloseAllRecordFiles();
    if (lock_) {
        ::close(lock_->fd);   // closing the descriptor releases the lock
        delete lock_;
    }
}

const RecordFileSpec *RecordStore::RecordFileOf(const QString &alias) const {
    for (const RecordFileSpec &spec : RecordFiles())
        if (spec.alias == alias) return &spec;
    return nullptr;
}

QString RecordStore::RecordFilePath(const QString &alias) const {
    const RecordFileSpec *spec = RecordFileOf(alias);
    return spec ? JoinPath(programDirectory_, spec->path) : QString();
}

namespace {

const QString kFirstStartPrefix = QStringLiteral("data.new-");
constexpr int kFirstStartSuffixLength = 6;   // mkdtemp's XXXXXX

// A first start killed half-way leaves its folder behind. Each one is locked (flock) by the
// start that builds it for as long as that start runs, so a folder of this user whose lock can
// be taken is stale and goes; one that another start is building right now stays.
void RemoveStaleFirstStartFolders(const QString &programDirectory) {
    const QFileInfoList folders =
        QDir(programDirectory)
            .entryInfoList({kFirstStartPrefix + QStringLiteral("*")},
                           QDir::Dirs | QDir::NoSymLinks | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &folder : folders) {
        if (folder.fileName().size() != kFirstStartPrefix.size() + kFirstStartSuffixLength) continue;
        const int fd =
            ::open(QFile::encodeName(folder.filePath()).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st;
        if (::fstat(fd, &st) == 0 && st.st_uid == ::geteuid() && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            QDir(folder.filePath()).removeRecursively();
        ::close(fd);
    }
}

}   // namespace

bool RecordStore::CreateDataFolderIfMissing() {
    RemoveStaleFirstStartFolders(programDirectory_);
    const QString data = JoinPath(programDirectory_, QStringLiteral("/data"));
    const QFileInfo info(data);
    if (info.exists() || info.isSymLink()) return true;   // anything there already is left alone
    // The files are made in a private folder (mkdtemp: mode 0700) that is renamed into place,
    // so that a crash half-way never leaves a data folder with some files missing.
    QByteArray temp = QFile::encodeName(JoinPath(programDirectory_, "/" + kFirstStartPrefix + "XXXXXX"));
    if (!::mkdtemp(temp.data())) return false;
    const QString tempDir = QFile::decodeName(temp);
    const int lock = ::open(temp.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    bool ok = lock >= 0 && ::flock(lock, LOCK_EX) == 0;
    for (const RecordFileSpec &spec : RecordFiles()) {
        const QString file = tempDir + spec.path.mid(int(qstrlen("/data")));
        ok = ok && CreateRecordFile(file, spec.fields);
    }
    // Synced before and after the rename, so that a crash never leaves a data folder whose files
    // are not all there.
    ok = ok && SyncFolder(tempDir) && ::rename(temp.constData(), QFile::encodeName(data).constData()) == 0;
    if (!ok) QDir(tempDir).removeRecursively();
    // Only a crash in the next moments could still lose the rename: the next start then makes
    // the folder anew.
    if (ok && !SyncFolder(programDirectory_)) qWarning("cannot sync the program folder after making data/");
    if (lock >= 0) ::close(lock);
    return ok;
}

bool RecordStore::LockDataFolder() {
    const QByteArray data = QFile::encodeName(JoinPath(programDirectory_, QStringLiteral("/data")));
    if (lock_) {
        // The lock is on the folder that was there when it was taken: when another folder has
        // been put in its place since (a restore renaming a copy into place), it moves over.
        struct stat held, now;
        if (::fstat(lock_->fd, &held) == 0 && ::stat(data.constData(), &now) == 0 && held.st_dev == now.st_dev &&
            held.st_ino == now.st_ino)
            return true;
    }
    const int fd = ::open(data.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    if (lock_) {
        ::close(lock_->fd);
        lock_->fd = fd;
    } else {
        lock_ = new Lock{fd};
    }
    return true;
}

void RecordStore::OpenRecordStore() {
    CreateDataFolderIfMissing();
    if (const RecordFileSpec *failed = OpenFilesInOrder())
        TheDesktop().MessageBox(failed->failureMessage, mb::Ok, QString());
}

bool RecordStore::OpenEveryRecordFile() { return OpenFilesInOrder() == nullptr; }

const RecordFileSpec *RecordStore::OpenFilesInOrder() {
    CloseAllRecordFiles();
    const std::vector<RecordFileSpec> &files = RecordFiles();
    if (!LockDataFolder()) return &files.front();   // another process has the files: open none
    for (const RecordFileSpec &spec : files) {
        const std::vector<FieldDecl> expected = spec.anyFields ? std::vector<FieldDecl>{} : spec.fields;
        if (!OpenRecordFile(JoinPath(programDirectory_, spec.path), spec.alias, expected, spec.anyOrder)) return &spec;
    }
    return nullptr;
}

}   // namespace lhj
