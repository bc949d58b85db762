#pragma once
// The program's eleven record files under data/, opened under their aliases in a fixed order.
#include <QString>
#include "records/RecordEngine.h"

namespace lhj {

class RecordStore : public RecordEngine {
public:
    explicit RecordStore(const QString &programDirectory);
    ~RecordStore();

    // First start: when data/ does not exist at all, creates it (0700) with the eleven empty
    // record files (0600) and their declared fields. A single missing file is never re-created.
    void CreateDataFolderIfMissing();
    // Takes the exclusive lock on the data folder; false when another process holds it.
    bool LockDataFolder();
    // Opens the eleven files in order; at the first failure shows that file's message (OK box,
    // no title) and returns: the files before stay open, those after stay closed.
    void OpenRecordStore();
    const QString &programDirectory() const { return programDirectory_; }

private:
    QString programDirectory_;
    struct Lock;
    Lock *lock_ = nullptr;
};

}  // namespace lhj
