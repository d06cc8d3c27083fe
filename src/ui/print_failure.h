#pragma once
// The one way a failed print is told to the user, whatever printed it (the
// plot window, a report's printer twin).

#include "ui/translator.h"

namespace merivane {

class Platform;
class RunTimeError;

// Tells the user once why the document was not printed: nothing when the
// user cancelled naming its file (the user's choice), a file that could not
// be written as every failed save is ("Impossibile scrivere il file" and its
// name), else "Stampa non riuscita", ": " and the printer's name (or the
// failure's own text); the fixed texts in the language of translate.
void ReportPrintFailure(Platform& platform, const RunTimeError& error, const Translator& translate);

}  // namespace merivane
