#pragma once
// RetteAzimutaliDiretta: the azimuth lines of the general generator, the
// trails of the tip's shadow over the year while the sun stands at one
// azimuth. Called at the end of every run; it draws only for the run in
// which the azimuth box (ckAz) was ticked.

#include <functional>
#include <optional>

#include "app/dati_quadrante.h"
#include "app/run_context.h"
#include "engines/general/frame.h"
#include "geometry/plane_point.h"

namespace merivane {

struct DialInputs;

// Reads the place and plane again from the run's record (ReadAzimuthLinePlace).
// With the azimuth box ticked and a latitude other than 0, draws, for each azimuth from
// -90 to 90 degrees in steps of 15 (from the south, west positive), one point
// (palette colour 6, layer "Point") per sun declination from -23.445 to
// 23.445 degrees in steps of 0.05 at which the sun reaches that azimuth,
// inside the frame, where that sun lights the plane (LitSideOfPlane: above
// the horizon and in front of the plane, of any inclination; on a horizontal
// one the points lie on the ray through the foot at the azimuth's angle from
// the meridian line). Last it always unticks ckAz.
void RetteAzimutaliDiretta(const RunContext& run);

// What the azimuth lines of both generators share.

// The plane the azimuth lines are drawn on, the frame of the chosen lines
// (metres) and the declination read, brought within [-180, 180] (degrees,
// west +; none where txtDec cannot be read), read again from the run's
// record.
struct AzimuthLinePlace {
    DialFrame frame;
    // The dial state with the twin's |latitude| (LatitudineRad), the wall
    // declination brought within [-180, 180] (DeclinazioneRad) and the
    // orthostyle: the lines' own plane, which the dial state does not keep.
    DatiQuadrante plane;
    std::optional<double> declination;
};

// Sets FattoreUnita and DeclinazioneDecimale (the declination brought within
// [-180, 180]), then returns the azimuth lines' plane, frame and declination.
AzimuthLinePlace ReadAzimuthLinePlace(const RunContext& run, const DialInputs& in);

// Which side of the horizon a point must lie on to be a shadow of the tip.
struct AzimuthShadowSide {
    bool horizontal = false;      // the sun above the horizon (the plane's horizon is at infinity)
    std::optional<double> limit;  // otherwise Y at most this, metres; empty: unknown
};

// The points of the azimuth lines of `plane` (latitude not 0; the shadow by
// ProiezioneSole): for each azimuth from -90 to 90 degrees in steps of 15,
// one point (palette colour 6, layer "Point") per sun declination from
// -23.445 to 23.445 degrees in steps of 0.05 at which the sun stands along
// it, inside the frame and on the shadow's side.
void DrawAzimuthDots(const RunContext& run, const DatiQuadrante& plane, const DialFrame& frame,
                     const AzimuthShadowSide& side);

// The same points where the sun at (delta, t) (radians) gives `dot` a point
// (metres); none where it gives none.
using AzimuthDot = std::function<std::optional<PlanePoint>(double delta, double t)>;
void DrawAzimuthDots(const RunContext& run, double latitude, const DialFrame& frame,
                     const AzimuthDot& dot);

}  // namespace merivane
