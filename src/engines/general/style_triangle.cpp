#include "engines/general/style_triangle.h"

#include <cmath>
#include <optional>

#include "app/dati_quadrante.h"
#include "app/run_context.h"
#include "app/unit_factor.h"
#include "geometry/plane_geometry.h"
#include "plot/da_zoza.h"
#include "runtime/checked_math.h"
#include "runtime/constants.h"
#include "runtime/palette.h"
#include "runtime/statement_guard.h"

namespace merivane {

void TriangoloStiloDiretta(const RunContext& run) {
    DatiQuadrante& d = run.dati;
    daZoza& plot = run.plot;

    SetUnitFactor(run);
    // The side the plane declines to; a plane typed facing due south counts
    // as declining west.
    const int declinationSign =
        d.DeclinazioneGradi == 0 ? 1 : (d.DeclinazioneRad > 0) - (d.DeclinazioneRad < 0);

    const double phi = d.LatitudineRad;  // radians
    const double D = d.DeclinazioneRad;  // radians, west positive
    const double i = d.InclinazioneRad;  // radians, 0 vertical
    const double a = d.Ortostilo;        // typed unit
    const double U = d.FattoreUnita;     // metres per typed unit

    // The substyle angle (radians, from the y axis, in [-pi/2, pi/2]). A
    // vertical plane on the equator, upright or upside down, has its substyle
    // horizontal, its tip folded to the side the wall declines to.
    std::optional<double> sigma;
    if (VerticalPlaneOnTheEquator(phi, i)) {
        sigma = declinationSign * HalfPi;
    } else {
        Attempt([&] { sigma = std::atan(SubstyleSlope(phi, D, i)); });
    }

    // A style parallel to the plane puts the centre at infinity: nothing
    // that stands on it is drawn.
    std::optional<PlanePoint> centre;  // metres
    if (!CentreAtInfinity(phi, D, i)) {
        Attempt([&] {
            const PlanePoint c = DialCentre(phi, D, i, a);
            centre = PlanePoint{Checked(U * c.X), Checked(U * c.Y)};
        });
    }
    std::optional<PlanePoint> tip;  // metres
    if (sigma) {
        Attempt([&] {
            tip = PlanePoint{Checked(U * a * std::cos(*sigma)), Checked(U * a * std::sin(*sigma))};
        });
    }

    if (centre) {
        plot.xPset(centre->X, -centre->Y, QBColor(12));
    }
    if (tip) {
        plot.xPset(tip->X, -tip->Y, QBColor(12));
    }
    if (tip && centre) {
        plot.xLine(tip->X, -tip->Y, centre->X, -centre->Y, QBColor(9), 1, true, "polar style");
    }
    if (tip) {
        plot.xLine(tip->X, -tip->Y, 0, 0, QBColor(13), 1, true, "pillar");
    }
    if (centre) {
        plot.xLine(centre->X, -centre->Y, 0, 0, QBColor(14), 1, true, "substyle");
        // From the sheet's top edge down to three times the origin's depth
        // (the ordinates are canvas ordinates, passed as they stand).
        const double h = plot.ShiftY();
        plot.xLine(centre->X, -h, centre->X, 2 * h, QBColor(8));
    }
}

}  // namespace merivane
