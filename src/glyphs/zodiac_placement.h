#pragma once
// The twelve zodiac signs around the analemma of mean noon: each sign stands
// beside the point where the sun enters it, at a fixed declination and a
// fixed offset from the time zone's mean noon, projected through the tip of
// the orthostyle onto the vertical wall of the dial state. One placer per
// generator.

#include <functional>

#include "glyphs/zodiac_signs.h"

namespace merivane {

class RunContext;

// How a placer hands one sign to its routine: the routine, the anchor (dial
// metres, y up), the direction (degrees) and the fourth argument.
using SignHandOff = std::function<void(const RunContext&, ZodiacSignRoutine, double x, double y,
                                       double direction, double fourth)>;

// How a sign's hour angle is found: `minutes` of mean time after the zone's
// noon, or Cancer's rule, which depends on the placer and the wall.
enum class SignOffset { Minutes, CancerRule };

// One row of the placement: the sign's routine, its sun's declination
// (degrees) for each placer, its offset from the zone's mean noon, and the
// fourth argument it is handed.
struct ZodiacPlacement {
    const char* sign;
    ZodiacSignRoutine draw;
    double northernDeclination;  // the general generator's, northern dial
    double southernDeclination;  // the general generator's, latitude typed south
    double wallDeclination;      // the vertical generator's
    SignOffset offset;
    double minutes;           // of time, negative before the zone's mean noon
    bool fourthIsOrthostyle;  // Ortostilo; otherwise 0.005
};

// The twelve rows in the order the signs are drawn, Capricorn to Cancer.
extern const ZodiacPlacement kZodiacPlacement[12];

// The general generator's zodiac (ckZodiac ticked on a vertical wall), on the
// dial state as its run's snapshot left it: the plane the rest of the drawing
// stands on. Takes the zone correction of the real place as the drawing
// holds it (TakeZoneCorrection), and hands each sign at its
// declination (the southern table on a drawing with the "InvertX" notice) and
// hour angle, Cancer at the zone's mean noon, to its routine, upright (90),
// with the orthostyle Ortostilo times FattoreUnita. A sign is drawn only
// where its sun casts a shadow on the real plane, in front of it and on the
// lit side of its horizon (RealSky::litSide), and where that shadow has a place on
// the sheet (not at infinity, not off the sheet), as the dots are; one whose
// routine fails does not stop the others.
// Ends with the dotted sign-boundary marks (SegniLemniscataPunti).
void ZodiacoDiretta(const RunContext& run);
void ZodiacoDiretta(const RunContext& run, const SignHandOff& handOff);

// The vertical generator's zodiac, run at the end of the sign-boundary chain
// with ckZodiac ticked, at its analemma's longitude correction (radians) and
// on the dial state as that generator and its analemma left it (FattoreUnita).
// Each sign's sun is a real one (wallDeclination), drawn where the run's real
// sky holds it (mirrored on the equivalent wall of a horizontal plane, taken
// into the twin of a southern place's level plane). Draws only the signs whose real sun lights the
// plane (LitSideOfWall: above its horizon, in front of it) and whose place lies on the sheet.
// Cancer stands at the zone's mean noon on a wall declining east or facing south, and 2 degrees of
// hour angle after it on a wall declining west.
void ZodiacoPiana(const RunContext& run, double correction);
void ZodiacoPiana(const RunContext& run, double correction, const SignHandOff& handOff);

}  // namespace merivane
