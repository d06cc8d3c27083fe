#pragma once
// The hour figures on the chosen day line of a wall: where each full hour's
// figure stands and how both placements of hour numbers (the main window's
// numeral boxes and the vertical generator's) hand it to the figure routines.

#include <functional>

#include "app/run_context.h"
#include "geometry/plane_point.h"

namespace merivane {

struct DatiQuadrante;
struct RealSky;

enum class HourFigure { Roman, Arabic };

// The full hours from 6 in the morning to 6 in the evening, hour angles H =
// -90 to 90 degrees less zoneDegrees, on the day line of the real sun of
// declination deltaDegrees, where `sky` holds that sun on the wall of the
// dial state (LatitudineRad, DeclinazioneRad, Ortostilo times FattoreUnita).
// For each hour whose tip's shadow falls there (MarkPoint where the real sun
// lights the real plane, RealSky::litSide: on a wall at or below the foot's
// level; on the equivalent wall of an inclined plane on the lit side of that
// plane's own horizon; on that of a horizontal plane wherever the real sun
// lights the plane), in the order of the hours: place(p, n), p in metres
// with y up and n the hour's figure 6, 7, ..., 12, 1, ..., 6.
void ForEachHourFigure(const DatiQuadrante& dati, const RealSky& sky, double deltaDegrees,
                       double zoneDegrees, const std::function<void(PlanePoint p, int n)>& place);

// Draws the figure n upright at p (metres, y up) through the application's
// NumeroRomano (angle pi/2 in radians, k 1) or NumeroArabo (angle 90 in
// degrees, two digits for 10, 11 and 12, else one), where p lies on the
// sheet (daZoza::onSheet); none where it lies off it. An empty slot draws
// nothing; an error of the figure routine comes back to the caller.
void DrawHourFigure(const RunContext& run, HourFigure figure, PlanePoint p, int n);

}  // namespace merivane
