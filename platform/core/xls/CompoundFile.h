#pragma once
// A compound file (structured storage, version 3: 512-byte sectors) holding one stream below its
// root storage. The stream is kept out of the mini stream: it is padded with zero bytes to 4096
// bytes when shorter. FAT sectors beyond the 109 that the header lists are chained through
// DIFAT sectors, so streams of any size up to the format's limit can be stored.
#include <QByteArray>
#include <QString>

namespace lhj {

// The whole file. `streamName` is at most 31 UTF-16 units.
QByteArray BuildCompoundFile(const QString &streamName, QByteArray stream);

}   // namespace lhj
