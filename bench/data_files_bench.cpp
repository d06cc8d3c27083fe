// What bringing the working folder's data files up to this build adds to a
// start. The pair a start is held to: a start in a folder whose world
// outline the user changed into one of 57 MB, which is judged by its size and
// never read, against a start in a folder of this build, which decides from
// the files' stamps and the record; the counter `ratio` stays under 1.3.
// And the start in a folder of this build against its floor, the world
// outline read whole once, which it stays under: it reads no data file.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/data_files.h"
#include "paired_timing.h"
#include "quiet_platform.h"
#include "ui/file_replacement.h"

namespace {

using namespace merivane;
namespace fs = std::filesystem;

// A machine whose files are the process's, in a working folder of its own
// that the program filled from the shipped data files.
class WorkingFolder : public bench::QuietPlatform {
public:
    explicit WorkingFolder(const std::string& name)
        : folder_(fs::temp_directory_path() / ("merivane_data_files_bench_" + name)) {
        fs::remove_all(folder_);
        fs::create_directory(folder_);
        enter();
        UpdateDataFiles(*this, MERIVANE_DATA_DIR);
    }
    ~WorkingFolder() override {
        fs::current_path(MERIVANE_DATA_DIR);
        fs::remove_all(folder_);
    }
    // Makes it the working folder.
    void enter() const { fs::current_path(folder_); }
    bool fileExists(const std::string& path) override { return fs::is_regular_file(path); }
    bool replaceFile(const std::string& path, std::string_view bytes) override {
        return ReplaceFileWhole(path, bytes);
    }
    // One process writes the folder's record.
    LockOutcome lockFile(const std::string&) override { return {std::make_unique<HeldLock>()}; }

private:
    fs::path folder_;
};

std::string ShippedWorld() {
    const std::string path = std::string(MERIVANE_DATA_DIR) + "/mondo.csv";
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

// The user's world outline: the shipped one twenty times over (57 MB), as
// the start after the user saved it finds it, told of once already.
void ChangeTheWorld(WorkingFolder& platform) {
    platform.enter();
    const std::string world = ShippedWorld();
    std::ofstream out("mondo.csv", std::ios::binary | std::ios::trunc);
    for (int copy = 0; copy < 20; ++copy) {
        out.write(world.data(), static_cast<std::streamsize>(world.size()));
    }
    out.close();
    UpdateDataFiles(platform, MERIVANE_DATA_DIR);
}

void BM_StartKeepingAChangedWorldAgainstAStartOfThisBuild(benchmark::State& state) {
    WorkingFolder changed("changed");
    ChangeTheWorld(changed);
    WorkingFolder ofThisBuild("this_build");
    bench::PairedTiming timing;
    for (auto _ : state) {
        changed.enter();
        DataFilesUpdate kept;
        const double measured =
            bench::secondsOf([&] { kept = UpdateDataFiles(changed, MERIVANE_DATA_DIR); });
        ofThisBuild.enter();
        const double floor = bench::secondsOf(
            [&] { benchmark::DoNotOptimize(UpdateDataFiles(ofThisBuild, MERIVANE_DATA_DIR)); });
        if (!kept.kept.empty() || !kept.replaced.empty()) {
            state.SkipWithError("the changed world outline was not kept as told");
            break;
        }
        timing.add(state, measured, floor);
    }
    timing.report(state);
}
BENCHMARK(BM_StartKeepingAChangedWorldAgainstAStartOfThisBuild)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_StartInAFolderOfThisBuild(benchmark::State& state) {
    WorkingFolder platform("this_build");
    bench::PairedTiming timing;
    for (auto _ : state) {
        const double measured = bench::secondsOf(
            [&] { benchmark::DoNotOptimize(UpdateDataFiles(platform, MERIVANE_DATA_DIR)); });
        const double floor = bench::secondsOf([&] { benchmark::DoNotOptimize(ShippedWorld()); });
        timing.add(state, measured, floor);
    }
    timing.report(state);
}
BENCHMARK(BM_StartInAFolderOfThisBuild)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
