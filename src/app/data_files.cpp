#include "app/data_files.h"

#include <filesystem>

#include "ui/platform.h"

namespace merivane {

std::vector<std::string> CopyMissingDataFiles(Platform& platform,
                                              const std::string& programFolder) {
    std::vector<std::string> copied;
    for (const std::string_view name : kShippedDataFiles) {
        const std::string target(name);
        const std::string source = (std::filesystem::path(programFolder) / target).string();
        if (!platform.fileExists(target) && platform.fileExists(source) &&
            platform.copyFile(source, target)) {
            copied.push_back(target);
        }
    }
    return copied;
}

}  // namespace merivane
