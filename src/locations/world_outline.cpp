#include "locations/world_outline.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <optional>
#include <utility>

#include "app/run_context.h"
#include "app/sequential_file.h"
#include "plot/da_zoza.h"
#include "runtime/checked_math.h"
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

// The place of a line's point, its longitude turned into the hour angle at
// the dial of longitude `dialLongitude` (degrees, west positive): x and y of
// PuntoMondo. Empty when a number does not fit a double. The numbers are
// ASCII in either code page.
std::optional<std::pair<double, double>> ReadPlace(const OutlineLine& fields,
                                                   double dialLongitude) {
    double x = 0, y = 0;
    const bool read = Attempt([&] {
        x = Checked(-Val(fields.longitude) - dialLongitude);
        y = -Val(fields.latitude);
    });
    return read ? std::optional(std::pair(x, y)) : std::nullopt;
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

void ReadOutline(std::string bytes, WorldOutline& outline) {
    // The table takes its room once: a file at the read bound holds millions
    // of points.
    outline.PuntiMondo.reserve(LinesOf(bytes));
    SequentialInput input(std::move(bytes));
    // The id of the last point, as the file holds it, and its names.
    std::string_view lastId;
    std::shared_ptr<const NomiPoligono> names;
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
        if (!place) {
            continue;
        }
        std::vector<PuntoMondo>& points = outline.PuntiMondo;
        if (points.empty() || fields->id != lastId) {
            std::string poligono = Windows1252ToUtf8(fields->id);
            std::string stato = TogliCifre(poligono);
            // Each run of one country's lines lists the country once more.
            const std::string_view lastCountry =
                points.empty() ? std::string_view() : std::string_view(points.back().stato());
            if (stato != lastCountry && outline.StatiMondo.size() < kMaxCountries) {
                outline.StatiMondo.push_back(stato);
            }
            names = std::make_shared<const NomiPoligono>(
                NomiPoligono{std::move(stato), std::move(poligono)});
            lastId = fields->id;
        }
        points.emplace_back(names, place->first, place->second);
    }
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
    FileRead file = ReadRegularFile(kWorldOutlineFile);
    if (file.outcome == ReadOutcome::Unreadable) {
        // The outline and the country list loaded before stay.
        ReportCannotRead(run.platform, kWorldOutlineFile, run.translator());
        return;
    }

    outline = WorldOutline{};
    outline.loadLongitude = run.in().longitude.valueOr(0);
    if (file.outcome == ReadOutcome::Read) {
        ReadOutline(std::move(file.bytes), outline);
    }

    std::vector<std::string> countries{kWholeWorld};
    countries.insert(countries.end(), outline.StatiMondo.begin(), outline.StatiMondo.end());
    run.offerCountries(countries);
}

}  // namespace merivane
