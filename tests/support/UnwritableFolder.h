#pragma once
// A folder that cannot be written to while the object lives, for tests of failed writes.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <unistd.h>

namespace lhj::test {

// Makes a folder unwritable while it lives: by its mode, or for root (whom modes do not stop)
// by the immutable attribute. `active()` says whether writes into the folder now fail.
class UnwritableFolder {
public:
    explicit UnwritableFolder(const QString &path) : path_(path) {
        if (geteuid() == 0) {
            immutable_ = QProcess::execute("chattr", {"+i", path_}) == 0;
        } else {
            QFile::setPermissions(path_, QFile::ReadOwner | QFile::ExeOwner);
        }
        QFile probe(QDir(path_).filePath("probe"));
        active_ = !probe.open(QIODevice::WriteOnly);
        if (!active_) probe.remove();
    }
    ~UnwritableFolder() {
        if (geteuid() == 0) {
            if (immutable_) QProcess::execute("chattr", {"-i", path_});
        } else {
            QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    }
    bool active() const { return active_; }

private:
    QString path_;
    bool immutable_ = false;
    bool active_ = false;
};

}   // namespace lhj::test
