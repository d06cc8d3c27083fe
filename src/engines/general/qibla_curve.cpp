#include "engines/general/qibla_curve.h"

#include <cmath>
#include <optional>

#include "app/dati_quadrante.h"
#include "app/run_context.h"
#include "engines/general/general_run.h"
#include "engines/general/projection.h"
#include "engines/general/qibla.h"
#include "geometry/azimuth_geometry.h"
#include "geometry/lit_side.h"
#include "plot/da_zoza.h"
#include "runtime/constants.h"
#include "runtime/palette.h"
#include "runtime/statement_guard.h"

namespace merivane {

namespace {

constexpr Rgb kPureGreen = 65280;  // 0x00FF00
constexpr Rgb kWhite = 16777215;   // 0xFFFFFF

}  // namespace

void QiblaCurve(const RunContext& run, GeneralRun& g) {
    if (!g.qiblaAngle) {
        return;
    }
    const DatiQuadrante& d = run.dati;
    daZoza& plot = run.plot;
    const double phi = g.placeLatitude;  // radians
    const double f = *g.qiblaAngle;      // radians: tan(f) = sin(latitude) tan(q)

    // A point is set where its sun lights the plane as now typed: above the
    // horizon and in front of the plane.
    const std::optional<LitSide> side = LitSideOfPlane(d.InclinazioneRad, d.Ortostilo);

    std::optional<PlanePoint> label;  // canvas metres, y down
    for (double degrees = -23.445; degrees <= 23.445; degrees += 0.005) {
        const double delta = degrees * Pi / 180;
        // The hour angle (radians) at which the sun's azimuth is q or q +- 180.
        const std::optional<double> pivotHourAngle = HourAngleAtAzimuth(phi, f, delta);
        if (!pivotHourAngle) {
            continue;
        }
        const double t = *pivotHourAngle;
        PlanePoint p;
        if (!Attempt([&] { p = ProiezioneSole(d, delta, t); })) {
            continue;
        }
        if (side && LitProiezioneSole(d, *side, delta, t) && g.frame.contains(p.X, p.Y)) {
            plot.xPset(p.X, -p.Y, QBColor(10));
            if (const std::optional<PlanePoint> place = QiblaLabelPlace(plot, p)) {
                label = place;
            }
        }
    }

    if (label) {
        plot.setForeColor(kPureGreen);
        plot.Dati("Qibla", label->X, label->Y, QBColor(10));
        plot.setForeColor(kWhite);
    }
}

}  // namespace merivane
