#pragma once
// The due check of MainWindow's timer 时钟1, once a second while MainWindow is open: a task
// whose "结束时间" has passed since the last check raises the reminder, without refilling the
// list. A task that a fill announced in its due second is not announced again. While another
// modal window is open or a fill runs the check waits, and then announces what fell due meanwhile
// (the last such task in file order, one reminder per check).
#include "text/DateTime.h"

namespace lhj {

// The timer's tick (Hooks().OnMainWindowTimer).
void OnTaskDueCheckTimer();

// A fill's due test has looked at the second `now`: the timer leaves that second to it.
void NoteFillDueTest(DateTime now);

}   // namespace lhj
