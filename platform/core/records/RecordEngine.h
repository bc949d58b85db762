#pragma once
// The record-file engine: each record file is one SQLite database holding one table whose
// columns are the declared fields in stored order. Records are numbered 1..RecordCount in
// physical (rowid) order and are held in memory after open; writes are prepared statements.
// There is one current file (the last SelectRecordFile) and one current record per file.
//
// Every change waits in one transaction over all the open files until CommitAll, which puts the
// changes of every file on disk together: after a crash at any moment each file holds all of
// them or none. (The files share one SQLite connection, the others attached to the first one
// opened, in a rollback-journal mode. A file whose text encoding differs from the first one's
// cannot be attached to it: it gets a connection of its own and commits on its own.)
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "records/Value.h"

namespace lhj {

// A field of one open record file, looked up by name once (RecordEngine::FieldHandleOf): reads
// and writes through it go straight to the field, with no search by name. For list fills and
// walks over many records; reading by name serves everywhere else. A handle stays good until
// its file is closed (CloseAllRecordFiles, or its alias opened again); after that the engine
// refuses it: reads give the empty value, writes change nothing. A default-made handle, and the
// handle of a field the file does not have, are refused the same way.
class FieldHandle {
public:
    FieldHandle() = default;

private:
    friend class RecordEngine;
    FieldHandle(uint64_t file, int column) : file_(file), column_(column) {}
    uint64_t file_ = 0;   // which opening of a file (0: none)
    int column_ = -1;
};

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
    // Opening, like closing, commits the changes made so far (SQLite attaches and detaches
    // files only between transactions). A file found in WAL mode (from an older version) is
    // switched to the rollback journal once it has proved to be a record file.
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
    // Converts the value to the field's type. Past the last record, for a field the file does
    // not have, or with a number that is not finite, nothing changes.
    void WriteField(const QString &field, const Value &value);
    bool FindRecord(const std::function<bool()> &condition);

    // Field handles (see FieldHandle). A fill takes the handles of its fields once, then reads
    // every record through them:
    //     const FieldHandle item = store.FieldHandleOf(SomeRecord::Alias, SomeRecord::Item);
    //     for (store.GoFirstRecord(); !store.IsPastLastRecord(); store.SkipRecords(1))
    //         if (store.ReadText(item) == wanted) ...
    // (ledger/LedgerRecords.h keeps the handles of a record type's fields in one struct.)
    // A handle reads and writes the current record of its own file, whichever file is selected.
    // A field name the file does not have gives a refused handle (and reaches the unknown-field
    // handler, as a read by that name does); an alias that is not open gives one too.
    FieldHandle FieldHandleOf(const QString &alias, const QString &field) const;
    // The same value as ReadField by the field's name.
    Value ReadField(FieldHandle field) const;
    // ReadField(field).toText(), toNumber() and toDateTime() without making a Value. The text of
    // a text field is the engine's own (no copy), good until its file next changes; that of a
    // field of another type is good until the next ReadText.
    const QString &ReadText(FieldHandle field) const;
    double ReadNumber(FieldHandle field) const;
    DateTime ReadDateTime(FieldHandle field) const;
    // As WriteField by the field's name.
    void WriteField(FieldHandle field, const Value &value);

    // False, and nothing added or changed, for more values than fields, a number that is not
    // finite, a null file, or (ModifyRecord) a position past the last record.
    bool AddRecord(const FieldValues &values = {});
    void AddBlankRecord();
    bool ModifyRecord(const FieldValues &values);
    void DeleteRecord();          // marks the current record; the mark lives until the purge
    void PurgeDeletedRecords();   // removes marked records; the file is past its last record
    void EmptyRecordFile();
    void CloseAllRecordFiles();

    // Durability: commits the changes made to every file since the last commit, all or none.
    // The program calls it whenever the event loop is about to wait for the user, at close and
    // at exit. False when they could not be committed: a full disk or an I/O error discards
    // them as DiscardChanges does (a busy file keeps them for the next try).
    bool CommitAll();
    // Undoes an action that failed partway: the changes made to every file since the last
    // commit are dropped, and every file that was written reads its records again. A current
    // record that is still there stays current (its number may differ); one that is gone
    // leaves its file past the last record; files that were not written keep their position.
    // Deletion marks not yet purged are dropped in every file.
    // A write that fails on its own (AddRecord or ModifyRecord returning false) changes nothing;
    // when its error made SQLite give up the whole transaction (a full disk, an I/O error),
    // every file written in it is back at its last commit, memory included, as after this call.
    void DiscardChanges();
    bool IsOpen(const QString &alias) const;
    // The fields of an open file in stored order (empty when the alias is not open).
    std::vector<FieldDecl> Fields(const QString &alias) const;

    // Called by ReadField and WriteField with a field name that the current file does not
    // have, when the file was opened with expected fields (a file that accepts any declaration
    // may lack any name). Reading and writing still behave as documented above; none is
    // called by default. Test programs install one that fails the test, so that a misspelt
    // name cannot pass for an empty field.
    using UnknownFieldHandler = std::function<void(const QString &alias, const QString &field)>;
    static void SetUnknownFieldHandler(UnknownFieldHandler handler);

    // Called when a write is refused because another process has changed the file since the
    // engine read it (the lock on the data folder keeps out only those who respect it): the
    // write changes nothing (AddRecord and ModifyRecord return false), and the file's records
    // are read again as they are on disk, so that the next write starts from them.
    using OutsideWriteHandler = std::function<void(const QString &alias)>;
    void SetOutsideWriteHandler(OutsideWriteHandler handler);

    // Tests only: after `writes` more write statements have succeeded (an add, a modify, a
    // field write, each record a purge deletes, an empty), every later one fails, until this
    // is called again with a negative number. Statement: the failing statement alone is
    // undone, the transaction goes on. Transaction: SQLite rolls the whole transaction back,
    // as it does on a full disk or an I/O error. Commit: the statements go on, but every commit
    // fails as one does on a full disk (its changes dropped).
    enum class WriteFault { Statement, Transaction, Commit };
    void FailWritesAfterForTests(int writes, WriteFault fault = WriteFault::Statement);

private:
    struct File;
    struct Impl;
    std::unique_ptr<Impl> d;
};

}   // namespace lhj
