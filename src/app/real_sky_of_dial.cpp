#include "app/real_sky_of_dial.h"

#include <cmath>
#include <optional>

#include "app/dati_quadrante.h"
#include "app/dial_inputs.h"
#include "app/first_dial.h"
#include "geometry/equivalent_wall.h"
#include "geometry/numerics.h"
#include "runtime/constants.h"

namespace merivane {

// The one maker of the key outside the routines that write what it reads.
class RealSkyHome {
public:
    static SkyKey key() { return {}; }
};

namespace {

// The transformed dial the dial state holds: the place "Trasforma" read, the
// wall it wrote and the real place as the snapshot before it kept it
// (LatitudineIniziale is |latitude|). A level plane's wall stands at the
// colatitude of the northern twin's latitude, facing the pole: its drawing
// is the twin's level dial, whatever hemisphere the wall's box shows.
RealSky TransformedSky(const DatiQuadrante& dati, int wallWhereNotKept) {
    RealSky sky;
    DialHemispheres& hemispheres = sky.hemispheres;
    const SkyKey key = RealSkyHome::key();
    hemispheres.place = HemisphereOfLatitude(dati.TrasformazioneLetta.latitude.degrees(key));
    const std::optional<DatiQuadrante::ExactWall>& wall = dati.TrasformazioneEsatta.get(key);
    hemispheres.wall = wall ? wall->hemisphere : wallWhereNotKept;
    // The transformation keeps the inclination of the plane it turned: pi/2
    // on a level plane's wall.
    sky.levelPlaneWall = dati.InclinazioneCopia.get(key) == HalfPi;
    hemispheres.drawing = sky.levelPlaneWall ? hemispheres.place : *hemispheres.wall;
    sky.latitude = hemispheres.place * dati.LatitudineIniziale;
    sky.longitude = dati.LongitudineIniziale;
    sky.realInclination = dati.InclinazioneIniziale;
    return sky;
}

// The last drawing is of the plane "Trasforma" read: it was drawn, then
// turned. The transformation's snapshot takes the declination within half a
// turn.
bool TransformedPlaneIsDrawn(const DatiQuadrante& dati) {
    const SkyKey key = RealSkyHome::key();
    const std::optional<DatiQuadrante::DrawnPlane>& drawn = dati.PianoDisegnato.get(key);
    if (!drawn) {
        return false;
    }
    const DatiQuadrante::TypedDial& read = dati.TrasformazioneLetta;
    return drawn->latitude.degrees(key) == read.latitude.degrees(key) &&
           WallDeclinationDegrees(drawn->declination) == read.declination &&
           drawn->inclination == read.inclination;
}

// The wall whose drawing is still to come over a transformed plane that is
// not on the screen (nothing drawn since the start, or another dial drawn
// last) and whose wall no snapshot has read yet, the dial state still
// holding the plane: the exact wall "Trasforma" wrote, which its "Esegui"
// draws, the twin of one south of the equator. None where the drawing on
// the screen is the dial's, or where the transformation kept no wall.
const DatiQuadrante::ExactWall* WallToBeDrawn(const DatiQuadrante& dati) {
    if (dati.QuadranteTrasformato != 1 || dati.InclinazioneRad == 0 ||
        TransformedPlaneIsDrawn(dati)) {
        return nullptr;
    }
    const std::optional<DatiQuadrante::ExactWall>& wall =
        dati.TrasformazioneEsatta.get(RealSkyHome::key());
    return wall ? &*wall : nullptr;
}

}  // namespace

RealSky RealSkyOfDial(const DialInputs& in, const DatiQuadrante& dati) {
    if (!in.latitude.readable()) {
        return RealSky{};
    }
    const double typed = in.latitude.reading().degrees(RealSkyHome::key());  // degrees
    const int boxes = HemisphereOfLatitude(typed);
    if (dati.QuadranteTrasformato != 0 && BoxesHoldTransformedDial(dati, in)) {
        RealSky sky = TransformedSky(dati, boxes);
        sky.hourAngleShift = dati.DifferenzaLongitudine;
        return sky;
    }
    RealSky sky;
    sky.hemispheres.place = sky.hemispheres.drawing = boxes;
    sky.latitude = boxes * std::fabs(typed) * Pi / 180;
    sky.longitude = in.longitude.valueOr(0);
    return sky;
}

RealSky RealSkyOfLastDrawing(const DatiQuadrante& dati) {
    const int drawing = dati.SegnoEmisfero.get(RealSkyHome::key()) == -1 ? -1 : 1;
    if (dati.QuadranteTrasformato == 1) {
        RealSky sky = TransformedSky(dati, drawing);
        if (WallToBeDrawn(dati) == nullptr) {
            // The wall drawn; or, until a snapshot reads the wall "Trasforma"
            // wrote, the plane the dial state holds, drawn in the sky of the
            // place's twin (WallOfLastDrawing).
            sky.hemispheres.drawing = dati.InclinazioneRad == 0 ? drawing : sky.hemispheres.place;
        }
        return sky;
    }
    RealSky sky;
    sky.hemispheres.place = sky.hemispheres.drawing = drawing;
    sky.latitude = drawing * dati.LatitudineIniziale;
    sky.longitude = dati.LongitudineIniziale;
    if (dati.InclinazioneRad == 0) {
        return sky;
    }
    // A level or inclined plane drawn as typed: what is added to its drawing
    // stands on its equivalent wall (WallOfLastDrawing), where the real sun
    // lights the plane by the plane's own horizon and face. The level plane's
    // wall holds each real sun at the opposite declination.
    sky.realInclination = dati.InclinazioneRad;
    sky.levelPlaneWall = dati.InclinazioneRad == HalfPi;
    return sky;
}

LastDrawingWall WallOfLastDrawing(const DatiQuadrante& dati) {
    if (const DatiQuadrante::ExactWall* wall = WallToBeDrawn(dati)) {
        // As the snapshot of its "Esegui" takes it: the northern twin's
        // latitude. The longitude box holds the wall's place.
        return {DegreesToRadians(std::fabs(wall->latitude)), DegreesToRadians(wall->declination),
                0};
    }
    const double phi = dati.LatitudineRad, D = dati.DeclinazioneRad, i = dati.InclinazioneRad;
    if (i == 0) {
        return {phi, D, 0};
    }
    if (i == HalfPi) {
        return {HalfPi - phi, Pi, 0};
    }
    const WallInTheSky wall = WallOfPlane(phi, D, i);
    // "Trasforma" writes the wall's place into the longitude box.
    const double shift = dati.QuadranteTrasformato == 1 ? 0 : wall.longitudeDifference;
    return {wall.latitude, wall.facing, shift};
}

double TransformedPlaceLatitude(const DatiQuadrante& dati) {
    return dati.TrasformazioneLetta.latitude.degrees(RealSkyHome::key());
}

void KeepLastDrawing(DatiQuadrante& dati, const DialInputs& in, const RealSky& sky) {
    const SkyKey key = RealSkyHome::key();
    dati.SegnoEmisfero = Sealed<int>(sky.hemispheres.drawing, key);
    std::optional<DatiQuadrante::DrawnPlane>& drawn = dati.PianoDisegnato.get(key);
    drawn.reset();
    if (in.latitude.readable() && in.declination.readable() && in.inclination.readable()) {
        drawn = DatiQuadrante::DrawnPlane{in.latitude.reading(), in.declination.value(),
                                          in.inclination.value()};
    }
}

void ForgetPlaneDrawn(DatiQuadrante& dati) {
    dati.PianoDisegnato.get(RealSkyHome::key()).reset();
}

}  // namespace merivane
