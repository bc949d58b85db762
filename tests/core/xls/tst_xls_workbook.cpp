// The workbook writer, checked by reading its files back with xlrd: cell values and types, fonts,
// fills, column widths, long strings across CONTINUE records, files beyond 7 MB, atomic saves.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "XlsTestHelpers.h"
#include "xls/XlsWorkbook.h"

using lhj::XlsWorkbook;
using lhj::test::ReadXls;
using lhj::test::UnwritableFolder;
using lhj::test::XlsRow;

namespace {

// Saves the book and has xlrd read the file back, which is how the tests here see what the writer
// produced. A failed save and a failed read both end as an empty object with the reason in a
// warning, so a test checks isEmpty() before it compares anything. Without that check a missing
// key would pass as a value: toInt() of an absent "nrows" is 0.
QJsonObject SaveAndRead(const XlsWorkbook &book, const QString &path, bool valuesOnly = false) {
    QString error;
    if (!book.save(path, &error)) {
        qWarning() << "save failed:" << error;
        return {};
    }
    // ReadXls also fills error after a good read, with the JSON parser's "no error" text, so the
    // empty object and not the error text marks a failure.
    const QJsonObject read = ReadXls(path, valuesOnly, &error);
    if (read.isEmpty()) qWarning() << "xlrd failed:" << error;
    return read;
}

// The length is counted in UTF-16 units, not characters: "中" is one unit and "😀" two, so
// Repeat("😀", 500) has 1000. Zero times gives an empty text.
QString Repeat(const QString &unit, int times) {
    QString s;
    s.reserve(unit.size() * times);
    for (int i = 0; i < times; ++i) s += unit;
    return s;
}

// Compares every cell, naming the first one that differs.
void CompareCells(const QJsonObject &read, const QList<QStringList> &expected) {
    // A failing check returns from this function only; the calling test goes on with its next
    // line.
    QCOMPARE(read["nrows"].toInt(), int(expected.size()));
    for (int r = 0; r < expected.size(); ++r) {
        const QStringList got = XlsRow(read, r);
        // Only the expected columns are compared. A row that reads back shorter yields empty texts
        // through value(c), which equal an expected "" but no other text.
        for (int c = 0; c < expected[r].size(); ++c) {
            if (got.value(c) != expected[r][c])
                QFAIL(qPrintable(QString("cell (%1, %2): got %3 units, expected %4 units")
                                     .arg(r)
                                     .arg(c)
                                     .arg(got.value(c).size())
                                     .arg(expected[r][c].size())));
        }
    }
}

}   // namespace

// The tests share one temporary folder, so each file saved there needs a name of its own. Only the
// test of replacing a file uses a separate folder.
class TestXlsWorkbook : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QString path(const QString &name) const { return dir_.filePath(name); }

private slots:
    void textsReadBackExactlyAsText() {
        // Many of these texts change if anything on the way takes them for something else: "0012"
        // would lose its zeros, "1e5" become 100000, and "=1+1" and "TRUE" a formula and a
        // boolean.
        const QList<QStringList> rows = {
            {"日期", "摘要", "金额", "电话"},
            {"2009年3月5日", "办公用品 café", "1746", "00861012345"},
            {"0012", "", "-1500.5", "1e5"},
            {"😀 beyond the BMP 𠀀", "中文，全角：标点！", " leading and trailing ", "=1+1"},
            {"", "", "", ""},
            {"合计", "", "0.3", "TRUE"},
        };
        XlsWorkbook book;
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows[r].size(); ++c) book.setCell(r, c, rows[r][c]);
        const QJsonObject read = SaveAndRead(book, path("texts.xls"));
        QVERIFY(!read.isEmpty());
        QCOMPARE(read["sheets"].toArray().size(), 1);
        QCOMPARE(read["ncols"].toInt(), 4);
        CompareCells(read, rows);
        // Non-empty cells are text cells (type 1), never numbers; empty ones are blank (type 6).
        const QJsonArray types = read["types"].toArray();
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < 4; ++c) QCOMPARE(types[r].toArray()[c].toInt(), rows[r][c].isEmpty() ? 6 : 1);
    }

    // Strings beyond one record go on in CONTINUE records: one-byte and two-byte texts, surrogate
    // pairs at every offset against the record boundary, and headers near the boundary.
    void longStringsSurviveContinueRecords() {
        QList<QStringList> rows;
        // 30000 one-byte characters, and 18000 two-byte ones that take 36000 bytes; each needs
        // several records.
        rows << QStringList{Repeat("abcdefghij", 3000), Repeat("中文字", 6000)};
        // Both are as long as a cell allows: 32767 units, and 16383 pairs making 32766, since one
        // more pair would not fit.
        rows << QStringList{Repeat("x", 32767), Repeat("𠀀", 16383)};
        // Each row moves the pairs on by one unit and lengthens the text by three: 1000 units at k
        // = 0, 1177 at k = 59. The one-byte text beside it grows from 8200 to 8259, so the
        // boundary falls at a different place in each row.
        for (int k = 0; k < 60; ++k) rows << QStringList{Repeat("中", k) + Repeat("😀", 500 + k), Repeat("b", 8200 + k)};
        XlsWorkbook book;
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows[r].size(); ++c) book.setCell(r, c, rows[r][c]);
        book.setCell(rows.size(), 0, Repeat("y", 40000));         // cut to a cell's limit
        // This is 32768 units. A cut at 32767 would leave half of the pair, so the whole pair has
        // to go and 32766 remain.
        book.setCell(rows.size(), 1, Repeat("z", 32766) + "😀");   // cut before the pair
        // The expected row joins the list only now, because rows.size() was the row index (62) in
        // both calls above.
        rows << QStringList{Repeat("y", 32767), Repeat("z", 32766)};
        const QJsonObject read = SaveAndRead(book, path("long.xls"), true);
        QVERIFY(!read.isEmpty());
        CompareCells(read, rows);
    }

    void cellsUseGaramondElevenBlackAndTheRowFill() {
        XlsWorkbook book;
        // 0xFF0000 comes twice, so two rows share one colour.
        const QList<unsigned> fills = {0xFFFFFF, 0xFF0000, 0x00FF00, 0x123456, 0xFF0000, 0xFEDCBA};
        for (int r = 0; r < fills.size(); ++r) {
            // The middle cell is empty, so blank cells must carry the font and the fill as well.
            for (int c = 0; c < 3; ++c) book.setCell(r, c, c == 1 ? QString() : QString::number(r));
            book.setRowFill(r, fills[r]);
        }
        // This row gets no setRowFill and only its first cell, yet the loop below expects white
        // and the same font in all three columns.
        book.setCell(fills.size(), 0, "never filled");
        const QJsonObject read = SaveAndRead(book, path("format.xls"));
        QVERIFY(!read.isEmpty());
        const QJsonArray fillRows = read["fills"].toArray();
        const QJsonArray fontRows = read["fonts"].toArray();
        for (int r = 0; r <= fills.size(); ++r) {
            const unsigned rgb = r < fills.size() ? fills[r] : 0xFFFFFF;
            // Red, green and blue as separate numbers: 0x123456 becomes 18, 52, 86.
            const QJsonArray expected{int(rgb >> 16), int((rgb >> 8) & 0xFF), int(rgb & 0xFF)};
            for (int c = 0; c < 3; ++c) {
                QCOMPARE(fillRows[r].toArray()[c].toArray(), expected);
                const QJsonArray font = fontRows[r].toArray()[c].toArray();
                QCOMPARE(font[0].toString(), QString("Garamond"));
                QCOMPARE(font[1].toInt(), 220);   // twentieths of a point
                QCOMPARE(font[2].toBool(), false);
                QCOMPARE(font[3].toArray(), (QJsonArray{0, 0, 0}));
            }
        }
    }

    // More distinct colours than the palette holds: the first ones are exact, none is lost.
    void manyRowColours() {
        XlsWorkbook book;
        for (int r = 0; r < 70; ++r) {
            book.setCell(r, 0, "r");
            // The three bytes never carry into each other, so all 70 colours differ: row 49 gives
            // 0x326496 and row 69 gives 0x468CD2.
            book.setRowFill(r, unsigned(0x010203 * (r + 1)));
        }
        const QJsonObject read = SaveAndRead(book, path("colours.xls"));
        QVERIFY(!read.isEmpty());
        const QJsonArray fillRows = read["fills"].toArray();
        for (int r = 0; r < 50; ++r) {
            const unsigned rgb = unsigned(0x010203 * (r + 1));
            QCOMPARE(fillRows[r].toArray()[0].toArray(),
                     (QJsonArray{int(rgb >> 16), int((rgb >> 8) & 0xFF), int(rgb & 0xFF)}));
        }
        // Past the first 50 only the presence of a colour is checked, not its value.
        for (int r = 50; r < 70; ++r) QVERIFY(fillRows[r].toArray()[0].isArray());
    }

    void columnWidthsFollowTheLongestText() {
        XlsWorkbook book;
        const QStringList header = {"a", "abcdefghij", "中文中文中文", "abcdefghijkl", "x"};
        for (int c = 0; c < header.size(); ++c) book.setCell(0, c, header[c]);
        book.setCell(5, 4, Repeat("long", 10));   // the widest text of column 4 is further down
        QCOMPARE(XlsWorkbook::TextWidth("中文中文中文"), 12);
        // One narrow character and two wide ones, 1 + 2 + 2. A surrogate pair counts as one wide
        // character, not as two units.
        QCOMPARE(XlsWorkbook::TextWidth("a😀𠀀"), 5);
        const QJsonObject read = SaveAndRead(book, path("widths.xls"));
        QVERIFY(!read.isEmpty());
        const QJsonArray w = read["widths"].toArray();
        // Only the order of the widths is compared, so the test does not depend on the unit they
        // are stored in.
        QVERIFY(w[0].toInt() < w[1].toInt());
        QVERIFY(w[1].toInt() < w[2].toInt());
        QCOMPARE(w[2].toInt(), w[3].toInt());   // six wide characters are as wide as twelve narrow
        QVERIFY(w[4].toInt() > w[3].toInt());
    }

    // Beyond 109 FAT sectors (about 7 MB) the compound file needs DIFAT sectors.
    void fileBeyondSevenMegabytes() {
        XlsWorkbook book;
        const QString filler = Repeat("0123456789", 100);
        QList<QStringList> rows;
        for (int r = 0; r < 1000; ++r) {
            QStringList row;
            for (int c = 0; c < 8; ++c) {
                // The number in front makes each text distinct (row 2, column 3 starts with 19),
                // so no two cells can share one stored string. 8000 cells of over 1000 characters
                // give about 8 MB.
                row << QString::number(r * 8 + c) + filler;
                book.setCell(r, c, row.last());
            }
            rows << row;
        }
        const QString file = path("big.xls");
        const QJsonObject read = SaveAndRead(book, file, true);
        // 109 FAT sectors of 128 entries cover 109 * 128 * 512 = 7143424 bytes, so a file above
        // this size is past the limit.
        QVERIFY(QFileInfo(file).size() > 7300000);
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray header = f.read(512);
        // The header keeps the number of DIFAT sectors at offset 72, low byte first; one non-zero
        // byte of the two is enough.
        QVERIFY(header.at(72) != 0 || header.at(73) != 0);   // DIFAT sectors in use
        QVERIFY(!read.isEmpty());
        CompareCells(read, rows);
    }

    void emptyWorkbookOpens() {
        const QJsonObject read = SaveAndRead(XlsWorkbook(), path("empty.xls"));
        QVERIFY(!read.isEmpty());
        QCOMPARE(read["nrows"].toInt(), 0);
    }

    // The file appears complete or not at all: a failed save leaves the old file and no
    // temporary file behind; a successful one replaces it.
    void saveReplacesOnlyWhenComplete() {
        // A folder of its own, because the listings below expect nothing but the target in it.
        QTemporaryDir folder;
        const QString target = folder.filePath("EXCEL.xls");
        XlsWorkbook first, second;
        first.setCell(0, 0, "first");
        second.setCell(0, 0, "second");
        QVERIFY(first.save(target));
        QVERIFY(second.save(target));
        QCOMPARE(XlsRow(ReadXls(target), 0), QStringList{"second"});
        // Hidden files are listed too, so a leftover temporary file with a leading dot would show.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"EXCEL.xls"});

        QString error;
        QVERIFY(!first.save(folder.filePath("missing/EXCEL.xls"), &error));
        QVERIFY(!error.isEmpty());

        {
            UnwritableFolder locked(folder.path());
            // The skip ends the test here; the checks above have already run by then.
            if (!locked.active()) QSKIP("no way to make a folder unwritable here");
            QVERIFY(!first.save(target, &error));
        }
        // The refused save was of "first", so "second" shows that the old content stayed.
        QCOMPARE(XlsRow(ReadXls(target), 0), QStringList{"second"});
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"EXCEL.xls"});
    }
};

QTEST_MAIN(TestXlsWorkbook)
#include "tst_xls_workbook.moc"
