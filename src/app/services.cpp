/*
 * Starts another subsystem's routine only when it is connected, and translates only when Traduci
 * is set; otherwise nothing runs and the text comes back unchanged.
 */
#include "app/services.h"

#include "app/run_context.h"
#include "app/session.h"

namespace merivane {

void Run(Session& app, const Services::Routine& routine) {
    if (routine) {
        routine(app);
    }
}

void Run(const RunContext& run, const Services::RunRoutine& routine) {
    if (routine) {
        routine(run);
    }
}

std::string Translate(Session& app, const std::string& text) {
    return app.services.Traduci ? app.services.Traduci(app, text) : text;
}

Translator TranslatorOf(Session& app) {
    // The lambda keeps a reference to app, so the Translator must not outlive the session.
    return [&app](const std::string& text) { return Translate(app, text); };
}

}  // namespace merivane
