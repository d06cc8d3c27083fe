#pragma once
// RetteAzimutaliDiretta: the azimuth lines of the general generator, the
// trails of the tip's shadow over the year while the sun stands at one
// azimuth. Called at the end of every run; it draws only for the run in
// which ckAz was ticked.

namespace merivane {

class Application;

// Reads the place and plane again from the main window into the dial state:
// FattoreUnita, LatitudineRad (txtLAT), DeclinazioneDigitata,
// DeclinazioneDecimale and DeclinazioneRad (txtDec, brought within
// [-180, 180]), Ortostilo (TxtStilo). A horizontal plane (InclinazioneRad =
// pi/2) then leaves its equivalent vertical wall in the dial state (latitude
// pi/2 minus the latitude, declination pi, inclination 0) for later readers.
//
// With ckAz ticked and a latitude other than 0, draws, for each azimuth from
// -90 to 90 degrees in steps of 15 (from the south, west positive), one point
// (palette colour 6, layer "Point") per sun declination from -23.445 to
// 23.445 degrees in steps of 0.05 at which the sun reaches that azimuth,
// inside the frame and on the shadow's side of the horizon: below the
// horizon ordinate tan(i) a on an inclined plane, with the sun above the
// horizon on a horizontal one, where the points lie on the ray through the
// foot at the azimuth's angle from the meridian line. DeclinazioneSole is the
// loop variable. Last it always unticks ckAz.
void RetteAzimutaliDiretta(Application& app);

}  // namespace merivane
