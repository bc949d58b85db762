#pragma once
// The record-file engine: each record file is one SQLite database holding one table whose
// columns are the declared fields in stored order. Records are numbered 1..RecordCount in
// physical (rowid) order and are held in memory after open; writes are prepared statements.
// There is one current file (the last SelectRecordFile) and one current record per file.
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "records/Value.h"

namespace lhj {

class RecordEngine {
public:
    RecordEngine();
    ~RecordEngine();   // commits and closes every file
    RecordEngine(const RecordEngine &) = delete;
    RecordEngine &operator=(const RecordEngine &) = delete;

    // Creates a new, empty record file with the given fields (first start only); false when
    // the file exists already or cannot be written. Mode 0600.
    static bool CreateRecordFile(const QString &path, const std::vector<FieldDecl> &fields);

    // Opens an existing record file. When `expected` is not empty, the file must declare
    // those fields with those types: in that order at the front (extra trailing fields are
    // accepted), or anywhere when `anyOrder` is set; otherwise it fails. A damaged file or a
    // file of another kind fails too. Never creates or rewrites a file. Opening an alias that
    // is open already closes the older file first. After opening, record 1 is current.
    bool OpenRecordFile(const QString &path, const QString &alias, const std::vector<FieldDecl> &expected = {},
                        bool anyOrder = false);
    void SelectRecordFile(const QString &alias);   // an alias that is not open selects a null file
    void GoFirstRecord();
    void SkipRecords(int count = 1);
    bool GoToRecord(int number);
    bool IsPastLastRecord() const;
    int CurrentRecordNumber() const;   // RecordCount() + 1 past the last record, 0 for a null file
    int RecordCount() const;
    // Past the last record, or for a field the file does not have: the empty value.
    Value ReadField(const QString &field) const;
    // Converts the value to the field's type. Past the last record, or with a number that is
    // not finite, nothing changes.
    void WriteField(const QString &field, const Value &value);
    bool FindRecord(const std::function<bool()> &condition);
    // False, and nothing added or changed, for more values than fields, a number that is not
    // finite, a null file, or (ModifyRecord) a position past the last record.
    bool AddRecord(const FieldValues &values = {});
    void AddBlankRecord();
    bool ModifyRecord(const FieldValues &values);
    void DeleteRecord();          // marks the current record; the mark lives until the purge
    void PurgeDeletedRecords();   // removes marked records; the file is past its last record
    void EmptyRecordFile();
    void CloseAllRecordFiles();

    // Durability: commits the open transaction of every file. The program calls it whenever
    // the event loop is about to wait for the user, at close and at exit.
    bool CommitAll();
    bool IsOpen(const QString &alias) const;
    // The fields of an open file in stored order (empty when the alias is not open).
    std::vector<FieldDecl> Fields(const QString &alias) const;

private:
    struct File;
    struct Impl;
    std::unique_ptr<Impl> d;
};

}   // namespace lhj
