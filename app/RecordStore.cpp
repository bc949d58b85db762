#include "RecordStore.h"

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

namespace {

constexpr FieldType T = FieldType::Text, N = FieldType::Number, D = FieldType::DateTime;

RecordFileSpec Spec(const char *file, const char *alias, std::vector<FieldDecl> fields, bool shortMessage) {
    const QString name = QString::fromUtf8(file);
    RecordFileSpec spec;
    spec.path = QStringLiteral("/data/") + name + QStringLiteral(".edb");
    spec.alias = QString::fromUtf8(alias);
    spec.fields = std::move(fields);
    // The first six messages read "打开…", the last five only "打…".
    spec.failureMessage =
        (shortMessage ? QStringLiteral("打") : QStringLiteral("打开")) + name + QStringLiteral("数据库失败");
    return spec;
}

FieldDecl F(const char *name, FieldType type) { return {QString::fromUtf8(name), type}; }

std::vector<RecordFileSpec> MakeRecordFiles() {
    std::vector<RecordFileSpec> files = {
        Spec("分类", "分类", {F("分类名称", T), F("大类", T)}, false),
        Spec("账务", "账务",
             {F("分类", T), F("时间", D), F("项目", T), F("性质", T), F("金额", N), F("备注", T), F("状态", T)}, false),
        Spec("项目", "项目", {F("分类", T), F("项目", T)}, false),
        Spec("记事本", "记事本", {F("分类", T), F("标题", T), F("内容", T), F("时间", D)}, false),
        Spec("网址", "网址", {F("分类", T), F("网名", T), F("网址", T)}, false),
        Spec("电话本", "电话本",
             {F("分类", T), F("联系人名", T), F("联系电话", T), F("联系手机", T), F("联系QQ", T), F("联系mail", T),
              F("联系地址", T)},
             false),
        Spec("任务", "任务", {F("开始时间", D), F("结束时间", D), F("任务标题", T), F("任务内容", T), F("状态", T)},
             true),
        Spec("运行任务", "运行任务", {F("任务", T)}, true),
        Spec("login", "登陆", {F("用户名", T), F("密码", T), F("记住密码", T), F("自动登陆", T)}, true),
        Spec("库存", "库存",
             {F("时间", D), F("分类", T), F("名称", T), F("编码", T), F("进价", N), F("售价", N), F("库存", N),
              F("进账", N), F("出账", N)},
             true),
        Spec("进销", "进销",
             {F("性质", T), F("时间", D), F("分类", T), F("名称", T), F("编码", T), F("数量", N), F("进价", N),
              F("售价", N), F("实账", N)},
             true),
    };
    files[7].anyFields = true;
    files[9].anyOrder = files[10].anyOrder = true;
    return files;
}

}   // namespace

// The lock is flock() on the data folder itself: it adds no file to the folder (which backups
// copy) and holds across the close and reopen around a backup or restore.
struct RecordStore::Lock {
    int fd = -1;
};

RecordStore::RecordStore(const QString &programDirectory) : programDirectory_(programDirectory) {}

RecordStore::~RecordStore() {
    CloseAllRecordFiles();
    if (lock_) {
        ::close(lock_->fd);   // closing the descriptor releases the lock
        delete lock_;
    }
}

const std::vector<RecordFileSpec> &RecordStore::RecordFiles() {
    static const std::vector<RecordFileSpec> files = MakeRecordFiles();
    return files;
}

const RecordFileSpec *RecordStore::RecordFileOf(const QString &alias) {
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
    CloseAllRecordFiles();
    CreateDataFolderIfMissing();
    const std::vector<RecordFileSpec> &files = RecordFiles();
    if (!LockDataFolder()) {
        // Another process has the files: open none of them.
        TheDesktop().MessageBox(files.front().failureMessage, mb::Ok, QString());
        return;
    }
    for (const RecordFileSpec &spec : files) {
        const std::vector<FieldDecl> expected = spec.anyFields ? std::vector<FieldDecl>{} : spec.fields;
        if (!OpenRecordFile(JoinPath(programDirectory_, spec.path), spec.alias, expected, spec.anyOrder)) {
            TheDesktop().MessageBox(spec.failureMessage, mb::Ok, QString());
            return;
        }
    }
}

}   // namespace lhj
