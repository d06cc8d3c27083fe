/*
 * Picks the message by the error's dynamic type. A cancel stays silent, an unwritable file goes to
 * the shared save-failure report, and anything else shows one exclamation box.
 */
#include "ui/print_failure.h"

#include <string>

#include "ui/file_replacement.h"
#include "ui/platform.h"

namespace merivane {

void ReportPrintFailure(Platform& platform, const RunTimeError& error,
                        const Translator& translate) {
    if (dynamic_cast<const PrintCancelled*>(&error) != nullptr) {
        return;
    }
    if (const auto* file = dynamic_cast<const CannotWriteFile*>(&error)) {
        ReportCannotWrite(platform, file->path(), translate);
        return;
    }
    // Any RunTimeError that is not a PrintFailed falls back to its own what() text.
    const auto* printer = dynamic_cast<const PrintFailed*>(&error);
    platform.msgBox(Translated(translate, "Stampa non riuscita") + ": " +
                        (printer != nullptr ? printer->printer() : std::string(error.what())),
                    MsgButtons::Ok, MsgIcon::Exclamation, "");
}

}  // namespace merivane
