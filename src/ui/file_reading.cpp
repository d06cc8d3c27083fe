/*
 * Reads a file only after checking that it is a regular file within a size bound. RegularFileInput
 * reads it a piece at a time, and ReadRegularFile reads it whole by gathering those pieces. The
 * constructor settles the outcome before anything is opened. next() reuses one buffer, either the
 * caller's or a 1 MiB one it allocates, and turns the outcome to Unreadable when a read fails or
 * the file grows past the bound.
 */
#include "ui/file_reading.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>

#include "ui/platform.h"

namespace merivane {

namespace fs = std::filesystem;

RegularFileInput::RegularFileInput(const std::string& path, std::uintmax_t largest)
    : RegularFileInput(path, {}, largest) {}

RegularFileInput::RegularFileInput(const std::string& path, std::span<char> room,
                                   std::uintmax_t largest)
    : largest_(largest), room_(room) {
    std::error_code error;
    // status follows links, so a link to nothing reports not_found and counts as Missing; the
    // error code keeps the call from throwing.
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found) {
        outcome_ = ReadOutcome::Missing;
        return;
    }
    // This is set before the remaining checks so that every early return below leaves Unreadable.
    outcome_ = ReadOutcome::Unreadable;
    if (!fs::is_regular_file(status)) {
        return;
    }
    size_ = fs::file_size(path, error);
    if (error || size_ > largest) {
        return;
    }
    in_.open(path, std::ios::binary);
    if (!in_) {
        return;
    }
    if (room_.empty()) {
        // The buffer is left uninitialised because only the bytes a read fills are ever returned.
        ownRoom_ = std::make_unique_for_overwrite<char[]>(kReadPieceBytes);
        room_ = {ownRoom_.get(), kReadPieceBytes};
    }
    outcome_ = ReadOutcome::Read;
}

// A file goes from the system into one piece and on, never first into a
// buffer of its whole size filled with zeros.
std::string_view RegularFileInput::next() {
    if (outcome_ != ReadOutcome::Read) {
        return {};
    }
    // The file may have grown since its size was taken: the reading goes on
    // to its end, and stops once past the bound.
    in_.read(room_.data(), static_cast<std::streamsize>(room_.size()));
    const auto count = static_cast<std::size_t>(std::max<std::streamsize>(in_.gcount(), 0));
    read_ += count;
    // End of file sets failbit, not badbit, so a short last piece is still returned; the next call
    // reads 0 bytes and yields the empty view that ends a reading loop.
    if (in_.bad() || read_ > largest_) {
        outcome_ = ReadOutcome::Unreadable;
        return {};
    }
    return {room_.data(), count};
}

FileRead ReadRegularFile(const std::string& path, std::uintmax_t largest) {
    return ReadRegularFile(path, {}, largest);
}

FileRead ReadRegularFile(const std::string& path, std::span<char> room, std::uintmax_t largest) {
    RegularFileInput input(path, room, largest);
    FileRead content{input.outcome(), {}};
    if (content.outcome != ReadOutcome::Read) {
        return content;
    }
    // This reserves the size seen at open; a file that has grown since then just appends further.
    content.bytes.reserve(static_cast<std::size_t>(input.size()));
    for (std::string_view piece = input.next(); !piece.empty(); piece = input.next()) {
        content.bytes.append(piece);
    }
    if (input.outcome() != ReadOutcome::Read) {
        return {input.outcome(), {}};
    }
    return content;
}

void ReportCannotRead(Platform& platform, const std::string& path, const Translator& translate) {
    platform.msgBox(Translated(translate, "Impossibile leggere il file") + " " + path,
                    MsgButtons::Ok, MsgIcon::Exclamation, "");
}

}  // namespace merivane
