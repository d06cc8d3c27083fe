#include "engines/analytic/driver.h"

#include "app/dati_quadrante.h"
#include "app/dial_inputs.h"
#include "app/leggi_dati.h"
#include "app/run_context.h"
#include "app/services.h"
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
#include "plot/da_zoza.h"
#include "runtime/checked_math.h"
#include "runtime/palette.h"
#include "runtime/statement_guard.h"

namespace merivane {

namespace {

using Routine = void (*)(const RunContext&);

// A line family contains its own errors; one that escapes ends that family.
void draw(const RunContext& run, Routine routine) {
    Attempt([&] { routine(run); });
}

void drawWhenTicked(const RunContext& run, const BoxState& box, Routine routine) {
    if (box.ticked()) {
        draw(run, routine);
    }
}

// Everything between the snapshot and the frame, in its fixed order, on the
// run's one snapshot: the routines pass values on through the dial state (the
// centre in CentroX and CentroY, the angles formed again by the solstice
// data).
// No routine of the run writes a box, so the families' boxes are those of the
// record the run took at its start.
void drawTheDial(const RunContext& run) {
    const DialInputs& in = run.in();
    drawWhenTicked(run, in.hourLines, OreAstronomicheAnalitica);
    draw(run, MeridianaAnalitica);
    draw(run, DiurnaDeltaAnalitica);
    drawWhenTicked(run, in.dayLines, LineeDiurneAnalitica);
    drawWhenTicked(run, in.substyleLine, SustilareAnalitica);
    drawWhenTicked(run, in.equinoctial, EquinozialeAnalitica);
    draw(run, OrizzonteAnalitica);
    draw(run, IntersezioniSolstiziOrizzonte);
    drawWhenTicked(run, in.italicHours, OreItalicheAnalitica);
    drawWhenTicked(run, in.babylonianHours, OreBabilonicheAnalitica);
    drawWhenTicked(run, in.analemma, LemniscataAnalitica);
}

}  // namespace

void GraficaAnalitica(const RunContext& run) {
    const DialInputs& in = run.in();
    DatiQuadrante& d = run.dati;
    daZoza& plot = run.plot;
    plot.Messaggio(
        run.T("Piede Esegui: algoritmo che usa prevalentemente la Geometria Analitica "));
    const BusyPointer busy(run.platform);
    d.PlotShiftX = plot.ShiftX();
    d.PlotShiftY = plot.ShiftY();
    if (in.axes.ticked()) {
        plot.xLine(-d.PlotShiftX, 0, d.PlotShiftX, 0, QBColor(15));
        plot.xLine(0, -2 * d.PlotShiftY, 0, 2 * d.PlotShiftY, QBColor(15));
    }
    SetUnitFactor(run);
    LeggiDati(run);
    // The drawing works on a copy of the dial state: the fundamental angles,
    // the centre and the orthostyle in metres are this run's, and what lasts
    // is the snapshot, in the typed unit.
    DatiQuadrante drawn = d;
    const RunContext onDrawn = run.on(drawn);
    if (AngoliFondamentali(onDrawn)) {
        // Every routine of the run sees the orthostyle in metres.
        Attempt([&] { drawn.Ortostilo = Checked(drawn.Ortostilo * drawn.FattoreUnita); });
        drawTheDial(onDrawn);
    }
    DisegnaCornice(run, in);
}

void ConnectAnalyticEngine(Services& services) {
    services.GraficaAnalitica = GraficaAnalitica;
}

}  // namespace merivane
