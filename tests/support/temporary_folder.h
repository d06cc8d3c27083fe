#pragma once
// Fresh folders under the system's temporary folder, for tests that write
// files.

#include <filesystem>

namespace merivane::testing {

// Makes a new, empty folder and gives its path; the caller removes it.
std::filesystem::path MakeTemporaryFolder();

// A new, empty folder, removed with everything in it when the object goes.
class TemporaryFolder {
public:
    TemporaryFolder() : path_(MakeTemporaryFolder()) {}
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace merivane::testing
