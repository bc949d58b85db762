#include "app/RememberedPassword.h"

#include <QFile>

#include "app/Program.h"
#include "security/Security.h"
#include "text/DurableFile.h"
#include "text/Paths.h"

namespace lhj {

namespace {

constexpr qint64 kMaxRememberedFileBytes = 64 * 1024;   // far above any password; larger is not ours

bool ReplaceFile(const QString &path, const QByteArray &bytes) {
    return ReplaceFileDurably(path, bytes, FileMode::Private);
}

}   // namespace

QString RememberedPasswordFile() { return JoinPath(ProgramDirectory(), QStringLiteral("\\pass.dat")); }

QByteArray ReadRememberedPasswordFile() {
    return ReadRegularFile(RememberedPasswordFile(), kMaxRememberedFileBytes).bytes;
}

bool WriteRememberedPassword(const QByteArray &bytes) {
    if (bytes.isEmpty()) return ForgetRememberedPassword();
    const QByteArray before = ReadRememberedPasswordFile();
    const bool written = ReplaceFile(RememberedPasswordFile(), bytes);
    // The keyring keeps only the key of what pass.dat holds.
    ForgetRememberedKey(written ? before : bytes);
    return written;
}

bool ForgetRememberedPassword() {
    const QString path = RememberedPasswordFile();
    const QByteArray before = ReadRememberedPasswordFile();
    // A password the user chose to forget must not stay on disk when the file cannot be replaced
    // (a folder where no file can be made): it is emptied in place, or else removed.
    const bool forgotten =
        ReplaceFile(path, QByteArray()) || QFile::resize(path, 0) || QFile::remove(path) || !QFile::exists(path);
    if (forgotten) ForgetRememberedKey(before);
    return forgotten;
}

}   // namespace lhj
