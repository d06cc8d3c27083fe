/*
 * Runs an optional handler and turns a RunTimeError it throws into a false result; a missing
 * handler counts as success.
 */
#include "ui/event_entry.h"

#include "runtime/run_time_error.h"

namespace merivane {

bool runEventHandler(const std::function<void()>& handler) {
    if (!handler) {
        return true;
    }
    try {
        handler();
        return true;
    } catch (const RunTimeError&) {
        return false;
    }
}

}  // namespace merivane
