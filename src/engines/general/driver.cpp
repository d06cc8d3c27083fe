#include "engines/general/driver.h"

#include <cmath>
#include <optional>
#include <utility>

#include "app/dati_quadrante.h"
#include "app/dial_inputs.h"
#include "app/first_dial.h"
#include "app/leggi_dati.h"
#include "app/run_context.h"
#include "app/services.h"
#include "app/unit_factor.h"
#include "engines/general/data_text.h"
#include "engines/general/frame.h"
#include "engines/general/general_run.h"
#include "engines/general/hour_lines.h"
#include "engines/general/line_tracing.h"
#include "engines/general/qibla.h"
#include "engines/general/reference_lines.h"
#include "geometry/plane_geometry.h"
#include "plot/da_zoza.h"
#include "runtime/checked_math.h"
#include "runtime/constants.h"
#include "runtime/number_text.h"
#include "runtime/palette.h"
#include "runtime/statement_guard.h"
#include "ui/platform.h"

namespace merivane {

namespace {

// A routine of another subsystem; it contains its own errors, and whatever
// escapes it stops that routine only. A box it writes goes through the run,
// so the record the driver reads after it holds the new value.
void runHook(const RunContext& run, const Services::RunRoutine& routine) {
    Attempt([&] { Run(run, routine); });
}

void runStep(const RunContext& run, const Services::RunStep& step, GeneralRun& g) {
    if (step) {
        Attempt([&] { step(run, g); });
    }
}

// The line families in the order they are drawn, each when its box is ticked
// at the moment it is reached: the record follows the boxes a routine of
// another family writes.
void drawLineFamilies(const RunContext& run, const GeneralRun& g) {
    const DialInputs& in = run.in();
    Services& s = run.services;
    if (in.hourLines.ticked()) {
        // writes no box
        Attempt([&] { RetteOrarieDiretta(run, HorizonLineOf(run.dati, g.horizon)); });
    }
    const std::pair<BoxState DialInputs::*, const Services::RunRoutine*> families[] = {
        {&DialInputs::dayLines, &s.LineeDiurneDiretta},
        {&DialInputs::equinoctial, &s.EquinozialeDiretta},
        {&DialInputs::italicHours, &s.OreItalicheDiretta},
        {&DialInputs::babylonianHours, &s.OreBabilonicheDiretta},
        {&DialInputs::temporaryHours, &s.OreTemporarieDiretta},
        {&DialInputs::substyleLine, &s.OreSustilariDiretta},
        {&DialInputs::styleTriangle, &s.TriangoloStiloDiretta},
    };
    for (const auto& [box, routine] : families) {
        if ((in.*box).ticked()) {
            runHook(run, *routine);
        }
    }
    // The signs are placed for a vertical wall: the box counts only while the
    // typed inclination is 0, the only plane on which the main window offers it.
    double typedInclination = 0;
    if (in.zodiac.ticked() && Attempt([&] { typedInclination = in.inclination.value(); }) &&
        typedInclination == 0) {
        runHook(run, s.ZodiacoDiretta);  // on the run's snapshot, as every family
    }
    if (in.almucantars.ticked()) {
        runHook(run, s.Almucantarat);
    }
    if (in.analemma.ticked()) {
        runHook(run,
                run.sky().hemispheres.drawnAsTwin() ? s.LemniscataSudDiretta : s.LemniscataDiretta);
    }
}

void drawHorizon(const RunContext& run, const GeneralRun& g) {
    const DatiQuadrante& d = run.dati;
    if (const std::optional<double> horizon = HorizonLineOf(d, g.horizon)) {
        run.plot.xLine(-d.PlotShiftX, -*horizon, d.PlotShiftX, -*horizon, QBColor(14));
    }
}

// Everything after the snapshot, on the run's copy of the dial state.
void drawDial(const RunContext& run, GeneralRun& g) {
    DatiQuadrante& d = run.dati;
    daZoza& plot = run.plot;
    const DialInputs& in = run.in();
    run.platform.setBusyPointer(true);

    const double i0 = d.InclinazioneIniziale;  // radians, the dial as first entered
    if (std::fabs(i0) == HalfPi) {
        d.DeclinazioneRad = 0;
        g.flat = true;
        run.setText(&DialInputs::declination, "0");
    }
    g.s0 = StyleHeightSine(d.LatitudineRad, d.DeclinazioneRad, d.InclinazioneRad);

    // The origin (the foot of the orthostyle) goes halfway across the sheet
    // and a 3.33333th of its height down (half for a horizontal dial), only
    // while no origin has been set.
    d.DivisoreOrigineY = d.InclinazioneInizialeGradi == 90 ? 2 : 3.33333;
    if (plot.ShiftX() == 0 && plot.ShiftY() == 0) {
        plot.setShiftX(plot.QuadranteL() / 2);
        plot.setShiftY(plot.QuadranteH() / d.DivisoreOrigineY);
    }
    d.PlotShiftX = plot.ShiftX();
    d.PlotShiftY = plot.ShiftY();

    DrawAxes(run, in);
    run.showPlotWindow();

    // The horizon: where the horizontal plane through the tip meets the dial
    // plane, in the typed unit in txtOriz and in metres in the run. A
    // horizontal dial has none on its plane. One that cannot be computed is
    // no horizon at all for this run: neither drawn nor a limit of any line.
    if (i0 != HalfPi) {
        double horizon = 0;  // typed unit
        if (Attempt([&] { horizon = Checked(std::tan(i0) * d.Ortostilo); })) {
            run.setText(&DialInputs::horizon, Str(horizon));
            g.horizon = horizon * d.FattoreUnita;
        }
    } else {
        g.horizon = -1;
    }

    drawLineFamilies(run, g);
    if (in.asr.ticked()) {
        runStep(run, run.services.AsrCurve, g);
    }

    // The Qibla step and the data read the place again: the twin's latitude
    // as the box shows it, the longitude.
    g.placeLatitude = d.LatitudineRad;
    Attempt([&] { g.placeLatitude = in.northernLatitude() * Pi / 180; });
    plot.Dati("");
    ReadQiblaPlace(in, g);
    Attempt([&] { d.LongitudineDigitata = in.longitude.value(); });

    ComputeQiblaDirection(run, g);
    if (g.placeLatitude != 0 && in.qibla.ticked()) {
        runStep(run, run.services.QiblaCurve, g);
    }
    WriteQiblaTexts(run, g);

    ComputeDialCentre(run, g);
    if (!g.flat && in.horizonLine.ticked()) {
        drawHorizon(run, g);
    }
    ComputeNoonAltitudes(g);
    WriteDialData(run, g);
    if (in.horizonLine.ticked()) {
        drawHorizon(run, g);
    }

    const ReferenceLines lines = DrawReferenceLines(run, in);
    DisegnaCornice(run, in);
    LabelReferenceLines(run, lines);

    runHook(run, run.services.RetteAzimutaliDiretta);
    run.platform.setBusyPointer(false);
}

}  // namespace

void GraficaDiretta(const RunContext& run) {
    DatiQuadrante& d = run.dati;
    daZoza& plot = run.plot;

    // A horizontal dial that has been transformed into its equivalent
    // vertical dial cannot be drawn from the transformed inputs; a new dial
    // typed over them is no longer a transformed one.
    if (HoldsTransformedLevelPlane(run)) {
        run.platform.msgBox(run.T("Funzione disabilitata"), MsgButtons::Ok, MsgIcon::None, "");
        return;
    }
    plot.Messaggio(run.T("I_Graf_diretta per ogni tipo di os comunque orientato "));
    // The boxes this run reads. The driver's own writes (the declination, the
    // horizon) go through the run, so the routines after them read the new
    // values.
    const DialInputs& in = run.in();

    // From here on every statement is guarded: a failure abandons it and the
    // run goes on with the next.
    GeneralRun g;
    if (SetUnitFactor(run) != 1) {
        g.unitText = " mm";
    }
    g.frame = ReadFrame(in, d.FattoreUnita);
    LeggiDati(run);  // a southern dial is drawn as its northern twin
    // The drawing works on a copy of the dial state: a level plane's
    // declination of 0 and what its steps hand each other stay in this run;
    // what lasts is the snapshot.
    DatiQuadrante drawn = d;
    drawDial(run.on(drawn), g);
}

}  // namespace merivane
