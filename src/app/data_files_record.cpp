/*
 * Reads, changes and writes the record of the data-file versions the program wrote in the working
 * folder, kept as tab-separated lines under a heading. ReadIfReadable parses the file into three
 * tables, written_, followed_ and told_, and write turns them back into lines and replaces the
 * file whole. RecordChanges takes the record's lock once and applies each change to the record as
 * it stands on disk, reading it again first. WriteRecordedAhead uses it to enter a version before
 * its bytes are written, withdraw it when the write fails, and note it with its stamp once it
 * succeeds.
 */
#include "app/data_files_record.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <system_error>
#include <utility>

#include "runtime/content_digest.h"
#include "ui/file_reading.h"
#include "ui/platform.h"

namespace merivane {

namespace {

namespace fs = std::filesystem;

// The record is a few lines; a larger file of its name is none of the
// program's.
constexpr std::uintmax_t kLargestRecord = 64 * 1024;

// One line a version of a file or a fact about one, its fields apart by
// tabs:
//   wrote <file> <size> <digest, 16 hexadecimal digits> <time changed> <source>
//   followed <file> <size> <time changed> <origin>
//   told <file> <size> <time changed>
// A file may have several "wrote" lines, the one last entered or written
// last (a time changed of 0: not noted, as for a version about to be
// written). Builds before the record was written ahead read the last "wrote"
// line of each file, which is the version it holds or is about to, and pass
// over the "followed" lines.
constexpr std::string_view kHeading = "Merivane: the data files it wrote in this folder";
constexpr std::string_view kWrote = "wrote";
constexpr std::string_view kFollowed = "followed";
constexpr std::string_view kTold = "told";

// Splits at every tab and keeps empty fields: "a\t\tb" gives "a", "", "b", and a line with no tab
// gives itself. For the last field tab is npos, and substr clamps npos - start to the rest of the
// line.
std::vector<std::string_view> FieldsOf(std::string_view line) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string_view::npos) {
            return fields;
        }
        start = tab + 1;
    }
}

// The whole field as a number in base; none when anything else is in it.
template <typename Number>
std::optional<Number> NumberIn(std::string_view field, int base = 10) {
    Number number{};
    const auto [end, error] =
        std::from_chars(field.data(), field.data() + field.size(), number, base);
    // The field must be used up whole and be non-empty: "12x" parses as 12 but is refused, and
    // from_chars takes no sign or leading blanks, so "+5" and " 5" are refused too.
    if (error != std::errc() || end != field.data() + field.size() || field.empty()) {
        return std::nullopt;
    }
    return number;
}

std::string DigestText(std::uint64_t digest) {
    char text[17];
    // %016llx pads to the 16 hexadecimal digits of the digest field, and 17 bytes leave room for
    // the terminating null.
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(digest));
    return text;
}

std::string Line(std::initializer_list<std::string> fields) {
    std::string line;
    for (const std::string& field : fields) {
        // A tab goes between fields and none before the first: {"told", "a", "3", "9"} gives
        // "told\ta\t3\t9\n".
        line += (line.empty() ? "" : "\t") + field;
    }
    return line + "\n";
}

// A name a line can hold whole.
bool FitsALine(std::string_view name) {
    // An origin holding a tab, CR or newline would be read back as other fields or lines, so such
    // an origin, or an empty one, is neither stored nor read.
    return !name.empty() && name.find_first_of("\t\r\n") == std::string_view::npos;
}

// Lets versions return a reference for a file that has no entries, without inserting one into
// written_.
const std::vector<DataFilesRecord::Written> kNone;

}  // namespace

FileVersion VersionOf(std::string_view bytes) {
    return {bytes.size(), ContentDigest(bytes)};
}

std::optional<FileStamp> StampOf(const std::string& path) {
    std::error_code error;
    // Anything that is not a regular file (missing, a folder, a device), or whose size or time
    // cannot be read, has no stamp.
    if (!fs::is_regular_file(path, error)) {
        return std::nullopt;
    }
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) {
        return std::nullopt;
    }
    const fs::file_time_type changed = fs::last_write_time(path, error);
    if (error) {
        return std::nullopt;
    }
    // The time changed is the file clock's raw tick count. It is only compared for equality with
    // stamps taken the same way, and 0 in a "wrote" line means not noted.
    return FileStamp{size, static_cast<std::int64_t>(changed.time_since_epoch().count())};
}

std::optional<DataFilesRecord> DataFilesRecord::ReadIfReadable() {
    DataFilesRecord record;
    const FileRead file = ReadRegularFile(std::string(kDataFilesRecord), kLargestRecord);
    if (file.outcome != ReadOutcome::Read) {
        // A missing file gives an empty record, so a first start can write one. Any other outcome
        // gives none, so change never writes over a file it could not read.
        return file.outcome == ReadOutcome::Missing ? std::optional(record) : std::nullopt;
    }
    std::string_view rest = file.bytes;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::vector<std::string_view> fields = FieldsOf(rest.substr(0, end));
        // The last line may lack its newline: end is then npos and the loop stops after it. The
        // heading has one field and matches no kind, so it is passed over like any unknown line.
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        // A line that is not whole is no record of anything.
        if (fields.size() == 6 && fields[0] == kWrote) {
            const auto size = NumberIn<std::uint64_t>(fields[2]);
            const auto digest = NumberIn<std::uint64_t>(fields[3], 16);
            const auto changed = NumberIn<std::int64_t>(fields[4]);
            if (size && digest && changed) {
                std::vector<Written>& versions = record.written_[std::string(fields[1])];
                // A repeated version moves to the end, so its last line decides its source and
                // time. "wrote a 3 X 0 s", "wrote a 5 Y 9 s", "wrote a 3 X 7 s" leave Y, then X at
                // time 7.
                std::erase_if(versions, [&](const Written& written) {
                    return written.version == FileVersion{*size, *digest};
                });
                versions.push_back({{*size, *digest}, std::string(fields[5]), *changed});
            }
        } else if (fields.size() == 5 && fields[0] == kFollowed) {
            const auto size = NumberIn<std::uint64_t>(fields[2]);
            const auto changed = NumberIn<std::int64_t>(fields[3]);
            if (size && changed && FitsALine(fields[4])) {
                // A later "followed" line for the same file replaces an earlier one.
                record.followed_[std::string(fields[1])] = {std::string(fields[4]),
                                                            {*size, *changed}};
            }
        } else if (fields.size() == 4 && fields[0] == kTold) {
            const auto size = NumberIn<std::uint64_t>(fields[2]);
            const auto changed = NumberIn<std::int64_t>(fields[3]);
            if (size && changed) {
                // Each file keeps one told stamp, the last one read.
                record.told_[std::string(fields[1])] = {*size, *changed};
            }
        }
    }
    return record;
}

DataFilesRecord DataFilesRecord::Read() {
    // An unreadable record reads as empty here, which is enough for judging files. Changes that
    // write the record back go through ReadIfReadable instead.
    return ReadIfReadable().value_or(DataFilesRecord());
}

bool DataFilesRecord::write(Platform& platform) const {
    std::string text = std::string(kHeading) + "\n";
    // The heading comes first, then every "wrote", "followed" and "told" line. Within a file the
    // versions keep their vector order, so the last one entered or written stays last, which is
    // the line older builds read.
    for (const auto& [file, versions] : written_) {
        for (const Written& written : versions) {
            text += Line({std::string(kWrote), file, std::to_string(written.version.size),
                          DigestText(written.version.digest), std::to_string(written.changed),
                          written.source});
        }
    }
    for (const auto& [file, followed] : followed_) {
        text += Line({std::string(kFollowed), file, std::to_string(followed.stamp.size),
                      std::to_string(followed.stamp.changed), followed.origin});
    }
    for (const auto& [file, stamp] : told_) {
        text += Line(
            {std::string(kTold), file, std::to_string(stamp.size), std::to_string(stamp.changed)});
    }
    return platform.replaceFile(std::string(kDataFilesRecord), text);
}

const std::vector<DataFilesRecord::Written>& DataFilesRecord::versions(
    std::string_view file) const {
    const auto found = written_.find(file);
    return found == written_.end() ? kNone : found->second;
}

const DataFilesRecord::Written* DataFilesRecord::written(std::string_view file) const {
    const std::vector<Written>& all = versions(file);
    // The version entered or written most recently; null when the file has none.
    return all.empty() ? nullptr : &all.back();
}

const DataFilesRecord::Written* DataFilesRecord::unchangedAt(std::string_view file,
                                                             const FileStamp& stamp) const {
    const std::vector<Written>& all = versions(file);
    // Returns the first version noted at exactly this stamp, or null.
    const auto found = std::ranges::find_if(
        all, [&](const Written& written) { return written.unchangedAt(stamp); });
    return found == all.end() ? nullptr : &*found;
}

const DataFilesRecord::Followed* DataFilesRecord::followed(std::string_view file) const {
    const auto found = followed_.find(file);
    return found == followed_.end() ? nullptr : &found->second;
}

void DataFilesRecord::enter(std::string_view file, const FileVersion& version,
                            std::string_view source) {
    std::vector<Written>& versions = written_[std::string(file)];
    // An entry already present keeps its source and time. A new one is entered at time 0, marking
    // a version about to be written.
    if (std::ranges::none_of(versions,
                             [&](const Written& written) { return written.version == version; })) {
        versions.push_back({version, std::string(source), 0});
    }
}

void DataFilesRecord::wrote(std::string_view file, const FileVersion& version,
                            std::string_view source, const std::vector<FileVersion>& before,
                            std::optional<Followed> followed, std::optional<FileStamp> stamp) {
    if (!stamp) {
        // With no stamp given, the file is stamped now, just after its write.
        stamp = StampOf(std::string(file));
    }
    std::vector<Written>& versions = written_[std::string(file)];
    // Drops the older entry of this version, and each version that the file could hold before,
    // unless that version is the one noted at this stamp.
    std::erase_if(versions, [&](const Written& written) {
        return written.version == version ||
               (std::ranges::find(before, written.version) != before.end() &&
                !(stamp && written.unchangedAt(*stamp)));
    });
    // A stamp of another size is another instance's later write: the
    // version is known again by its bytes.
    const bool holds = stamp && stamp->size == version.size;
    // Writing 120 bytes and finding a stamp of 118 bytes notes the version at time 0, so the next
    // start knows it again by its bytes.
    versions.push_back({version, std::string(source), holds ? stamp->changed : 0});
    // A missing origin, or one that cannot fit a line, removes the old follow, so no earlier
    // origin stays with the new version.
    if (followed && FitsALine(followed->origin)) {
        followed_[std::string(file)] = std::move(*followed);
    } else {
        followed_.erase(std::string(file));
    }
    // A version just written has not been told to the user.
    told_.erase(std::string(file));
}

void DataFilesRecord::withdraw(std::string_view file, const FileVersion& version) {
    const auto found = written_.find(file);
    if (found != written_.end()) {
        std::erase_if(found->second, [&](const Written& written) {
            // Only an entry still at time 0, as enter left it, is withdrawn. A version already
            // noted at a stamp stays.
            return written.version == version && written.changed == 0;
        });
        // A file left with no versions leaves written_, so write puts out no lines for it.
        if (found->second.empty()) {
            written_.erase(found);
        }
    }
}

void DataFilesRecord::forget(std::string_view file) {
    written_.erase(std::string(file));
    followed_.erase(std::string(file));
    told_.erase(std::string(file));
}

bool DataFilesRecord::told(std::string_view file, const FileStamp& version) const {
    const auto found = told_.find(file);
    // Only the exact stamp counts as told: a file the user changes again gets another stamp and is
    // told anew.
    return found != told_.end() && found->second == version;
}

void DataFilesRecord::tell(std::string_view file, const FileStamp& version) {
    told_[std::string(file)] = version;
}

RecordChanges::~RecordChanges() = default;

bool RecordChanges::hold() {
    // The lock is asked for once. A lock that is held is kept, and a refusal is not asked again,
    // so later calls answer from the first outcome.
    if (!lock_ && !refused_) {
        LockOutcome outcome = platform_.lockFile(std::string(kDataFilesRecord));
        lock_ = std::move(outcome.held);
        refused_ = !lock_;
        heldByARunningCopy_ = outcome.heldByARunningCopy;
    }
    return held();
}

bool RecordChanges::change(const std::function<void(DataFilesRecord&)>& change) {
    if (!hold()) {
        return false;
    }
    // A record that is there but cannot be read is not written over: its
    // entries would be lost, and so would the ones written now.
    std::optional<DataFilesRecord> record = DataFilesRecord::ReadIfReadable();
    if (!record) {
        return false;
    }
    const DataFilesRecord before = *record;
    change(*record);
    // An unchanged record is not written again, so a change that finds its entry already there
    // costs no write.
    return *record == before || record->write(platform_);
}

RecordedWrite WriteRecordedAhead(RecordChanges& record, std::string_view file,
                                 std::string_view bytes, std::string_view source,
                                 const std::function<bool()>& write,
                                 std::optional<DataFilesRecord::Followed> followed) {
    const FileVersion version = VersionOf(bytes);
    // The versions the file may hold until it is written, which leave the
    // record once it is.
    std::vector<FileVersion> before;
    // While entering, it gathers every other version the file may hold now. wrote drops these once
    // the file holds the new version.
    const bool entered = record.change([&](DataFilesRecord& held) {
        for (const DataFilesRecord::Written& written : held.versions(file)) {
            if (!(written.version == version)) {
                before.push_back(written.version);
            }
        }
        held.enter(file, version, source);
    });
    if (!entered) {
        return RecordedWrite::NotRecorded;
    }
    if (!write()) {
        // A failed write withdraws the entry that enter made at time 0.
        record.change([&](DataFilesRecord& held) { held.withdraw(file, version); });
        return RecordedWrite::NotWritten;
    }
    // The result of this change is not looked at. Written is returned once the bytes are in place.
    record.change(
        [&](DataFilesRecord& held) { held.wrote(file, version, source, before, followed); });
    return RecordedWrite::Written;
}

}  // namespace merivane
