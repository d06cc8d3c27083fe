#include "locations/disegna_mondo.h"

#include <cmath>
#include <optional>
#include <string>

#include "app/services.h"
#include "app/session.h"
#include "app/unit_factor.h"
#include "engines/general/frame.h"
#include "locations/place_projection.h"
#include "locations/typed_number.h"
#include "locations/world_outline.h"
#include "plot/busy_pointer.h"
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

void DrawOutlines(Session& app, const WorldOutline& outline, const OutlineRun& run) {
    daZoza& plot = app.frmIX.daZoza1;
    const Rgb colour = QBColor(run.wholeWorld ? kWorldColour : kCountryColour);
    std::string polygon;
    // The point before in this polygon; empty at its start and after a point
    // where no shadow falls, which breaks the outline there.
    std::optional<PlanePoint> previous;
    for (const PuntoMondo& p : outline.PuntiMondo) {
        if (!run.wholeWorld && p.stato() != run.country) {
            continue;
        }
        if (p.poligono() != polygon) {
            polygon = p.poligono();
            previous.reset();
        }
        const std::optional<PlanePoint> point =
            PlaceOnDial(run.dial, p.x + run.longitudeShift, p.y);
        if (point && previous && Joined(run, *point, *previous)) {
            plot.xLine(point->X, -point->Y, previous->X, -previous->Y, colour);
        }
        previous = point;
    }
}

}  // namespace

void DisegnaMondo(Session& app, WorldOutline& outline) {
    MDIForm1& f = app.mdiForm1;
    BusyPointer hourglass(app.platform());

    // Lengths in the unit the mm box shows now, whatever ran before.
    SetUnitFactor(app);
    OutlineRun run;
    run.frame = ReadFrame(app);
    run.filter = TypedNumber(f.Filtertxt);
    app.frmIX.daZoza1.Messaggio(Translate(app, "Mappa"));
    if (outline.PuntiMondo.empty()) {
        CaricaMondo(app, outline);
    }
    run.dial = ReadPlaceDial(app);
    run.longitudeShift = outline.loadLongitude - TypedNumber(f.txtLonG);
    run.wholeWorld = f.cmbStati.text() == kWholeWorld;
    run.country = f.cmbStati.text();

    DrawOutlines(app, outline, run);
    f.punto.setValue(CheckBox::kUnticked);
}

}  // namespace merivane
