#include "engines/general/hour_systems.h"

#include <cmath>
#include <optional>

#include "app/dati_quadrante.h"
#include "app/dial_inputs.h"
#include "app/run_context.h"
#include "app/unit_factor.h"
#include "engines/general/frame.h"
#include "engines/general/line_tracing.h"
#include "engines/general/projection.h"
#include "geometry/numerics.h"
#include "geometry/real_sky.h"
#include "geometry/sun_days.h"
#include "geometry/sun_geometry.h"
#include "runtime/sampling_step.h"
#include "runtime/statement_guard.h"

namespace merivane {

namespace {

struct HourSystem {
    // The sun's hour angle (radians) at hour h of the system on a day whose
    // semi-diurnal arc is H0 (radians).
    double (*hourAngle)(double h, double H0);
    // Hours counted from sunrise or sunset exist only while the sun is up.
    bool whileTheSunIsUp;
    int colour;
    const char* layer;
};

constexpr HourSystem kItalic{ItalicHourAngle, true, 12, "Ita"};
constexpr HourSystem kBabylonian{BabylonianHourAngle, true, 11, "Bab"};
constexpr HourSystem kTemporary{TemporaryHourAngle, false, 3, "Temp"};

// The declinations a line samples, degrees.
constexpr double kFirstDeclination = -23.445;
constexpr double kLastDeclination = 23.445;
constexpr double kDeclinationStep = 0.05;

// The typed hours (firstHour to lastHour), or the temporary hours 0 to 12, F
// lines an hour, F the hour fraction (0 meaning whole hours; see HourLines).
// Hours counted from sunrise or sunset have a line only while the sun is up,
// its hour angle at the place between -H0 and H0, which keeps h within 0 to
// 24. Empty when a box cannot be read: the lines would stand at hours nobody
// typed.
std::optional<HourLines> readHours(const DialInputs& in, const HourSystem& system,
                                   bool typedHours) {
    double first = 0, last = 12, F = 0;
    if (!Attempt([&] { F = in.hourFraction.value(); })) {
        return std::nullopt;
    }
    if (F == 0) {
        F = 1;
    }
    if (typedHours && !(Attempt([&] { first = in.firstHour.value(); }) &&
                        Attempt([&] { last = in.lastHour.value(); }))) {
        return std::nullopt;
    }
    double low = first, high = last;
    if (system.whileTheSunIsUp) {
        low = 0;
        high = 24;
    }
    return HourLines::Of(first, last, F, 1, low, high);
}

void traceHourLines(const RunContext& run, const DialInputs& in, const HourSystem& system,
                    bool typedHours) {
    DatiQuadrante& dati = run.dati;
    SetUnitFactor(run);
    const DialFrame frame = ReadFrame(in, dati.FattoreUnita);
    const std::optional<HourLines> hours = readHours(in, system, typedHours);
    if (!hours) {
        return;
    }
    // The lines share the family's segments: where there are many, each
    // samples the year more coarsely than every 0.05 degrees.
    const double step =
        *BoundedStep(kFirstDeclination, kLastDeclination, kDeclinationStep, hours->passesPerLine());

    // The hours are those of the real place, whose sky the plane keeps after
    // "Trasforma": its sunrise and sunset decide which suns are up, exactly
    // (hour 0 of the Babylonian and 24 of the Italic hours stand on the
    // horizon, where the shadow's side of the horizon line is left to
    // rounding); the plane's lit face decides the rest.
    std::optional<LitSide> face = LitSideOfDial(run);
    if (!face) {
        return;
    }
    face->horizon.reset();
    const RealSky& sky = run.sky();

    // Every line samples the same days, each with the sunrise and sunset of
    // the real sun at the real place.
    const SampledYear year = sky.sampleYear(kFirstDeclination, kLastDeclination, step);
    LineState line;
    hours->forEach([&](double h) {
        for (const SunDay& day : year.days) {
            if (!day.H0) {
                continue;  // polar day or polar night
            }
            const double atPlace = FoldAngle(system.hourAngle(h, *day.H0));
            if (system.whileTheSunIsUp && std::fabs(atPlace) > *day.H0) {
                continue;
            }
            const double t = sky.drawnHourAngle(atPlace);
            line.TracciaCampione(run, frame, *face, day.delta, t, system.colour, system.layer);
        }
        line.endLine();
    });
}

}  // namespace

void OreItalicheDiretta(const RunContext& run) {
    traceHourLines(run, run.in(), kItalic, true);
}

void OreBabilonicheDiretta(const RunContext& run) {
    traceHourLines(run, run.in(), kBabylonian, true);
}

void OreTemporarieDiretta(const RunContext& run) {
    traceHourLines(run, run.in(), kTemporary, false);
}

}  // namespace merivane
