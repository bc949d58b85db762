#pragma once
// What the whole program shares: its folder and its record store. main() (or a test) creates one
// Program and makes it reachable through TheProgram().
#include <QString>

#include "app/RecordStore.h"

namespace lhj {

struct Program {
    // `files`: the record files of the store (ProgramRecordFiles() of program/RecordFiles.h).
    Program(const QString &directory, std::vector<RecordFileSpec> files)
        : directory(directory), store(directory, std::move(files)) {}
    QString directory;   // ProgramDirectory: folder of the executable, no trailing separator
    RecordStore store;
};

Program &TheProgram();
void SetProgram(Program *program);   // not owned
inline RecordStore &Store() { return TheProgram().store; }
inline const QString &ProgramDirectory() { return TheProgram().directory; }

}   // namespace lhj
