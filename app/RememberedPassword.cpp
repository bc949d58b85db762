#include "app/RememberedPassword.h"

#include <QFile>
#include <QSaveFile>

#include "app/Program.h"
#include "text/Paths.h"

namespace lhj {

namespace {

bool ReplaceFile(const QString &path, const QByteArray &bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) && file.write(bytes) == bytes.size() &&
        file.commit())
        return true;
    file.cancelWriting();
    return false;
}

}   // namespace

QString RememberedPasswordFile() { return JoinPath(ProgramDirectory(), QStringLiteral("\\pass.dat")); }

bool WriteRememberedPassword(const QByteArray &bytes) {
    if (bytes.isEmpty()) return ForgetRememberedPassword();
    return ReplaceFile(RememberedPasswordFile(), bytes);
}

bool ForgetRememberedPassword() {
    const QString path = RememberedPasswordFile();
    // A password the user chose to forget must not stay on disk when the file cannot be replaced
    // (a folder where no file can be made): it is emptied in place, or else removed.
    return ReplaceFile(path, QByteArray()) || QFile::resize(path, 0) || QFile::remove(path) || !QFile::exists(path);
}

}   // namespace lhj
