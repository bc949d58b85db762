#include "app/Program.h"

#include <cstdlib>

namespace lhj {

static Program *g_program = nullptr;

Program &TheProgram() {
    if (!g_program) std::abort();   // the program or the test creates it first
    return *g_program;
}

void SetProgram(Program *program) { g_program = program; }

}   // namespace lhj
