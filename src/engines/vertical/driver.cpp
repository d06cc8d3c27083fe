#include "engines/vertical/driver.h"

#include <cmath>

#include "app/dati_quadrante.h"
#include "app/dial_inputs.h"
#include "app/run_context.h"
#include "app/services.h"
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
#include "plot/da_zoza.h"
#include "runtime/statement_guard.h"

namespace merivane {

namespace {

// A routine of another family, connected through the services (an empty
// slot does nothing); whatever error escapes it stops that routine only.
void runSlot(const RunContext& run, const Services::RunRoutine& routine) {
    Attempt([&] { Run(run, routine); });
}
void runOwn(const RunContext& run, void (*routine)(const RunContext&)) {
    Attempt([&] { routine(run); });
}
void runStep(const RunContext& run, const Services::VerticalStep& step, VerticalRun& work) {
    if (step) {
        Attempt([&] { step(run, work); });
    }
}

// The rows of the dispatch, each run when its box is ticked.
void astronomicalHours(const RunContext& run, const DialInputs& in, VerticalRun&) {
    runOwn(run, RetteOrariePiana);
    if (in.romanNumerals.ticked()) {
        runSlot(run, run.services.NumeriOrariRomaniPiana);
    }
    if (in.arabicNumerals.ticked()) {
        runSlot(run, run.services.NumeriOrariArabiPiana);
    }
}
void dayLines(const RunContext& run, const DialInputs&, VerticalRun&) {
    runOwn(run, SolstizioDicembre);
    runOwn(run, DiurnaOpzionale);
}
void italicHours(const RunContext& run, const DialInputs& in, VerticalRun& work) {
    runSlot(run, run.services.OreItalichePiana);
    work.sunsetOrSunriseDrawn = true;
    if (in.romanNumerals.unticked()) {
        runSlot(run, run.services.NumeriItalici);
    }
}
void babylonianHours(const RunContext& run, const DialInputs& in, VerticalRun& work) {
    runSlot(run, run.services.OreBabilonichePiana);
    work.sunsetOrSunriseDrawn = true;
    if (in.romanNumerals.unticked()) {
        runSlot(run, run.services.NumeriBabilonici);
    }
}
void temporaryHours(const RunContext& run, const DialInputs& in, VerticalRun& work) {
    runSlot(run, run.services.OreTemporariePiana);
    if (!work.sunsetOrSunriseDrawn && in.romanNumerals.unticked()) {
        runSlot(run, run.services.NumeriTemporari);
    }
}
void equinoctialLine(const RunContext& run, const DialInputs&, VerticalRun&) {
    // A wall facing due south has it by dots, any other by segments.
    runOwn(run, run.dati.DeclinazioneDecimale == 0 ? EquinozialePuntiPiana : EquinozialePiana);
}

// The rows that only run their family's routine, this generator's own or
// another's through its services slot.
template <void (*routine)(const RunContext&)>
void ownRoutine(const RunContext& run, const DialInputs&, VerticalRun&) {
    runOwn(run, routine);
}
template <Services::RunRoutine Services::*slot>
void slotRoutine(const RunContext& run, const DialInputs&, VerticalRun&) {
    runSlot(run, run.services.*slot);
}
template <Services::VerticalStep Services::*slot>
void stepRoutine(const RunContext& run, const DialInputs&, VerticalRun& work) {
    runStep(run, run.services.*slot, work);
}

struct FamilyRow {
    BoxState DialInputs::*box;
    void (*run)(const RunContext&, const DialInputs&, VerticalRun&);
};

// The line families in the order they are drawn. Rows of other families call
// their routine through its services slot. No routine of the run writes a box
// the driver reads after it (the horizon writes txtOriz only), so the run's
// one record serves every row and every routine of the run.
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
    {&DialInputs::styleTriangle, stepRoutine<&Services::TriangoloStiloPiana>},
    {&DialInputs::qibla, slotRoutine<&Services::CurvaQibla>},
    {&DialInputs::almucantars, slotRoutine<&Services::Almucantarat>},
    {&DialInputs::azimuths, stepRoutine<&Services::RetteAzimutaliPiana>},
};

// From the style height to the labels of the reference lines.
void drawWall(const RunContext& run, const DialInputs& in, VerticalRun& work) {
    DatiQuadrante& d = run.dati;
    daZoza& plot = run.plot;
    work.c = std::cos(d.DeclinazioneRad) * std::cos(d.LatitudineRad);
    Attempt([&] { work.epsilon = WallStyleHeight(d.LatitudineRad, d.DeclinazioneRad); });
    work.dataBlockStyleHeight = work.epsilon;

    d.PlotShiftX = plot.ShiftX();
    d.PlotShiftY = plot.ShiftY();
    DrawAxes(run, in);

    for (const FamilyRow& row : kFamilies) {
        if ((in.*row.box).ticked()) {
            row.run(run, in, work);
        }
    }

    if (in.horizonLine.ticked()) {
        ShowWallHorizon(run, d.PlotShiftX, 14);
    }
    const ReferenceLines lines = DrawReferenceLines(run, in);
    DisegnaCornice(run, in);
    LabelReferenceLines(run, lines);
}

// After the wall: the centre, the noon altitudes, the dial's data and the
// Asr curve.
void finishDial(const RunContext& run, const DialInputs& in, VerticalRun& work) {
    const DatiQuadrante& d = run.dati;
    // The centre in the typed unit replaces the one in metres, with the
    // style height of the snapshot whatever the style triangle wrote since.
    Attempt([&] {
        work.centre = CentreFromStyle(WallSubstyleAngle(d.LatitudineRad, d.DeclinazioneRad),
                                      work.epsilon, d.Ortostilo);
    });
    Attempt([&] { work.noonSummer = SolsticeNoonAltitude(d.LatitudineRad, Solstice::Summer); });
    Attempt([&] { work.noonWinter = SolsticeNoonAltitude(d.LatitudineRad, Solstice::Winter); });
    WriteWallDialData(run, work);

    if (in.asr.ticked()) {
        runSlot(run, run.services.CurvaAsr);
    }
}

}  // namespace

void Piana_Esegui(const RunContext& run) {
    const DialInputs& in = run.in();
    DatiQuadrante& d = run.dati;
    if (d.QuadranteTrasformato == 0) {
        d.DifferenzaLongitudine = 0;
    }
    VerticalRun work;
    if (SetUnitFactor(run) != 1) {
        work.unitText = " mm";
    }
    // The drawing works on a copy of the dial state taken after the
    // snapshot: the longitude and the zone meridian its families take, the
    // origin's working copies and the text blocks' pen stay in this run;
    // what lasts is the snapshot.
    DatiQuadrante drawn;
    {
        const BusyPointer busy(run.platform);
        run.plot.Messaggio(
            run.T("Piana _Esegui: quadrante verticale con la trigonometria sferica "));
        LeggiDatiPiana(run);
        drawn = d;
        const RunContext onDrawn = run.on(drawn);
        StartTextBlocks(onDrawn);
        drawWall(onDrawn, in, work);
    }
    finishDial(run.on(drawn), in, work);
}

}  // namespace merivane
