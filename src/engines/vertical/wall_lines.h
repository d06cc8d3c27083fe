#pragma once
// What the universal vertical generator's line routines share: the unit
// factor and frame each reads at its start, the wall's horizon, the
// projection of one sample on the wall the dial state holds and the rules a
// traced segment of the wall must pass.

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

// Where the real sun lights the plane the generator draws: the lit side the
// run's real sky gives the wall (its horizon in metres: Ortostilo times
// FattoreUnita). On a wall at or below the foot's level; on the equivalent
// wall of a transformed plane that plane's own horizon a tan i0 and face,
// lit below the horizon or above it as the plane leans short of or past the
// horizontal; on that of a horizontal plane, which has no horizon, wherever
// the sun the wall holds for the real one stands behind it. Empty where no
// sun lights the plane (one facing the ground) or its horizon cannot be
// computed.
std::optional<LitSide> LitSideOfWall(const RunContext& run);

// The horizon of LitSideOfWall (metres): 0 on a wall, a tan i0 U on the
// equivalent wall of an inclined plane. None on a plane without one
// (horizontal, or facing the ground).
std::optional<double> WallHorizon(const RunContext& run);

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

// A point at ordinate Y lies strictly on the lit side of the side's horizon
// (not on it); every point does where the plane has none.
bool StrictlyLit(const LitSide& side, double Y);

// The rules of a traced line of the wall: the newer end inside the frame,
// both ends on the lit side of the side's horizon (on it included), and the
// line's own rule on both ends.
SegmentRules WallSegmentRules(const LitSide& side, const DialFrame& frame,
                              SegmentRules::EndsRule alsoRequired = {});

}  // namespace merivane
