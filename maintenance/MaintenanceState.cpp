/*
 * Builds the one shared MaintenanceState on first use and returns it by reference.
 */
#include "maintenance/MaintenanceState.h"

#include "maintenance/CopyProgressWindow.h"

namespace lhj {

MaintenanceState &TheMaintenanceState() {
    static MaintenanceState state;
    return state;
}

}   // namespace lhj
