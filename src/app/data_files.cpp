#include "app/data_files.h"

#include <filesystem>

#include "ui/file_reading.h"
#include "ui/platform.h"

namespace merivane {

DataFilesCopy CopyMissingDataFiles(Platform& platform, const std::string& programFolder) {
    DataFilesCopy copy;
    for (const std::string_view name : kShippedDataFiles) {
        const std::string target(name);
        const std::string source = (std::filesystem::path(programFolder) / target).string();
        if (platform.fileExists(target) || !platform.fileExists(source)) {
            continue;
        }
        const FileRead shipped = ReadRegularFile(source);
        if (shipped.outcome == ReadOutcome::Read && platform.replaceFile(target, shipped.bytes)) {
            copy.copied.push_back(target);
        } else {
            copy.failed.push_back(target);
        }
    }
    return copy;
}

void ReportFailedDataCopies(Platform& platform, const std::vector<std::string>& failed,
                            const Translator& translate) {
    if (failed.empty()) {
        return;
    }
    std::string names;
    for (const std::string& name : failed) {
        names += (names.empty() ? " " : ", ") + name;
    }
    platform.msgBox(
        Translated(translate, "Impossibile copiare i file di dati nella cartella di lavoro:") +
            names,
        MsgButtons::Ok, MsgIcon::Exclamation, "");
}

}  // namespace merivane
