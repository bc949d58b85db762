#include "app/RecordStore.h"

#include <QDir>
#include <QFileInfo>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "text/Paths.h"
#include "ui/Desktop.h"

namespace lhj {

// The lock is flock() on the data folder itself: it adds no file to the folder (which backups
// copy) and holds across the close and reopen around a backup or restore.
struct RecordStore::Lock {
    int fd = -1;
};

RecordStore::RecordStore(const QString &programDirectory, std::vector<RecordFileSpec> files)
    : programDirectory_(programDirectory), files_(std::move(files)) {}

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

bool RecordStore::CreateDataFolderIfMissing() {
    const QString data = JoinPath(programDirectory_, QStringLiteral("/data"));
    const QFileInfo info(data);
    if (info.exists() || info.isSymLink()) return true;   // anything there already is left alone
    // The files are made in a private folder (mkdtemp: mode 0700) that is renamed into place,
    // so that a crash half-way never leaves a data folder with some files missing.
    QByteArray temp = QFile::encodeName(JoinPath(programDirectory_, QStringLiteral("/data.new-XXXXXX")));
    if (!::mkdtemp(temp.data())) return false;
    const QString tempDir = QFile::decodeName(temp);
    bool ok = true;
    for (const RecordFileSpec &spec : RecordFiles()) {
        const QString file = tempDir + spec.path.mid(int(qstrlen("/data")));
        ok = ok && CreateRecordFile(file, spec.fields);
    }
    ok = ok && ::rename(temp.constData(), QFile::encodeName(data).constData()) == 0;
    if (!ok) QDir(tempDir).removeRecursively();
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
