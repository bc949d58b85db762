/*
 * Holds the one hook table, built on the first call and shared by all callers.
 */
#include "app/Hooks.h"

namespace lhj {

AppHooks &Hooks() {
    static AppHooks hooks;
    return hooks;
}

}   // namespace lhj
