#pragma once
// Files are read only when they are regular files of a sane size. A name
// that has become a pipe would block the program in its open or its read
// for ever, and a device (or a link to one) would feed it bytes until its
// memory runs out; a file larger than any the program writes is no file of
// its own either. Such a file is refused whole, and the user is told once.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "ui/translator.h"

namespace merivane {

class Platform;

// The largest file read (bytes): far above any document, defaults file,
// dictionary or world outline (the shipped world is under 3 MB).
inline constexpr std::uintmax_t kLargestReadFile = 64 * 1024 * 1024;

enum class ReadOutcome {
    Read,
    // No such file (nor a link to one): the readers' own case of a file not
    // yet written.
    Missing,
    // A folder, a pipe, a device, a socket, a file larger than the bound,
    // or one the system refuses to read.
    Unreadable,
};

// What a read gave: the outcome and, when read, the whole file.
struct FileRead {
    ReadOutcome outcome = ReadOutcome::Missing;
    // The whole file when it was read.
    std::string bytes;
};

// The most a piece of a file read a piece at a time holds (bytes).
inline constexpr std::size_t kReadPieceBytes = 1024 * 1024;

// A file read a piece at a time when it is a regular file (a link is
// followed) of at most `largest` bytes; nothing is read otherwise, and what
// is not a regular file is never opened. A reader that takes a file apart as
// it goes holds no more of it than a piece.
class RegularFileInput {
public:
    explicit RegularFileInput(const std::string& path, std::uintmax_t largest = kLargestReadFile);
    // The same through the caller's room for a piece (at least one byte), so
    // that files read one after another share it.
    RegularFileInput(const std::string& path, std::span<char> room,
                     std::uintmax_t largest = kLargestReadFile);

    // Missing or Unreadable when the file cannot be opened; Unreadable too
    // once a read fails or the file has grown past the bound while read;
    // Read otherwise.
    ReadOutcome outcome() const { return outcome_; }
    // The file's size when it was opened (bytes).
    std::uintmax_t size() const { return size_; }
    // The next piece of the file, valid until the next call; empty at its
    // end, or once the outcome is no longer Read.
    std::string_view next();

private:
    std::ifstream in_;
    std::uintmax_t largest_ = 0;
    std::uintmax_t size_ = 0;
    std::uintmax_t read_ = 0;
    ReadOutcome outcome_ = ReadOutcome::Missing;
    std::unique_ptr<char[]> ownRoom_;
    std::span<char> room_;
};

// Reads the file whole when it is a regular file (a link is followed) of at
// most `largest` bytes; reads nothing otherwise, and never opens what is not
// a regular file.
FileRead ReadRegularFile(const std::string& path, std::uintmax_t largest = kLargestReadFile);
// The same through the caller's room for a piece.
FileRead ReadRegularFile(const std::string& path, std::span<char> room,
                         std::uintmax_t largest = kLargestReadFile);

// Tells the user that the file cannot be read: "Impossibile leggere il file"
// through translate, a blank and path.
void ReportCannotRead(Platform& platform, const std::string& path, const Translator& translate);

}  // namespace merivane
