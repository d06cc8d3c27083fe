#include "engines/general/driver.h"

#include <cmath>
#include <optional>
#include <utility>

#include "app/dial_inputs.h"
#include "app/first_dial.h"
#include "app/leggi_dati.h"
#include "app/run_context.h"
#include "app/services.h"
#include "app/session.h"
#include "app/unit_factor.h"
#include "engines/general/data_text.h"
#include "engines/general/frame.h"
#include "engines/general/general_run.h"
#include "engines/general/hour_lines.h"
#include "engines/general/line_tracing.h"
#include "engines/general/qibla.h"
#include "engines/general/reference_lines.h"
#include "geometry/plane_geometry.h"
#include "runtime/checked_math.h"
#include "runtime/constants.h"
#include "runtime/number_text.h"
#include "runtime/palette.h"
#include "runtime/statement_guard.h"
#include "ui/platform.h"

namespace merivane {

namespace {

// A routine of another subsystem; it contains its own errors, and whatever
// escapes it stops that routine only.
void runHook(Session& app, const Services::RunRoutine& routine) {
    Attempt([&] { Run(RunContext(app), routine); });
}

// The same for a routine before which the run reads the boxes again: the
// routine may have written one, so `in` is taken anew after it.
void runHook(Session& app, const Services::RunRoutine& routine, DialInputs& in) {
    runHook(app, routine);
    in = ReadDialInputs(app.mdiForm1);
}

void runStep(Session& app, const Services::RunStep& step, GeneralRun& run, DialInputs& in) {
    if (step) {
        Attempt([&] { step(RunContext(app), run); });
        in = ReadDialInputs(app.mdiForm1);
    }
}

// The zodiac takes an input snapshot of its own; the driver's horizon (in
// metres), latitude, declination, inclination and orthostyle must survive it.
void runZodiac(Session& app, DialInputs& in) {
    DatiQuadrante& d = app.dati;
    const double horizon = d.OrdinataOrizzonte;
    const bool horizonKnown = d.horizonKnown;
    const double latitude = d.LatitudineRad;
    const double declination = d.DeclinazioneRad;
    const double inclination = d.InclinazioneRad;
    const double orthostyle = d.Ortostilo;
    runHook(app, app.services.ZodiacoDiretta, in);
    d.OrdinataOrizzonte = horizon;
    d.horizonKnown = horizonKnown;
    d.LatitudineRad = latitude;
    d.DeclinazioneRad = declination;
    d.InclinazioneRad = inclination;
    d.Ortostilo = orthostyle;
}

// The line families in the order they are drawn, each when its box is ticked
// at the moment it is reached: `in` is taken anew after every routine of
// another family.
void drawLineFamilies(Session& app, DialInputs& in) {
    Services& s = app.services;
    if (in.hourLines.ticked()) {
        Attempt([&] { RetteOrarieDiretta(app); });  // writes no box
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
            runHook(app, *routine, in);
        }
    }
    // The signs are placed for a vertical wall: the box counts only while the
    // typed inclination is 0, the only plane on which the main window offers it.
    double typedInclination = 0;
    if (in.zodiac.ticked() && Attempt([&] { typedInclination = in.inclination.value(); }) &&
        typedInclination == 0) {
        runZodiac(app, in);
    }
    if (in.almucantars.ticked()) {
        runHook(app, s.Almucantarat, in);
    }
    if (in.analemma.ticked()) {
        runHook(app, app.dati.SegnoEmisfero == -1 ? s.LemniscataSudDiretta : s.LemniscataDiretta,
                in);
    }
}

void drawHorizon(Session& app) {
    const DatiQuadrante& d = app.dati;
    if (const std::optional<double> horizon = HorizonLineOf(d)) {
        app.frmIX.daZoza1.xLine(-d.PlotShiftX, -*horizon, d.PlotShiftX, -*horizon, QBColor(14));
    }
}

}  // namespace

void GraficaDiretta(Session& app) {
    DatiQuadrante& d = app.dati;
    daZoza& plot = app.frmIX.daZoza1;

    // A horizontal dial that has been transformed into its equivalent
    // vertical dial cannot be drawn from the transformed inputs; a new dial
    // typed over them is no longer a transformed one.
    EndTransformedStateOnNewDial(app);
    if (d.QuadranteTrasformato == 1 && std::fabs(d.InclinazioneInizialeGradi) == 90) {
        app.platform().msgBox(Translate(app, "Funzione disabilitata"), MsgButtons::Ok,
                              MsgIcon::None, "");
        return;
    }
    plot.Messaggio(Translate(app, "I_Graf_diretta per ogni tipo di os comunque orientato "));
    // The boxes this run reads; the driver's own writes (the declination, the
    // horizon) are boxes it does not read again.
    DialInputs in = ReadDialInputs(app.mdiForm1);

    // From here on every statement is guarded: a failure abandons it and the
    // run goes on with the next.
    GeneralRun run;
    if (SetUnitFactor(app) != 1) {
        run.unitText = " mm";
    }
    run.frame = ReadFrame(in, d.FattoreUnita);
    LeggiDati(app);  // a southern dial is drawn as its northern twin
    d.SegnoLatitudine = d.LatitudineRad < 0 ? -1 : 1;
    app.platform().setBusyPointer(true);

    const double i0 = d.InclinazioneIniziale;  // radians, the dial as first entered
    if (std::fabs(i0) == HalfPi) {
        d.DeclinazioneRad = 0;
        run.flat = true;
        app.mdiForm1.txtDec.setText("0");
    }
    run.s0 = StyleHeightSine(d.LatitudineRad, d.DeclinazioneRad, d.InclinazioneRad);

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

    DrawAxes(app, in);
    app.frmIX.show();

    // The horizon: where the horizontal plane through the tip meets the dial
    // plane, in the typed unit in txtOriz and in metres in the dial state. A
    // horizontal dial has none on its plane. One that cannot be computed is
    // no horizon at all for this run: neither drawn nor a limit of any line.
    if (i0 != HalfPi) {
        double horizon = 0;  // typed unit
        d.horizonKnown = Attempt([&] { horizon = Checked(std::tan(i0) * d.Ortostilo); });
        if (d.horizonKnown) {
            app.mdiForm1.txtOriz.setText(Str(horizon));
            d.OrdinataOrizzonte = horizon * d.FattoreUnita;
        }
    } else {
        d.OrdinataOrizzonte = -1;
        d.horizonKnown = true;
    }

    drawLineFamilies(app, in);
    if (in.asr.ticked()) {
        runStep(app, app.services.AsrCurve, run, in);
    }

    // The Qibla step and the data read the place and plane again: the twin's
    // latitude, the orthostyle, the longitude, the inclination.
    Attempt([&] { d.LatitudineRad = in.dialLatitude().drawn() * Pi / 180; });
    d.DeclinazioneRad = d.SegnoLatitudine * d.DeclinazioneRad;
    plot.Dati("");
    Attempt([&] { d.Ortostilo = in.orthostyle.value(); });
    ReadQiblaPlace(in, run);
    Attempt([&] { d.LongitudineDigitata = in.longitude.value(); });
    Attempt([&] { d.InclinazioneRad = in.inclination.value() * Pi / 180; });

    ComputeQiblaDirection(app, run);
    if (d.LatitudineRad != 0 && in.qibla.ticked()) {
        runStep(app, app.services.QiblaCurve, run, in);
    }
    WriteQiblaTexts(app, run);

    ComputeDialCentre(app, run);
    if (!run.flat && in.horizonLine.ticked()) {
        drawHorizon(app);
    }
    ComputeNoonAltitudes(app, run);
    WriteDialData(app, run);
    if (in.horizonLine.ticked()) {
        drawHorizon(app);
    }

    const ReferenceLines lines = DrawReferenceLines(app, in);
    DisegnaCornice(app, in);
    LabelReferenceLines(app, lines);

    runHook(app, app.services.RetteAzimutaliDiretta);
    app.platform().setBusyPointer(false);
}

}  // namespace merivane
