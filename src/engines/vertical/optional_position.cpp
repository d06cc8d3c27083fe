#include "engines/vertical/optional_position.h"

#include <cmath>
#include <cstdint>

#include "app/dati_quadrante.h"
#include "app/dial_inputs.h"
#include "app/first_dial.h"
#include "app/run_context.h"
#include "app/services.h"
#include "app/unit_factor.h"
#include "geometry/real_sky.h"
#include "geometry/shadow_point.h"
#include "plot/da_zoza.h"
#include "runtime/checked_math.h"
#include "runtime/constants.h"
#include "runtime/palette.h"

namespace merivane {

namespace {

// Degrees to radians; an overflow fails.
double radians(double degrees) {
    return Checked(degrees * Pi / 180);
}

}  // namespace

void PosizioneOpzionale(const RunContext& run) {
    const DialInputs& in = run.in();
    DatiQuadrante& d = run.dati;
    daZoza& plot = run.plot;

    plot.Messaggio(run.T("Posizione opzionale"));
    const double U = SetUnitFactor(run);
    // The sun typed is a real sun over the real place: txtAO is its hour
    // angle at longitude 0, txtDelta its true declination. The mark goes
    // where the drawing holds that sun: a southern dial's twin, or the
    // equivalent wall of a transformed plane, takes it at its own
    // declination and hour angle.
    const RealSky& sky = run.sky();
    const double trueDeclination = in.sunDeclination.value();                // degrees
    const double hourAngle = Checked(in.hourAngle.value() - sky.longitude);  // degrees, local
    const double declination = sky.drawnDeclination(trueDeclination);        // degrees, drawn
    d.LatitudineGradi = in.latitude.reading();
    d.InclinazioneGradi = in.inclination.value();
    // The zenith distance of the plane's normal, degrees: 0 on a horizontal
    // plane, whose declination means nothing.
    const double zenithDistance = Checked(90 - d.InclinazioneGradi);
    d.DeclinazioneGradi = in.declination.value();
    d.DeclinazioneRad = radians(d.DeclinazioneGradi);
    TakeDrawnWall(run);
    d.Ortostilo = in.orthostyle.value();
    if (zenithDistance == 0) {
        d.DeclinazioneRad = 0;
    }

    const double z = radians(zenithDistance);
    const ShadowPlane plane{d.LatitudineRad, d.DeclinazioneRad, std::sin(z), std::cos(z),
                            d.Ortostilo};
    const PlanePoint shadow =
        ShadowOfTip(plane, radians(declination), sky.drawnHourAngle(radians(hourAngle))).point;
    const double X = Checked(U * shadow.X), Y = Checked(U * shadow.Y);  // metres

    // The star's outer radius, and the disc's: that of its inner corners,
    // sin 18 / sin 126 of it (the angles formed with the program's pi).
    const double R = Checked(d.Ortostilo * U / 20);
    const double r = R * std::sin(56.548667772 / 180) / std::sin(395.840674404 / 180);
    plot.xCircle(X, -Y, r, QBColor(14), static_cast<std::int32_t>(QBColor(9)), 1, -6.283185308, 0);
    if (run.services.Stella) {
        run.services.Stella(run, X, Y, R, 15);
    }
    run.setState(&DialInputs::optionalPosition, CheckState::kUnticked);
}

}  // namespace merivane
