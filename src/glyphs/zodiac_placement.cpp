#include "glyphs/zodiac_placement.h"

#include <optional>

#include "app/dati_quadrante.h"
#include "app/run_context.h"
#include "engines/general/zone_correction.h"
#include "engines/vertical/wall_lines.h"
#include "glyphs/sign_boundaries.h"
#include "glyphs/zodiac_sun_point.h"
#include "plot/da_zoza.h"
#include "runtime/constants.h"
#include "runtime/statement_guard.h"

namespace merivane {

namespace {

constexpr SignOffset kMinutes = SignOffset::Minutes;

// The sign's routine draws it as it stands; a routine that ends on an error
// keeps what it drew and the placer goes on with the next sign.
void DrawSign(const RunContext& run, ZodiacSignRoutine draw, double x, double y, double direction,
              double fourth) {
    draw(run, x, y, direction, fourth);
}

// Upright.
constexpr double kDirection = 90;

double FourthOf(const ZodiacPlacement& row, const DatiQuadrante& d) {
    return row.fourthIsOrthostyle ? d.Ortostilo : 0.005;
}

// The offset (radians of hour angle) of a sign from the zone's mean noon;
// Cancer's rule as `cancer` gives it.
double OffsetOf(const ZodiacPlacement& row, double cancer) {
    return row.offset == kMinutes ? ZoneHourAngle(row.minutes, 0) : cancer;
}

// Hands the sign of `row` at the sun the drawing holds at declination
// (degrees) and hour angle t to handOff, where that sun lights the plane (`side`: above the
// horizon, in front of the plane) and its shadow lies on the sheet: near the equator the sun of a
// sign can stand almost in the wall's plane, its shadow metres or kilometres away, where no sign
// belongs on the drawing.
void PlaceSign(const RunContext& run, const ZodiacPlacement& row, double declination, double t,
               double style, const LitSide& side, const SignHandOff& handOff) {
    const DatiQuadrante& d = run.dati;
    const std::optional<PlanePoint> point =
        LitZodiacSunPoint(d, style, declination * Pi / 180, t, side);
    if (point && run.plot.onSheet(point->X, -point->Y)) {
        Attempt([&] { handOff(run, row.draw, point->X, point->Y, kDirection, FourthOf(row, d)); });
    }
}

}  // namespace

const ZodiacPlacement kZodiacPlacement[12] = {
    {"Capricorn", SegnoCapricorno, -28, 25, -26, kMinutes, 0, false},
    {"Sagittarius", SegnoSagittario, -20, 20, -20, kMinutes, 28.0, false},
    {"Aquarius", SegnoAcquario, -20, 20, -20, kMinutes, -22.0, true},
    {"Scorpio", SegnoScorpione, -11.5, 11.5, -11.5, kMinutes, 30.3, false},
    {"Pisces", SegnoPesci, -11.5, 11.5, -11.5, kMinutes, -23.0, true},
    {"Libra", SegnoBilancia, 0, 0, 0, kMinutes, 14.7, false},
    {"Aries", SegnoAriete, 0, 0, 0, kMinutes, -14.5, true},
    {"Taurus", SegnoToro, 11.5, -11.5, 11.5, kMinutes, 11.0666, false},
    {"Virgo", SegnoVergine, 11.5, -11.5, 11.5, kMinutes, -10.3666, true},
    {"Gemini", SegnoGemelli, 20, -20, 20, kMinutes, 10.58, false},
    {"Leo", SegnoLeone, 20, -20, 20, kMinutes, -13.25, true},
    {"Cancer", SegnoCancro, 25, -27, 26, SignOffset::CancerRule, 0, false},
};

void ZodiacoDiretta(const RunContext& run) {
    ZodiacoDiretta(run, DrawSign);
}

void ZodiacoDiretta(const RunContext& run, const SignHandOff& handOff) {
    DatiQuadrante& d = run.dati;
    // Without the zone correction every sign would stand at another place's
    // hour angle.
    if (const std::optional<double> correction = TakeZoneCorrection(run)) {
        const RealSky& sky = run.sky();
        const double style = d.Ortostilo * d.FattoreUnita;
        // Where the real sun lights the real plane, whose horizon and face
        // the equivalent wall of a transformed dial keeps.
        const std::optional<LitSide> side = sky.litSide(0, style);
        for (const ZodiacPlacement& row : kZodiacPlacement) {
            // Cancer stands at the zone's mean noon on every wall.
            const double t = OffsetOf(row, 0) - *correction;
            // The table holds each sign as a northern drawing and as the twin
            // of a southern dial hold it: the twin's sun is the real one of
            // the opposite declination.
            const double real =
                sky.hemispheres.drawnAsTwin() ? -row.southernDeclination : row.northernDeclination;
            if (side) {
                PlaceSign(run, row, sky.drawnDeclination(real), t, style, *side, handOff);
            }
        }
    }
    SegniLemniscataPunti(run);
}

void ZodiacoPiana(const RunContext& run, double correction) {
    ZodiacoPiana(run, correction, DrawSign);
}

void ZodiacoPiana(const RunContext& run, double correction, const SignHandOff& handOff) {
    DatiQuadrante& d = run.dati;
    // Where the real sun lights the plane: none on a plane facing the
    // ground.
    const std::optional<LitSide> side = LitSideOfWall(run);
    if (!side) {
        return;
    }
    // A wall declining west has Cancer 20 minutes less 3 degrees (2 degrees
    // of hour angle) after the zone's mean noon.
    const double cancer = d.DeclinazioneRad > 0 ? 20.0 / 60 * 15 * Pi / 180 - 3 * Pi / 180 : 0;
    const double style = d.Ortostilo * d.FattoreUnita;
    for (const ZodiacPlacement& row : kZodiacPlacement) {
        const double t = OffsetOf(row, cancer) - correction;
        PlaceSign(run, row, run.sky().drawnDeclination(row.wallDeclination), t, style, *side,
                  handOff);
    }
}

}  // namespace merivane
