#include "engines/vertical/hour_figure.h"

#include <optional>

#include "app/dati_quadrante.h"
#include "app/run_context.h"
#include "app/services.h"
#include "geometry/mark_point.h"
#include "geometry/real_sky.h"
#include "geometry/shadow_point.h"
#include "plot/da_zoza.h"
#include "runtime/constants.h"

namespace merivane {

void ForEachHourFigure(const DatiQuadrante& dati, const RealSky& sky, double deltaDegrees,
                       double zoneDegrees, const std::function<void(PlanePoint p, int n)>& place) {
    const ShadowPlane wall = VerticalWall(dati.LatitudineRad, dati.DeclinazioneRad, dati.Ortostilo);
    // Where the real sun lights the real plane: on the equivalent wall of an
    // inclined plane its own horizon and face, not the foot's level.
    const std::optional<LitSide> side = sky.litSide(0, dati.Ortostilo);
    const double drawn = sky.drawnDeclination(deltaDegrees) * Pi / 180;
    for (int H = -90; H <= 90; H += 15) {
        if (!side) {
            continue;  // no sun lights the plane
        }
        const double t = (H - zoneDegrees) * Pi / 180;
        const std::optional<PlanePoint> p = MarkPoint(wall, *side, dati.FattoreUnita, drawn, t);
        if (!p) {
            continue;
        }
        const int n = 12 + H / 15;
        place(*p, n > 12 ? n - 12 : n);
    }
}

void DrawHourFigure(const RunContext& run, HourFigure figure, PlanePoint p, int n) {
    // Near the wall's plane an hour's shadow falls metres or kilometres from
    // the foot, where no figure belongs on the drawing.
    if (!run.plot.onSheet(p.X, -p.Y)) {
        return;
    }
    const Services& services = run.services;
    if (figure == HourFigure::Roman) {
        if (services.NumeroRomano) {
            services.NumeroRomano(run, p.X, p.Y, Pi / 2, n, 1);
        }
    } else if (services.NumeroArabo) {
        services.NumeroArabo(run, p.X, p.Y, 90, n, n >= 10 ? 2 : 1);
    }
}

}  // namespace merivane
