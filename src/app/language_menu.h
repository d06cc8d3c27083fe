#pragma once
// The Lingua menu of the main window: chooses the language of the next start
// by replacing the active dictionary "DBC2008.txt" with the working folder's
// language source (or removing it for Italian), noted ahead in the record of
// the data files the program wrote, asks for a restart, and greys the menu
// for the rest of the run. The running program's texts do not change. Only a
// switch that took effect asks for the restart and greys the menu: when the
// source is missing nothing is shown; when the record cannot take the copy,
// or the active dictionary cannot be replaced, it keeps its old content and
// the failure is shown in the running language; the menu stays available.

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
// Copies the working folder's "DBFranceseC2008.txt" over the active
// dictionary: this build's, which the start brought, unless the user changed
// it. Where the working folder lacks it, this build's in shippedFolder,
// beside the executable.
void mnuFrancais_Click(Platform& platform, MenuItem& mnuLang, const std::string& shippedFolder,
                       const Translator& translate);
// Copies the working folder's "DBIngleseC2008.txt" over the active
// dictionary, in the same way.
void mnuInglese_Click(Platform& platform, MenuItem& mnuLang, const std::string& shippedFolder,
                      const Translator& translate);

}  // namespace merivane
