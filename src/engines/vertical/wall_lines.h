#pragma once
// What the universal vertical generator's line routines share: the unit
// factor and frame each reads at its start, the horizon ordinate several of
// them write, the projection of one sample on the wall the dial state holds
// and the rules a traced segment of the wall must pass.

#include <optional>

#include "engines/general/frame.h"
#include "engines/general/line_tracing.h"
#include "geometry/lit_side.h"
#include "geometry/shadow_point.h"
#include "geometry/vertical_projection.h"

namespace merivane {

class RunContext;
struct DatiQuadrante;

// Sets FattoreUnita from ChCentimetro and reads the frame of the chosen lines
// (metres).
DialFrame StartWallLine(const RunContext& run);

// Writes the horizon ordinate sign tan(i0) a U (metres) into the dial state,
// i0 the inclination of the dial as first entered: 0 on a wall first entered
// as vertical. One that cannot be computed leaves this run without a horizon.
void WriteWallHorizon(const RunContext& run, double sign);

// The sun at (d, t) (radians) on the wall of the dial state: LatitudineRad,
// DeclinazioneRad, Ortostilo times FattoreUnita. Empty where the projection
// fails: a sample that is missing, not one drawn at a stale place.
std::optional<WallSun> ProjectOnWall(const DatiQuadrante& dati, double d, double t,
                                     QuadrantRule rule);

// The tip's shadow of the sun at (d, t) (radians) on the exactly vertical
// wall of the dial state, LatitudineRad and DeclinazioneRad, the orthostyle
// `style` long (the point comes in its unit): from the sun's direction, so
// that it tells the side of the wall the sun is on. Empty where it cannot be
// computed (the rays along the wall, a coordinate not finite).
std::optional<TipShadow> WallShadow(const DatiQuadrante& dati, double style, double d, double t);

// The sun at (d, t) (radians) projected on the wall of the dial state by
// `rule` (ProjectOnWall), where it lights the wall: side.lights its
// WallShadow, of the orthostyle times FattoreUnita. Empty where it does not
// (the wall-side azimuth puts a sun below the horizon behind the wall where
// its antipode's shadow falls) or where either cannot be computed.
std::optional<PlanePoint> LitWallPoint(const DatiQuadrante& dati, const LitSide& side, double d,
                                       double t, QuadrantRule rule);

// Where a shadow can fall on the wall of the dial state: on the lit side of
// the horizon ordinate this run wrote (none where it could not), and on the
// equivalent wall of a horizontal plane, whose horizon lies at infinity,
// wherever the real sun stands in front of that plane.
LitSide LitSideOfWall(const DatiQuadrante& dati);

// The rules of a traced line of the wall: the newer end inside the frame,
// both ends on the lit side of the horizon the dial state holds (below it,
// or above it on a dial first entered as horizontal), and the line's own
// rule on both ends.
SegmentRules WallSegmentRules(const RunContext& run, const DialFrame& frame,
                              SegmentRules::EndsRule alsoRequired = {});

}  // namespace merivane
