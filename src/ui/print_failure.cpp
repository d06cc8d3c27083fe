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
    platform.msgBox(std::string("Stampa non riuscita: ") + error.what(), MsgButtons::Ok,
                    MsgIcon::Exclamation, "");
}

}  // namespace merivane
