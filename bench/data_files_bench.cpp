// What bringing the working folder's data files up to this build adds to a
// start: the usual start, whose files are this build's (each read and
// compared with the program's), and a start that works out the digest of a
// world outline the user changed (about 2.8 MB) and keeps it. Against them,
// the floor: the world outline read whole once.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/data_files.h"
#include "quiet_platform.h"
#include "ui/file_replacement.h"

namespace {

using namespace merivane;
namespace fs = std::filesystem;

// A machine whose files are the process's, in a working folder of its own
// that holds a copy of each shipped data file.
class WorkingFolder : public bench::QuietPlatform {
public:
    WorkingFolder() : folder_(fs::temp_directory_path() / "merivane_data_files_bench") {
        fs::remove_all(folder_);
        fs::create_directory(folder_);
        for (const fs::directory_entry& file : fs::directory_iterator(MERIVANE_DATA_DIR)) {
            fs::copy_file(file.path(), folder_ / file.path().filename());
        }
        fs::current_path(folder_);
    }
    ~WorkingFolder() override {
        fs::current_path(MERIVANE_DATA_DIR);
        fs::remove_all(folder_);
    }
    bool fileExists(const std::string& path) override { return fs::is_regular_file(path); }
    bool replaceFile(const std::string& path, std::string_view bytes) override {
        return ReplaceFileWhole(path, bytes);
    }

private:
    fs::path folder_;
};

void BM_StartInAFolderOfThisBuild(benchmark::State& state) {
    WorkingFolder platform;
    for (auto _ : state) {
        benchmark::DoNotOptimize(UpdateDataFiles(platform, MERIVANE_DATA_DIR));
    }
}
BENCHMARK(BM_StartInAFolderOfThisBuild)->Unit(benchmark::kMillisecond);

void BM_StartKeepingAChangedWorld(benchmark::State& state) {
    WorkingFolder platform;
    std::ofstream("mondo.csv", std::ios::app | std::ios::binary) << "Atlantide1;0;0\r\n";
    for (auto _ : state) {
        const DataFilesUpdate update = UpdateDataFiles(platform, MERIVANE_DATA_DIR);
        if (update.kept.size() != 1) {
            state.SkipWithError("the changed world outline was not kept");
        }
    }
}
BENCHMARK(BM_StartKeepingAChangedWorld)->Unit(benchmark::kMillisecond);

void BM_ReadTheWorldOnce(benchmark::State& state) {
    const std::string path = std::string(MERIVANE_DATA_DIR) + "/mondo.csv";
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary | std::ios::ate);
        std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
        in.seekg(0);
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_ReadTheWorldOnce)->Unit(benchmark::kMillisecond);

}  // namespace
