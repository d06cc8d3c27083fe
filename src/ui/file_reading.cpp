#include "ui/file_reading.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "ui/platform.h"

namespace merivane {

namespace fs = std::filesystem;

FileRead ReadRegularFile(const std::string& path, std::uintmax_t largest) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found) {
        return {ReadOutcome::Missing, {}};
    }
    if (!fs::is_regular_file(status)) {
        return {ReadOutcome::Unreadable, {}};
    }
    const std::uintmax_t size = fs::file_size(path, error);
    if (error || size > largest) {
        return {ReadOutcome::Unreadable, {}};
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return {ReadOutcome::Unreadable, {}};
    }
    // The file may have grown since its size was taken: one byte more than
    // the bound is read, to see it.
    FileRead content{ReadOutcome::Read, std::string(static_cast<std::size_t>(size) + 1, '\0')};
    std::size_t filled = 0;
    for (;;) {
        in.read(content.bytes.data() + filled,
                static_cast<std::streamsize>(content.bytes.size() - filled));
        filled += static_cast<std::size_t>(in.gcount());
        if (!in || filled > largest) {
            break;
        }
        content.bytes.resize(std::min<std::uintmax_t>(content.bytes.size() * 2, largest + 1));
    }
    if (in.bad() || filled > largest) {
        return {ReadOutcome::Unreadable, {}};
    }
    content.bytes.resize(filled);
    return content;
}

void ReportCannotRead(Platform& platform, const std::string& path, const Translator& translate) {
    platform.msgBox(Translated(translate, "Impossibile leggere il file") + " " + path,
                    MsgButtons::Ok, MsgIcon::Exclamation, "");
}

}  // namespace merivane
