#include "locations/citta_sul_quadrante.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "app/run_context.h"
#include "app/unit_factor.h"
#include "locations/built_in_places.h"
#include "locations/place_projection.h"
#include "plot/da_zoza.h"
#include "runtime/constants.h"
#include "runtime/palette.h"

namespace merivane {

namespace {

// Metres on the drawing, whatever the unit typed: the mark stays a dot and
// its name stays just below it at every dial size.
constexpr double kMarkRadius = 0.0009;
constexpr double kNameOffset = 0.02;
constexpr int kMarkOutline = 14;  // yellow
constexpr int kMarkFill = 12;     // light red
// Passed where the text's store flag goes: any colour but black stores it.
constexpr int kNameStored = 10;

// The first count of the range that reads an index of the table: the typed
// first index moved on by whole steps, so its fraction is kept.
double FirstCount(double first) {
    constexpr double lowestCount = -0.5;  // rounds to index 0
    return first < lowestCount ? first + std::ceil(lowestCount - first) : first;
}

void MarkPlace(daZoza& plot, const BuiltInPlace& place, PlanePoint p) {
    plot.xCircle(p.X, -p.Y, kMarkRadius, QBColor(kMarkOutline),
                 static_cast<std::int32_t>(QBColor(kMarkFill)), 1, -TwoPi, 0);
    plot.Dati(std::string(place.name), p.X, kNameOffset - p.Y, kNameStored);
}

}  // namespace

void CittaSulQuadrante(const RunContext& run) {
    SetUnitFactor(run);
    run.plot.Messaggio(run.T("Mappa"));
    const PlaceDial dial = ReadPlaceDial(run);
    const double dialLongitude = dial.sky.longitude;  // degrees, west positive: the real place's
    const double first = run.in().firstPlace.valueOr(0);
    const double last = run.in().lastPlace.valueOr(0);

    for (double count = FirstCount(first); count <= last; count += 1) {
        const double index = std::nearbyint(count);  // half to even
        if (index >= kBuiltInPlaceCount) {
            break;
        }
        if (index < 0) {
            continue;
        }
        const BuiltInPlace& place = kBuiltInPlaces[static_cast<std::size_t>(index)];
        if (const std::optional<PlanePoint> p =
                PlaceOnDial(dial, place.longitude - dialLongitude, -place.latitude)) {
            MarkPlace(run.plot, place, *p);
        }
    }
    run.setState(&DialInputs::optionalPosition, CheckState::kUnticked);
}

}  // namespace merivane
