#pragma once
// A full disk for tests of failed writes. As root, a small tmpfs is mounted on the folder (make
// it before anything is put in the folder) and fill() fills it up, so that writes into it fail
// with ENOSPC as on a real full disk. Elsewhere (or where mounting is not allowed) fill() limits
// the size of files this process may write to 0, so that every write fails (EFBIG) all the same.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <csignal>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace lhj::test {

class FullDisk {
public:
    explicit FullDisk(const QString &folder) : folder_(QFile::encodeName(folder)) {
        mounted_ = geteuid() == 0 && ::mount("tmpfs", folder_.constData(), "tmpfs", 0, "size=4m,mode=0700") == 0;
    }
    ~FullDisk() {
        free();
        if (mounted_) ::umount2(folder_.constData(), MNT_DETACH);   // files may still be open on it
    }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    // From now on writes into the folder fail.
    void fill() {
        if (full_) return;
        full_ = true;
        if (mounted_) {
            const int fd = ::open((folder_ + "/.filler").constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
            const QByteArray block(65536, '\0');
            for (qint64 n = 1; n > 0 && fd >= 0;) n = ::write(fd, block.constData(), size_t(block.size()));
            if (fd >= 0) ::close(fd);
        } else {
            ::signal(SIGXFSZ, SIG_IGN);   // a write past the limit fails instead of ending the process
            ::getrlimit(RLIMIT_FSIZE, &saved_);
            rlimit none = saved_;
            none.rlim_cur = 0;
            ::setrlimit(RLIMIT_FSIZE, &none);
        }
    }
    // The space comes back.
    void free() {
        if (!full_) return;
        full_ = false;
        if (mounted_)
            ::unlink((folder_ + "/.filler").constData());
        else
            ::setrlimit(RLIMIT_FSIZE, &saved_);
    }

private:
    QByteArray folder_;
    bool mounted_ = false;
    bool full_ = false;
    rlimit saved_{};
};

}   // namespace lhj::test
