#include "glyphs/sign_boundaries.h"

#include <cstddef>
#include <optional>

#include "app/dati_quadrante.h"
#include "app/dial_inputs.h"
#include "app/run_context.h"
#include "engines/general/frame.h"
#include "engines/general/zone_correction.h"
#include "engines/vertical/wall_lines.h"
#include "glyphs/zodiac_placement.h"
#include "glyphs/zodiac_sun_point.h"
#include "glyphs/zone_noon_line.h"
#include "plot/da_zoza.h"
#include "runtime/checked_math.h"
#include "runtime/constants.h"
#include "runtime/palette.h"
#include "runtime/statement_guard.h"

namespace merivane {

const SignBoundary kSignBoundaries[5] = {
    {-20, -10.98, 14.0, 0.0001},    {-11.5, -13.85, 15.65, 0.0001}, {0, -7.28, 7.3666, 0.0001},
    {11.5, -2.466, 1.0666, 0.0002}, {20, -6.25, 3.58, 0.0001},
};

namespace {

constexpr int kMarkColour = 14;  // yellow
constexpr int kChords = 4;

// One boundary of the chain as four chords, at the analemma's longitude
// correction (radians).
void DrawBoundaryChords(const RunContext& run, const SignBoundary& boundary, double correction) {
    const DialInputs& in = run.in();
    DatiQuadrante& d = run.dati;
    const DialFrame frame = ReadFrame(in, d.FattoreUnita);
    std::optional<double> style;  // metres
    Attempt([&] { style = Checked(in.orthostyle.value() * d.FattoreUnita); });
    const double first = ZoneHourAngle(boundary.firstMinutes, correction);
    const double second = ZoneHourAngle(boundary.secondMinutes, correction);

    // Where the real sun lights the plane (on a wall at or below the foot's
    // level, in front of it), and where the drawing holds the boundary's sun.
    const std::optional<LitSide> side = LitSideOfWall(run);
    const double declination = run.sky().drawnDeclination(boundary.declination) * Pi / 180;
    const auto shadowAt = [&](int k) -> std::optional<TipShadow> {
        if (!style || !side) {
            return std::nullopt;
        }
        const double t = first + k * (second - first) / kChords;
        return WallShadow(d, *style, declination, t);
    };
    for (int k = 1; k <= kChords; ++k) {
        const std::optional<TipShadow> start = shadowAt(k - 1);
        const std::optional<TipShadow> end = shadowAt(k);
        // Only the end is held to the frame: the first chord may start
        // outside it.
        if (start && end && side->lights(*start) && side->lights(*end) &&
            frame.contains(end->point.X, end->point.Y)) {
            run.plot.xLine(start->point.X, -start->point.Y, end->point.X, -end->point.Y,
                           QBColor(kMarkColour));
        }
    }
}

// The chain from the boundary numbered `from` to the end.
void DrawBoundaryChain(const RunContext& run, std::size_t from, double correction) {
    for (std::size_t k = from; k < std::size(kSignBoundaries); ++k) {
        DrawBoundaryChords(run, kSignBoundaries[k], correction);
    }
    if (run.in().zodiac.ticked()) {
        Attempt([&] { ZodiacoPiana(run, correction); });
    }
    Attempt([&] { MezzogiornoFuso(run); });
}

// One boundary of the general generator as dots.
void DrawBoundaryDots(const RunContext& run, const SignBoundary& boundary, double correction) {
    const DatiQuadrante& d = run.dati;
    const double style = d.Ortostilo * d.FattoreUnita;
    const RealSky& sky = run.sky();
    const std::optional<LitSide> side = sky.litSide(0, style);
    const double first = ZoneHourAngle(boundary.firstMinutes, correction);
    const double second = ZoneHourAngle(boundary.secondMinutes, correction);
    // A correction so large that the step no longer moves the hour angle
    // ends the row after its first dot.
    const double declination = sky.drawnDeclination(boundary.declination);  // degrees
    for (double t = first; t <= second;) {
        std::optional<PlanePoint> p;
        if (side) {
            p = LitZodiacSunPoint(d, style, declination * Pi / 180, t, *side);
        }
        if (p) {
            run.plot.xPset(p->X, -p->Y, QBColor(kMarkColour));
        }
        const double next = t + boundary.dotStep;
        if (next == t) {
            break;
        }
        t = next;
    }
}

}  // namespace

void SegniLemniscataDecMeno20(const RunContext& run, double correction) {
    DrawBoundaryChain(run, 0, correction);
}

void SegniLemniscataDecMeno11(const RunContext& run, double correction) {
    DrawBoundaryChain(run, 1, correction);
}

void SegniLemniscataDec0(const RunContext& run, double correction) {
    DrawBoundaryChain(run, 2, correction);
}

void SegniLemniscataDecPiu11(const RunContext& run, double correction) {
    DrawBoundaryChain(run, 3, correction);
}

void SegniLemniscataDecPiu20(const RunContext& run, double correction) {
    DrawBoundaryChain(run, 4, correction);
}

void SegniLemniscataPunti(const RunContext& run) {
    // Without the zone correction every dot would stand at another place's
    // hour angle.
    if (const std::optional<double> correction = TakeZoneCorrection(run)) {
        for (const SignBoundary& boundary : kSignBoundaries) {
            DrawBoundaryDots(run, boundary, *correction);
        }
    }
}

}  // namespace merivane
