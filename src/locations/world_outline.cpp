#include "locations/world_outline.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <optional>
#include <utility>

#include "app/run_context.h"
#include "app/sequential_file.h"
#include "locations/plain_outline_line.h"
#include "plot/da_zoza.h"
#include "runtime/number_reader.h"
#include "runtime/statement_guard.h"
#include "runtime/windows1252.h"
#include "ui/file_reading.h"

namespace merivane {

namespace {

// One line of the file, split at its first two ";". The longitude is the
// rest of the line, of which the number reader takes the leading number.
struct OutlineLine {
    std::string_view id;
    std::string_view latitude;
    std::string_view longitude;
};

std::optional<OutlineLine> SplitLine(std::string_view line) {
    const std::size_t first = line.find(';');
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t second = line.find(';', first + 1);
    if (second == std::string_view::npos) {
        return std::nullopt;
    }
    return OutlineLine{line.substr(0, first), line.substr(first + 1, second - first - 1),
                       line.substr(second + 1)};
}

// The place of a point at `latitude` and `longitude` (degrees, east
// positive), its longitude turned into the hour angle at the dial of
// longitude `dialLongitude` (degrees, west positive): x and y of PuntoMondo.
// Empty when it does not fit a double.
std::optional<std::pair<double, double>> PlaceOf(double latitude, double longitude,
                                                 double dialLongitude) {
    const double x = -longitude - dialLongitude;
    if (!std::isfinite(x)) {
        return std::nullopt;
    }
    return std::pair(x, -latitude);
}

// The place of a line's point; empty when a number does not fit a double.
// The numbers are ASCII in either code page.
std::optional<std::pair<double, double>> ReadPlace(const OutlineLine& fields,
                                                   double dialLongitude) {
    double latitude = 0, longitude = 0;
    if (!Attempt([&] {
            longitude = Val(fields.longitude);
            latitude = Val(fields.latitude);
        })) {
        return std::nullopt;
    }
    return PlaceOf(latitude, longitude, dialLongitude);
}

// The lines of the bytes: about as many points as the file holds.
std::size_t LinesOf(std::string_view bytes) {
    std::size_t lines = 1;
    for (const char *at = bytes.data(), *end = at + bytes.size();
         (at = static_cast<const char*>(
              std::memchr(at, '\n', static_cast<std::size_t>(end - at)))) != nullptr;
         ++at) {
        ++lines;
    }
    return lines;
}

// Appends points to an outline's tables in file order: the points of one
// polygon share its names, and each run of one country's lines lists the
// country once more.
class OutlineTable {
public:
    explicit OutlineTable(WorldOutline& outline) : outline_(outline) {}

    // A point of the polygon `id`, as the file holds the id.
    void add(std::string_view id, std::pair<double, double> place) {
        std::vector<PuntoMondo>& points = outline_.PuntiMondo;
        if (points.empty() || id != lastId_) {
            std::string poligono = Windows1252ToUtf8(id);
            std::string stato = TogliCifre(poligono);
            const std::string_view lastCountry =
                points.empty() ? std::string_view() : std::string_view(points.back().stato());
            if (stato != lastCountry && outline_.StatiMondo.size() < kMaxCountries) {
                outline_.StatiMondo.push_back(stato);
            }
            names_ = std::make_shared<const NomiPoligono>(
                NomiPoligono{std::move(stato), std::move(poligono)});
            lastId_ = id;
        }
        points.emplace_back(names_, place.first, place.second);
    }

private:
    WorldOutline& outline_;
    // The id of the last point, as the file holds it, and its names.
    std::string lastId_;
    std::shared_ptr<const NomiPoligono> names_;
};

// Reads the whole file's bytes through the field reader, which takes every
// form of line.
void ReadOutline(std::string bytes, WorldOutline& outline) {
    // The table takes its room once: a file at the read bound holds millions
    // of points.
    outline.PuntiMondo.reserve(LinesOf(bytes));
    SequentialInput input(std::move(bytes));
    OutlineTable table(outline);
    while (!input.atEnd()) {
        std::string_view line;
        // Blanks or tabs after the last line are no line: the reader finds
        // no field in them.
        if (!Attempt([&] { line = input.nextField(); })) {
            break;
        }
        const std::optional<OutlineLine> fields = SplitLine(line);
        std::optional<std::pair<double, double>> place;
        if (fields) {
            place = ReadPlace(*fields, outline.loadLongitude);
        }
        if (place) {
            table.add(fields->id, *place);
        }
    }
}

// Reads a file of plain lines piece by piece as the file gives them; a line
// split between two pieces is kept until its end comes. It stops at the
// first line of another form.
class PlainOutlineReader {
public:
    explicit PlainOutlineReader(WorldOutline& outline) : outline_(outline), table_(outline) {}

    // Whether every line so far was plain.
    bool plain() const { return plain_; }

    void read(std::string_view piece) {
        std::size_t from = 0;
        if (!unfinished_.empty()) {
            const std::size_t end = piece.find('\n');
            if (end == std::string_view::npos) {
                unfinished_ += piece;
                return;
            }
            unfinished_ += piece.substr(0, end + 1);
            readLines(unfinished_);
            unfinished_.clear();
            from = end + 1;
        }
        const std::size_t last = piece.rfind('\n');
        const std::size_t finished =
            last == std::string_view::npos || last < from ? from : last + 1;
        readLines(piece.substr(from, finished - from));
        unfinished_ = piece.substr(finished);
    }

    // The file's end, after which its last line needs no line end. Whether
    // every line was plain.
    bool finish() {
        readLines(unfinished_);
        unfinished_.clear();
        return plain_;
    }

private:
    // Lines of which the last ends the bytes.
    void readLines(std::string_view lines) {
        for (std::size_t at = 0; plain_ && at < lines.size();) {
            const std::optional<PlainOutlineLine> line = ReadPlainOutlineLine(lines, at);
            if (!line) {
                plain_ = false;
                return;
            }
            if (const std::optional<std::pair<double, double>> place =
                    PlaceOf(line->latitude, line->longitude, outline_.loadLongitude)) {
                table_.add(line->id, *place);
            }
            at = line->next;
        }
    }

    WorldOutline& outline_;
    OutlineTable table_;
    std::string unfinished_;
    bool plain_ = true;
};

// Reads kWorldOutlineFile into `outline`, whose loadLongitude is set. A file
// of plain lines, as the shipped one is, is taken apart as it is read, a
// piece at a time, and never held whole; one with a line of another form is
// read again, whole, by the field reader. The outcome of the read.
ReadOutcome LoadOutline(WorldOutline& outline) {
    RegularFileInput file(kWorldOutlineFile);
    if (file.outcome() != ReadOutcome::Read) {
        return file.outcome();
    }
    // The table takes its room once, for as many points as plain lines the
    // file could hold: the room no point takes is never written.
    outline.PuntiMondo.reserve(static_cast<std::size_t>(file.size()) / kShortestPlainLine + 1);
    PlainOutlineReader reader(outline);
    for (std::string_view piece = file.next(); reader.plain() && !piece.empty();
         piece = file.next()) {
        reader.read(piece);
    }
    if (file.outcome() != ReadOutcome::Read) {
        return file.outcome();
    }
    if (reader.finish()) {
        return ReadOutcome::Read;
    }
    FileRead whole = ReadRegularFile(kWorldOutlineFile);
    WorldOutline read;
    read.loadLongitude = outline.loadLongitude;
    if (whole.outcome == ReadOutcome::Read) {
        ReadOutline(std::move(whole.bytes), read);
    }
    outline = std::move(read);
    return whole.outcome;
}

}  // namespace

const NomiPoligono& PuntoMondo::nomi() const {
    static const NomiPoligono kNone;
    return nomi_ ? *nomi_ : kNone;
}

std::string TogliCifre(std::string_view text) {
    std::string kept;
    std::copy_if(text.begin(), text.end(), std::back_inserter(kept),
                 [](char c) { return c < '0' || c > '9'; });
    return kept;
}

void CaricaMondo(const RunContext& run, WorldOutline& outline) {
    run.plot.Messaggio(run.T("Mappa"));
    WorldOutline loaded;
    loaded.loadLongitude = run.in().longitude.valueOr(0);
    if (LoadOutline(loaded) == ReadOutcome::Unreadable) {
        // The outline and the country list loaded before stay.
        ReportCannotRead(run.platform, kWorldOutlineFile, run.translator());
        return;
    }
    outline = std::move(loaded);

    std::vector<std::string> countries{kWholeWorld};
    countries.insert(countries.end(), outline.StatiMondo.begin(), outline.StatiMondo.end());
    run.offerCountries(countries);
}

}  // namespace merivane
