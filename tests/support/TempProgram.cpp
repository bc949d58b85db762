/*
 * Runs a Program on a temporary folder and moves table rows into and out of its record files. The
 * constructor installs the program and, if asked, makes the data folder; fill() writes rows,
 * open() opens the store, and records() reads back through a separate connection, so it sees what
 * was committed and not what the store holds in memory. Set-up failures end the process with
 * qFatal. One program is installed at a time, and the destructor leaves none.
 */
#include "support/TempProgram.h"

#include <QTest>

#include "program/RecordFiles.h"
#include "text/Conversions.h"
#include "text/Paths.h"

namespace lhj {

char *toString(const Value &value) {
    // Indexed by the number of the value's type, so the order has to match that enumeration: 0
    // text, 1 number, 2 date.
    static const char *const kinds[] = {"text", "number", "date"};
    const QString shown = QString::fromUtf8(kinds[int(value.type())]) + u':' + value.toText();
    return QTest::toString(shown);
}

}   // namespace lhj

namespace lhj::test {

// Every test program fails a test that reads or writes a field name its file does not declare.
[[maybe_unused]] const bool kUnknownFieldsFail =
    (RecordEngine::SetUnknownFieldHandler([](const QString &alias, const QString &field) {
         QTest::qFail(qPrintable(alias + QStringLiteral(" has no field ") + field), __FILE__, __LINE__);
     }),
     true);

TempProgram::TempProgram(Data data) {
    if (!tempDir_.isValid()) qFatal("TempProgram: no temporary folder");
    program_ = std::make_unique<Program>(NormalizePath(tempDir_.path()), ProgramRecordFiles());
    SetProgram(program_.get());
    if (data == Data::Create && !program_->store.CreateDataFolderIfMissing()) qFatal("TempProgram: no data folder");
}

TempProgram::~TempProgram() {
    // The files are closed while their folder still exists. Members go in reverse order of
    // declaration, so program_ is destroyed before tempDir_ removes the folder.
    program_->store.CloseAllRecordFiles();
    SetProgram(nullptr);
}

QString TempProgram::path(const QString &rest) const { return JoinPath(dir(), rest); }

QString TempProgram::filePath(const QString &alias) const { return program_->store.RecordFilePath(alias); }

void TempProgram::fill(const QString &alias, const std::vector<Row> &rows) {
    RecordStore &store = program_->store;
    RecordEngine own;
    // With the file open in the store, the rows go through that same connection, so the store's
    // own view of the file stays current; otherwise the private engine opens it.
    RecordEngine *engine = &store;
    if (!store.IsOpen(alias)) {
        if (!own.OpenRecordFile(filePath(alias), alias)) qFatal("TempProgram::fill: cannot open the file");
        engine = &own;
    }
    engine->SelectRecordFile(alias);
    engine->EmptyRecordFile();
    for (const Row &row : rows) {
        if (!engine->AddRecord(FieldValues(row.begin(), row.end()))) qFatal("TempProgram::fill: a row was refused");
    }
    engine->GoToRecord(0);
    engine->CommitAll();
}

void TempProgram::open() { program_->store.OpenRecordStore(); }

std::vector<Row> TempProgram::records(const QString &alias) {
    // The reader below has its own connection and would miss changes the store has not yet
    // committed.
    program_->store.CommitAll();
    RecordEngine reader;
    std::vector<Row> rows;
    // A file that cannot be opened gives no rows, the same result as an empty one.
    if (!reader.OpenRecordFile(filePath(alias), alias)) return rows;
    reader.SelectRecordFile(alias);
    const std::vector<FieldDecl> fields = reader.Fields(alias);
    for (reader.GoFirstRecord(); !reader.IsPastLastRecord(); reader.SkipRecords()) {
        Row row;
        for (const FieldDecl &f : fields) row.push_back(reader.ReadField(f.name));
        rows.push_back(std::move(row));
    }
    return rows;
}

QList<QStringList> TempProgram::texts(const QString &alias) {
    QList<QStringList> result;
    for (const Row &row : records(alias)) {
        QStringList texts;
        for (const Value &v : row) texts << v.toText();
        result << texts;
    }
    return result;
}

DateTime TempProgram::day(int year, int month, int day, int hour, int minute, int second) {
    // The time of day is passed as seconds since midnight: 10:30:00 gives 10 * 3600 + 30 * 60 =
    // 37800.
    return MakeDateTime(DayFromDate(year, month, day), hour * 3600 + minute * 60 + second);
}

}   // namespace lhj::test
