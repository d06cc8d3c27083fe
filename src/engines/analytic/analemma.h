#pragma once
// LemniscataAnalitica: the analemma of the analytic engine, where the tip's
// shadow falls at 12:00 mean time of the time-zone meridian 15 degrees east,
// every two days through the year.

namespace merivane {

class RunContext;

// Takes the zone correction of the real place as the drawing holds it
// (TakeZoneCorrection, which writes Longitudine and LongitudineFuso; ck_Etna
// plays no part): each sample at zone mean noon. Then, for the sun's mean
// longitude N from -80 to 360 degrees in steps of two days (224
// samples), the sun of AnalemmaSun(N) and one dot:
// - in general where the hour line of that instant meets the day-line conic
//   of the sun's declination d, palette 12: of the two intersections, the
//   shadow of the sun at d (at -d after a southern latitude was typed, and
//   on the equivalent wall of a horizontal plane, where the sun at -d on
//   the wall casts the real sun's shadow on the plane); of
//   which the position of the dot between the hour point and the centre
//   tells;
// - on a wall parallel to the equator (latitude 0, wall declination 0 or
//   +-180) on the circle of its day line about the foot, palette 6.
// A wall at latitude 0 declining +-90 degrees has no centre and gets no dot;
// neither does a sample whose day line the hour line misses.
void LemniscataAnalitica(const RunContext& run);

}  // namespace merivane
