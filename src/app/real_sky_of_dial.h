#pragma once
// The one place that tells where a drawing holds the real sky (RealSky,
// geometry/real_sky.h) from the dial state and the boxes: the hemisphere of
// the place typed, the equivalent wall that "Trasforma" wrote, whether the
// dial is drawn as its northern twin, a level plane's wall, the real place
// and the difference of longitude. A run takes it once when it opens
// (RunContext::sky) and every generator, table, notice, "P" and place asks
// it there; the marks added later to a drawing (the hour numerals) ask the
// sky the drawing was drawn in. Nothing else reads the hemisphere the dial
// state stores or the sign of the latitude box.

#include "geometry/real_sky.h"

namespace merivane {

struct DatiQuadrante;
struct DialInputs;

// The real sky of the dial the boxes `in` hold, with the dial state `dati`:
// on a transformed dial whose boxes still hold the wall the transformation
// wrote, the place is the one "Trasforma" read, the wall the one it computed
// (which the box's five decimals cannot show for a wall within 5e-6 degrees
// of the equator), and the dial is drawn as the wall's twin where the wall
// lies south of the equator, as the twin of a southern place's level plane
// whatever its wall. On any other dial the place and the drawing are the
// latitude box's, and there is no wall; a latitude box that cannot be read
// names no dial, and both are north.
RealSky RealSkyOfDial(const DialInputs& in, const DatiQuadrante& dati);

// The real sky of the last drawing, as the dial state holds it for a routine
// that draws on that drawing without a snapshot of its own: its twin as the
// drawing's run stored it (a dial state never drawn counts as north), the
// real place as that run's snapshot kept it. On a transformed dial, the place
// the transformation kept. Until a snapshot reads the wall it wrote, the dial
// state holds the plane it read: where that plane is the drawing on the
// screen (drawn, then turned) the drawing is the twin of the place, whose
// sky the plane stands in; where it is not (nothing drawn since the start,
// or another dial drawn last), the drawing is the one its "Esegui" makes,
// the wall's twin where the wall lies south of the equator. A level or
// inclined plane's drawing, typed or transformed, is seen as its equivalent
// wall's (WallOfLastDrawing), on which such a routine stands: the level
// plane's mirror (levelPlaneWall) and the real plane's horizon and face
// (realInclination). Its hour angles are those the longitude box gives, and
// it moves none (hourAngleShift 0): the wall brings its own difference of
// longitude.
RealSky RealSkyOfLastDrawing(const DatiQuadrante& dati);

// The vertical wall that holds the same shadows as the plane the last
// drawing left in the dial state, where RealSkyOfLastDrawing holds the real
// sun: the plane itself where it is a wall; for a level plane, the wall at
// the colatitude facing the pole; for an inclined one, its equivalent wall
// (WallOfPlane) in the sky the plane was drawn in, the northern twin's for a
// southern place; for a transformed plane whose drawing is still to come,
// the wall "Trasforma" wrote, as its "Esegui" draws it. Angles in radians.
struct LastDrawingWall {
    // North positive in the drawing's sky: an inclined plane's wall may lie
    // south of its equator.
    double latitude = 0;
    double declination = 0;  // from the south, west positive
    // Added to the hour angle that the longitude box gives (true time of
    // the zone or local true time, as the drawing's hour lines take it):
    // the difference of longitude of an inclined plane drawn as typed, whose
    // box holds the real place's longitude. 0 where the box holds the
    // wall's, as "Trasforma" wrote it.
    double hourAngleShift = 0;
};
LastDrawingWall WallOfLastDrawing(const DatiQuadrante& dati);

// The latitude (degrees, north positive) of the place "Trasforma" took, as
// its snapshot read it: the real place of a transformed dial, for a
// direction on the Earth taken from that place.
double TransformedPlaceLatitude(const DatiQuadrante& dati);

// The drawing step of a command that draws: keeps the run's twin as the
// hemisphere of the last drawing (SegnoEmisfero) and the plane the boxes `in`
// hold as the plane drawn (PianoDisegnato), for RealSkyOfLastDrawing.
void KeepLastDrawing(DatiQuadrante& dati, const DialInputs& in, const RealSky& sky);

// The user cleared the plot ("Pulisci"): no plane is drawn on it any more,
// so a plane "Trasforma" turns after it is one whose drawing is still to
// come. The hemisphere kept stays: the marks added to the empty sheet still
// stand in the sky of the last drawing.
void ForgetPlaneDrawn(DatiQuadrante& dati);

}  // namespace merivane
