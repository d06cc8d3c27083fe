#include "engines/vertical/hour_system_lines.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/dati_quadrante.h"
#include "app/dial_inputs.h"
#include "app/first_dial.h"
#include "app/run_context.h"
#include "engines/vertical/hour_system_sun.h"
#include "engines/vertical/wall_lines.h"
#include "geometry/real_sky.h"
#include "geometry/sun_geometry.h"
#include "plot/da_zoza.h"
#include "runtime/palette.h"
#include "runtime/sampling_step.h"
#include "runtime/statement_guard.h"

namespace merivane {

namespace {

// The declinations a line spans, degrees.
constexpr double kFirstDeclination = -23.44;
constexpr double kLastDeclination = 23.44;
// The samples a line can hold.
constexpr int kSamplesPerLine = 60000;

// One member of the hour systems: its hours, hour angle and how it is drawn.
struct HourSystemLines {
    SystemHourAngle hourAngle;
    double firstHour, lastHour;
    bool italic;  // the half-hour shift of ckFunzione and its status text
    bool skippedOnHorizontalDial;
    SegmentStyle style;
};

SegmentStyle italicStyle() {
    SegmentStyle style(0, 1, "Ita");
    style.rgb = RGB(255, 128, 128);
    return style;
}

const HourSystemLines kItalic{ItalicHourAngle, 6, 24, true, true, italicStyle()};
const HourSystemLines kBabylonian{BabylonianHourAngle, 0, 18, false, true, {11, 1, "Bab"}};
const HourSystemLines kTemporary{TemporaryHourAngle, 0, 12, false, false, {6, 1, "Temp"}};

// Lines per hour (DialInputs::hourFraction): 0, or a text that cannot be
// read, gives whole hours.
double partsOfTheHour(const DialInputs& in) {
    double F = 0;
    Attempt([&] { F = in.hourFraction.value(); });
    return F == 0 ? 1 : F;
}

// A segment joins two samples whose real sun lights the plane (a sample of
// a sun that does not is missing), its newer end inside the frame.
SegmentRules rulesOfTheLines(const DialFrame& frame) {
    SegmentRules rules;
    rules.frame = frame;
    rules.horizon = HorizonRule::None;
    return rules;
}

void traceLines(const RunContext& run, const DialInputs& in, const HourSystemLines& member) {
    DatiQuadrante& d = run.dati;
    const DialFrame frame = StartWallLine(run);
    const double F = partsOfTheHour(in);
    if (member.skippedOnHorizontalDial && d.InclinazioneInizialeGradi == 90) {
        return;
    }
    double shift = 0;  // hours
    if (member.italic && in.alternative.ticked()) {
        shift = 0.5;
        run.plot.Messaggio(run.T("Ore italiche da campanile"));
    }

    const double first = member.firstHour + shift, last = member.lastHour + shift;
    const HourSystemSteps steps = BoundedHourSystemSteps(first, last, F, d.Densita);
    if (!steps.hours || !steps.declination) {
        return;
    }

    // No sun lights a plane facing the ground.
    const std::optional<LitSide> side = LitSideOfWall(run);
    if (!side) {
        return;
    }
    const RealSky& sky = run.sky();
    const SegmentRules rules = rulesOfTheLines(frame);
    // Every line samples the same days, each with the sunrise and sunset of
    // the real sun at the real place.
    const SampledYear year =
        sky.sampleYear(kFirstDeclination, kLastDeclination, *steps.declination);
    LineState line(kSamplesPerLine);
    steps.hours->forEach([&](double N) {
        for (const SunDay& day : year.days) {
            const HourSystemSun sun = SunAtSystemHour(d, sky, *side, member.hourAngle, N, day);
            if (sun.hourExists) {
                line.addSample(run, sun.point, rules, member.style);
            }
        }
        line.endLine();
    });
}

}  // namespace

HourSystemSteps BoundedHourSystemSteps(double firstHour, double lastHour, double F,
                                       double densita) {
    HourSystemSteps steps;
    steps.hours = HourLines::Of(firstHour, lastHour, F);
    if (!steps.hours) {
        return steps;
    }
    steps.declination =
        BoundedStep(kFirstDeclination, kLastDeclination, 10 * densita,
                    std::min<double>(kSamplesPerLine - 1, steps.hours->passesPerLine()));
    return steps;
}

void OreItalichePiana(const RunContext& run) {
    traceLines(run, run.in(), kItalic);
}

void OreBabilonichePiana(const RunContext& run) {
    traceLines(run, run.in(), kBabylonian);
}

void OreTemporariePiana(const RunContext& run) {
    traceLines(run, run.in(), kTemporary);
}

}  // namespace merivane
