#include "app/data_files_record.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <system_error>
#include <vector>

#include "runtime/content_digest.h"
#include "ui/file_reading.h"
#include "ui/platform.h"

namespace merivane {

namespace {

namespace fs = std::filesystem;

// The record is a few lines; a larger file of its name is none of the
// program's.
constexpr std::uintmax_t kLargestRecord = 64 * 1024;

// One line a file, its fields apart by tabs:
//   wrote <file> <size> <digest, 16 hexadecimal digits> <time changed> <source>
//   told <file> <size> <time changed>
constexpr std::string_view kHeading = "Merivane: the data files it wrote in this folder";
constexpr std::string_view kWrote = "wrote";
constexpr std::string_view kTold = "told";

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
    if (error != std::errc() || end != field.data() + field.size() || field.empty()) {
        return std::nullopt;
    }
    return number;
}

std::string DigestText(std::uint64_t digest) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(digest));
    return text;
}

std::string Line(std::initializer_list<std::string> fields) {
    std::string line;
    for (const std::string& field : fields) {
        line += (line.empty() ? "" : "\t") + field;
    }
    return line + "\n";
}

}  // namespace

FileVersion VersionOf(std::string_view bytes) {
    return {bytes.size(), ContentDigest(bytes)};
}

std::optional<FileStamp> StampOf(const std::string& path) {
    std::error_code error;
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
    return FileStamp{size, static_cast<std::int64_t>(changed.time_since_epoch().count())};
}

DataFilesRecord DataFilesRecord::Read() {
    DataFilesRecord record;
    const FileRead file = ReadRegularFile(std::string(kDataFilesRecord), kLargestRecord);
    if (file.outcome != ReadOutcome::Read) {
        return record;
    }
    std::string_view rest = file.bytes;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::vector<std::string_view> fields = FieldsOf(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        // A line that is not whole is no record of anything.
        if (fields.size() == 6 && fields[0] == kWrote) {
            const auto size = NumberIn<std::uint64_t>(fields[2]);
            const auto digest = NumberIn<std::uint64_t>(fields[3], 16);
            const auto changed = NumberIn<std::int64_t>(fields[4]);
            if (size && digest && changed) {
                record.written_[std::string(fields[1])] = {
                    {*size, *digest}, std::string(fields[5]), *changed};
            }
        } else if (fields.size() == 4 && fields[0] == kTold) {
            const auto size = NumberIn<std::uint64_t>(fields[2]);
            const auto changed = NumberIn<std::int64_t>(fields[3]);
            if (size && changed) {
                record.told_[std::string(fields[1])] = {*size, *changed};
            }
        }
    }
    return record;
}

bool DataFilesRecord::write(Platform& platform) const {
    std::string text = std::string(kHeading) + "\n";
    for (const auto& [file, written] : written_) {
        text += Line({std::string(kWrote), file, std::to_string(written.version.size),
                      DigestText(written.version.digest), std::to_string(written.changed),
                      written.source});
    }
    for (const auto& [file, stamp] : told_) {
        text += Line(
            {std::string(kTold), file, std::to_string(stamp.size), std::to_string(stamp.changed)});
    }
    return platform.replaceFile(std::string(kDataFilesRecord), text);
}

const DataFilesRecord::Written* DataFilesRecord::written(std::string_view file) const {
    const auto found = written_.find(file);
    return found == written_.end() ? nullptr : &found->second;
}

void DataFilesRecord::wrote(std::string_view file, const FileVersion& version,
                            std::string_view source) {
    const std::optional<FileStamp> stamp = StampOf(std::string(file));
    written_[std::string(file)] = {version, std::string(source), stamp ? stamp->changed : 0};
    if (const auto found = told_.find(file); found != told_.end()) {
        told_.erase(found);
    }
}

void DataFilesRecord::forget(std::string_view file) {
    if (const auto found = written_.find(file); found != written_.end()) {
        written_.erase(found);
    }
    if (const auto found = told_.find(file); found != told_.end()) {
        told_.erase(found);
    }
}

bool DataFilesRecord::told(std::string_view file, const FileStamp& version) const {
    const auto found = told_.find(file);
    return found != told_.end() && found->second == version;
}

void DataFilesRecord::tell(std::string_view file, const FileStamp& version) {
    told_[std::string(file)] = version;
}

bool RecordWrittenDataFile(Platform& platform, std::string_view file, std::string_view bytes,
                           std::string_view source) {
    DataFilesRecord record = DataFilesRecord::Read();
    record.wrote(file, VersionOf(bytes), source);
    return record.write(platform);
}

bool RecordRemovedDataFile(Platform& platform, std::string_view file) {
    DataFilesRecord record = DataFilesRecord::Read();
    const DataFilesRecord before = record;
    record.forget(file);
    return record == before || record.write(platform);
}

}  // namespace merivane
