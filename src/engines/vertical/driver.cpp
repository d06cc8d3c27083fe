#include "engines/vertical/driver.h"

#include <cmath>

#include "app/dial_inputs.h"
#include "app/run_context.h"
#include "app/session.h"
#include "app/unit_factor.h"
#include "engines/general/frame.h"
#include "engines/general/reference_lines.h"
#include "engines/vertical/data_block.h"
#include "engines/vertical/day_lines.h"
#include "engines/vertical/dial_centre.h"
#include "engines/vertical/equinoctial_substyle.h"
#include "engines/vertical/horizon.h"
#include "engines/vertical/hour_lines.h"
#include "engines/vertical/leggi_dati_piana.h"
#include "engines/vertical/text_blocks.h"
#include "engines/vertical/vertical_run.h"
#include "geometry/sun_geometry.h"
#include "geometry/wall_geometry.h"
#include "plot/busy_pointer.h"
#include "runtime/statement_guard.h"

namespace merivane {

namespace {

// A routine of another family, connected through the services (an empty
// slot does nothing); whatever error escapes it stops that routine only.
void runSlot(Session& app, const Services::RunRoutine& routine) {
    Attempt([&] { Run(RunContext(app), routine); });
}
void runOwn(Session& app, void (*routine)(Session&)) {
    Attempt([&] { routine(app); });
}

// The rows of the dispatch, each run when its box is ticked.
void astronomicalHours(Session& app, const DialInputs& in, VerticalRun&) {
    runOwn(app, RetteOrariePiana);
    if (in.romanNumerals.ticked()) {
        runSlot(app, app.services.NumeriOrariRomaniPiana);
    }
    if (in.arabicNumerals.ticked()) {
        runSlot(app, app.services.NumeriOrariArabiPiana);
    }
}
void dayLines(Session& app, const DialInputs&, VerticalRun&) {
    runOwn(app, SolstizioDicembre);
    runOwn(app, DiurnaOpzionale);
}
void italicHours(Session& app, const DialInputs& in, VerticalRun& run) {
    runSlot(app, app.services.OreItalichePiana);
    run.sunsetOrSunriseDrawn = true;
    if (in.romanNumerals.unticked()) {
        runSlot(app, app.services.NumeriItalici);
    }
}
void babylonianHours(Session& app, const DialInputs& in, VerticalRun& run) {
    runSlot(app, app.services.OreBabilonichePiana);
    run.sunsetOrSunriseDrawn = true;
    if (in.romanNumerals.unticked()) {
        runSlot(app, app.services.NumeriBabilonici);
    }
}
void temporaryHours(Session& app, const DialInputs& in, VerticalRun& run) {
    runSlot(app, app.services.OreTemporariePiana);
    if (!run.sunsetOrSunriseDrawn && in.romanNumerals.unticked()) {
        runSlot(app, app.services.NumeriTemporari);
    }
}
void equinoctialLine(Session& app, const DialInputs&, VerticalRun&) {
    // A wall facing due south has it by dots, any other by segments.
    runOwn(app, app.dati.DeclinazioneDecimale == 0 ? EquinozialePuntiPiana : EquinozialePiana);
}

// The rows that only run their family's routine, this generator's own or
// another's through its services slot.
template <void (*routine)(Session&)>
void ownRoutine(Session& app, const DialInputs&, VerticalRun&) {
    runOwn(app, routine);
}
template <Services::RunRoutine Services::*slot>
void slotRoutine(Session& app, const DialInputs&, VerticalRun&) {
    runSlot(app, app.services.*slot);
}

struct FamilyRow {
    BoxState DialInputs::*box;
    void (*run)(Session&, const DialInputs&, VerticalRun&);
};

// The line families in the order they are drawn. Rows of other families call
// their routine through its services slot. No routine of the run writes a box
// the driver reads after it (the horizon writes txtOriz only), so the run's
// one record serves every row; each routine takes its own at its start.
const FamilyRow kFamilies[] = {
    {&DialInputs::hourLines, astronomicalHours},
    {&DialInputs::dayLines, dayLines},
    {&DialInputs::italicHours, italicHours},
    {&DialInputs::babylonianHours, babylonianHours},
    {&DialInputs::temporaryHours, temporaryHours},
    {&DialInputs::equinoctial, equinoctialLine},
    {&DialInputs::horizonLine, ownRoutine<OrizzontePiana>},
    {&DialInputs::analemma, slotRoutine<&Services::LemniscataPiana>},
    {&DialInputs::substyleLine, ownRoutine<SustilarePiana>},
    {&DialInputs::styleTriangle, slotRoutine<&Services::TriangoloStiloPiana>},
    {&DialInputs::qibla, slotRoutine<&Services::CurvaQibla>},
    {&DialInputs::almucantars, slotRoutine<&Services::Almucantarat>},
    {&DialInputs::azimuths, slotRoutine<&Services::RetteAzimutaliPiana>},
};

// From the status text to the labels of the reference lines, under the
// hourglass.
void drawWall(Session& app, const DialInputs& in, VerticalRun& run) {
    DatiQuadrante& d = app.dati;
    daZoza& plot = app.frmIX.daZoza1;
    BusyPointer busy(app.platform());

    plot.Messaggio(
        Translate(app, "Piana _Esegui: quadrante verticale con la trigonometria sferica "));
    LeggiDatiPiana(app);
    run.c = std::cos(d.DeclinazioneRad) * std::cos(d.LatitudineRad);
    Attempt([&] { run.epsilon = WallStyleHeight(d.LatitudineRad, d.DeclinazioneRad); });
    d.ElevazioneStilo = run.epsilon;

    d.PlotShiftX = plot.ShiftX();
    d.PlotShiftY = plot.ShiftY();
    DrawAxes(app, in);
    CentroQuadrante(app);

    for (const FamilyRow& row : kFamilies) {
        if ((in.*row.box).ticked()) {
            row.run(app, in, run);
        }
    }

    if (in.horizonLine.ticked()) {
        ShowWallHorizon(app, d.PlotShiftX, 14);
    }
    const ReferenceLines lines = DrawReferenceLines(app, in);
    DisegnaCornice(app, in);
    LabelReferenceLines(app, lines);
}

}  // namespace

void Piana_Esegui(Session& app) {
    const DialInputs in = ReadDialInputs(app.mdiForm1);
    DatiQuadrante& d = app.dati;
    if (d.QuadranteTrasformato == 0) {
        d.DifferenzaLongitudine = 0;
    }
    VerticalRun run;
    StartTextBlocks(app);
    if (SetUnitFactor(app) != 1) {
        run.unitText = " mm";
    }
    drawWall(app, in, run);

    // The centre in the typed unit replaces the one in metres, with the
    // style height of the snapshot whatever the style triangle wrote since.
    Attempt([&] {
        run.centre = CentreFromStyle(WallSubstyleAngle(d.LatitudineRad, d.DeclinazioneRad),
                                     run.epsilon, d.Ortostilo);
    });
    if (run.centre) {
        d.CentroX = run.centre->X;
        d.CentroY = run.centre->Y;
    }
    Attempt([&] { run.noonSummer = SolsticeNoonAltitude(d.LatitudineRad, Solstice::Summer); });
    Attempt([&] { run.noonWinter = SolsticeNoonAltitude(d.LatitudineRad, Solstice::Winter); });
    WriteWallDialData(app, run);

    if (in.asr.ticked()) {
        runSlot(app, app.services.CurvaAsr);
    }
}

}  // namespace merivane
