#pragma once
// RetteAzimutaliPiana: the azimuth lines of the vertical dial, the rows of
// points where the tip's shadow falls over the year while the sun stands at
// one azimuth ("Az" ticked).

namespace merivane {

class RunContext;
struct VerticalRun;

// Reads the place and the wall from the main window into the dial state as
// the general generator's azimuth lines do (FattoreUnita, LatitudineRad,
// DeclinazioneDecimale and DeclinazioneRad from txtDec brought within
// [-180, 180], Ortostilo) and sets InclinazioneRad to 0: the lines are always
// those of the vertical wall, whatever txtInc holds. The declination so
// folded goes to work.foldedDeclination, for the data block written after.
//
// With ckAz ticked and a latitude other than 0, draws for each azimuth from
// -90 to 90 degrees in steps of 15 one point (palette colour 6) per sun
// declination from -23.445 to 23.445 degrees in steps of 0.05 at which the
// sun stands along it, inside the frame and not above the horizontal through
// the foot. On the wall the points of azimuth A lie on the vertical X = a U
// tan(A - D). ckAz stays as it is.
void RetteAzimutaliPiana(const RunContext& run, VerticalRun& work);

}  // namespace merivane
