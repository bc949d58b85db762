#include "xls/CompoundFile.h"

#include <cstring>

#include "xls/LittleEndian.h"

namespace lhj {

namespace {

using xls::Store16;
using xls::Store32;

constexpr int kSectorSize = 512;
constexpr int kEntriesPerFatSector = kSectorSize / 4;   // 128
constexpr int kHeaderFatSlots = 109;
constexpr int kFatSlotsPerDifatSector = kEntriesPerFatSector - 1;   // the last one chains
constexpr int kMiniStreamCutoff = 4096;

constexpr uint32_t kFreeSect = 0xFFFFFFFF;
constexpr uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr uint32_t kFatSect = 0xFFFFFFFD;
constexpr uint32_t kDifSect = 0xFFFFFFFC;
constexpr uint32_t kNoStream = 0xFFFFFFFF;

int CeilDiv(long long a, long long b) { return int((a + b - 1) / b); }

// One 128-byte directory entry. type: 1 storage, 2 stream, 5 root storage.
void WriteDirectoryEntry(char *at, const QString &name, int type, uint32_t child, uint32_t startSector, uint32_t size) {
    const int units = int(qMin<qsizetype>(name.size(), 31));
    for (int i = 0; i < units; ++i) Store16(at + 2 * i, name.at(i).unicode());
    Store16(at + 64, uint32_t(2 * (units + 1)));   // bytes, terminating zero included
    at[66] = char(type);
    at[67] = 1;   // black in the red-black tree
    Store32(at + 68, kNoStream);
    Store32(at + 72, kNoStream);
    Store32(at + 76, child);
    Store32(at + 116, startSector);
    Store32(at + 120, size);
}

void WriteUnusedEntry(char *at) {
    Store32(at + 68, kNoStream);
    Store32(at + 72, kNoStream);
    Store32(at + 76, kNoStream);
}

}   // namespace

QByteArray BuildCompoundFile(const QString &streamName, QByteArray stream) {
    if (stream.size() < kMiniStreamCutoff) stream.append(kMiniStreamCutoff - stream.size(), '\0');
    const int streamSectors = CeilDiv(stream.size(), kSectorSize);

    // The FAT covers every sector, its own and the DIFAT's included: grow both until they fit.
    int fatSectors = 0, difatSectors = 0;
    for (;;) {
        const int total = streamSectors + 1 + fatSectors + difatSectors;
        const int needFat = CeilDiv(total, kEntriesPerFatSector);
        const int needDifat =
            needFat > kHeaderFatSlots ? CeilDiv(needFat - kHeaderFatSlots, kFatSlotsPerDifatSector) : 0;
        if (needFat == fatSectors && needDifat == difatSectors) break;
        fatSectors = needFat;
        difatSectors = needDifat;
    }
    const int directorySector = streamSectors;
    const int firstFatSector = directorySector + 1;
    const int firstDifatSector = firstFatSector + fatSectors;
    const int totalSectors = firstDifatSector + difatSectors;

    QByteArray file(qsizetype(kSectorSize) * (1 + totalSectors), '\0');
    char *base = file.data();
    auto sector = [&](int n) { return base + qsizetype(kSectorSize) * (1 + n); };

    // Header.
    static const unsigned char signature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    for (int i = 0; i < 8; ++i) base[i] = char(signature[i]);
    Store16(base + 24, 0x003E);   // minor version
    Store16(base + 26, 0x0003);   // major version 3: 512-byte sectors
    Store16(base + 28, 0xFFFE);   // little-endian
    Store16(base + 30, 9);        // sector size 2^9
    Store16(base + 32, 6);        // mini sector size 2^6
    Store32(base + 40, 0);        // directory sectors (always 0 in version 3)
    Store32(base + 44, uint32_t(fatSectors));
    Store32(base + 48, uint32_t(directorySector));
    Store32(base + 56, kMiniStreamCutoff);
    Store32(base + 60, kEndOfChain);   // no mini FAT
    Store32(base + 64, 0);
    Store32(base + 68, difatSectors ? uint32_t(firstDifatSector) : kEndOfChain);
    Store32(base + 72, uint32_t(difatSectors));
    for (int i = 0; i < kHeaderFatSlots; ++i)
        Store32(base + 76 + 4 * i, i < fatSectors ? uint32_t(firstFatSector + i) : kFreeSect);

    // DIFAT sectors: the FAT sectors after the first 109, then the next DIFAT sector.
    for (int d = 0; d < difatSectors; ++d) {
        char *s = sector(firstDifatSector + d);
        for (int i = 0; i < kFatSlotsPerDifatSector; ++i) {
            const int fat = kHeaderFatSlots + d * kFatSlotsPerDifatSector + i;
            Store32(s + 4 * i, fat < fatSectors ? uint32_t(firstFatSector + fat) : kFreeSect);
        }
        Store32(s + 4 * kFatSlotsPerDifatSector,
                d + 1 < difatSectors ? uint32_t(firstDifatSector + d + 1) : kEndOfChain);
    }

    // FAT: the stream is one chain of consecutive sectors; the rest are marked by their use.
    char *fat = sector(firstFatSector);   // the FAT sectors are consecutive
    const int fatEntries = fatSectors * kEntriesPerFatSector;
    for (int n = 0; n < fatEntries; ++n) {
        uint32_t entry = kFreeSect;
        if (n < streamSectors)
            entry = n + 1 < streamSectors ? uint32_t(n + 1) : kEndOfChain;
        else if (n == directorySector)
            entry = kEndOfChain;
        else if (n < firstDifatSector)
            entry = kFatSect;
        else if (n < totalSectors)
            entry = kDifSect;
        Store32(fat + 4 * n, entry);
    }

    // Directory: the root storage with the stream as its only child, then two unused entries.
    char *dir = sector(directorySector);
    WriteDirectoryEntry(dir, QStringLiteral("Root Entry"), 5, 1, kEndOfChain, 0);
    WriteDirectoryEntry(dir + 128, streamName, 2, kNoStream, 0, uint32_t(stream.size()));
    WriteUnusedEntry(dir + 256);
    WriteUnusedEntry(dir + 384);

    memcpy(sector(0), stream.constData(), size_t(stream.size()));
    return file;
}

}   // namespace lhj
