// The record of the data files is written ahead of them: a start or "Lingua"
// cut short after any of its writes (the program ended, the disk full), one
// whose record cannot be written, or one that another instance writes the
// record beside, leaves every data file that the program wrote known as its
// own. The next build brings each up to itself and names none as kept.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/data_files.h"
#include "app/data_files_record.h"
#include "application.h"
#include "data_files_fixture.h"
#include "support/scripted_platform.h"

namespace merivane::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSources[] = {"DBFranceseC2008.txt", "DBIngleseC2008.txt"};

void NothingYet(ScriptedPlatform&) {}

// What a build before the record left, French chosen: the earlier build's
// dictionaries, and its defaults and world outline, which are this build's.
void FilledByAnEarlierBuild(ScriptedPlatform& platform) {
    platform.writeFile("Merivane.dat", Shipped("Merivane.dat"));
    platform.writeFile("mondo.csv", Shipped("mondo.csv"));
    for (const char* source : kSources) {
        platform.writeFile(source, EarlierBuilds(source));
    }
    platform.writeFile("DBC2008.txt", EarlierBuilds("DBFranceseC2008.txt"));
}

void StartThisBuild(ScriptedPlatform& platform) {
    StartFrom(platform, MERIVANE_DATA_DIR);
}

// The English of "Lingua", chosen in a run of this build.
void ChooseEnglish(ScriptedPlatform& platform) {
    Application app(platform);
    app.shippedDataFolder = MERIVANE_DATA_DIR;
    Main(app);
    app.mdiForm1.mnuInglese.userClick();
}

// A folder this build filled, then French chosen in "Lingua".
void FilledByThisBuildInFrench(ScriptedPlatform& platform) {
    Application app(platform);
    app.shippedDataFolder = MERIVANE_DATA_DIR;
    Start(platform, app, MERIVANE_DATA_DIR);
    app.mdiForm1.mnuFrancais.userClick();
}

struct Scenario {
    const char* what;
    void (*prepare)(ScriptedPlatform&);  // the working folder before
    void (*act)(ScriptedPlatform&);      // what writes the data files
};

const Scenario kScenarios[] = {
    {"a first start", NothingYet, StartThisBuild},
    {"a start in a folder an earlier build filled", FilledByAnEarlierBuild, StartThisBuild},
    {"\"Lingua\"", FilledByThisBuildInFrench, ChooseEnglish},
};

// The data files of the working folder (nullopt: missing).
std::vector<std::optional<std::string>> DataFiles(const ScriptedPlatform& platform) {
    std::vector<std::optional<std::string>> files;
    for (const std::string_view name : kShippedDataFiles) {
        files.push_back(fs::exists(platform.pathOf(std::string(name)))
                            ? std::optional(platform.readFile(std::string(name)))
                            : std::nullopt);
    }
    return files;
}

// The writes that act makes when none is refused.
int WritesOf(const Scenario& scenario) {
    ScriptedPlatform platform;
    scenario.prepare(platform);
    platform.forgetCalls();
    scenario.act(platform);
    return static_cast<int>(platform.callsOf("replaceFile").size());
}

// The start of a later build after whatever the cut start left: each data
// file there is the program's, so each follows that build (the active
// dictionary the source it was a copy of), and none is named as kept.
void ExpectTheNextBuildTakesEveryFile(ScriptedPlatform& platform) {
    const std::string next = NextBuild(platform);
    const std::string active = platform.readFile("DBC2008.txt");
    const bool english = active == Shipped("DBIngleseC2008.txt");
    const std::size_t shown = platform.msgBoxes().size();
    Application app(platform);
    const DataFilesUpdate update = UpdateDataFiles(platform, next);
    EXPECT_EQ(update.kept, std::vector<std::string>{});
    EXPECT_EQ(update.failed, std::vector<std::string>{});
    Main(app);
    ReportKeptDataFiles(platform, update.kept, next, app.dizionario);
    EXPECT_EQ(platform.msgBoxes().size(), shown);
    for (const char* name :
         {"Merivane.dat", "DBFranceseC2008.txt", "DBIngleseC2008.txt", "mondo.csv"}) {
        EXPECT_TRUE(platform.readFile(name) == NextBuilds(platform, name)) << name;
    }
    if (fs::exists(platform.pathOf("DBC2008.txt"))) {
        const char* source = english ? "DBIngleseC2008.txt" : "DBFranceseC2008.txt";
        EXPECT_TRUE(platform.readFile("DBC2008.txt") == NextBuilds(platform, source))
            << "DBC2008.txt does not follow " << source;
    }
}

// Every write after the k-th refused, for every k: what was written is known
// by the record, what was not stays as it was and is named once.
TEST(DataFilesWrittenAhead, AStartCutAfterAnyWriteLeavesEveryFileTheProgramsOwn) {
    for (const Scenario& scenario : kScenarios) {
        const int writes = WritesOf(scenario);
        ASSERT_GT(writes, 0) << scenario.what;
        for (int k = 0; k <= writes; ++k) {
            SCOPED_TRACE(std::string(scenario.what) + ", every write after " + std::to_string(k) +
                         " of " + std::to_string(writes) + " refused");
            ScriptedPlatform platform;
            scenario.prepare(platform);
            const std::size_t shown = platform.msgBoxes().size();
            platform.refuseWritesAfter(k);
            scenario.act(platform);
            platform.refuseWritesAfter(std::nullopt);
            // One message at most: the failure, or "Lingua"'s restart.
            EXPECT_LE(platform.msgBoxes().size(), shown + 1);
            ExpectTheNextBuildTakesEveryFile(platform);
        }
    }
}

// A start or "Lingua" that changes the record takes its lock once for all
// its changes, so that it waits for it once at most; a start that finds
// every file as the record noted it changes nothing and takes none.
TEST(DataFilesWrittenAhead, EachStartAndLinguaTakesTheLockOnce) {
    struct Case {
        Scenario scenario;
        std::size_t locks;
    } cases[] = {
        {kScenarios[0], 1},
        {kScenarios[1], 1},
        {kScenarios[2], 1},
        {{"a start in a folder this build filled", StartThisBuild, StartThisBuild}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenario.what);
        ScriptedPlatform platform;
        c.scenario.prepare(platform);
        platform.forgetCalls();
        c.scenario.act(platform);
        EXPECT_EQ(platform.callsOf("lockFile").size(), c.locks);
    }
}

// What keeps the record from being written: a thing in its place that no
// write replaces, or its lock not to be had.
struct Barrier {
    const char* what;
    std::optional<Obstacle> inItsPlace;  // none: the lock not had
    // The lock held past the wait by another running copy of the program.
    bool byARunningCopy = false;
};

const Barrier kBarriers[] = {
    {"a folder", Obstacle::Folder},
    {"a pipe", Obstacle::Pipe},
    {"a link to a device", Obstacle::LinkToADevice},
    {"the lock not had", std::nullopt},
    {"the lock held by a running copy", std::nullopt, true},
};

// Whether the message says that another running copy of the program holds
// the working folder, in Italian or, where French was chosen, in French.
bool SaysACopyHoldsTheFolder(const std::string& told) {
    return std::ranges::any_of(
        std::initializer_list<std::string_view>{
            "Un'altra copia del programma in esecuzione occupa la cartella di lavoro.",
            "Une autre copie du programme en cours d'exécution occupe le dossier de travail."},
        [&told](std::string_view why) { return told.find(why) != std::string::npos; });
}

// The record cannot be written: no data file is written either (the
// defaults aside, which are the user's at once), the lock is asked for once,
// the user is told once, naming the record, and, where another running copy
// held the lock, that it holds the working folder; the next build, the
// record back, takes them all.
TEST(DataFilesWrittenAhead, NoFileIsWrittenThatTheRecordCannotTake) {
    for (const Scenario& scenario : kScenarios) {
        for (const Barrier& barrier : kBarriers) {
            SCOPED_TRACE(std::string(scenario.what) + ", " + barrier.what);
            ScriptedPlatform platform;
            scenario.prepare(platform);
            const std::string record = platform.readFile(std::string(kDataFilesRecord));
            if (barrier.inItsPlace) {
                fs::remove(platform.pathOf(std::string(kDataFilesRecord)));
                PutInThePlaceOf(platform, std::string(kDataFilesRecord), *barrier.inItsPlace);
            }
            platform.setLocksRefused(!barrier.inItsPlace, barrier.byARunningCopy);
            std::vector<std::optional<std::string>> before = DataFiles(platform);
            const std::size_t shown = platform.msgBoxes().size();
            platform.forgetCalls();

            scenario.act(platform);

            platform.setLocksRefused(false);
            EXPECT_EQ(platform.callsOf("lockFile").size(), 1u);
            std::vector<std::optional<std::string>> after = DataFiles(platform);
            before.front() = after.front() = std::nullopt;  // the defaults
            EXPECT_TRUE(after == before) << "a data file was written";
            EXPECT_EQ(platform.msgBoxes().size(), shown + 1);
            if (platform.msgBoxes().size() > shown) {
                const std::string& told = platform.msgBoxes().back().text;
                EXPECT_NE(told.find(kDataFilesRecord), std::string::npos) << told;
                EXPECT_EQ(SaysACopyHoldsTheFolder(told), barrier.byARunningCopy) << told;
            }

            fs::remove(platform.pathOf(std::string(kDataFilesRecord)));
            if (!record.empty()) {
                platform.writeFile(std::string(kDataFilesRecord), record);
            }
            ExpectTheNextBuildTakesEveryFile(platform);
        }
    }
}

// A start in a folder an earlier build filled, French chosen, is to replace
// the active dictionary by this build's French. While it waits for the lock
// the dictionary changes: the user saves an edit of it, or another
// instance's "Lingua" copies the English source and records it. Once it
// holds the lock the start judges the file again, from the record as it
// then stands: the edit is kept and named, once; the English stays, brought
// up to this build, or as the user edited its source, which the start keeps
// and names.
TEST(DataFilesWrittenAhead, AFileChangedWhileTheStartWaitsForTheLockIsJudgedAnew) {
    const std::string edited =
        Edited(EarlierBuilds("DBFranceseC2008.txt"), "Lingua|Langue", "Lingua|Langue choisie");
    const std::string editedEnglish =
        Edited(EarlierBuilds("DBIngleseC2008.txt"), "Lingua|Language", "Lingua|Languages");
    struct Case {
        const char* what;
        std::function<void(ScriptedPlatform&)> meanwhile;
        std::string dictionary;  // DBC2008.txt after the start
        std::vector<std::string> kept;
    } cases[] = {
        {"a hand edit",
         [&edited](ScriptedPlatform& platform) { platform.writeFile("DBC2008.txt", edited); },
         edited,
         {"DBC2008.txt"}},
        {"another instance's \"Lingua\" in English",
         ChooseEnglish,
         Shipped("DBIngleseC2008.txt"),
         {}},
        {"another instance's \"Lingua\" in English, its source edited",
         [&editedEnglish](ScriptedPlatform& platform) {
             platform.writeFile("DBIngleseC2008.txt", editedEnglish);
             ChooseEnglish(platform);
         },
         editedEnglish,
         {"DBIngleseC2008.txt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedPlatform platform;
        FilledByAnEarlierBuild(platform);
        platform.runBeforeNextLock([&] { c.meanwhile(platform); });

        const DataFilesUpdate update = UpdateDataFiles(platform, MERIVANE_DATA_DIR);

        EXPECT_TRUE(platform.readFile("DBC2008.txt") == c.dictionary);
        EXPECT_EQ(update.kept, c.kept);
        EXPECT_EQ(update.failed, std::vector<std::string>{});
        EXPECT_EQ(UpdateDataFiles(platform, MERIVANE_DATA_DIR).kept, std::vector<std::string>{});
        EXPECT_TRUE(platform.readFile("DBC2008.txt") == c.dictionary);
    }
}

// A folder this build filled, English chosen in "Lingua", then this build
// installed again in "bin" with a later build's world outline: a start from
// there looks at every file, finds each dictionary this build's, and
// replaces the world outline.
std::string ReinstalledWithANewWorldOutline(ScriptedPlatform& platform) {
    StartThisBuild(platform);
    ChooseEnglish(platform);
    fs::create_directory(platform.pathOf("bin"));
    for (const char* name : {"Merivane.dat", "DBFranceseC2008.txt", "DBIngleseC2008.txt"}) {
        platform.writeFile(std::string("bin/") + name, Shipped(name));
    }
    platform.writeFile("bin/mondo.csv", Shipped("mondo.csv") + "Nuovo1;0.0000;0.0000\r\n");
    return platform.pathOf("bin").string();
}

// A platform on which something happens once, as the program replaces a
// given file.
class MeanwhileAtAWrite : public ScriptedPlatform {
public:
    void runAtTheWriteOf(std::string path, std::function<void()> meanwhile) {
        path_ = std::move(path);
        meanwhile_ = std::move(meanwhile);
    }
    bool replaceFile(const std::string& path, std::string_view bytes) override {
        if (path == path_ && meanwhile_) {
            std::exchange(meanwhile_, nullptr)();
        }
        return ScriptedPlatform::replaceFile(path, bytes);
    }

private:
    std::string path_;
    std::function<void()> meanwhile_;
};

// The user saves a same-size edit of the working folder's file, a second
// after it was last changed.
void SaveASameSizeEdit(const ScriptedPlatform& platform, const std::string& name,
                       const std::string& edited) {
    const fs::path path = platform.pathOf(name);
    const fs::file_time_type changed = fs::last_write_time(path);
    platform.writeFile(name, edited);
    fs::last_write_time(path, changed + std::chrono::seconds(1));
}

// The user saves a same-size edit of a data file while a start runs: while
// it waits for the lock, or once it has looked at the file, as it writes
// the world outline. The edit is the user's: named as kept once (at the
// next start at the latest, at this one when saved before the start looked
// at it), never written over; the start writes no other file than it would
// have. "Lingua" then copies the English source as it stands, and the start
// after keeps that copy.
TEST(DataFilesWrittenAhead, AnEditSavedWhileAStartRunsIsTheUsers) {
    const struct {
        const char* file;
        std::string edited;
    } edits[] = {
        {"DBFranceseC2008.txt",
         Edited(Shipped("DBFranceseC2008.txt"), "Lingua|Langue", "Lingua|Longue")},
        {"DBIngleseC2008.txt",
         Edited(Shipped("DBIngleseC2008.txt"), "Lingua|Language", "Lingua|Lenguage")},
        {"DBC2008.txt",
         Edited(Shipped("DBIngleseC2008.txt"), "Lingua|Language", "Lingua|Languaje")},
        {"mondo.csv", Edited(Shipped("mondo.csv"), "Afghanistan1;37.3490", "Afghanistan1;37.3491")},
    };
    for (const auto& [file, edited] : edits) {
        const std::string name = file;
        const bool theWorldOutline = name == "mondo.csv";
        for (const bool beforeTheLook : {true, false}) {
            if (theWorldOutline && !beforeTheLook) {
                continue;  // the edit is made as the world outline is written
            }
            SCOPED_TRACE(name + (beforeTheLook ? ", while the start waits for the lock"
                                               : ", as the start writes the world outline"));
            MeanwhileAtAWrite platform;
            const std::string bin = ReinstalledWithANewWorldOutline(platform);
            const auto edit = [&] { SaveASameSizeEdit(platform, name, edited); };
            if (beforeTheLook) {
                platform.runBeforeNextLock(edit);
            } else {
                platform.runAtTheWriteOf("mondo.csv", edit);
            }
            platform.forgetCalls();

            const DataFilesUpdate first = UpdateDataFiles(platform, bin);
            std::vector<std::string> written = platform.callsOf("replaceFile");
            std::erase(written, "replaceFile:Merivane.files");
            EXPECT_EQ(written, theWorldOutline ? std::vector<std::string>{}
                                               : std::vector<std::string>{"replaceFile:mondo.csv"});
            EXPECT_EQ(first.failed, std::vector<std::string>{});
            if (beforeTheLook) {
                EXPECT_EQ(first.kept, std::vector<std::string>{name});
            }
            std::vector<std::string> kept = first.kept;
            for (const std::string& told : UpdateDataFiles(platform, bin).kept) {
                kept.push_back(told);
            }
            EXPECT_EQ(kept, std::vector<std::string>{name});
            EXPECT_TRUE(platform.readFile(name) == edited);

            ChooseEnglish(platform);
            UpdateDataFiles(platform, bin);
            EXPECT_TRUE(platform.readFile("DBC2008.txt") ==
                        platform.readFile("DBIngleseC2008.txt"));
            if (name != "DBC2008.txt") {
                EXPECT_TRUE(platform.readFile(name) == edited);
            }
        }
    }
}

// A start that replaces the world outline (some MB) reads it once and the
// program's copy it writes once; beside them only the dictionaries and the
// program's copies of them (some 20 KB each).
TEST(DataFilesWrittenAhead, AStartThatWritesTheWorldOutlineReadsItOnce) {
    ScriptedPlatform platform;
    const std::string bin = ReinstalledWithANewWorldOutline(platform);
    const std::uint64_t outlines = fs::file_size(platform.pathOf("mondo.csv")) +
                                   fs::file_size(platform.pathOf("bin/mondo.csv"));
    DataFilesUpdate update;
    const std::uint64_t read = ReadByAStart(platform, bin, update);
    EXPECT_EQ(update.replaced, std::vector<std::string>{"mondo.csv"});
    EXPECT_GE(read, outlines);
    EXPECT_LT(read, outlines + 256 * 1024);
}

// Two instances in a folder the next build filled: a later build starts
// while "Lingua" of this build copies the English source, the next build's,
// each while the other holds the record's lock. "Lingua" read the source
// before the start replaced it, or the start, once it held the lock, found
// "Lingua"'s copy and brought it up to the later build; either way the
// record keeps both: the build after the later one takes the start's files
// and "Lingua"'s copy, which only the record knows.
TEST(DataFilesWrittenAhead, TwoInstancesKeepEachOthersEntries) {
    for (const bool linguaFirst : {true, false}) {
        SCOPED_TRACE(linguaFirst ? "\"Lingua\" while the start waits for the lock"
                                 : "the start while \"Lingua\" waits for the lock");
        ScriptedPlatform platform;
        StartFrom(platform, NextBuild(platform));
        const std::string later = LaterBuild(platform, "later", "Dopo", "Après", "After");
        const std::string last = LaterBuild(platform, "last", "Ultimo", "Dernier", "Last");
        const auto start = [&] { UpdateDataFiles(platform, later); };
        const auto lingua = [&] { ChooseEnglish(platform); };
        platform.runBeforeNextLock(linguaFirst ? std::function<void()>(lingua) : start);
        if (linguaFirst) {
            start();
        } else {
            lingua();
        }
        ASSERT_TRUE(platform.readFile("DBC2008.txt") ==
                    platform.readFile((linguaFirst ? "later" : "next") +
                                      std::string("/DBIngleseC2008.txt")));

        const DataFilesUpdate update = UpdateDataFiles(platform, last);
        EXPECT_EQ(update.kept, std::vector<std::string>{});
        for (const char* name : {"DBFranceseC2008.txt", "DBIngleseC2008.txt", "mondo.csv"}) {
            EXPECT_TRUE(platform.readFile(name) == platform.readFile("last/" + std::string(name)))
                << name;
        }
        EXPECT_TRUE(platform.readFile("DBC2008.txt") ==
                    platform.readFile("last/DBIngleseC2008.txt"));
    }
}

}  // namespace
}  // namespace merivane::testing
