#include "engines/general/projection.h"

#include <cmath>

#include "app/dati_quadrante.h"
#include "runtime/checked_math.h"
#include "runtime/constants.h"

namespace merivane {

PlanePoint ProiezioneSole(const DatiQuadrante& dati, double d, double t) {
    const double phi = dati.LatitudineRad;
    const double D = dati.DeclinazioneRad;
    const double a = dati.Ortostilo;
    const double U = dati.FattoreUnita;
    // Zenith distance of the plane's normal.
    const double z = HalfPi - dati.InclinazioneRad;

    const double sinPhi = std::sin(phi), cosPhi = std::cos(phi);
    const double sinD = std::sin(D), cosD = std::cos(D);
    const double sinZ = std::sin(z), cosZ = std::cos(z);
    const double sinT = std::sin(t), cosT = std::cos(t);
    const double tanDelta = std::tan(d);

    const double K = sinPhi * cosZ - cosPhi * sinZ * cosD;
    // The sun's direction dotted with the plane's normal, over cos d: positive
    // while the sun stands in front of the plane.
    const double den =
        sinD * sinZ * sinT + (cosPhi * cosZ + sinPhi * sinZ * cosD) * cosT + K * tanDelta;
    const double nx = cosD * sinT - (sinPhi * cosT - cosPhi * tanDelta) * sinD;
    const double ny = cosZ * sinD * sinT - (cosPhi * sinZ - sinPhi * cosZ * cosD) * cosT -
                      (sinPhi * sinZ + cosPhi * cosZ * cosD) * tanDelta;

    PlanePoint p;
    p.X = Checked(Div(Checked(a * nx), den) * U);
    p.Y = Checked(Div(Checked(a * ny), den) * U);
    return p;
}

}  // namespace merivane
