#include "locations/disegna_mondo.h"

#include <cmath>
#include <optional>
#include <string>

#include "app/dati_quadrante.h"
#include "app/run_context.h"
#include "app/unit_factor.h"
#include "engines/general/frame.h"
#include "locations/place_projection.h"
#include "locations/world_outline.h"
#include "plot/busy_pointer.h"
#include "plot/da_zoza.h"
#include "runtime/palette.h"

namespace merivane {

namespace {

constexpr int kWorldColour = 11;    // light cyan
constexpr int kCountryColour = 12;  // light red

// What one run draws with.
struct OutlineRun {
    PlaceDial dial;
    DialFrame frame;
    double filter = 0;  // longest segment drawn, metres on the drawing
    // Degrees added to every stored hour angle: the longitude of the load
    // less the one typed now, so the outlines follow the dial's longitude.
    double longitudeShift = 0;
    bool wholeWorld = true;
    std::string country;  // in the country mode
};

bool Joined(const OutlineRun& run, PlanePoint newer, PlanePoint older) {
    if (!(std::hypot(newer.X - older.X, newer.Y - older.Y) < run.filter)) {
        return false;
    }
    return !run.wholeWorld || run.frame.contains(newer.X, newer.Y);
}

void DrawOutlines(daZoza& plot, const WorldOutline& outline, const OutlineRun& outlineRun) {
    const Rgb colour = QBColor(outlineRun.wholeWorld ? kWorldColour : kCountryColour);
    std::string polygon;
    // The point before in this polygon; empty at its start and after a point
    // where no shadow falls, which breaks the outline there.
    std::optional<PlanePoint> previous;
    for (const PuntoMondo& p : outline.PuntiMondo) {
        if (!outlineRun.wholeWorld && p.stato() != outlineRun.country) {
            continue;
        }
        if (p.poligono() != polygon) {
            polygon = p.poligono();
            previous.reset();
        }
        const std::optional<PlanePoint> point =
            PlaceOnDial(outlineRun.dial, p.x + outlineRun.longitudeShift, p.y);
        if (point && previous && Joined(outlineRun, *point, *previous)) {
            plot.xLine(point->X, -point->Y, previous->X, -previous->Y, colour);
        }
        previous = point;
    }
}

}  // namespace

void DisegnaMondo(const RunContext& run, WorldOutline& outline) {
    BusyPointer hourglass(run.platform);

    // Lengths in the unit the mm box shows now, whatever ran before.
    SetUnitFactor(run);
    OutlineRun outlineRun;
    outlineRun.frame = ReadFrame(run.in(), run.dati.FattoreUnita);
    outlineRun.filter = run.in().outlineFilter.valueOr(0);
    run.plot.Messaggio(run.T("Mappa"));
    if (outline.PuntiMondo.empty()) {
        CaricaMondo(run, outline);
    }
    outlineRun.dial = ReadPlaceDial(run);
    outlineRun.longitudeShift = outline.loadLongitude - outlineRun.dial.sky.longitude;
    outlineRun.wholeWorld = run.in().country == kWholeWorld;
    outlineRun.country = run.in().country;

    DrawOutlines(run.plot, outline, outlineRun);
    run.setState(&DialInputs::optionalPosition, CheckState::kUnticked);
}

}  // namespace merivane
