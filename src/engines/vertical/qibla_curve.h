#pragma once
// CurvaQibla: the Qibla curve of the vertical dial, the points where the
// tip's shadow falls while the sun stands along the great-circle direction
// of the Qibla place (towards it or away from it), with its label and the
// block of texts that gives the Qibla place and the direction ("Qibla"
// ticked).

namespace merivane {

class RunContext;

// Sets FattoreUnita from ChCentimetro and reads the frame; writes into the
// dial state LatitudineRad (txtLAT), Ortostilo (TxtStilo),
// LongitudineDigitata (txtLonG) and InclinazioneRad 0 (the vertical wall,
// whatever txtInc holds); the wall's declination is DeclinazioneRad as the
// snapshot left it. Writes an empty line at the current text position.
//
// The direction q of the Qibla place (txtQlat, txtQlon) from the dial's
// place, degrees from the south, west positive, between -90 and 90. For each
// sun declination from -23.445 to 23.445 degrees in steps of 0.005 at which
// the sun stands along q or q +- 180, projects it onto the wall
// (ProiezioneSole) and sets the point in palette colour 12 when it lies
// inside the frame and not above the horizontal through the foot; then the
// point of declination 23.45, not above that horizontal, in palette colour
// 10, inside the frame or not. On the wall every point lies on the vertical
// X = a U tan(q - D). The label "Qibla" goes in pure green 0.02 m below the
// last point drawn whose label has room on the sheet (QiblaLabelPlace); none
// where no such point was drawn.
//
// Then, where the run's next text block starts (text_blocks.h): an empty
// line, "Qibla", and in pure green the Qibla place's latitude and longitude
// and the great-circle course to it, its quadrant resolved, read from the
// south and from the north (the north first at latitude 0), each cut to five
// decimals; the text colour is left white. The course is that from the place
// of the dial (PlaceOfTheDial: after "Trasforma" the plane's, not the
// equivalent wall's). Where the direction is undefined (the quotient that
// gives tan q fails) there is no curve and no label; at the Qibla place
// itself no direction line either.
void CurvaQibla(const RunContext& run);

}  // namespace merivane
