/*
 * Turns the rows held by XlsWorkbook into a BIFF8 stream and wraps that in a compound file.
 * setCell and setRowFill only store texts and colours; workbookStream then passes pointers to them
 * to a WorkbookWriter. The writer first gathers the distinct strings and row colours into tables,
 * then writes the workbook globals and the sheet, whose cell records refer to those tables by
 * index. Values known only later, such as record lengths and stream positions, are written as
 * zeros and patched in place.
 */
#include "xls/XlsWorkbook.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "text/DurableFile.h"
#include "xls/CompoundFile.h"
#include "xls/LittleEndian.h"

namespace lhj {

namespace {

using xls::Append16;
using xls::Append32;
using xls::Append8;
using xls::Store16;
using xls::Store32;

// Record types of the BIFF8 stream.
enum : uint16_t {
    kBof = 0x0809,
    kEof = 0x000A,
    kCodepage = 0x0042,
    kWindow1 = 0x003D,
    kWindow2 = 0x023E,
    kFont = 0x0031,
    kXf = 0x00E0,
    kStyle = 0x0293,
    kPalette = 0x0092,
    kBoundSheet = 0x0085,
    kSst = 0x00FC,
    kExtSst = 0x00FF,
    kContinue = 0x003C,
    kDateMode = 0x0022,
    kPrecision = 0x000E,
    kBookBool = 0x00DA,
    kBackup = 0x0040,
    kHideObj = 0x008D,
    kWindowProtect = 0x0019,
    kProtect = 0x0012,
    kPassword = 0x0013,
    kDsf = 0x0161,
    kIndex = 0x020B,
    kCalcMode = 0x000D,
    kCalcCount = 0x000C,
    kRefMode = 0x000F,
    kIteration = 0x0011,
    kSaveRecalc = 0x005F,
    kPrintHeaders = 0x002A,
    kPrintGrid = 0x002B,
    kGridSet = 0x0082,
    kDefaultRowHeight = 0x0225,
    kWsBool = 0x0081,
    kDefColWidth = 0x0055,
    kColInfo = 0x007D,
    kDimensions = 0x0200,
    kRow = 0x0208,
    kLabelSst = 0x00FD,
    kBlank = 0x0201,
    kDbCell = 0x00D7,
};

// Longest data part of one record, its 4-byte header not counted. Only the string table can
// outgrow it, and writeSst splits that into CONTINUE records.
constexpr int kMaxRecordData = 8224;
constexpr int kRowBlock = 32;
constexpr int kStyleXfCount = 15;   // XF 0..14 are style XFs, XF 15 the default cell XF
constexpr int kFirstCellXf = 16;
constexpr int kCellFontIndex = 5;       // font index 4 does not exist in BIFF
constexpr int kTextFormat = 49;         // built-in number format "@"
constexpr int kPaletteSize = 56;        // colour indexes 8..63
constexpr int kFirstPaletteIndex = 8;   // colour index of palette entry 0
constexpr int kBlackIndex = 8;
constexpr uint16_t kRowHeight = 300;   // twips: 15 points, room for an 11-point font
constexpr int kMaxColumnChars = 255;

// The standard palette; entries used by the rows' fills are replaced by their colours.
constexpr std::array<unsigned, kPaletteSize> kStandardPalette = {
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0x800000, 0x008000,
    0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080, 0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF,
    0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF, 0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000,
    0x008080, 0x0000FF, 0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
    0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696, 0x003366, 0x339966,
    0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333,
};

// The stream under construction, one record after the other.
class Stream {
public:
    QByteArray bytes;

    int pos() const { return int(bytes.size()); }
    // Opens a record with a length of 0, which end() fills in. A single start_ is kept, so records
    // cannot nest: each begin() needs its end() before the next one.
    void begin(uint16_t type) {
        start_ = pos();
        Append16(bytes, type);
        Append16(bytes, 0);
    }
    // The length leaves out the header: a record of two 16-bit fields spans 8 bytes from start_
    // and stores 4.
    void end() { Store16(bytes.data() + start_ + 2, uint32_t(pos() - start_ - 4)); }
    int recordStart() const { return start_; }
    // Data bytes the open record can still take; meaningful only between begin() and end().
    int room() const { return kMaxRecordData - (pos() - start_ - 4); }

    void u8(uint32_t v) { Append8(bytes, v); }
    void u16(uint32_t v) { Append16(bytes, v); }
    void u32(uint32_t v) { Append32(bytes, v); }
    void zeros(int n) { bytes.append(n, '\0'); }
    // Overwrites four bytes already written; `at` is an absolute stream position, and the stream
    // keeps its size.
    void patch32(int at, uint32_t v) { Store32(bytes.data() + at, v); }

    // A record of 16-bit fields.
    void record16(uint16_t type, std::initializer_list<uint32_t> fields) {
        begin(type);
        for (uint32_t f : fields) u16(f);
        end();
    }

    // ShortXLUnicodeString (8-bit count) of a short ASCII name.
    void shortName(const char *name) {
        // The count is a single byte, so the name must stay below 256 characters.
        const int n = int(strlen(name));
        u8(uint32_t(n));
        u8(0);   // compressed: one byte per character
        bytes.append(name, n);
    }

private:
    int start_ = 0;
};

// One unit of 0x100 or more makes the whole string two bytes wide, since the width flag holds for
// all its characters.
bool FitsCompressed(const QString &s) {
    return std::all_of(s.cbegin(), s.cend(), [](QChar c) { return c.unicode() < 0x100; });
}

// The text as a cell may hold it: at most kMaxTextLength units, a surrogate pair never cut.
QString CellText(const QString &text) {
    if (text.size() <= XlsWorkbook::kMaxTextLength) return text;
    qsizetype n = XlsWorkbook::kMaxTextLength;
    // When the last unit kept is a high surrogate, its other half lies beyond the cut, so 32766
    // units are kept instead of 32767.
    if (text.at(n - 1).isHighSurrogate()) --n;
    return text.left(n);
}

// Expects a full code point: the ranges above 0xFFFF match only after a surrogate pair has been
// joined. Halfwidth forms from 0xFF61 on count as narrow.
bool IsWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF) ||
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1F64F) ||
           (c >= 0x1F900 && c <= 0x1F9FF) || (c >= 0x20000 && c <= 0x3FFFD);
}

// Where one string of the table starts: its position in the stream, and its distance from the
// start of the SST or CONTINUE record around it, header included.
struct SstBucket {
    uint32_t streamPos;
    uint16_t recordOffset;
};

// Serves for one write() only: the tables are filled by appending and the finished bytes are moved
// out. It keeps a reference to the rows and, through them, pointers to the cells, so both must
// outlive it unchanged.
class WorkbookWriter {
public:
    struct RowData {
        // May be shorter than the sheet is wide; the missing cells are written as blanks.
        const std::vector<QString> *cells;
        unsigned rgb;
    };

    WorkbookWriter(const std::vector<RowData> &rows, int columns) : rows_(rows), columns_(columns) {}

    QByteArray write() {
        // Both tables must be complete before writeGlobals, which writes them out, and writeSheet,
        // which uses their indexes.
        collectStrings();
        collectColours();
        // An estimate that saves reallocations: a text cell takes 14 bytes (4 of header, 10 of
        // data), and the strings are counted as if all were two bytes wide.
        s_.bytes.reserve(qsizetype(rows_.size()) * columns_ * 14 + sstBytes_ + 8192);
        writeGlobals();
        // The sheet's BOF follows the globals' EOF directly, so its position is known only now.
        const int sheetPos = s_.pos();
        s_.patch32(boundSheetPos_, uint32_t(sheetPos));
        writeSheet();
        return std::move(s_.bytes);
    }

private:
    // The shared string table: each distinct non-empty text once, in order of first use.
    void collectStrings() {
        // Row after row, exactly columns_ entries each, so that writeSheet finds row r at r *
        // columns_. Short rows are filled up with kBlankCell to keep this true.
        cellString_.reserve(rows_.size() * size_t(columns_));
        QHash<QString, uint32_t> index;
        index.reserve(qsizetype(rows_.size()) * columns_);
        for (const RowData &row : rows_) {
            for (int c = 0; c < columns_; ++c) {
                const QString *text = c < int(row.cells->size()) ? &(*row.cells)[size_t(c)] : nullptr;
                if (!text || text->isEmpty()) {
                    cellString_.push_back(kBlankCell);
                    continue;
                }
                // Counts every use, while strings_ holds each text once. A row of "a", "", "a"
                // gives the entries 0, kBlankCell, 0, a total of 2 and one string.
                ++totalStrings_;
                auto it = index.constFind(*text);
                if (it == index.constEnd()) {
                    it = index.insert(*text, uint32_t(strings_.size()));
                    strings_.push_back(*text);
                    sstBytes_ += 3 + text->size() * 2;
                }
                cellString_.push_back(*it);
            }
        }
    }

    // One cell XF per distinct row colour, each with its own palette entry.
    void collectColours() {
        palette_ = kStandardPalette;
        std::array<bool, kPaletteSize> taken{};
        taken[0] = true;   // black: the font colour
        std::vector<unsigned> distinct;
        rowXf_.reserve(rows_.size());
        QHash<unsigned, int> xfOf;
        for (const RowData &row : rows_) {
            auto it = xfOf.constFind(row.rgb);
            if (it == xfOf.constEnd()) {
                // XF numbers follow the order of first use: the first colour gets 16, the second
                // 17. writeGlobals writes the cell XFs in that same order.
                it = xfOf.insert(row.rgb, kFirstCellXf + int(distinct.size()));
                distinct.push_back(row.rgb);
            }
            rowXf_.push_back(*it);
        }
        // Colours already in the palette keep their entry; the others take free entries from
        // the end; when none is left, the nearest colour of the palette serves.
        fillIndex_.assign(distinct.size(), -1);
        // Exact matches are claimed before any entry is overwritten, or a new colour could replace
        // one that a later row needs. The search skips entry 0, so a black fill gets an entry of
        // its own, apart from the font's.
        for (size_t i = 0; i < distinct.size(); ++i) {
            for (int e = 1; e < kPaletteSize; ++e) {
                if (kStandardPalette[size_t(e)] == distinct[i] && !taken[size_t(e)]) {
                    taken[size_t(e)] = true;
                    fillIndex_[i] = e;
                    break;
                }
            }
        }
        // Goes down from entry 55 and stops at 0, which stays black. With the fills 0xFFFFFF and
        // 0x123456, white keeps entry 1 and the other colour replaces entry 55, which is colour
        // index 63.
        int next = kPaletteSize - 1;
        for (size_t i = 0; i < distinct.size(); ++i) {
            if (fillIndex_[i] >= 0) continue;
            while (next > 0 && taken[size_t(next)]) --next;
            if (next > 0) {
                taken[size_t(next)] = true;
                palette_[size_t(next)] = distinct[i];
                fillIndex_[i] = next;
            }
        }
        // Runs last, when the palette is final. It is reached only with more than 55 distinct
        // colours, the number of entries open to fills.
        for (size_t i = 0; i < distinct.size(); ++i)
            if (fillIndex_[i] < 0) fillIndex_[i] = nearestEntry(distinct[i]);
    }

    // Least sum of squared differences over the three colour channels; of equally near entries the
    // lowest wins. Entry 0 is not considered.
    int nearestEntry(unsigned rgb) const {
        auto distance = [](unsigned a, unsigned b) {
            int d = 0;
            for (int shift = 0; shift < 24; shift += 8) {
                const int x = int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF);
                d += x * x;
            }
            return d;
        };
        int best = 1;
        for (int e = 1; e < kPaletteSize; ++e)
            if (distance(palette_[size_t(e)], rgb) < distance(palette_[size_t(best)], rgb)) best = e;
        return best;
    }

    // `kind` is 0x0005 for the workbook globals and 0x0010 for a worksheet. Each of the two parts
    // runs from its BOF to its own EOF.
    void writeBof(uint16_t kind) {
        s_.begin(kBof);
        s_.u16(0x0600);   // BIFF8
        s_.u16(kind);
        s_.u16(0x0DBB);   // build
        s_.u16(0x07CC);   // year
        s_.u32(0x00000041);
        s_.u32(0x00000006);
        s_.end();
    }

    // Heights are twentieths of a point, so 220 is 11 points. `colour` is a colour index, not RGB;
    // 0x7FFF means automatic.
    void writeFont(const char *name, uint16_t twips, uint16_t colour) {
        s_.begin(kFont);
        s_.u16(twips);
        s_.u16(0);   // not italic, not struck out
        s_.u16(colour);
        s_.u16(400);   // normal weight
        s_.u16(0);     // no super- or subscript
        s_.u8(0);      // no underline
        s_.u8(0);      // family
        s_.u8(0);      // character set
        s_.u8(0);
        s_.shortName(name);
        s_.end();
    }

    // fill: 0 none, else the palette colour index of a solid fill.
    void writeXf(uint16_t font, uint16_t format, bool style, uint8_t usedAttributes, int fill) {
        s_.begin(kXf);
        s_.u16(font);
        s_.u16(format);
        s_.u16(style ? 0xFFF5 : 0x0001);   // locked; a style XF has no parent, a cell XF has XF 0
        s_.u8(0x20);                       // general, bottom-aligned
        s_.u8(0);
        s_.u8(0);
        s_.u8(usedAttributes);
        s_.u32(0);                       // no borders
        s_.u32(fill ? (1u << 26) : 0);   // solid pattern
        // The low 7 bits hold the pattern colour, the next 7 the background. A solid fill shows
        // the pattern colour: index 9 gives 9 | 0x2080 = 0x2089. Without a fill both are the
        // system colours 0x40 and 0x41.
        s_.u16(fill ? uint32_t(fill) | (0x41u << 7) : 0x40u | (0x41u << 7));
        s_.end();
    }

    // Fonts and XFs carry no number of their own: other records refer to them by their place in
    // the stream, so adding or moving one here shifts the indexes that the constants above rely
    // on.
    void writeGlobals() {
        writeBof(0x0005);
        s_.record16(kCodepage, {1200});   // UTF-16
        s_.record16(kDsf, {0});
        s_.record16(kWindowProtect, {0});
        s_.record16(kProtect, {0});
        s_.record16(kPassword, {0});
        s_.begin(kWindow1);
        for (uint32_t v : {360u, 270u, 14940u, 9150u, 0x0038u, 0u, 0u, 1u, 600u}) s_.u16(v);
        s_.end();
        s_.record16(kBackup, {0});
        s_.record16(kHideObj, {0});
        s_.record16(kDateMode, {0});
        s_.record16(kPrecision, {1});
        s_.record16(kBookBool, {0});

        // These four take the indexes 0 to 3. As index 4 is skipped, the next font is number 5,
        // the one that kCellFontIndex names.
        for (int i = 0; i < 4; ++i) writeFont("Arial", 200, 0x7FFF);
        writeFont("Garamond", 220, kBlackIndex);

        writeXf(0, 0, true, 0x00, 0);
        for (int i = 1; i < kStyleXfCount; ++i) writeXf(0, 0, true, 0xF4, 0);
        writeXf(0, 0, false, 0x00, 0);
        // An entry is at least 1, so the colour index is at least 9 and cannot be mistaken for 0,
        // which means no fill.
        for (int entry : fillIndex_) writeXf(kCellFontIndex, kTextFormat, false, 0xFC, kFirstPaletteIndex + entry);

        s_.begin(kStyle);   // the built-in style "Normal" on XF 0
        s_.u16(0x8000);
        s_.u8(0);
        s_.u8(0xFF);
        s_.end();

        s_.begin(kPalette);
        s_.u16(kPaletteSize);
        // Stored as red, green, blue and a zero byte, whereas the integer has red in its highest
        // used byte.
        for (unsigned rgb : palette_) {
            s_.u8((rgb >> 16) & 0xFF);
            s_.u8((rgb >> 8) & 0xFF);
            s_.u8(rgb & 0xFF);
            s_.u8(0);
        }
        s_.end();

        s_.begin(kBoundSheet);
        // Taken after begin(), so it points at the field itself, past the record header.
        boundSheetPos_ = s_.pos();
        s_.u32(0);   // stream position of the sheet's BOF, set once known
        s_.u8(0);    // visible
        s_.u8(0);    // worksheet
        s_.shortName("Sheet1");
        s_.end();

        writeSst();
        s_.record16(kEof, {});
    }

    void writeSst() {
        std::vector<SstBucket> buckets;
        // The cap keeps EXTSST within one record: 128 entries of 8 bytes plus 2 make 1026. For
        // example, 1000 strings give 8 per bucket, 2000 give 16, and both make 125 buckets.
        const int perBucket = std::max<int>(8, int((strings_.size() + 127) / 128));   // at most 128 buckets

        s_.begin(kSst);
        s_.u32(totalStrings_);
        s_.u32(uint32_t(strings_.size()));
        for (size_t i = 0; i < strings_.size(); ++i) {
            const QString &text = strings_[i];
            const bool compressed = FitsCompressed(text);
            const int unitBytes = compressed ? 1 : 2;
            // Between 1 and 32767: empty texts never enter the table and CellText has cut the long
            // ones, so the count fits its 16-bit field.
            const int n = int(text.size());
            const char16_t *units = reinterpret_cast<const char16_t *>(text.utf16());

            // The string header and its first character stay in one record.
            const int firstChar = (n > 1 && QChar::isHighSurrogate(units[0])) ? 2 : 1;
            // The header is 3 bytes, the count and the width flag; a text starting with a
            // surrogate pair therefore needs 7 free bytes.
            if (s_.room() < 3 + firstChar * unitBytes) {
                s_.end();
                s_.begin(kContinue);
            }
            // Noted only after a possible change of record, so that the bucket points at the
            // string header where it really lies.
            if (i % size_t(perBucket) == 0)
                buckets.push_back({uint32_t(s_.pos()), uint16_t(s_.pos() - s_.recordStart())});
            s_.u16(uint32_t(n));
            s_.u8(compressed ? 0 : 1);

            int k = 0;
            // Writes as much as the record holds, then goes on in the next. A one-byte text of
            // 10000 characters that comes first has 8213 in the SST record (8224 less 8 for the
            // totals and 3 for its header) and the other 1787 in one CONTINUE.
            while (k < n) {
                int fit = std::min(n - k, s_.room() / unitBytes);
                // A surrogate pair is not split between records. Giving up the high half may leave
                // fit at 0, which then opens the next record.
                if (fit < n - k && fit > 0 && QChar::isHighSurrogate(units[k + fit - 1])) --fit;
                if (fit == 0) {
                    // The characters go on in a CONTINUE record that restates their width.
                    s_.end();
                    s_.begin(kContinue);
                    s_.u8(compressed ? 0 : 1);
                    // Nothing was consumed, but the new record has room for 8223 bytes, so the
                    // next pass takes at least one unit and the loop ends.
                    continue;
                }
                if (compressed) {
                    s_.zeros(fit);
                    // The pointer is taken after zeros() has grown the buffer, because growing may
                    // move it.
                    char *out = s_.bytes.data() + s_.pos() - fit;
                    for (int j = 0; j < fit; ++j) out[j] = char(units[k + j]);
                } else {
                    s_.zeros(fit * 2);
                    char *out = s_.bytes.data() + s_.pos() - fit * 2;
                    for (int j = 0; j < fit; ++j) Store16(out + 2 * j, units[k + j]);
                }
                k += fit;
            }
        }
        s_.end();

        // Lets a reader find a string without reading the table from its start. With no strings
        // the record holds only the bucket size.
        s_.begin(kExtSst);
        s_.u16(uint32_t(perBucket));
        for (const SstBucket &b : buckets) {
            s_.u32(b.streamPos);
            s_.u16(b.recordOffset);
            s_.u16(0);
        }
        s_.end();
    }

    void writeColumnWidths() {
        std::vector<int> widest(size_t(columns_), 0);
        for (const RowData &row : rows_)
            for (size_t c = 0; c < row.cells->size() && c < widest.size(); ++c)
                widest[c] = std::max(widest[c], XlsWorkbook::TextWidth((*row.cells)[c]));
        for (int c = 0; c < columns_; ++c) {
            if (widest[size_t(c)] == 0) continue;   // an empty column keeps the default width
            // Garamond 11 is about a tenth wider than the default font; one character of margin.
            const double chars = std::min<double>(kMaxColumnChars, widest[size_t(c)] * 1.1 + 1.0);
            s_.begin(kColInfo);
            s_.u16(uint32_t(c));
            s_.u16(uint32_t(c));
            // In 1/256 of a character: a widest text of 10 gives 10 * 1.1 + 1 = 12 characters,
            // stored as 3072. The cap of 255 keeps the value at 65280, within 16 bits.
            s_.u16(uint32_t(std::lround(chars * 256)));
            s_.u16(15);
            s_.u16(0x0002);   // width set by the user (not the default)
            s_.u16(0);
            s_.end();
        }
    }

    void writeSheet() {
        writeBof(0x0010);
        // Rows that only have a fill, with no column ever set, have no cells to carry it and give
        // an empty sheet.
        const int rows = columns_ > 0 ? int(rows_.size()) : 0;
        // Rounded up: 65 rows make 3 blocks, the last with a single row.
        const int blocks = (rows + kRowBlock - 1) / kRowBlock;

        s_.begin(kIndex);
        s_.u32(0);
        s_.u32(0);
        s_.u32(uint32_t(rows));
        const int defColWidthRef = s_.pos();
        s_.u32(0);
        const int dbCellRefs = s_.pos();
        // One position per block, filled in as each DBCELL is written. Even 65536 rows need only
        // 2048 * 4 bytes, with the 16 before them 8208, so INDEX fits in one record.
        s_.zeros(4 * blocks);
        s_.end();

        s_.record16(kCalcMode, {1});
        s_.record16(kCalcCount, {100});
        s_.record16(kRefMode, {1});
        s_.record16(kIteration, {0});
        s_.record16(kSaveRecalc, {1});
        s_.record16(kPrintHeaders, {0});
        s_.record16(kPrintGrid, {0});
        s_.record16(kGridSet, {1});
        s_.record16(kDefaultRowHeight, {0, kRowHeight});
        s_.record16(kWsBool, {0x04C1});
        // Must stay directly before DEFCOLWIDTH, whose position INDEX records.
        s_.patch32(defColWidthRef, uint32_t(s_.pos()));
        s_.record16(kDefColWidth, {8});
        writeColumnWidths();

        s_.begin(kDimensions);
        s_.u32(0);
        // The row and column ends are exclusive, one past the last used, so an empty sheet has 0
        // for both.
        s_.u32(uint32_t(rows));
        s_.u16(0);
        s_.u16(uint32_t(rows ? columns_ : 0));
        s_.u16(0);
        s_.end();

        std::array<int, kRowBlock> firstCell{};
        // Each block holds the ROW records of up to 32 rows, then their cells row by row, then a
        // DBCELL. The distances computed for DBCELL depend on this order.
        for (int b = 0; b < blocks; ++b) {
            const int first = b * kRowBlock;
            const int last = std::min(rows, first + kRowBlock);
            const int firstRowRecord = s_.pos();
            for (int r = first; r < last; ++r) {
                s_.begin(kRow);
                s_.u16(uint32_t(r));
                s_.u16(0);
                s_.u16(uint32_t(columns_));
                s_.u16(kRowHeight);
                s_.u16(0);
                s_.u16(0);
                // The upper half gives the row itself the default XF 15. The colour comes from the
                // cell records alone, so it ends at the last column.
                s_.u32(0x0100u | (15u << 16));
                s_.end();
            }
            for (int r = first; r < last; ++r) {
                firstCell[size_t(r - first)] = s_.pos();
                const uint32_t xf = uint32_t(rowXf_[size_t(r)]);
                const uint32_t *strings = &cellString_[size_t(r) * size_t(columns_)];
                for (int c = 0; c < columns_; ++c) {
                    // A blank record still names the row's XF; without it the fill would have a
                    // gap.
                    if (strings[c] == kBlankCell) {
                        s_.begin(kBlank);
                        s_.u16(uint32_t(r));
                        s_.u16(uint32_t(c));
                        s_.u16(xf);
                    } else {
                        s_.begin(kLabelSst);
                        s_.u16(uint32_t(r));
                        s_.u16(uint32_t(c));
                        s_.u16(xf);
                        s_.u32(strings[c]);
                    }
                    s_.end();
                }
            }
            const int dbCell = s_.pos();
            s_.patch32(dbCellRefs + 4 * b, uint32_t(dbCell));
            s_.begin(kDbCell);
            s_.u32(uint32_t(dbCell - firstRowRecord));
            for (int r = first; r < last; ++r) {
                // The first distance counts from the end of the first ROW record, which is 20
                // bytes long, each later one from the first cell of the row before. Two rows of
                // two text cells give 40 - 20 = 20, then 2 * 14 = 28.
                const int from = r == first ? firstRowRecord + 20 : firstCell[size_t(r - first - 1)];
                s_.u16(uint32_t(firstCell[size_t(r - first)] - from));
            }
            s_.end();
        }

        s_.begin(kWindow2);
        s_.u16(0x06B6);   // grid lines, headers, zeros, outline symbols; selected; paged
        s_.u16(0);
        s_.u16(0);
        s_.u16(0x40);
        s_.zeros(10);
        s_.end();
        s_.record16(kEof, {});
    }

    // Cannot clash with a real index: a sheet has at most 65536 * 256 cells, far fewer than this
    // value.
    static constexpr uint32_t kBlankCell = 0xFFFFFFFF;

    const std::vector<RowData> &rows_;
    const int columns_;
    Stream s_;
    std::vector<QString> strings_;
    std::vector<uint32_t> cellString_;   // per cell: index in strings_, or kBlankCell
    uint32_t totalStrings_ = 0;
    qsizetype sstBytes_ = 0;
    std::array<unsigned, kPaletteSize> palette_{};
    std::vector<int> fillIndex_;   // per cell XF: the palette entry of its fill
    // Per row: the XF index that all its cells use.
    std::vector<int> rowXf_;
    int boundSheetPos_ = 0;
};

}   // namespace

// The row must not be negative; the callers check that. Rows skipped over come into being white
// and without cells. The reference holds only until the vector grows again.
XlsWorkbook::Row &XlsWorkbook::rowAt(int row) {
    if (size_t(row) >= rows_.size()) rows_.resize(size_t(row) + 1);
    return rows_[size_t(row)];
}

// Sets aside capacity only; rowCount() does not change.
void XlsWorkbook::reserveRows(int rows) { rows_.reserve(size_t(std::clamp(rows, 0, kMaxRows))); }

void XlsWorkbook::setCell(int row, int column, const QString &text) {
    if (row < 0 || row >= kMaxRows || column < 0 || column >= kMaxColumns) return;
    Row &r = rowAt(row);
    // Rows grow only as far as their own last cell and may differ in length; columns_ keeps the
    // widest extent. An empty text counts too and can widen the sheet.
    if (size_t(column) >= r.cells.size()) r.cells.resize(size_t(column) + 1);
    r.cells[size_t(column)] = CellText(text);
    columns_ = std::max(columns_, column + 1);
}

void XlsWorkbook::setRowFill(int row, unsigned rgb) {
    if (row < 0 || row >= kMaxRows) return;
    // Drops everything above the 24 colour bits, so values that differ only there share one XF and
    // one palette entry.
    rowAt(row).rgb = rgb & 0xFFFFFF;
}

QByteArray XlsWorkbook::workbookStream() const {
    std::vector<WorkbookWriter::RowData> rows;
    rows.reserve(rows_.size());
    // Points into rows_ without copying texts; the pointers are used only within this call.
    for (const Row &r : rows_) rows.push_back({&r.cells, r.rgb});
    return WorkbookWriter(rows, columns_).write();
}

// BIFF8 readers look for the stream under exactly this name.
QByteArray XlsWorkbook::fileBytes() const { return BuildCompoundFile(QStringLiteral("Workbook"), workbookStream()); }

bool XlsWorkbook::save(const QString &path, QString *error) const {
    // A document: it follows the user's umask.
    return ReplaceFileDurably(path, fileBytes(), FileMode::Document, error);
}

int XlsWorkbook::TextWidth(const QString &text) {
    int width = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = text.at(i).unicode();
        // A complete pair is joined and counted once, with ++i stepping over its low half. An
        // unpaired surrogate counts as one narrow character.
        if (QChar::isHighSurrogate(c) && i + 1 < n && text.at(i + 1).isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), text.at(++i).unicode());
        width += IsWide(c) ? 2 : 1;
    }
    return width;
}

}   // namespace lhj
