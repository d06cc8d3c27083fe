#include "app/real_sky_of_dial.h"

#include <cmath>

#include "app/dati_quadrante.h"
#include "app/dial_inputs.h"
#include "app/first_dial.h"
#include "runtime/constants.h"

namespace merivane {

namespace {

// The transformed dial the dial state holds: the place "Trasforma" read, the
// wall it wrote and the real place as the snapshot before it kept it
// (LatitudineIniziale is |latitude|). A level plane's wall stands at the
// colatitude of the northern twin's latitude, facing the pole: its drawing
// is the twin's level dial, whatever hemisphere the wall's box shows.
RealSky TransformedSky(const DatiQuadrante& dati, int wallWhereNotKept) {
    RealSky sky;
    DialHemispheres& hemispheres = sky.hemispheres;
    hemispheres.place = HemisphereOfLatitude(dati.TrasformazioneLetta.latitude);
    hemispheres.wall =
        dati.TrasformazioneEsatta ? dati.TrasformazioneEsatta->hemisphere : wallWhereNotKept;
    // The transformation keeps the inclination of the plane it turned: pi/2
    // on a level plane's wall.
    sky.levelPlaneWall = dati.InclinazioneCopia == HalfPi;
    hemispheres.drawing = sky.levelPlaneWall ? hemispheres.place : *hemispheres.wall;
    sky.latitude = hemispheres.place * dati.LatitudineIniziale;
    sky.longitude = dati.LongitudineIniziale;
    sky.hourAngleShift = dati.DifferenzaLongitudine;
    sky.realInclination = dati.InclinazioneIniziale;
    return sky;
}

}  // namespace

RealSky RealSkyOfDial(const DialInputs& in, const DatiQuadrante& dati) {
    if (!in.latitude.readable()) {
        return RealSky{};
    }
    const double typed = in.latitude.value();  // degrees
    const int boxes = HemisphereOfLatitude(typed);
    if (dati.QuadranteTrasformato != 0 && BoxesHoldTransformedDial(dati, in)) {
        return TransformedSky(dati, boxes);
    }
    RealSky sky;
    sky.hemispheres.place = sky.hemispheres.drawing = boxes;
    sky.latitude = boxes * std::fabs(typed) * Pi / 180;
    sky.longitude = in.longitude.valueOr(0);
    return sky;
}

RealSky RealSkyOfLastDrawing(const DatiQuadrante& dati) {
    const int drawing = dati.SegnoEmisfero == -1 ? -1 : 1;
    if (dati.QuadranteTrasformato == 1) {
        RealSky sky = TransformedSky(dati, drawing);
        sky.hemispheres.drawing = drawing;
        return sky;
    }
    RealSky sky;
    sky.hemispheres.place = sky.hemispheres.drawing = drawing;
    sky.latitude = drawing * dati.LatitudineIniziale;
    sky.longitude = dati.LongitudineIniziale;
    // A level plane drawn as typed: what is added to its drawing stands on
    // its wall, which holds each real sun at the opposite declination, and
    // the real sun lights the level plane wherever it is up.
    if (dati.InclinazioneRad == HalfPi) {
        sky.levelPlaneWall = true;
        sky.realInclination = dati.InclinazioneRad;
    }
    return sky;
}

void KeepDrawingHemisphere(DatiQuadrante& dati, const RealSky& sky) {
    dati.SegnoEmisfero = sky.hemispheres.drawing;
}

}  // namespace merivane
