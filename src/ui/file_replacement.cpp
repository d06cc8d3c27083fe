#include "ui/file_replacement.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

#include "ui/platform.h"

namespace merivane {

namespace fs = std::filesystem;

namespace {

// Creates a file beside target under a name no file has yet (the target's
// name, "~" and a number) and opens it for writing; nullptr when the folder
// refuses it.
std::FILE* CreateBeside(const fs::path& target, fs::path& made) {
    std::random_device seed;
    for (int attempt = 0; attempt < 100; ++attempt) {
        made = target.parent_path() / (target.filename().string() + ".~" + std::to_string(seed()));
        // "x": fails when the name exists, so no other file is overwritten.
        if (std::FILE* file = std::fopen(made.c_str(), "wbx")) {
            return file;
        }
        if (errno != EEXIST) {
            return nullptr;
        }
    }
    return nullptr;
}

// Writes what content makes to file and closes it; false when any of it
// failed. The file is closed also when content throws.
bool WriteAll(std::FILE* file, const FileContent& content) {
    bool written = false;
    try {
        written = content([file](std::string_view chunk) {
                      return std::fwrite(chunk.data(), 1, chunk.size(), file) == chunk.size();
                  }) &&
                  std::fflush(file) == 0;
    } catch (...) {
        std::fclose(file);
        throw;
    }
    return std::fclose(file) == 0 && written;
}

}  // namespace

bool ReplaceFileWhole(const std::string& path, std::string_view bytes) {
    return ReplaceFileWhole(path, [bytes](const ChunkSink& sink) { return sink(bytes); });
}

bool ReplaceFileWhole(const std::string& path, const FileContent& content) {
    if (path.empty()) {
        return false;
    }
    std::error_code error;
    fs::path target(path);
    if (fs::is_symlink(target, error)) {
        const fs::path linked = fs::canonical(target, error);
        if (!error) {
            target = linked;
        }
    }
    // Only a regular file is replaced: renaming over a device, a pipe or a
    // socket would put a plain file in its place.
    const fs::file_status existing = fs::status(target, error);
    if (fs::exists(existing) && !fs::is_regular_file(existing)) {
        return false;
    }
    fs::path made;
    std::FILE* file = CreateBeside(target, made);
    if (file == nullptr) {
        return false;
    }
    bool written = false;
    try {
        written = WriteAll(file, content);
    } catch (...) {
        fs::remove(made, error);
        throw;
    }
    if (!written) {
        fs::remove(made, error);
        return false;
    }
    // The replacement keeps the old file's permissions.
    if (fs::exists(existing)) {
        fs::permissions(made, existing.permissions(), error);
    }
    fs::rename(made, target, error);
    if (error) {
        fs::remove(made, error);
        return false;
    }
    return true;
}

void ReportCannotWrite(Platform& platform, const std::string& path, const Translator& translate,
                       const std::string& why) {
    std::string told = Translated(translate, "Impossibile scrivere il file") + " " + path;
    if (!why.empty()) {
        told += "\n" + why;
    }
    platform.msgBox(told, MsgButtons::Ok, MsgIcon::Exclamation, "");
}

bool WriteFileOrReport(Platform& platform, const std::string& path, std::string_view bytes,
                       const Translator& translate) {
    if (platform.replaceFile(path, bytes)) {
        return true;
    }
    ReportCannotWrite(platform, path, translate);
    return false;
}

}  // namespace merivane
