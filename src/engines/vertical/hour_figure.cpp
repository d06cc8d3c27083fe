#include "engines/vertical/hour_figure.h"

#include <optional>

#include "app/first_dial.h"
#include "app/session.h"
#include "geometry/hour_number_point.h"
#include "geometry/shadow_point.h"
#include "runtime/constants.h"

namespace merivane {

namespace {

// A figure stands where the tip's shadow falls at or below the foot's level;
// on the equivalent wall of a horizontal plane, whose sun is mirrored and
// which has no horizon line, wherever the real sun lights the plane.
LitSide figureSide(const DatiQuadrante& dati) {
    const int mirror = TransformedHorizontalMirror(dati);
    return {mirror == -1 ? std::nullopt : std::optional<double>(0.0), mirror};
}

}  // namespace

void ForEachHourFigure(DatiQuadrante& dati, double deltaDegrees, double zoneDegrees,
                       const std::function<void(PlanePoint p, int n)>& place) {
    const ShadowPlane wall = VerticalWall(dati.LatitudineRad, dati.DeclinazioneRad, dati.Ortostilo);
    const LitSide side = figureSide(dati);
    for (int H = -90; H <= 90; H += 15) {
        dati.DeclinazioneSole = deltaDegrees;
        const double t = (H - zoneDegrees) * Pi / 180;
        const std::optional<PlanePoint> p =
            HourNumberPoint(wall, side, dati.FattoreUnita, deltaDegrees * Pi / 180, t);
        if (!p) {
            continue;
        }
        const int n = 12 + H / 15;
        place(*p, n > 12 ? n - 12 : n);
    }
}

void DrawHourFigure(Session& app, HourFigure figure, PlanePoint p, int n) {
    const Services& services = app.services;
    if (figure == HourFigure::Roman) {
        if (services.NumeroRomano) {
            services.NumeroRomano(app, p.X, p.Y, Pi / 2, n, 1);
        }
    } else if (services.NumeroArabo) {
        services.NumeroArabo(app, p.X, p.Y, 90, n, n >= 10 ? 2 : 1);
    }
}

}  // namespace merivane
