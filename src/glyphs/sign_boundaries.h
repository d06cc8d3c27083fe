#pragma once
// The marks of the zodiac signs' boundaries on the analemma: at the sun's
// declinations -20, -11.5, 0, +11.5 and +20 degrees, the short piece of that
// day line between the analemma's two branches, from the hour angle of mean
// noon on one of the two dates to that on the other. Both ends come from
// fixed minutes of the equation of time, not from the analemma's series.

namespace merivane {

class RunContext;

// One boundary: the sun's declination (degrees) and the two ends in minutes
// of time after the zone's mean noon (the first negative, the second
// positive); the general generator's dots are `dotStep` radians of hour
// angle apart.
struct SignBoundary {
    double declination;
    double firstMinutes, secondMinutes;
    double dotStep;
};

// The five boundaries, -20 to +20 degrees.
extern const SignBoundary kSignBoundaries[5];

// The vertical generator's marks, a chain that its analemma starts with
// ckFunzione ticked; each routine draws its boundary and every later one. A
// boundary is four chords in yellow (palette 14), one per quarter of its
// hour-angle span, at the hour angles minutes - correction (the analemma's
// longitude correction, radians), on the vertical wall at LatitudineRad and
// DeclinazioneRad with the orthostyle of TxtStilo times FattoreUnita. A
// chord is drawn when both its ends are shadows of real suns that light the
// plane (LitSideOfWall: on a wall in front of it at or below the foot's
// level), each real sun where the run's real sky holds it,
// and its end lies strictly inside the frame of the chosen lines. After the
// +20 boundary: ZodiacoPiana at the same correction when ckZodiac is
// ticked, then, always, the zone's noon line (MezzogiornoFuso), whose
// failure ends only itself.
void SegniLemniscataDecMeno20(const RunContext& run, double correction);
void SegniLemniscataDecMeno11(const RunContext& run, double correction);
void SegniLemniscataDec0(const RunContext& run, double correction);
void SegniLemniscataDecPiu11(const RunContext& run, double correction);
void SegniLemniscataDecPiu20(const RunContext& run, double correction);

// The general generator's marks, after its zodiac signs: each boundary as a
// row of yellow dots from its first end while the hour angle stays within
// the second, at the real sun's declination as the drawing holds it
// (RealSky: the opposite one with the "InvertX" notice; the minutes are not
// mirrored), with the zone correction of TakeZoneCorrection and the
// orthostyle Ortostilo times FattoreUnita. Only dots whose real sun lights
// the real plane (RealSky::litSide: in front of it, on the lit side of its
// horizon) and that have a place (not at infinity) are drawn; there is no
// frame test.
void SegniLemniscataPunti(const RunContext& run);

}  // namespace merivane
