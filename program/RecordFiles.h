#pragma once
// The program's eleven record files in opening order, with the fields of each subsystem's record
// types: the table every RecordStore of the program (and of its tests) is made with.
#include <vector>

#include "app/RecordStore.h"

namespace lhj {

std::vector<RecordFileSpec> ProgramRecordFiles();

}   // namespace lhj
