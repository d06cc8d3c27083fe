#pragma once
// The Lingua menu of the main window: chooses the language of the next start
// by replacing the active dictionary "DBC2008.txt" with this build's language
// source (or removing it for Italian), asks for a restart, and greys the menu
// for the rest of the run. The running program's texts do not change. Only a switch that
// took effect asks for the restart and greys the menu: when the source is
// missing nothing is shown, when the active dictionary cannot be replaced it
// keeps its old content and the failure is shown in the running language;
// the menu stays available.

#include <string>

#include "ui/translator.h"

namespace merivane {

class MenuItem;
class Platform;

// Ticks the entry of the language the interface speaks ("it", "fr", "en",
// as Dizionario::Lingua gives it) and unticks the others. The mark stays on
// the running language after a switch, which takes effect at the next start.
void MarkLanguageInUse(MenuItem& mnuItalian, MenuItem& mnuFrancais, MenuItem& mnuInglese,
                       const std::string& language);

// Removes the active dictionary, so the next start shows the Italian texts.
void mnuItalian_Click(Platform& platform, MenuItem& mnuLang);
// Copies this build's "DBFranceseC2008.txt" over the active dictionary: the
// one in shippedFolder, beside the executable (the working folder's when
// shippedFolder is empty), for the working folder's may be the user's own.
void mnuFrancais_Click(Platform& platform, MenuItem& mnuLang, const std::string& shippedFolder,
                       const Translator& translate);
// Copies this build's "DBIngleseC2008.txt" over the active dictionary, in the
// same way.
void mnuInglese_Click(Platform& platform, MenuItem& mnuLang, const std::string& shippedFolder,
                      const Translator& translate);

}  // namespace merivane
