#pragma once
// The two straight lines of the vertical dial found point by point from the
// sun's azimuth and altitude: the equinoctial line, the day line of the
// equinoxes (declination 0), and the substyle, where the shadow falls at the
// substyle's hour angle whatever the sun's declination.

namespace merivane {

class RunContext;

// The equinoctial line of a wall facing due south as dots (light blue, the
// canvas's point layer): the real place's hour angles -90 to 90 degrees
// (sunrise to sunset; on a transformed plane drawn at those plus the
// difference of longitude) in steps of ten times txtDensity (widened so that
// the loop makes at most 100 000 passes, and so stores fewer than
// kMostItemsOfAFamily dots; a step of 0 or less draws nothing), each dot
// from a sun in front of the plane, strictly on the lit side of its horizon
// (LitSideOfWall) and inside the frame. At latitude 0 the sun stays in the
// wall's plane and every point falls far outside the frame.
void EquinozialePuntiPiana(const RunContext& run);

// The equinoctial line of any other wall as segments (light blue, width 1,
// "21 III or 23 IX Eq"): hour angles -360 to 360 in whole degrees, a segment
// drawn when both ends lie on the lit side of the horizon (LitSideOfWall)
// and on one side of the vertical through the foot and the newer end inside
// the frame.
//
// Both set FattoreUnita from ChCentimetro and write the horizon ordinate;
// neither draws on a plane that no sun lights.
void EquinozialePiana(const RunContext& run);

// The substyle as dots (light blue, the canvas's point layer): the sun at the
// substyle's hour angle from declination -23.445 to 23.445 degrees in steps of
// 0.999 txtDensity (bounded as above), each dot inside the frame; no horizon
// test. None on a wall whose polar style stands square to it (on the equator
// facing a pole, SubstyleIsAPoint): its substyle is the foot alone. Sets
// FattoreUnita.
void SustilarePiana(const RunContext& run);

}  // namespace merivane
