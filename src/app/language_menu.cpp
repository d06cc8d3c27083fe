#include "app/language_menu.h"

#include <filesystem>
#include <string>

#include "app/data_files.h"
#include "ui/file_reading.h"
#include "ui/file_replacement.h"
#include "ui/menu_item.h"
#include "ui/platform.h"

namespace merivane {

namespace {

void Confirm(Platform& platform, MenuItem& mnuLang, const std::string& message) {
    platform.msgBox(message, MsgButtons::Ok, MsgIcon::None, "");
    mnuLang.setEnabled(false);
}

// This build's language source is copied over the active dictionary, whole
// or not at all; a missing source changes nothing, and a source that cannot
// be read or a failed write is shown in the running language.
void SwitchTo(Platform& platform, MenuItem& mnuLang, const std::string& shippedFolder,
              std::string_view sourceName, const std::string& message,
              const Translator& translate) {
    const std::string source = (std::filesystem::path(shippedFolder) / sourceName).string();
    const FileRead file = ReadRegularFile(source);
    if (file.outcome == ReadOutcome::Unreadable) {
        ReportCannotRead(platform, source, translate);
        return;
    }
    if (file.outcome == ReadOutcome::Read &&
        WriteFileOrReport(platform, std::string(kActiveDictionary), file.bytes, translate)) {
        Confirm(platform, mnuLang, message);
    }
}

}  // namespace

void MarkLanguageInUse(MenuItem& mnuItalian, MenuItem& mnuFrancais, MenuItem& mnuInglese,
                       const std::string& language) {
    mnuItalian.setChecked(language == "it");
    mnuFrancais.setChecked(language == "fr");
    mnuInglese.setChecked(language == "en");
}

void mnuItalian_Click(Platform& platform, MenuItem& mnuLang) {
    // A dictionary that was not there is as good as one removed.
    const std::string active(kActiveDictionary);
    platform.deleteFile(active);
    if (!platform.fileExists(active)) {
        Confirm(platform, mnuLang, "Riavviare Merivane!!");
    }
}

void mnuFrancais_Click(Platform& platform, MenuItem& mnuLang, const std::string& shippedFolder,
                       const Translator& translate) {
    SwitchTo(platform, mnuLang, shippedFolder, kFrenchSource,
             "Il faut sortir avant d'exécuter Merivane!!", translate);
}

void mnuInglese_Click(Platform& platform, MenuItem& mnuLang, const std::string& shippedFolder,
                      const Translator& translate) {
    SwitchTo(platform, mnuLang, shippedFolder, kEnglishSource, "You must restart Merivane!!",
             translate);
}

}  // namespace merivane
