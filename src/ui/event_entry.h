#pragma once
// The one door through which every event handler of the program is run: a
// RunTimeError that reaches it stops that handler only. Whatever set the event
// off (an assignment, a click, a load) returns normally and the program goes
// on, so an error in a handler nested inside another handler ends the inner
// one and the outer one runs its next statement.

#include <functional>

namespace merivane {

// Runs the handler when there is one. Returns false when a RunTimeError
// stopped it, true otherwise. Exceptions of any other type are faults of the
// program and pass through.
bool runEventHandler(const std::function<void()>& handler);

}  // namespace merivane
