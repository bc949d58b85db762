#pragma once
// A temporary program folder for a test: a Program on it (installed with SetProgram), its data
// folder with the eleven empty record files, record files filled from a small table, and the
// records of a file read back from disk.
//
//     TempProgram p;
//     p.fill("账务", {{"日常", p.day(2009, 3, 5), "工资", "进账", 100.0, "", "正常"}});
//     p.open();                       // OpenRecordStore (or let the window under test do it)
//     ...
//     QCOMPARE(p.texts("账务"), (QList<QStringList>{{"日常", "2009年3月5日", "工资", ...}}));
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "app/Program.h"
#include "records/Value.h"

namespace lhj {
// QCOMPARE of two Values shows them as "text:…", "number:…" or "date:…".
char *toString(const Value &value);
}   // namespace lhj

namespace lhj::test {

using Row = std::vector<Value>;   // one record's values in stored field order

class TempProgram {
public:
    enum class Data { Create, None };
    // Data::None leaves data/ missing (first start).
    explicit TempProgram(Data data = Data::Create);
    ~TempProgram();   // closes the store; no program is installed afterwards
    TempProgram(const TempProgram &) = delete;
    TempProgram &operator=(const TempProgram &) = delete;

    const QString &dir() const { return program_->directory; }   // ProgramDirectory
    QString path(const QString &rest) const;                     // dir() + rest, e.g. path("/基本.ini")
    QString filePath(const QString &alias) const;                // the record file of an alias
    Program &program() { return *program_; }
    RecordStore &store() { return program_->store; }

    // Replaces every record of the file with the rows (values in stored field order; a short
    // row leaves the rest empty) and commits. Goes through the store when it has the file
    // open (the file is then selected, past its last record); through a private connection
    // otherwise.
    void fill(const QString &alias, const std::vector<Row> &rows);
    void open();   // OpenRecordStore

    // Every record of the file as it is on disk (the store commits first), each value of the
    // field's type; texts() gives each value as ToText.
    std::vector<Row> records(const QString &alias);
    QList<QStringList> texts(const QString &alias);

    // Shorthands for date-time values in tables.
    static DateTime day(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

private:
    QTemporaryDir tempDir_;
    std::unique_ptr<Program> program_;
};

}   // namespace lhj::test
