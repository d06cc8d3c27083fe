#include "engines/general/projection.h"

#include "app/dati_quadrante.h"
#include "engines/geometry/shadow_point.h"
#include "runtime/checked_math.h"

namespace merivane {

PlanePoint ProiezioneSole(const DatiQuadrante& dati, double d, double t) {
    const PlaneTerms& plane = dati.projectionPlane.of(dati.LatitudineRad, dati.DeclinazioneRad,
                                                      dati.InclinazioneRad, dati.Ortostilo);
    const PlanePoint p = ShadowOfTip(plane, d, t).point;  // typed unit
    return {Checked(p.X * dati.FattoreUnita), Checked(p.Y * dati.FattoreUnita)};
}

}  // namespace merivane
