#include "engines/analytic/driver.h"

#include "app/dial_inputs.h"
#include "app/run_context.h"
#include "app/session.h"
#include "app/unit_factor.h"
#include "engines/analytic/analemma.h"
#include "engines/analytic/angoli_fondamentali.h"
#include "engines/analytic/day_lines.h"
#include "engines/analytic/hour_lines.h"
#include "engines/analytic/hour_system_lines.h"
#include "engines/analytic/solstice_data.h"
#include "engines/analytic/straight_lines.h"
#include "engines/analytic/style_construction.h"
#include "engines/general/frame.h"
#include "plot/busy_pointer.h"
#include "runtime/checked_math.h"
#include "runtime/palette.h"
#include "runtime/statement_guard.h"

namespace merivane {

namespace {

using Routine = void (*)(Session&);

// A line family contains its own errors; one that escapes ends that family.
void draw(Session& app, Routine routine) {
    Attempt([&] { routine(app); });
}

void drawWhenTicked(Session& app, const BoxState& box, Routine routine) {
    if (box.ticked()) {
        draw(app, routine);
    }
}

// Everything between the snapshot and the frame, in its fixed order: the
// routines pass values on through the dial state (c0 in RettaY0, the centre
// in CentroX and CentroY, the angles formed again by the solstice data).
// No routine of the run writes a box, so the families' boxes are those of the
// record the run took at its start.
void drawTheDial(Session& app, const DialInputs& in) {
    drawWhenTicked(app, in.hourLines, OreAstronomicheAnalitica);
    draw(app, MeridianaAnalitica);
    draw(app, DiurnaDeltaAnalitica);
    drawWhenTicked(app, in.dayLines, LineeDiurneAnalitica);
    drawWhenTicked(app, in.substyleLine, SustilareAnalitica);
    drawWhenTicked(app, in.equinoctial, EquinozialeAnalitica);
    draw(app, OrizzonteAnalitica);
    draw(app, IntersezioniSolstiziOrizzonte);
    drawWhenTicked(app, in.italicHours, OreItalicheAnalitica);
    drawWhenTicked(app, in.babylonianHours, OreBabilonicheAnalitica);
    drawWhenTicked(app, in.analemma, LemniscataAnalitica);
}

}  // namespace

void GraficaAnalitica(Session& app) {
    const DialInputs in = ReadDialInputs(app.mdiForm1);
    DatiQuadrante& d = app.dati;
    daZoza& plot = app.frmIX.daZoza1;
    plot.Messaggio(
        Translate(app, "Piede Esegui: algoritmo che usa prevalentemente la Geometria Analitica "));
    const BusyPointer busy(app.platform());
    d.PlotShiftX = plot.ShiftX();
    d.PlotShiftY = plot.ShiftY();
    if (in.axes.ticked()) {
        plot.xLine(-d.PlotShiftX, 0, d.PlotShiftX, 0, QBColor(15));
        plot.xLine(0, -2 * d.PlotShiftY, 0, 2 * d.PlotShiftY, QBColor(15));
    }
    SetUnitFactor(app);
    if (AngoliFondamentali(app)) {
        // Every routine of the run sees the orthostyle in metres.
        Attempt([&] { d.Ortostilo = Checked(d.Ortostilo * d.FattoreUnita); });
        drawTheDial(app, in);
    }
    DisegnaCornice(app, in);
}

void ConnectAnalyticEngine(Session& app) {
    app.services.GraficaAnalitica = [](const RunContext& run) { GraficaAnalitica(run.session()); };
}

}  // namespace merivane
