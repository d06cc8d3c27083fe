#pragma once
// LemniscataPiana: the analemma of the universal vertical generator, the
// figure-eight the tip's shadow traces over one year at 12:00 mean time of
// the time-zone meridian 15 degrees east, found from the sun's azimuth and
// altitude.

namespace merivane {

class RunContext;

// Sets FattoreUnita from ChCentimetro and reads the frame; takes the zone
// correction of the real place as the drawing holds it (TakeZoneCorrection,
// which writes Longitudine and LongitudineFuso). Each day's real sun stands
// where the run's real sky holds it (mirrored on the equivalent wall of a
// horizontal plane, at the hour angles moved by the difference of longitude
// on that of an inclined one).
//
// Then samples the sun's mean longitude N from -80 to 360 degrees in steps
// of one mean day (447 samples), each at the declination and equation of time
// of AnalemmaSun and at the hour angle of zone mean noon, projected with the
// wall-side rule into slot N + 80 rounded to the nearest whole number (a half
// to the even one; six samples replace the one before in its slot). The
// segment from a sample's slot back to the slot before is drawn (light
// magenta, width 1, stored, layer "Lemniscata") when the newer end lies
// strictly on the lit side of the horizon and inside the frame and both ends
// on one side of the vertical through the foot. A sample that cannot be
// projected, or whose real sun casts no shadow on the plane (below its
// horizon or behind it: LitSideOfWall), empties its slot: neither its
// segment nor the one ending on it is drawn. Nothing is drawn on a plane
// that no sun lights.
//
// With ckFunzione ticked the application's SegniLemniscataDecMeno20 follows,
// at the same longitude correction, which marks the zodiac signs' boundaries
// on the curve. A longitude whose correction overflows draws neither.
void LemniscataPiana(const RunContext& run);

}  // namespace merivane
