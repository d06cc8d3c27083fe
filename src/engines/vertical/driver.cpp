#include "engines/vertical/driver.h"

#include <cmath>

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

bool ticked(const CheckBox& box) {
    return box.value() == CheckBox::kTicked;
}
bool unticked(const CheckBox& box) {
    return box.value() == CheckBox::kUnticked;
}

// A routine of another family, connected through the services (an empty
// slot does nothing); whatever error escapes it stops that routine only.
void runSlot(Session& app, const Services::Routine& routine) {
    Attempt([&] { Run(app, routine); });
}
void runOwn(Session& app, void (*routine)(Session&)) {
    Attempt([&] { routine(app); });
}

// The rows of the dispatch, each run when its box is ticked.
void astronomicalHours(Session& app, VerticalRun&) {
    const MDIForm1& f = app.mdiForm1;
    runOwn(app, RetteOrariePiana);
    if (ticked(f.ckRomani)) {
        runSlot(app, app.services.NumeriOrariRomaniPiana);
    }
    if (ticked(f.ckArabi)) {
        runSlot(app, app.services.NumeriOrariArabiPiana);
    }
}
void dayLines(Session& app, VerticalRun&) {
    runOwn(app, SolstizioDicembre);
    runOwn(app, DiurnaOpzionale);
}
void italicHours(Session& app, VerticalRun& run) {
    runSlot(app, app.services.OreItalichePiana);
    run.sunsetOrSunriseDrawn = true;
    if (unticked(app.mdiForm1.ckRomani)) {
        runSlot(app, app.services.NumeriItalici);
    }
}
void babylonianHours(Session& app, VerticalRun& run) {
    runSlot(app, app.services.OreBabilonichePiana);
    run.sunsetOrSunriseDrawn = true;
    if (unticked(app.mdiForm1.ckRomani)) {
        runSlot(app, app.services.NumeriBabilonici);
    }
}
void temporaryHours(Session& app, VerticalRun& run) {
    runSlot(app, app.services.OreTemporariePiana);
    if (!run.sunsetOrSunriseDrawn && unticked(app.mdiForm1.ckRomani)) {
        runSlot(app, app.services.NumeriTemporari);
    }
}
void equinoctialLine(Session& app, VerticalRun&) {
    // A wall facing due south has it by dots, any other by segments.
    runOwn(app, app.dati.DeclinazioneDecimale == 0 ? EquinozialePuntiPiana : EquinozialePiana);
}

struct FamilyRow {
    CheckBox MDIForm1::*box;
    void (*run)(Session&, VerticalRun&);
};

// The line families in the order they are drawn. Rows of other families call
// their routine through its services slot.
const FamilyRow kFamilies[] = {
    {&MDIForm1::chkOreAstronomiche, astronomicalHours},
    {&MDIForm1::Ck_DayLightCurves, dayLines},
    {&MDIForm1::ck_Italiche, italicHours},
    {&MDIForm1::ck_babiloniche, babylonianHours},
    {&MDIForm1::ckTemp, temporaryHours},
    {&MDIForm1::ck_Equinoziale, equinoctialLine},
    {&MDIForm1::ck_Orizzonte, [](Session& app, VerticalRun&) { runOwn(app, OrizzontePiana); }},
    {&MDIForm1::ck_Lemniscate,
     [](Session& app, VerticalRun&) { runSlot(app, app.services.LemniscataPiana); }},
    {&MDIForm1::ck_Sustilare, [](Session& app, VerticalRun&) { runOwn(app, SustilarePiana); }},
    {&MDIForm1::ck_Triangolo,
     [](Session& app, VerticalRun&) { runSlot(app, app.services.TriangoloStiloPiana); }},
    {&MDIForm1::CkQibla, [](Session& app, VerticalRun&) { runSlot(app, app.services.CurvaQibla); }},
    {&MDIForm1::ckAlt, [](Session& app, VerticalRun&) { runSlot(app, app.services.Almucantarat); }},
    {&MDIForm1::ckAz,
     [](Session& app, VerticalRun&) { runSlot(app, app.services.RetteAzimutaliPiana); }},
};

// From the status text to the labels of the reference lines, under the
// hourglass.
void drawWall(Session& app, VerticalRun& run) {
    DatiQuadrante& d = app.dati;
    MDIForm1& f = app.mdiForm1;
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
    DrawAxes(app);
    CentroQuadrante(app);

    for (const FamilyRow& row : kFamilies) {
        if (ticked(f.*row.box)) {
            row.run(app, run);
        }
    }

    if (ticked(f.ck_Orizzonte)) {
        ShowWallHorizon(app, d.PlotShiftX, 14);
    }
    const ReferenceLines lines = DrawReferenceLines(app);
    DisegnaCornice(app);
    LabelReferenceLines(app, lines);
}

}  // namespace

void Piana_Esegui(Session& app) {
    DatiQuadrante& d = app.dati;
    if (d.QuadranteTrasformato == 0) {
        d.DifferenzaLongitudine = 0;
    }
    VerticalRun run;
    StartTextBlocks(app);
    if (SetUnitFactor(app) != 1) {
        run.unitText = " mm";
    }
    drawWall(app, run);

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

    if (ticked(app.mdiForm1.ckAsr)) {
        runSlot(app, app.services.CurvaAsr);
    }
}

}  // namespace merivane
