#pragma once
// Little-endian stores into byte buffers, as both file formats of the workbook use them.
#include <QByteArray>
#include <cstdint>

namespace lhj::xls {

inline void Store16(char *at, uint32_t value) {
    at[0] = char(value & 0xFF);
    at[1] = char((value >> 8) & 0xFF);
}

inline void Store32(char *at, uint32_t value) {
    Store16(at, value & 0xFFFF);
    Store16(at + 2, value >> 16);
}

inline void Append8(QByteArray &out, uint32_t value) { out.append(char(value & 0xFF)); }

inline void Append16(QByteArray &out, uint32_t value) {
    char b[2];
    Store16(b, value);
    out.append(b, 2);
}

inline void Append32(QByteArray &out, uint32_t value) {
    char b[4];
    Store32(b, value);
    out.append(b, 4);
}

}   // namespace lhj::xls
