#pragma once
// The program's record files under data/, opened under their aliases in a fixed order. The table
// of files (paths, aliases, fields, messages) is given by the program (program/RecordFiles.h),
// which builds it from each subsystem's record types.
#include <QString>
#include <vector>

#include "records/RecordEngine.h"

namespace lhj {

// One record file of the store: its path under ProgramDirectory, alias, declared fields in
// stored order and the message shown when it cannot be opened.
struct RecordFileSpec {
    QString path;    // "/data/分类.edb"
    QString alias;   // "分类"
    std::vector<FieldDecl> fields;
    QString failureMessage;   // "打开分类数据库失败"
    bool anyOrder = false;    // fields addressed only by name (库存, 进销)
    bool anyFields = false;   // no field is used (运行任务): any declaration is accepted
};

class RecordStore : public RecordEngine {
public:
    // A write refused because another process changed the file meanwhile shows that file's
    // failure message (OK box, no title).
    RecordStore(const QString &programDirectory, std::vector<RecordFileSpec> files);
    ~RecordStore();   // commits and closes every file, then releases the lock

    // The files in opening order.
    const std::vector<RecordFileSpec> &RecordFiles() const { return files_; }
    const RecordFileSpec *RecordFileOf(const QString &alias) const;
    // ProgramDirectory followed by the file's path; empty for an unknown alias.
    QString RecordFilePath(const QString &alias) const;

    // First start: when data/ does not exist at all, creates it (0700) with the eleven empty
    // record files (0600) and their declared fields, made in a data.new-XXXXXX folder that is
    // renamed into place when complete. Removes such folders that a killed first start left
    // (those no running start holds). A single missing file is never re-created. False when
    // data/ was missing and could not be made.
    bool CreateDataFolderIfMissing();
    // Takes the exclusive lock on the data folder (kept until destruction, across
    // CloseAllRecordFiles and the next OpenRecordStore, and moved over to a folder put in place
    // of data/ meanwhile); false when another process holds it.
    bool LockDataFolder();
    // Creates data/ when it is missing, takes the lock, then opens the eleven files in order;
    // at the first failure shows that file's message (OK box, no title) and returns: the files
    // before stay open, those after stay closed. When another process holds the lock no file
    // is opened and the first file's message shows.
    void OpenRecordStore();
    // Opens the eleven files as OpenRecordStore does, without making data/ and without any
    // message: true when every one of them is open. A restore checks the folder it has put in
    // place of data/ this way before it lets the old one go.
    bool OpenEveryRecordFile();
    const QString &programDirectory() const { return programDirectory_; }

private:
    // The opening of both: nullptr when every file is open, else the file that failed (the first
    // one when another process holds the lock).
    const RecordFileSpec *OpenFilesInOrder();

    QString programDirectory_;
    std::vector<RecordFileSpec> files_;
    struct Lock;
    Lock *lock_ = nullptr;
};

}   // namespace lhj
