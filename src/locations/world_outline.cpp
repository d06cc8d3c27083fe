#include "locations/world_outline.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

#include "app/sequential_file.h"
#include "app/services.h"
#include "app/session.h"
#include "locations/typed_number.h"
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
    std::string id;
    std::string latitude;
    std::string longitude;
};

std::optional<OutlineLine> SplitLine(const std::string& line) {
    const std::size_t first = line.find(';');
    if (first == std::string::npos) {
        return std::nullopt;
    }
    const std::size_t second = line.find(';', first + 1);
    if (second == std::string::npos) {
        return std::nullopt;
    }
    return OutlineLine{line.substr(0, first), line.substr(first + 1, second - first - 1),
                       line.substr(second + 1)};
}

// The point of a line, its longitude turned into the hour angle at the dial
// of longitude `dialLongitude` (degrees, west positive). Empty when the line
// holds no point or a number does not fit a double.
std::optional<PuntoMondo> ReadPoint(const std::string& line, double dialLongitude) {
    const std::optional<OutlineLine> fields = SplitLine(line);
    if (!fields) {
        return std::nullopt;
    }
    PuntoMondo point{TogliCifre(fields->id), fields->id};
    const bool read = Attempt([&] {
        point.x = Checked(-Val(fields->longitude) - dialLongitude);
        point.y = -Val(fields->latitude);
    });
    return read ? std::optional(point) : std::nullopt;
}

void ReadOutline(std::string bytes, WorldOutline& outline) {
    SequentialInput input(std::move(bytes));
    std::string previousCountry;
    while (!input.atEnd()) {
        std::string line;
        // Blanks or tabs after the last line are no line: the reader finds
        // no field in them.
        if (!Attempt([&] { line = input.readField(); })) {
            break;
        }
        const std::optional<PuntoMondo> point =
            ReadPoint(Windows1252ToUtf8(line), outline.loadLongitude);
        if (!point) {
            continue;
        }
        // Each run of one country's lines lists the country once more.
        if (point->stato != previousCountry && outline.StatiMondo.size() < kMaxCountries) {
            outline.StatiMondo.push_back(point->stato);
        }
        previousCountry = point->stato;
        outline.PuntiMondo.push_back(*point);
    }
}

}  // namespace

std::string TogliCifre(std::string_view text) {
    std::string kept;
    std::copy_if(text.begin(), text.end(), std::back_inserter(kept),
                 [](char c) { return c < '0' || c > '9'; });
    return kept;
}

void CaricaMondo(Session& app, WorldOutline& outline) {
    MDIForm1& f = app.mdiForm1;
    app.frmIX.daZoza1.Messaggio(Translate(app, "Mappa"));
    FileRead file = ReadRegularFile(kWorldOutlineFile);
    if (file.outcome == ReadOutcome::Unreadable) {
        // The outline and the country list loaded before stay.
        ReportCannotRead(app.platform(), kWorldOutlineFile, TranslatorOf(app));
        return;
    }

    outline = WorldOutline{};
    outline.PuntiMondo.reserve(100000);  // the shipped world holds about that many
    outline.loadLongitude = TypedNumber(f.txtLonG);
    if (file.outcome == ReadOutcome::Read) {
        ReadOutline(std::move(file.bytes), outline);
    }

    f.cmbStati.clear();
    f.cmbStati.addItem(kWholeWorld);
    for (const std::string& country : outline.StatiMondo) {
        f.cmbStati.addItem(country);
    }
    f.lblFiltro.setVisible(true);
    f.Filtertxt.setVisible(true);
    f.cmbStati.setListIndex(0);
}

}  // namespace merivane
