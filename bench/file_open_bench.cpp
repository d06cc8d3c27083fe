// Files at the read bound (64 MB) read by the program beside their floor
// (file_floor.h): each benchmark times the reader and the floor in the same
// iteration, the counter `ratio` the reader's time over the floor's. The
// files are written into a fresh folder under the system's temporary folder,
// which is the working folder while the benchmarks run:
//   - read/long_value: the document below read whole by the program's file
//     reader (ReadRegularFile), nothing made of it;
//   - document/long_value: a dial document whose latitude holds 63 MB of
//     digits, opened as "Apri" opens it (ApriQuadrante);
//   - defaults/long_value: the shipped defaults with such a latitude, loaded
//     as start-up loads them (CaricaParametri);
//   - defaults/many_pairs: 64 MB of pairs no control knows, the shipped
//     defaults after them, so that every lookup passes them all;
//   - outline/world: the shipped world outline repeated up to 64 MB, loaded
//     by "Load.." (about 2.3 million points).
//   file_open_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "app/carica_parametri.h"
#include "app/parametri.h"
#include "app/salvataggio.h"
#include "app/sequential_file.h"
#include "app/startup.h"
#include "application.h"
#include "file_floor.h"
#include "locations/world_outline.h"
#include "paired_timing.h"
#include "quiet_platform.h"
#include "runtime/windows1252.h"
#include "ui/file_reading.h"

namespace {

using namespace merivane;
using namespace merivane::bench;
namespace fs = std::filesystem;

// Just under the read bound, as the largest file the program still reads.
constexpr std::size_t kFileBytes = kLargestReadFile - 1024 * 1024;

// A shipped data file, whole.
std::string Shipped(const char* name) {
    return ReadRegularFile((fs::path(MERIVANE_DATA_DIR) / name).string()).bytes;
}

void WriteWhole(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Digits of a latitude, 45.74805... repeated, `size` bytes in all.
std::string LongLatitude(std::size_t size) {
    std::string value = "45.";
    while (value.size() < size) {
        value += "74805";
    }
    value.resize(size);
    return value;
}

// A started application at the default inputs, on the quiet machine.
struct StartedApp {
    StartedApp() { Main(app); }
    QuietPlatform platform;
    Application app{platform};
};

// The files, written once into the working folder.
struct BenchFiles {
    BenchFiles() {
        folder = fs::temp_directory_path() / ("merivane_file_open_" + std::to_string(::getpid()));
        fs::create_directories(folder);
        fs::current_path(folder);
        writeDocument();
        writeDefaults();
        writeOutline();
    }
    ~BenchFiles() {
        std::error_code ignored;
        fs::current_path(fs::temp_directory_path(), ignored);
        fs::remove_all(folder, ignored);
    }

    void writeDocument() {
        StartedApp started;
        std::string text = ControlliToTesto(started.app.mdiForm1);
        const std::string element = "<txtLAT visible=true enabled=true>";
        const std::size_t value = text.find(element) + element.size();
        const std::size_t valueEnd = text.find("</txtLAT>", value);
        const std::size_t room = kFileBytes - (text.size() - (valueEnd - value)) - 64;
        text.replace(value, valueEnd - value, LongLatitude(room));
        for (const char* property : {"QuadranteH", "QuadranteL", "Shiftx", "Shifty"}) {
            AggiungiProprieta(text, property, " 1");
        }
        WriteWhole(folder / "long_value.mvd", Utf8ToWindows1252(WrittenField(text)));
    }

    void writeDefaults() {
        const std::string shipped = Shipped(Parametri::kNomeFile);
        const std::string firstLine = shipped.substr(0, shipped.find("\r\n") + 2);
        longValueDefaults = DefaultsLine("LAT", LongLatitude(kFileBytes - shipped.size())) +
                            shipped.substr(firstLine.size());
        std::string pairs;
        for (std::size_t key = 0; pairs.size() + shipped.size() < kFileBytes; ++key) {
            pairs += DefaultsLine("X" + std::to_string(key), "1");
        }
        manyPairsDefaults = pairs + shipped;
    }

    void writeOutline() {
        const std::string world = Shipped(kWorldOutlineFile);
        std::string outline;
        while (outline.size() + world.size() <= kFileBytes) {
            outline += world;
        }
        WriteWhole(folder / "mondo.csv", outline);
    }

    fs::path folder;
    std::string longValueDefaults, manyPairsDefaults;
};

BenchFiles* files = nullptr;

// The counters: the reader against its floor, and the file's size.
void Report(benchmark::State& state, const PairedTiming& timing, const fs::path& path,
            std::size_t pieces) {
    timing.report(state);
    state.counters["MB"] = static_cast<double>(fs::file_size(path)) / (1024 * 1024);
    state.counters["pieces"] = static_cast<double>(pieces);
}

fs::path DocumentPath() {
    return files->folder / "long_value.mvd";
}

// Times `measured` (its seconds, each iteration) beside the document's floor.
template <class Measured>
void AgainstDocumentFloor(benchmark::State& state, Measured&& measured) {
    FileFloor floor(DocumentPath().string(), FileFloor::Format::Document);
    PairedTiming timing;
    std::size_t pieces = 0;
    for (auto _ : state) {
        const double seconds = measured();
        timing.add(state, seconds, secondsOf([&] { pieces = floor.read(); }));
    }
    Report(state, timing, DocumentPath(), pieces);
}

void BM_OpenDocument(benchmark::State& state) {
    AgainstDocumentFloor(state, [] {
        // A newly started program, whose boxes all change as the document
        // fills them.
        auto started = std::make_unique<StartedApp>();
        return secondsOf([&] {
            benchmark::DoNotOptimize(ApriQuadrante(started->app, DocumentPath().string()));
        });
    });
}

void BM_ReadFile(benchmark::State& state) {
    AgainstDocumentFloor(state, [] {
        return secondsOf(
            [] { benchmark::DoNotOptimize(ReadRegularFile(DocumentPath().string()).bytes); });
    });
}

void BM_LoadDefaults(benchmark::State& state, const std::string* content) {
    const fs::path path = files->folder / Parametri::kNomeFile;
    WriteWhole(path, *content);
    FileFloor floor(path.string(), FileFloor::Format::Defaults);
    PairedTiming timing;
    std::size_t pieces = 0;
    const fs::path away = files->folder / "away.dat";
    for (auto _ : state) {
        // A program started without the file, whose boxes all change as the
        // defaults fill them.
        fs::rename(path, away);
        auto started = std::make_unique<StartedApp>();
        fs::rename(away, path);
        const double loaded = secondsOf([&] { CaricaParametri(started->app); });
        timing.add(state, loaded, secondsOf([&] { pieces = floor.read(); }));
    }
    Report(state, timing, path, pieces);
    fs::remove(path);
}

void BM_LoadOutline(benchmark::State& state) {
    const fs::path path = files->folder / "mondo.csv";
    FileFloor floor(path.string(), FileFloor::Format::Outline);
    PairedTiming timing;
    std::size_t pieces = 0, points = 0;
    for (auto _ : state) {
        // The first "Load.." of a newly started program.
        auto started = std::make_unique<StartedApp>();
        const double loaded = secondsOf([&] { started->app.mdiForm1.cmdStati.click(); });
        timing.add(state, loaded, secondsOf([&] { pieces = floor.read(); }));
        points = started->app.mondo.PuntiMondo.size();
    }
    Report(state, timing, path, pieces);
    state.counters["points"] = static_cast<double>(points);
}

// Each benchmark times by hand, and reports over its repetitions the least
// value besides the mean, median and spread.
template <class... Args>
void Register(const char* name, void (*bench)(benchmark::State&, Args...),
              std::type_identity_t<Args>... args) {
    benchmark::RegisterBenchmark(name, bench, args...)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->ComputeStatistics("min", [](const std::vector<double>& values) {
            return *std::min_element(values.begin(), values.end());
        });
}

void RegisterAll() {
    Register("read/long_value", BM_ReadFile);
    Register("document/long_value", BM_OpenDocument);
    Register("defaults/long_value", BM_LoadDefaults, &files->longValueDefaults);
    Register("defaults/many_pairs", BM_LoadDefaults, &files->manyPairsDefaults);
    Register("outline/world", BM_LoadOutline);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    BenchFiles written;
    files = &written;
    RegisterAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
