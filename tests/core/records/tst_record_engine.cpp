// The record-file engine on its own: navigation, reads and writes, the null file, failed
// positioning, values that are never stored, files that must not be opened, many files on one
// connection, discarded actions, failed writes, unknown field names, field handles, and large
// files read in shares.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <limits>
#include <sqlite3.h>
#include <sys/stat.h>

#include "records/RecordEngine.h"
#include "text/Conversions.h"

using namespace lhj;

namespace {

const FieldType T = FieldType::Text, N = FieldType::Number, D = FieldType::DateTime;

// Order matters: AddRecord and ModifyRecord match values to fields by position, so 项目 takes the
// third value, 金额 the fifth and 状态 the seventh. The rows of Omitted in the tests below count on
// it.
const std::vector<FieldDecl> kLedger = {{"分类", T}, {"时间", D}, {"项目", T}, {"性质", T},
                                        {"金额", N}, {"备注", T}, {"状态", T}};
const std::vector<FieldDecl> kTask = {{"开始时间", D}, {"结束时间", D}, {"任务标题", T}, {"任务内容", T}, {"状态", T}};

// The seconds count from midnight, so 8 * 3600 + 5 * 60 = 29100 is 8:05:00 and 86399 is the last
// second of the day.
DateTime Day(int y, int m, int d, int second = 0) { return MakeDateTime(DayFromDate(y, m, d), second); }

// The digest is 32 raw bytes, so "missing" can't equal one: a file that vanishes between two calls
// compares as changed.
QByteArray FileHash(const QString &path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return "missing";
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Runs raw SQL on a file (for foreign files the program did not write).
void RawSql(const QString &path, const char *sql) {
    // sqlite3_open creates a file that does not exist and takes one of zero bytes as a new
    // database; the callers rely on both.
    sqlite3 *db = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    char *error = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    // The text is copied before sqlite3_free releases it, and the connection is closed before the
    // check, because QVERIFY2 returns from this function on failure.
    const QByteArray message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    QVERIFY2(rc == SQLITE_OK, message.constData());
}

QByteArray JournalMode(const QString &path) {
    sqlite3 *db = nullptr;
    QByteArray mode;
    sqlite3_stmt *s = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
        mode = reinterpret_cast<const char *>(sqlite3_column_text(s, 0));
    sqlite3_finalize(s);
    sqlite3_close(db);
    return mode;
}

}   // namespace

class TestRecordEngine : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QString ledger_, task_;
    // Declared after dir_, so it is destroyed before the directory is removed.
    RecordEngine e_;

    // Numbers (as text) of the field 项目 of every record of the current file, in order.
    QStringList Items() {
        QStringList items;
        for (e_.GoFirstRecord(); !e_.IsPastLastRecord(); e_.SkipRecords()) items << e_.ReadField("项目").toText();
        return items;
    }
    void AddItems(const QStringList &items) {
        for (const QString &item : items) QVERIFY(e_.AddRecord({Value("日常"), Day(2009, 3, 5), Value(item)}));
    }
    void AddTask(const QString &title) { QVERIFY(e_.AddRecord({Day(2009, 1, 1), Day(2009, 1, 2), Value(title)})); }
    // The field `field` of every record of a file as it is on disk (read by another engine).
    static QStringList OnDisk(const QString &path, const QString &field) {
        RecordEngine reader;
        QStringList values;
        if (!reader.OpenRecordFile(path, "r")) return {"cannot open"};
        reader.SelectRecordFile("r");
        for (reader.GoFirstRecord(); !reader.IsPastLastRecord(); reader.SkipRecords())
            values << reader.ReadField(field).toText();
        return values;
    }

private slots:
    void init() {
        e_.CloseAllRecordFiles();
        e_.FailWritesAfterForTests(-1);   // also after a test that failed before undoing it
        RecordEngine::SetUnknownFieldHandler(nullptr);
        ledger_ = dir_.filePath("账务.edb");
        task_ = dir_.filePath("任务.edb");
        QFile::remove(ledger_);
        QFile::remove(task_);
        QVERIFY(RecordEngine::CreateRecordFile(ledger_, kLedger));
        QVERIFY(RecordEngine::CreateRecordFile(task_, kTask));
        QVERIFY(e_.OpenRecordFile(ledger_, "账务", kLedger));
        QVERIFY(e_.OpenRecordFile(task_, "任务", kTask));
        e_.SelectRecordFile("账务");
    }

    void createRefusesExistingFileAndIsPrivate() {
        // init has already created this file, so a second creation must fail.
        QVERIFY(!RecordEngine::CreateRecordFile(ledger_, kLedger));
        struct stat st;
        QCOMPARE(::stat(QFile::encodeName(ledger_).constData(), &st), 0);
        // The mask drops the file type bits from st_mode; 0600 leaves reading and writing to the
        // owner alone.
        QCOMPARE(st.st_mode & 0777, 0600u);
    }

    void walkOverEmptyFileReadsNothing() {
        e_.GoFirstRecord();
        QVERIFY(e_.IsPastLastRecord());
        QCOMPARE(e_.RecordCount(), 0);
        // With no current record a read gives the empty value of the field's type: empty text, 0
        // or kEmptyDate.
        QCOMPARE(e_.ReadField("分类").toText(), QString());
        QCOMPARE(e_.ReadField("金额").toNumber(), 0.0);
        QCOMPARE(e_.ReadField("时间").toDateTime(), kEmptyDate);
    }

    void addWithTwoValuesLeavesTheRestEmpty() {
        AddItems({"a", "b"});
        // Two values for seven fields: the other five are filled with empty values. The time is
        // 29100 seconds after midnight, which reads back as 8时5分0秒.
        QVERIFY(e_.AddRecord({Value("工资"), Day(2009, 3, 5, 8 * 3600 + 5 * 60)}));
        QCOMPARE(e_.CurrentRecordNumber(), 3);
        QCOMPARE(e_.RecordCount(), 3);
        QCOMPARE(e_.ReadField("分类").toText(), QString("工资"));
        QCOMPARE(e_.ReadField("时间").toText(), QString("2009年3月5日8时5分0秒"));
        QCOMPARE(e_.ReadField("项目").toText(), QString());
        QCOMPARE(e_.ReadField("金额"), Value(0.0));
        QCOMPARE(e_.ReadField("状态").toText(), QString());
        // More values than fields is a caller's mistake: nothing is added.
        QVERIFY(!e_.AddRecord(FieldValues(8, Value("x"))));
        // Eight values were offered for seven fields, and the count shows that the record was
        // refused as a whole, not cut to fit.
        QCOMPARE(e_.RecordCount(), 3);
    }

    void modifyWithSixOmittedChangesOnlyTheSeventh() {
        QVERIFY(e_.AddRecord(
            {Value("日常"), Day(2009, 3, 5), Value("工资"), Value("进账"), Value(100.0), Value("备"), Value("正常")}));
        QVERIFY(e_.ModifyRecord({Omitted, Omitted, Omitted, Omitted, Omitted, Omitted, Value("结算")}));
        e_.CloseAllRecordFiles();
        QVERIFY(e_.OpenRecordFile(ledger_, "账务", kLedger));
        e_.SelectRecordFile("账务");
        QVERIFY(e_.GoToRecord(1));
        const QStringList expected = {"日常", "2009年3月5日", "工资", "进账", "100", "备", "结算"};
        for (size_t i = 0; i < kLedger.size(); ++i) QCOMPARE(e_.ReadField(kLedger[i].name).toText(), expected[int(i)]);
        // All given: every field replaced, in one statement.
        QVERIFY(e_.ModifyRecord(
            {Value("a"), Day(2010, 1, 1), Value("b"), Value("c"), Value(-1500.5), Value(""), Value("d")}));
        QCOMPARE(e_.ReadField("金额").toNumber(), -1500.5);
        QCOMPARE(e_.ReadField("备注").toText(), QString());
    }

    // Deletion takes two steps: DeleteRecord marks the current record, and PurgeDeletedRecords
    // removes what is marked and closes the gaps in the numbers.
    void deleteAndPurgeRenumber() {
        AddItems({"1", "2", "3", "4", "5"});
        QVERIFY(e_.GoToRecord(3));
        e_.DeleteRecord();
        e_.PurgeDeletedRecords();
        // The purge leaves the file past its last record, so a caller must position again before
        // it reads or writes.
        QVERIFY(e_.IsPastLastRecord());
        QCOMPARE(e_.RecordCount(), 4);
        QCOMPARE(Items(), QStringList({"1", "2", "4", "5"}));
        // Item 3 is gone and the later ones moved down by one: number 5 no longer exists, and
        // number 3 now holds item "4".
        QVERIFY(!e_.GoToRecord(5));
        QVERIFY(e_.GoToRecord(3));
        QCOMPARE(e_.ReadField("项目").toText(), QString("4"));
        // Several marks in one purge, then an add numbers after the last.
        e_.GoToRecord(1);
        e_.DeleteRecord();
        // A mark alone shifts no numbers, so with 1, 2, 4, 5 in the file number 4 is still item
        // "5". The purge then leaves 2 and 4, and the next add gets number 3.
        e_.GoToRecord(4);
        e_.DeleteRecord();
        e_.PurgeDeletedRecords();
        AddItems({"6"});
        QCOMPARE(e_.CurrentRecordNumber(), 3);
        QCOMPARE(Items(), QStringList({"2", "4", "6"}));
        e_.CloseAllRecordFiles();
        QVERIFY(e_.OpenRecordFile(ledger_, "账务", kLedger));
        e_.SelectRecordFile("账务");
        QCOMPARE(Items(), QStringList({"2", "4", "6"}));   // physical order survives reopening
    }

    void failedPositioningLeavesPastLast_data() {
        QTest::addColumn<int>("number");
        QTest::newRow("zero") << 0;
        QTest::newRow("negative") << -1;
        // The test adds three records, so 4 is the first number beyond them.
        QTest::newRow("beyond") << 4;
        // The smallest int overflows when it is negated or lowered by one, so the range check must
        // do neither to it.
        QTest::newRow("min") << std::numeric_limits<int>::min();
    }
    void failedPositioningLeavesPastLast() {
        QFETCH(int, number);
        AddItems({"1", "2", "3"});
        // Starts from a valid record, so a failed jump that merely stayed where it was would be
        // noticed: the deletion below would then remove record 2.
        QVERIFY(e_.GoToRecord(2));
        QVERIFY(!e_.GoToRecord(number));
        QVERIFY(e_.IsPastLastRecord());
        // The unchecked writes that follow change nothing and never append.
        e_.DeleteRecord();
        e_.PurgeDeletedRecords();
        // WriteField and DeleteRecord report nothing, so their effect shows only in the final
        // walk; ModifyRecord returns false.
        e_.WriteField("项目", Value("x"));
        QVERIFY(!e_.ModifyRecord({Value("x")}));
        QCOMPARE(e_.ReadField("项目").toText(), QString());
        QCOMPARE(Items(), QStringList({"1", "2", "3"}));
    }

    void findRecordFromTheCurrentOne() {
        AddItems({"a", "x", "b", "x", "c"});
        // The predicate takes no argument. FindRecord makes one record after another the current
        // one, and the predicate reads it through the same engine.
        const auto isX = [this] { return e_.ReadField("项目").toText() == "x"; };
        e_.GoFirstRecord();
        QVERIFY(e_.FindRecord(isX));
        QCOMPARE(e_.CurrentRecordNumber(), 2);
        // To reach the next match a caller must first step off the current one; without that, the
        // search returns the same record again.
        QVERIFY(e_.FindRecord(isX));   // the current record is tried first
        QCOMPARE(e_.CurrentRecordNumber(), 2);
        QVERIFY(e_.GoToRecord(3));
        QVERIFY(e_.FindRecord(isX));
        QCOMPARE(e_.CurrentRecordNumber(), 4);
        e_.GoToRecord(5);
        QVERIFY(!e_.FindRecord(isX));
        QVERIFY(e_.IsPastLastRecord());
        // After a failed search no record is current, so deleting without checking the result hits
        // nothing and all five records remain.
        e_.DeleteRecord();
        e_.PurgeDeletedRecords();
        QCOMPARE(e_.RecordCount(), 5);
        // Text equality is exact: no trimming, case-sensitive.
        const auto isPadded = [this] { return e_.ReadField("项目").toText() == "x "; };
        e_.GoFirstRecord();
        QVERIFY(!e_.FindRecord(isPadded));
    }

    void eachFileKeepsItsCurrentRecord() {
        AddItems({"1", "2", "3"});
        e_.SelectRecordFile("任务");
        // The titles count from 0 while record numbers count from 1, so record 2 has the title
        // "1".
        for (int i = 0; i < 3; ++i) QVERIFY(e_.AddRecord({Day(2009, 1, 1), Day(2009, 1, 2), Value(ToText(i))}));
        QVERIFY(e_.GoToRecord(2));
        e_.SelectRecordFile("账务");
        // Moves 账务 to record 1; the position of 任务 must stay at 2.
        e_.GoFirstRecord();
        e_.SelectRecordFile("任务");
        QCOMPARE(e_.CurrentRecordNumber(), 2);
        QCOMPARE(e_.ReadField("任务标题").toText(), QString("1"));
    }

    void closedAliasSelectsANullFile() {
        AddItems({"1", "2"});
        QVERIFY(e_.GoToRecord(2));
        // Selecting an alias that is not open does not keep the former selection. It switches to a
        // null file, which has no records and no fields and refuses writes.
        e_.SelectRecordFile("项目");   // never opened
        QCOMPARE(e_.RecordCount(), 0);
        QVERIFY(e_.IsPastLastRecord());
        // The null file gives 0, whereas an open file that is past its end gives the record count
        // plus one.
        QCOMPARE(e_.CurrentRecordNumber(), 0);
        QCOMPARE(e_.ReadField("项目").toText(), QString());
        QCOMPARE(e_.ReadField("金额").toNumber(), 0.0);
        QCOMPARE(e_.ReadField("时间").toDateTime(), kEmptyDate);
        QVERIFY(!e_.GoToRecord(1));
        // Even a predicate that accepts anything finds nothing, because there is no record to try
        // it on.
        QVERIFY(!e_.FindRecord([] { return true; }));
        QVERIFY(!e_.AddRecord({Value("x")}));
        QVERIFY(!e_.ModifyRecord({Value("x")}));
        e_.GoFirstRecord();
        e_.SkipRecords();
        e_.WriteField("项目", Value("x"));
        e_.AddBlankRecord();
        e_.DeleteRecord();
        e_.PurgeDeletedRecords();
        // The harshest call of the group: had the selection stayed on 账务, both of its records
        // would be gone.
        e_.EmptyRecordFile();
        // Nothing reached the file that was selected before.
        e_.SelectRecordFile("账务");
        // Checked before Items(), which moves the position.
        QCOMPARE(e_.CurrentRecordNumber(), 2);
        QCOMPARE(Items(), QStringList({"1", "2"}));
    }

    void nonFiniteNumbersAreNeverStored_data() {
        QTest::addColumn<double>("x");
        QTest::newRow("nan") << std::nan("");
        QTest::newRow("inf") << std::numeric_limits<double>::infinity();
        QTest::newRow("-inf") << -std::numeric_limits<double>::infinity();
    }
    void nonFiniteNumbersAreNeverStored() {
        QFETCH(double, x);
        // The same x is tried as the fifth value, a number, and below as the days of a date. One
        // refused value refuses the whole record, so the count stays 0.
        QVERIFY(!e_.AddRecord({Value("a"), Omitted, Omitted, Omitted, Value(x)}));
        QVERIFY(!e_.AddRecord({Value("a"), DateTime(x)}));
        QCOMPARE(e_.RecordCount(), 0);
        QVERIFY(e_.AddRecord({Value("a"), Day(2009, 3, 5), Value("b"), Value("c"), Value(7.0)}));
        // "changed" is a valid text by itself, but it must not be stored when 金额 in the same call
        // is refused.
        QVERIFY(!e_.ModifyRecord({Value("changed"), Omitted, Omitted, Omitted, Value(x)}));
        e_.WriteField("金额", Value(x));
        // Here a plain number goes to a date field, so the conversion must not let x through
        // either. WriteField returns nothing, which is why the old values are read back.
        e_.WriteField("时间", Value(x));
        QCOMPARE(e_.ReadField("分类").toText(), QString("a"));   // a refused modify changes nothing
        QCOMPARE(e_.ReadField("金额").toNumber(), 7.0);
        QCOMPARE(e_.ReadField("时间").toDateTime(), Day(2009, 3, 5));
    }

    void writeFieldConvertsToTheFieldsType() {
        e_.AddBlankRecord();
        QCOMPARE(e_.CurrentRecordNumber(), 1);
        // Text written to a number field gives the number it begins with, here 12.5.
        e_.WriteField("金额", Value("12.5元"));
        // The sum is 0.30000000000000004 as a double; the conversion to text rounds it to "0.3".
        e_.WriteField("备注", Value(0.1 + 0.2));
        e_.WriteField("时间", Value("2009年3月5日8时5分0秒"));
        e_.WriteField("项目", Day(2009, 3, 5));
        // Large numbers become plain digits, not the form with an exponent.
        e_.WriteField("状态", Value(1000000));
        // A field name the file does not have is ignored on writing and gives an empty Value on
        // reading.
        e_.WriteField("没有", Value("ignored"));
        QCOMPARE(e_.ReadField("金额"), Value(12.5));
        QCOMPARE(e_.ReadField("备注"), Value("0.3"));
        QCOMPARE(e_.ReadField("时间"), Value(Day(2009, 3, 5, 8 * 3600 + 5 * 60)));
        QCOMPARE(e_.ReadField("项目"), Value("2009年3月5日"));
        QCOMPARE(e_.ReadField("状态"), Value("1000000"));
        QCOMPARE(e_.ReadField("没有"), Value());
        // AddRecord and ModifyRecord convert the same way.
        QVERIFY(e_.AddRecord({Omitted, Value("2009-03-05"), Omitted, Omitted, Value("-3")}));
        QCOMPARE(e_.ReadField("时间").toDateTime(), Day(2009, 3, 5));
        QCOMPARE(e_.ReadField("金额").toNumber(), -3.0);
    }

    void textsAreStoredWithoutLoss() {
        const QStringList texts = {"",
                                   " ",
                                   "尾随空格  ",
                                   "行一\r\n行二\r\n",
                                   "\t制表\t",
                                   "😀 emoji 𠀀",
                                   QString(QChar(0xD800)) + "孤立代理",
                                   QString::fromUtf8("含\0零", 7),
                                   QString(5000, QChar(u'长')),
                                   "\"quoted\" 'single'; DROP TABLE records; --"};
        for (const QString &t : texts) QVERIFY(e_.AddRecord({Value(t), Omitted, Value(t)}));
        e_.CloseAllRecordFiles();
        QVERIFY(e_.OpenRecordFile(ledger_, "账务", kLedger));
        e_.SelectRecordFile("账务");
        QCOMPARE(Items(), texts);
        e_.GoFirstRecord();
        QVERIFY(e_.FindRecord([this] { return e_.ReadField("分类").toText() == "行一\r\n行二\r\n"; }));
        QCOMPARE(e_.CurrentRecordNumber(), 4);
    }

    // Repeated texts share storage in memory: each record still reads back its own text, also
    // after one of them is changed.
    void repeatedTextsReadBackAfterReopening() {
        const QString longText(40, u'重');
        QStringList expected;
        for (int i = 0; i < 3000; ++i) {
            // The test for 7 comes first, so i = 35 gives the long text, i = 5 the empty one and i
            // = 4 "项目1". Only five different texts occur in the 3000 records.
            const QString item = i % 7 == 0 ? longText : i % 5 == 0 ? QString() : "项目" + ToText(i % 3);
            expected << item;
            QVERIFY(e_.AddRecord({Value("日常"), Omitted, Value(item)}));
        }
        e_.CloseAllRecordFiles();
        QVERIFY(e_.OpenRecordFile(ledger_, "账务", kLedger));
        e_.SelectRecordFile("账务");
        QCOMPARE(Items(), expected);
        // Record 2 comes from i = 1 and holds "项目1", as does record 5 from i = 4. Changing one
        // must leave the other alone.
        QVERIFY(e_.GoToRecord(2));
        e_.WriteField("项目", Value("改"));
        expected[1] = "改";
        QCOMPARE(Items(), expected);
    }

    void numbersAndDatesReadBackExactly() {
        // Includes a sum that needs 17 digits and the smallest positive double, 5e-324.
        const double numbers[] = {0.1 + 0.2, 1e300, -0.0, 123456789012345.0, 5e-324, 1746};
        const DateTime dates[] = {kEmptyDate, MakeDateTime(kLastDay, 86399), DateTime(0), Day(2009, 3, 5, 86399)};
        for (double x : numbers) QVERIFY(e_.AddRecord({Omitted, Omitted, Omitted, Omitted, Value(x)}));
        // The dates go in after the numbers, so the walk below reads six records in the first loop
        // and goes on with four in the second without positioning again.
        for (DateTime dt : dates) QVERIFY(e_.AddRecord({Omitted, dt}));
        e_.CloseAllRecordFiles();
        QVERIFY(e_.OpenRecordFile(ledger_, "账务", kLedger));
        e_.SelectRecordFile("账务");
        e_.GoFirstRecord();
        for (double x : numbers) {
            QCOMPARE(e_.ReadField("金额").toNumber(), x);
            e_.SkipRecords();
        }
        for (DateTime dt : dates) {
            QCOMPARE(e_.ReadField("时间").toDateTime().days, dt.days);
            e_.SkipRecords();
        }
        // Ten records were read and none is left over.
        QVERIFY(e_.IsPastLastRecord());
    }

    void skipBeyondTheEndIsPastLast() {
        AddItems({"1", "2", "3"});
        e_.GoFirstRecord();
        e_.SkipRecords(2);
        QCOMPARE(e_.CurrentRecordNumber(), 3);
        e_.SkipRecords();
        QVERIFY(e_.IsPastLastRecord());
        // One past the end is the record count plus one, here 3 + 1.
        QCOMPARE(e_.CurrentRecordNumber(), 4);
        // 4 plus the largest int does not fit in an int, so the skip has to stop at the end
        // without computing that sum.
        e_.SkipRecords(std::numeric_limits<int>::max());
        QVERIFY(e_.IsPastLastRecord());
    }

    void emptyRecordFileRemovesEverything() {
        AddItems({"1", "2"});
        // Takes effect at once, with no marks and no purge.
        e_.EmptyRecordFile();
        QCOMPARE(e_.RecordCount(), 0);
        QVERIFY(e_.IsPastLastRecord());
        AddItems({"3"});
        e_.CloseAllRecordFiles();
        QVERIFY(e_.OpenRecordFile(ledger_, "账务", kLedger));
        e_.SelectRecordFile("账务");
        QCOMPARE(Items(), QStringList({"3"}));
    }

    // Changes wait in one transaction until CommitAll (or the close); other readers see none
    // of them before.
    void changesReachTheFileAtCommit() {
        AddItems({"1", "2"});
        // A second engine stands for another program that reads the same file.
        RecordEngine reader;
        QVERIFY(reader.OpenRecordFile(ledger_, "账务", kLedger));
        reader.SelectRecordFile("账务");
        QCOMPARE(reader.RecordCount(), 0);
        QVERIFY(e_.CommitAll());
        // The reader opens the file again after each commit; the test does not expect a file
        // opened earlier to show later changes.
        QVERIFY(reader.OpenRecordFile(ledger_, "账务", kLedger));
        reader.SelectRecordFile("账务");
        QCOMPARE(reader.RecordCount(), 2);
        e_.GoToRecord(1);
        QVERIFY(e_.ModifyRecord({Omitted, Omitted, Value("changed")}));
        // No CommitAll here: closing must write the change by itself.
        e_.CloseAllRecordFiles();
        QVERIFY(reader.OpenRecordFile(ledger_, "账务", kLedger));
        reader.SelectRecordFile("账务");
        // A freshly opened file with records stands on the first one once it is selected, so no
        // GoFirstRecord is needed.
        QCOMPARE(reader.ReadField("项目").toText(), QString("changed"));
    }

    void openNeverCreatesAFile() {
        const QString missing = dir_.filePath("无.edb");
        QVERIFY(!e_.OpenRecordFile(missing, "无"));
        QVERIFY(!QFile::exists(missing));
        // A path that exists but is a directory must fail as well.
        QVERIFY(!e_.OpenRecordFile(dir_.path(), "目录"));
        QVERIFY(!e_.IsOpen("无"));
    }

    // A file that is not a record file of the expected fields fails to open and stays as it was.
    void unexpectedFilesFailAndAreUntouched_data() {
        QTest::addColumn<QString>("kind");
        for (const char *kind : {"empty", "text", "truncated", "garbage header", "wrong names", "wrong order",
                                 "wrong type", "missing field", "wal, wrong names", "view", "no table"})
            QTest::newRow(kind) << QString(kind);
    }
    void unexpectedFilesFailAndAreUntouched() {
        QFETCH(QString, kind);
        const QString path = dir_.filePath("odd.edb");
        QFile::remove(path);
        const auto write = [&](const QByteArray &bytes) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        };
        const auto recordFile = [&](const std::vector<FieldDecl> &fields) {
            QVERIFY(RecordEngine::CreateRecordFile(path, fields));
            RecordEngine w;
            QVERIFY(w.OpenRecordFile(path, "w"));
            w.SelectRecordFile("w");
            for (int i = 0; i < 200; ++i) QVERIFY(w.AddRecord({Value(QString(100, u'x'))}));
        };
        if (kind == "empty") {
            write("");
        } else if (kind == "text") {
            write("分类名称=日常\r\n");
        } else if (kind == "truncated" || kind == "garbage header") {
            recordFile(kLedger);
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QByteArray bytes = f.readAll();
            if (kind == "truncated")
                bytes.truncate(bytes.size() / 2 + 100);
            else
                bytes.replace(0, 16, QByteArray(16, 'Z'));
            f.resize(0);
            f.write(bytes);
        } else if (kind == "wrong names" || kind == "wal, wrong names") {
            recordFile({{"类别", T}, {"时间", D}, {"项目", T}, {"性质", T}, {"金额", N}, {"备注", T}, {"状态", T}});
            if (kind.startsWith("wal")) RawSql(path, "PRAGMA journal_mode=WAL");
        } else if (kind == "wrong order") {
            recordFile({{"时间", D}, {"分类", T}, {"项目", T}, {"性质", T}, {"金额", N}, {"备注", T}, {"状态", T}});
        } else if (kind == "wrong type") {
            recordFile({{"分类", T}, {"时间", D}, {"项目", T}, {"性质", T}, {"金额", T}, {"备注", T}, {"状态", T}});
        } else if (kind == "missing field") {
            recordFile({{"分类", T}, {"时间", D}, {"项目", T}, {"性质", T}, {"金额", N}, {"备注", T}});
        } else if (kind == "view") {
            write("");
            RawSql(path, "CREATE TABLE t(\"分类\" TEXT); CREATE VIEW records AS SELECT * FROM t");
        } else {
            write("");
            RawSql(path, "CREATE TABLE other(\"分类\" TEXT)");
        }
        const QByteArray before = FileHash(path);
        const QStringList filesBefore = QDir(dir_.path()).entryList(QDir::Files);
        QVERIFY(!e_.OpenRecordFile(path, "odd", kLedger));
        QVERIFY(!e_.IsOpen("odd"));
        QCOMPARE(FileHash(path), before);
        QCOMPARE(QDir(dir_.path()).entryList(QDir::Files), filesBefore);
        e_.SelectRecordFile("odd");
        QVERIFY(!e_.AddRecord({Value("x")}));
    }

    // Files written by other tools: any numeric width reads as a double; extra trailing fields
    // and an unchecked declaration are accepted; a field order that is free may differ.
    void foreignFilesAreRead() {
        const QString path = dir_.filePath("foreign.edb");
        QFile::remove(path);
        RawSql(path, "CREATE TABLE records(\"名称\" TEXT, \"库存\" INTEGER, \"进价\" SMALLINT, \"售价\" FLOAT, "
                     "\"时间\" DATETIME, 多余 BLOB);"
                     "INSERT INTO records VALUES('笔', 12, 3, 2.5, 39876, x'00');"
                     "INSERT INTO records VALUES(NULL, NULL, NULL, NULL, NULL, NULL);");
        const std::vector<FieldDecl> byName = {{"时间", D}, {"名称", T}, {"进价", N}, {"售价", N}, {"库存", N}};
        QVERIFY(!e_.OpenRecordFile(path, "库存", byName));
        QVERIFY(e_.OpenRecordFile(path, "库存", byName, true));
        e_.SelectRecordFile("库存");
        QCOMPARE(e_.RecordCount(), 2);
        QCOMPARE(e_.ReadField("库存"), Value(12.0));
        QCOMPARE(e_.ReadField("进价"), Value(3.0));
        QCOMPARE(e_.ReadField("售价"), Value(2.5));
        QCOMPARE(e_.ReadField("时间"), Value(DateTime(39876)));
        e_.SkipRecords();
        QCOMPARE(e_.ReadField("名称"), Value(""));
        QCOMPARE(e_.ReadField("库存"), Value(0.0));
        QCOMPARE(e_.ReadField("时间"), Value(kEmptyDate));
        e_.WriteField("库存", Value(5.5));
        QVERIFY(e_.AddRecord({Value("纸")}));
        e_.CloseAllRecordFiles();
        QVERIFY(e_.OpenRecordFile(path, "任意"));   // no expected fields: any declaration
        e_.SelectRecordFile("任意");
        QCOMPARE(e_.RecordCount(), 3);
        QVERIFY(e_.GoToRecord(2));
        QCOMPARE(e_.ReadField("库存").toNumber(), 5.5);
    }

    void reopeningAnAliasReplacesTheFile() {
        AddItems({"1"});
        // The added record is not committed yet and the alias is still open. The engine must
        // commit and close the old file before it loads the new one, or the record would be
        // missing.
        QVERIFY(e_.OpenRecordFile(ledger_, "账务", kLedger));
        QVERIFY(e_.IsPastLastRecord());   // the replaced file was the current one: null file now
        e_.SelectRecordFile("账务");
        QCOMPARE(Items(), QStringList({"1"}));   // the older file was committed before it closed
        // A failed open does not bring the former file back: the alias ends up closed.
        QVERIFY(!e_.OpenRecordFile(dir_.filePath("missing.edb"), "账务"));
        QVERIFY(!e_.IsOpen("账务"));
    }

    // Twelve files, more than SQLite attaches to one connection, closed in any order: closing
    // the first one opened (its connection's main database) commits and leaves the others
    // working.
    void filesOpenAndCloseInAnyOrder() {
        QStringList extra;
        for (int i = 0; i < 10; ++i) {
            extra << dir_.filePath("其他" + ToText(i) + ".edb");
            QFile::remove(extra.back());
            QVERIFY(RecordEngine::CreateRecordFile(extra.back(), kLedger));
            QVERIFY(e_.OpenRecordFile(extra.back(), "其他" + ToText(i), kLedger));
        }
        const auto addToEach = [&](const QString &item) {
            for (const QString alias : {"账务", "任务"}) {
                e_.SelectRecordFile(alias);
                alias == "任务" ? AddTask(item) : AddItems({item});
            }
            for (int i = 0; i < extra.size(); ++i) {
                e_.SelectRecordFile("其他" + ToText(i));
                AddItems({item});
            }
        };
        addToEach("1");
        QVERIFY(e_.OpenRecordFile(ledger_, "账务", kLedger));   // the first file, opened again
        QVERIFY(e_.OpenRecordFile(extra[3], "其他3", kLedger));
        addToEach("2");
        QVERIFY(e_.CommitAll());
        QCOMPARE(OnDisk(ledger_, "项目"), QStringList({"1", "2"}));
        QCOMPARE(OnDisk(task_, "任务标题"), QStringList({"1", "2"}));
        for (const QString &path : extra) QCOMPARE(OnDisk(path, "项目"), QStringList({"1", "2"}));
        e_.SelectRecordFile("其他9");
        QCOMPARE(Items(), QStringList({"1", "2"}));
    }

    // DiscardChanges puts every file back at its last commit, in memory and on disk; the
    // current record stays on the same record where that one is still there.
    void discardUndoesTheActionInEveryFile() {
        AddItems({"1", "2", "3"});
        e_.SelectRecordFile("任务");
        AddTask("一");
        AddTask("二");
        QVERIFY(e_.CommitAll());
        // The action: an add, a modify and a purge in 账务; in 任务 only a mark.
        QVERIFY(e_.GoToRecord(2));
        e_.DeleteRecord();
        e_.SelectRecordFile("账务");
        AddItems({"4"});
        QVERIFY(e_.GoToRecord(3));
        QVERIFY(e_.ModifyRecord({Omitted, Omitted, Value("改")}));
        QVERIFY(e_.GoToRecord(1));
        e_.DeleteRecord();
        e_.PurgeDeletedRecords();
        QVERIFY(e_.GoToRecord(2));
        QCOMPARE(e_.ReadField("项目").toText(), QString("改"));

        e_.DiscardChanges();
        QCOMPARE(e_.CurrentRecordNumber(), 3);
        QCOMPARE(e_.ReadField("项目").toText(), QString("3"));
        QCOMPARE(Items(), QStringList({"1", "2", "3"}));
        e_.SelectRecordFile("任务");
        QCOMPARE(e_.CurrentRecordNumber(), 2);   // not written: where it was, its mark dropped
        e_.PurgeDeletedRecords();
        QCOMPARE(e_.RecordCount(), 2);
        QVERIFY(e_.CommitAll());
        QCOMPARE(OnDisk(ledger_, "项目"), QStringList({"1", "2", "3"}));
        QCOMPARE(OnDisk(task_, "任务标题"), QStringList({"一", "二"}));
        // A record added in the action was current: the file is past its last record. The
        // engine goes on as before.
        e_.SelectRecordFile("账务");
        AddItems({"5"});
        e_.DiscardChanges();
        QVERIFY(e_.IsPastLastRecord());
        AddItems({"6"});
        QVERIFY(e_.CommitAll());
        QCOMPARE(OnDisk(ledger_, "项目"), QStringList({"1", "2", "3", "6"}));
    }

    // A write that fails in the middle of an action (here the second delete of a purge):
    // memory follows what the files then hold. A failed statement alone undoes only itself; an
    // error that made SQLite give up the transaction takes every file back to its last
    // commit, also the one written before the failure.
    void aFailedWriteLeavesMemoryAsTheFiles_data() {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QStringList>("tasks");
        QTest::newRow("statement") << int(RecordEngine::WriteFault::Statement) << QStringList({"2", "3"})
                                   << QStringList({"一", "二"});
        QTest::newRow("transaction") << int(RecordEngine::WriteFault::Transaction) << QStringList({"1"})
                                     << QStringList({"一"});
    }
    void aFailedWriteLeavesMemoryAsTheFiles() {
        QFETCH(int, fault);
        QFETCH(QStringList, items);
        QFETCH(QStringList, tasks);
        AddItems({"1"});
        e_.SelectRecordFile("任务");
        AddTask("一");
        QVERIFY(e_.CommitAll());
        e_.FailWritesAfterForTests(4, RecordEngine::WriteFault(fault));
        AddTask("二");
        e_.SelectRecordFile("账务");
        AddItems({"2", "3"});
        for (int number : {1, 3}) {
            QVERIFY(e_.GoToRecord(number));
            e_.DeleteRecord();
        }
        e_.PurgeDeletedRecords();
        QVERIFY(!e_.AddRecord({Value("refused")}));   // every later write fails too
        QCOMPARE(Items(), items);
        e_.SelectRecordFile("任务");
        QCOMPARE(e_.RecordCount(), int(tasks.size()));
        e_.FailWritesAfterForTests(-1);
        QVERIFY(e_.CommitAll());
        QCOMPARE(OnDisk(ledger_, "项目"), items);
        QCOMPARE(OnDisk(task_, "任务标题"), tasks);
    }

    // A record file left in WAL mode by an older version opens and is switched to the
    // rollback journal: once closed, nothing is left beside it.
    void anOlderWalFileIsSwitched() {
        const QString path = dir_.filePath("旧.edb");
        QFile::remove(path);
        QVERIFY(RecordEngine::CreateRecordFile(path, kLedger));
        RawSql(path, "PRAGMA journal_mode=WAL; INSERT INTO records(\"项目\") VALUES('旧')");
        QCOMPARE(JournalMode(path), QByteArray("wal"));
        QVERIFY(e_.OpenRecordFile(path, "旧", kLedger));
        e_.SelectRecordFile("旧");
        AddItems({"新"});
        e_.SelectRecordFile("账务");
        AddItems({"账"});
        e_.CloseAllRecordFiles();
        QCOMPARE(JournalMode(path), QByteArray("delete"));
        QCOMPARE(QDir(dir_.path()).entryList({"旧.edb*"}, QDir::Files), QStringList({"旧.edb"}));
        QCOMPARE(OnDisk(path, "项目"), QStringList({"旧", "新"}));
    }

    // A field name that the file does not have reaches the handler (tests make it fail them);
    // reading and writing behave as without it. A null file, and a file that accepts any
    // declaration, report nothing.
    void unknownFieldNamesReachTheHandler() {
        QStringList reported;
        RecordEngine::SetUnknownFieldHandler(
            [&](const QString &alias, const QString &field) { reported << alias + ":" + field; });
        AddItems({"1"});
        QCOMPARE(e_.ReadField("金钱"), Value());
        e_.WriteField("项木", Value("x"));
        e_.WriteField("项目", Value(e_.ReadField("项目").toText() + "2"));
        e_.SelectRecordFile("未开");
        e_.ReadField("金钱");
        const QString any = dir_.filePath("任意.edb");
        QFile::remove(any);
        QVERIFY(RecordEngine::CreateRecordFile(any, kTask));
        QVERIFY(e_.OpenRecordFile(any, "任意"));
        e_.SelectRecordFile("任意");
        e_.ReadField("金钱");
        RecordEngine::SetUnknownFieldHandler(nullptr);
        QCOMPARE(reported, QStringList({"账务:金钱", "账务:项木"}));
        e_.SelectRecordFile("账务");
        QCOMPARE(Items(), QStringList({"12"}));
    }

    // Every field of every record, empty fields and past the last record included, reads the
    // same through its handle as by its name, in each of the typed reads; a handle reads its own
    // file whichever is selected, and writes as WriteField by name does.
    void readsThroughHandlesAgreeWithReadsByName() {
        QVERIFY(e_.AddRecord({Value("日常"), Day(2009, 3, 5, 8 * 3600 + 5 * 60), Value("午饭"), Value("出账"),
                              Value(-23.5), Value("同事聚餐"), Value("正常")}));
        QVERIFY(e_.AddRecord({Value("日常"), Day(2009, 3, 6), Value("午饭")}));
        QVERIFY(e_.AddRecord());
        RawSql(ledger_, "SELECT 1");   // nothing: the file as the engine wrote it
        std::vector<FieldHandle> handles;
        for (const FieldDecl &f : kLedger) handles.push_back(e_.FieldHandleOf("账务", f.name));
        e_.SelectRecordFile("账务");
        for (bool past : {false, true}) {
            for (e_.GoFirstRecord(); past || !e_.IsPastLastRecord(); e_.SkipRecords()) {
                for (size_t i = 0; i < kLedger.size(); ++i) {
                    const Value byName = e_.ReadField(kLedger[i].name);
                    const QString where = kLedger[i].name + " of " + ToText(e_.CurrentRecordNumber());
                    QVERIFY2(e_.ReadField(handles[i]) == byName, qPrintable(where));
                    QVERIFY2(e_.ReadText(handles[i]) == byName.toText(), qPrintable(where));
                    QVERIFY2(e_.ReadNumber(handles[i]) == byName.toNumber(), qPrintable(where));
                    QVERIFY2(e_.ReadDateTime(handles[i]) == byName.toDateTime(), qPrintable(where));
                }
                if (past) break;
            }
        }
        e_.GoToRecord(2);
        e_.SelectRecordFile("任务");
        QCOMPARE(e_.ReadText(handles[2]), QString("午饭"));
        QCOMPARE(e_.ReadDateTime(handles[1]), Day(2009, 3, 6));
        e_.WriteField(handles[4], Value("12.5"));
        e_.SelectRecordFile("账务");
        QCOMPARE(e_.ReadField("金额"), Value(12.5));
        e_.CloseAllRecordFiles();
        QCOMPARE(OnDisk(ledger_, "金额"), QStringList({"-23.5", "12.5", "0"}));
    }

    // A handle is good until its file closes, whatever happens to it meanwhile; after that it
    // is refused, although a file of the same alias and fields is open again.
    void aHandleTakenBeforeACloseIsRefused() {
        AddItems({"甲", "乙"});
        const FieldHandle item = e_.FieldHandleOf("账务", "项目");
        e_.CommitAll();
        e_.GoToRecord(2);
        e_.WriteField(item, Value("丙"));
        e_.DiscardChanges();   // read again: the same opening
        QCOMPARE(e_.ReadText(item), QString("乙"));
        QVERIFY(e_.OpenRecordFile(task_, "另一个", kTask));   // other files come and go
        e_.CloseAllRecordFiles();
        QVERIFY(e_.OpenRecordFile(ledger_, "账务", kLedger));
        e_.SelectRecordFile("账务");
        e_.GoToRecord(2);
        QCOMPARE(e_.ReadField(item), Value());
        QCOMPARE(e_.ReadText(item), QString());
        QCOMPARE(e_.ReadNumber(item), 0.0);
        e_.WriteField(item, Value("丁"));
        QCOMPARE(Items(), QStringList({"甲", "乙"}));
        // Opening the alias again closes the file the handle was taken on.
        const FieldHandle again = e_.FieldHandleOf("账务", "项目");
        QVERIFY(e_.OpenRecordFile(ledger_, "账务", kLedger));
        e_.SelectRecordFile("账务");
        QCOMPARE(e_.ReadText(again), QString());
        QCOMPARE(e_.ReadText(e_.FieldHandleOf("账务", "项目")), QString("甲"));
        // No such field, no such alias, no handle at all: refused from the start, and a name
        // the file does not declare reaches the unknown-field handler.
        QStringList reported;
        RecordEngine::SetUnknownFieldHandler(
            [&](const QString &alias, const QString &field) { reported << alias + ":" + field; });
        const FieldHandle misspelt = e_.FieldHandleOf("账务", "项木");
        RecordEngine::SetUnknownFieldHandler(nullptr);
        QCOMPARE(reported, QStringList({"账务:项木"}));
        for (const FieldHandle &refused : {misspelt, e_.FieldHandleOf("未开", "项目"), FieldHandle()}) {
            QCOMPARE(e_.ReadField(refused), Value());
            e_.WriteField(refused, Value("戊"));
        }
        QCOMPARE(Items(), QStringList({"甲", "乙"}));
    }

    // A large file is read in shares of its rowids, by several threads: the records come in
    // rowid order with the gaps of deleted records closed up, every field as stored (texts
    // repeated, unique, long and empty; a text in a number field), also when the file is read
    // again after a discarded action. A file whose rowids lie far apart is read whole.
    void largeFilesReadAsStored() {
        constexpr int kRows = 300000;   // the last rowid stays (300000 % 7 is 1)
        const QByteArray fill = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                                QByteArray::number(kRows) +
                                ") INSERT INTO records(rowid, 分类, 时间, 项目, 金额, 备注, 状态)"
                                " SELECT i, '类' || (i % 5), 40000 + i % 365, '项' || (i % 1500), i * 0.25,"
                                " CASE WHEN i % 3 = 0 THEN '' WHEN i % 3 = 1 THEN '备注' || i"
                                " ELSE printf('%040d', i) END, CASE WHEN i % 1000 = 0 THEN 'x' ELSE '正常' END"
                                " FROM n;"
                                "UPDATE records SET 金额 = '12.5元' WHERE rowid = 77777;"
                                "DELETE FROM records WHERE rowid % 7 = 3 OR rowid BETWEEN 100000 AND 120000;";
        RawSql(ledger_, fill.constData());
        auto expected = [](int i) {
            return QStringList{"类" + ToText(i % 5),
                               ToText(DateTime(40000 + i % 365)),
                               "项" + ToText(i % 1500),
                               i == 77777 ? "12.5" : ToText(i * 0.25),
                               i % 3 == 0   ? QString()
                               : i % 3 == 1 ? "备注" + ToText(i)
                                            : QString("%1").arg(i, 40, 10, QChar('0')),
                               i % 1000 == 0 ? "x" : "正常"};
        };
        auto check = [&](const char *when) {
            e_.SelectRecordFile("大");
            int i = 0, records = 0;
            const std::vector<FieldHandle> h = {e_.FieldHandleOf("大", "分类"), e_.FieldHandleOf("大", "时间"),
                                                e_.FieldHandleOf("大", "项目"), e_.FieldHandleOf("大", "金额"),
                                                e_.FieldHandleOf("大", "备注"), e_.FieldHandleOf("大", "状态")};
            for (e_.GoFirstRecord(); !e_.IsPastLastRecord(); e_.SkipRecords(), ++records) {
                do ++i;
                while (i % 7 == 3 || (i >= 100000 && i <= 120000));
                QStringList read;
                for (const FieldHandle &field : h) read << e_.ReadText(field);
                if (read != expected(i))
                    QFAIL(qPrintable(QString("%1: record %2 reads %3").arg(when).arg(i).arg(read.join('|'))));
            }
            QCOMPARE(records, e_.RecordCount());
            QVERIFY2(i == kRows, when);
        };
        QVERIFY(e_.OpenRecordFile(ledger_, "大", kLedger));
        check("opened");
        e_.GoToRecord(5);
        QVERIFY(e_.ModifyRecord({Value("改")}));
        e_.DiscardChanges();
        check("read again");
        // Each record writes to its own row on disk.
        e_.GoToRecord(e_.RecordCount());
        e_.WriteField("备注", Value("末"));
        e_.CloseAllRecordFiles();
        QVERIFY(e_.OpenRecordFile(ledger_, "大", kLedger));
        e_.SelectRecordFile("大");
        e_.GoToRecord(e_.RecordCount());
        QCOMPARE(e_.ReadField("备注").toText(), QString("末"));
        QCOMPARE(e_.ReadField("项目").toText(), "项" + ToText(kRows % 1500));

        e_.CloseAllRecordFiles();
        RawSql(ledger_, "DELETE FROM records WHERE rowid > 2;"
                        "INSERT INTO records(rowid, 项目) VALUES(50000000, '远'), (90000000, '更远');");
        QVERIFY(e_.OpenRecordFile(ledger_, "大", kLedger));
        e_.SelectRecordFile("大");
        QCOMPARE(Items(), QStringList({"项1", "项2", "远", "更远"}));
    }
};

QTEST_GUILESS_MAIN(TestRecordEngine)
#include "tst_record_engine.moc"
