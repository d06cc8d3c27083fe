#pragma once
// NumeroRomano: a Roman hour figure I to XII (or the bars alone for 0) drawn
// as straight strokes in palette colour 7, centred on a point of the dial.
//
// A figure is built, in units of its half-height, from the letter box of the
// V or X (s from -1/2 to 1/2, t from -1 to 1), the stems of its I's (two
// strokes 2/13 apart, 4/13 between two I's; 1/6 for the first I after a V,
// the width of the V's strokes) and a top and a bottom bar that reach a
// little beyond the outermost parts.

namespace merivane {

class RunContext;

// Draws the figure of n at the dial point (x, y) (metres, y up), at the
// height of the Roman size (DialInputs::romanSize, txtNumbersize) times
// FattoreUnita, turned counter-clockwise by
// pi/2 - a with a = angle + (1 - k) pi/2 (radians): angle pi/2 and k 1 stand
// it upright. The figure's box is centred on the point, except IV's, which is
// centred between the outer stroke of its I and the V's right corner.
//
// A negative height turns the whole figure by half a turn about the point.
// Nothing is drawn for a height of 0, a size box that cannot be read, or an n
// that is not a whole number from 0 to 12. The caller's point is not changed
// and nothing is kept between calls; no run-time error leaves the routine.
void NumeroRomano(const RunContext& run, double x, double y, double angle, double n, int k);

}  // namespace merivane
