// The settings reader and writer on any file and any section, key and value: no crash, and a
// write that reports success reads back exactly, while a refused one changes no byte.
#include <QFile>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>

#include "ScratchFolder.h"
#include "text/IniFile.h"

namespace {

QByteArray ReadBytes(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    FuzzedDataProvider input(data, size);
    const QString section = QString::fromStdString(input.ConsumeRandomLengthString(16));
    const QString key = QString::fromStdString(input.ConsumeRandomLengthString(16));
    const QString value = QString::fromStdString(input.ConsumeRandomLengthString(32));
    const std::string content = input.ConsumeRemainingBytesAsString();

    static const QString path = ScratchFolder() + QStringLiteral("/基本.ini");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    file.write(content.data(), qint64(content.size()));
    file.close();

    (void)lhj::ReadIniItem(path, section, key);
    const QByteArray before = ReadBytes(path);
    if (lhj::WriteIniItem(path, section, key, value)) {
        if (lhj::ReadIniItem(path, section, key) != value) std::abort();   // a value reads back exactly
    } else if (ReadBytes(path) != before) {
        std::abort();   // a refused write changes nothing
    }
    return 0;
}
