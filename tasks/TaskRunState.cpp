/*
 * Holds the run's single task state, created on first use.
 */
#include "tasks/TaskRunState.h"

namespace lhj {

TaskRunState &TheTaskRunState() {
    static TaskRunState state;
    return state;
}

}   // namespace lhj
