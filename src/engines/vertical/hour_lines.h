#pragma once
// RetteOrariePiana: the astronomical (equal) hour lines of the universal
// vertical generator, each the path of the tip's shadow over the year at one
// hour angle, found from the sun's azimuth and altitude.

namespace merivane {

class RunContext;

// Sets FattoreUnita from ChCentimetro and the horizon ordinate, then traces
// the hour lines of hour angles -165 to 195 degrees, or -195 to 165 on a
// wall declining east, all but midnight (noon light red, 6 and 18 light
// blue, the others grey; layer "Astro", width 1), with TxtFraz above 1 the
// 24 half-hour lines (light magenta) and with TxtFraz 4 the quarter-hour
// lines (dark red) over them, both on the canvas's own width and layer.
// Each line has 48 samples of the sun's declination, -23.45 + k for k = 0
// to 46 and then 23.45; a sample counts only where its sun lights the wall
// (above the horizon, in front of the plane), and is joined to the one
// before when both lie on the lit side of the horizon and the new one inside
// the frame. With ck_Etna ticked the hours
// are those of the zone meridian 15 degrees east. Writes Longitudine from
// txtLonG. A run-time error abandons the statement it occurs in; a sample
// that cannot be projected breaks its line there.
void RetteOrariePiana(const RunContext& run);

}  // namespace merivane
