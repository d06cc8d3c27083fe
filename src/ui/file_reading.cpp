#include "ui/file_reading.h"

#include <filesystem>
#include <fstream>
#include <memory>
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
    // The bytes go straight from the file into the text, a chunk at a time:
    // a text first filled with zeros to its size would be written twice. The
    // file may have grown since its size was taken: the reading goes on to
    // its end, and stops once past the bound.
    constexpr std::size_t kChunkBytes = 1024 * 1024;
    const auto chunk = std::make_unique_for_overwrite<char[]>(kChunkBytes);
    FileRead content{ReadOutcome::Read, {}};
    content.bytes.reserve(static_cast<std::size_t>(size));
    while (content.bytes.size() <= largest) {
        in.read(chunk.get(), static_cast<std::streamsize>(kChunkBytes));
        if (in.gcount() <= 0) {
            break;
        }
        content.bytes.append(chunk.get(), static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad() || content.bytes.size() > largest) {
        return {ReadOutcome::Unreadable, {}};
    }
    return content;
}

void ReportCannotRead(Platform& platform, const std::string& path, const Translator& translate) {
    platform.msgBox(Translated(translate, "Impossibile leggere il file") + " " + path,
                    MsgButtons::Ok, MsgIcon::Exclamation, "");
}

}  // namespace merivane
