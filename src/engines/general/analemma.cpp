#include "engines/general/analemma.h"

#include <cmath>
#include <optional>

#include "app/dati_quadrante.h"
#include "app/dial_inputs.h"
#include "app/run_context.h"
#include "app/unit_factor.h"
#include "engines/general/frame.h"
#include "engines/general/line_tracing.h"
#include "engines/general/projection.h"
#include "engines/general/zone_correction.h"
#include "runtime/constants.h"

namespace merivane {

namespace {

// Obliquity of the ecliptic, radians.
constexpr double kObliquity = (23 + 26.0 / 60 + 47.0 / 3600) * Pi / 180;
// Equation of the centre: coefficients of sin L, cos L, sin 2L, cos 2L,
// sin 3L, cos 3L, radians.
constexpr double c1 = 0.006954, c2 = 0.032732, c3 = -0.00032, c4 = 0.000143, c5 = -0.000003,
                 c6 = -0.000004;
// Reduction to the equator: coefficients of the terms in 2, 4 and 6 times
// the true longitude, radians.
constexpr double r1 = 0.04306, r2 = -0.00093, r3 = 0.00003;

// Where the twins differ. The southern one serves a dial drawn for the
// latitude made positive: it mirrors the sun into the southern sky.
struct Twin {
    bool southern;
    int colourOnHorizontalPlane;  // colour on a plane at or past the horizontal
    const char* layer;
};

constexpr Twin kNorth{false, 10, "Analemma"};
constexpr Twin kSouth{true, 2, "Analemma Sud"};

void traceAnalemma(const RunContext& run, const DialInputs& in, const Twin& twin) {
    DatiQuadrante& dati = run.dati;
    SetUnitFactor(run);
    const DialFrame frame = ReadFrame(in, dati.FattoreUnita);
    // Radians from the zone meridian 15 degrees east to the real place, west
    // positive, as the drawing holds its hour angles.
    const std::optional<double> correction = TakeZoneCorrection(run);
    if (!correction) {
        return;
    }
    const int colour = dati.InclinazioneRad < HalfPi ? 10 : twin.colourOnHorizontalPlane;
    // Only the days whose noon sun lights the plane are drawn.
    const std::optional<LitSide> side = LitSideOfDial(run);
    if (!side) {
        return;
    }

    LineState line;
    // One line over the whole year: 3653 samples, never restarted.
    constexpr double step = (360 / 365.2422) * 0.1;  // degrees, a tenth of a day
    for (double N = -80; N <= 280; N += step) {
        const SunOfTheYear sun = AnalemmaSun(N);
        const double d = twin.southern ? -sun.declination : sun.declination;
        // The sun's hour angle at 12:00 zone mean time, which the twin holds
        // as the dial does.
        const double t = sun.equationOfTime - *correction;
        line.TracciaCampione(run, frame, *side, d, t, colour, twin.layer);
    }
    line.endLine();
}

}  // namespace

SunOfTheYear AnalemmaSun(double N) {
    const double L = N * Pi / 180;  // mean longitude, radians
    const double C = c1 * std::sin(L) + c2 * std::cos(L) + c3 * std::sin(2 * L) +
                     c4 * std::cos(2 * L) + c5 * std::sin(3 * L) + c6 * std::cos(3 * L);
    const double lambda = L + C;  // true longitude
    const double x = std::sin(lambda) * std::sin(kObliquity);
    // |x| <= sin(obliquity) < 1: the arcsine cannot fail.
    SunOfTheYear sun;
    sun.declination = std::atan(x / std::sqrt(1 - x * x));
    // The arguments take 2 lambda to the fourth term of C, 4 lambda to the
    // second, and 6L for 6 lambda.
    const double R = r1 * std::sin(2 * L + 2 * c1 * std::sin(L) + 2 * c2 * std::cos(L) +
                                   2 * c3 * std::sin(2 * L) + 2 * c4 * std::cos(2 * L)) +
                     r2 * std::sin(4 * L + 4 * c1 * std::sin(L) + 4 * c2 * std::cos(L)) +
                     r3 * std::sin(6 * L);
    sun.equationOfTime = R - C;
    return sun;
}

void LemniscataDiretta(const RunContext& run) {
    traceAnalemma(run, run.in(), kNorth);
}

void LemniscataSudDiretta(const RunContext& run) {
    traceAnalemma(run, run.in(), kSouth);
}

}  // namespace merivane
