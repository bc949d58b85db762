#pragma once
// What the whole program shares: its folder and its record store. main() (or a test) creates one
// Program and makes it reachable through TheProgram().
#include <QString>

#include "RecordStore.h"

namespace lhj {

struct Program {
    explicit Program(const QString &directory) : directory(directory), store(directory) {}
    QString directory;   // ProgramDirectory: folder of the executable, no trailing separator
    RecordStore store;
};

Program &TheProgram();
void SetProgram(Program *program);   // not owned
inline RecordStore &Store() { return TheProgram().store; }
inline const QString &ProgramDirectory() { return TheProgram().directory; }

}   // namespace lhj
