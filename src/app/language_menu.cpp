#include "app/language_menu.h"

#include <filesystem>
#include <string>

#include "app/data_files.h"
#include "app/data_files_record.h"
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

// The working folder's language source is copied over the active
// dictionary, whole or not at all, once the record of what the program
// wrote holds the copy: the source is this build's, which the start
// brought, unless the user changed it. Where the working folder lacks it,
// this build's from shippedFolder is copied. A missing source changes
// nothing; a source that cannot be read, a record that cannot take the copy
// (the dictionary is then not written; where another running copy of the
// program holds the record's lock, the message says so) or a failed write
// is shown in the running language.
void SwitchTo(Platform& platform, MenuItem& mnuLang, const std::string& shippedFolder,
              std::string_view sourceName, const std::string& message,
              const Translator& translate) {
    std::string source(sourceName);
    FileRead file = ReadRegularFile(source);
    if (file.outcome == ReadOutcome::Missing) {
        source = (std::filesystem::path(shippedFolder) / sourceName).string();
        file = ReadRegularFile(source);
    }
    if (file.outcome == ReadOutcome::Unreadable) {
        ReportCannotRead(platform, source, translate);
        return;
    }
    if (file.outcome != ReadOutcome::Read) {
        return;
    }
    const std::string active(kActiveDictionary);
    // One lock for the copy's entry and its note, given back before
    // anything is shown.
    bool heldByARunningCopy = false;
    const RecordedWrite copy = [&] {
        RecordChanges record(platform);
        const RecordedWrite written =
            WriteRecordedAhead(record, active, file.bytes, sourceName,
                               [&] { return platform.replaceFile(active, file.bytes); });
        heldByARunningCopy = record.heldByARunningCopy();
        return written;
    }();
    switch (copy) {
        case RecordedWrite::Written:
            Confirm(platform, mnuLang, message);
            break;
        case RecordedWrite::NotRecorded:
            ReportRecordNotWritten(platform, heldByARunningCopy, translate);
            break;
        case RecordedWrite::NotWritten:
            ReportCannotWrite(platform, active, translate);
            break;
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
        RecordChanges(platform).change(
            [](DataFilesRecord& record) { record.forget(kActiveDictionary); });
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
