#include "app/services.h"

#include "app/application.h"

namespace merivane {

void Run(Application& app, const Services::Routine& routine) {
    if (routine) {
        routine(app);
    }
}

std::string Translate(Application& app, const std::string& text) {
    return app.services.Traduci ? app.services.Traduci(app, text) : text;
}

Translator TranslatorOf(Application& app) {
    return [&app](const std::string& text) { return Translate(app, text); };
}

}  // namespace merivane
