#pragma once
// ProiezioneSole: where the shadow of the orthostyle's tip falls on the dial
// plane for one position of the sun, for the plane of the dial state. Every
// line of the general generator is traced through it.

#include <optional>

#include "geometry/plane_point.h"

namespace merivane {

class RunContext;
struct DatiQuadrante;
struct LitSide;

// The tip's shadow of the sun at declination d and hour angle t (radians; d
// north positive, t 0 on the meridian and positive towards the west), metres:
// the plane of LatitudineRad, DeclinazioneRad and InclinazioneRad (z formed
// as pi/2 minus it), the orthostyle Ortostilo (typed unit) times FattoreUnita.
//
// The side of the plane the sun is on is not tested: for a sun behind the
// plane the point is where the line through the tip parallel to the rays
// meets the plane. Throws RunTimeError when the sun's rays run parallel to
// the plane (the denominator is 0) or a coordinate overflows.
PlanePoint ProiezioneSole(const DatiQuadrante& dati, double d, double t);

// The same shadow where the sun at (d, t) lights the plane by `side`, whose
// horizon is in the typed unit of Ortostilo (LitShadowPoint); none where it
// does not, or where the shadow cannot be computed.
std::optional<PlanePoint> LitProiezioneSole(const DatiQuadrante& dati, const LitSide& side,
                                            double d, double t);

// Where the real sun lights the plane the general generator's line routines
// trace on: the lit side the run's real sky gives the plane of
// InclinazioneRad, with the orthostyle Ortostilo (its horizon in the typed
// unit). Empty where no sun lights the plane.
std::optional<LitSide> LitSideOfDial(const RunContext& run);

}  // namespace merivane
