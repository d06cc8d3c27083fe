#include "engines/vertical/optional_position.h"

#include <cmath>
#include <cstdint>

#include "app/dial_inputs.h"
#include "app/session.h"
#include "app/unit_factor.h"
#include "geometry/shadow_point.h"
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

void PosizioneOpzionale(Session& app) {
    const DialInputs in = ReadDialInputs(app.mdiForm1);
    DatiQuadrante& d = app.dati;
    daZoza& plot = app.frmIX.daZoza1;

    plot.Messaggio(Translate(app, "Posizione opzionale"));
    const double U = SetUnitFactor(app);
    const double longitude = in.longitude.value();                       // degrees, west positive
    const double trueDeclination = in.sunDeclination.value();            // degrees
    const double hourAngle = Checked(in.hourAngle.value() - longitude);  // degrees, local
    // The mark goes onto the dial as drawn: a southern one is its northern
    // twin, which takes the sun's declination with the other sign.
    const DialLatitude latitude = in.dialLatitude();
    d.DeclinazioneSole = latitude.twinDeclination(trueDeclination);
    d.LatitudineGradi = latitude.typed;
    d.LatitudineRad = radians(latitude.drawn());
    d.InclinazioneGradi = in.inclination.value();
    // The zenith distance of the plane's normal, degrees: 0 on a horizontal
    // plane, whose declination means nothing.
    const double zenithDistance = Checked(90 - d.InclinazioneGradi);
    d.DeclinazioneGradi = in.declination.value();
    d.DeclinazioneRad = radians(d.DeclinazioneGradi);
    d.Ortostilo = in.orthostyle.value();
    if (zenithDistance == 0) {
        d.DeclinazioneRad = 0;
    }

    const double z = radians(zenithDistance);
    const ShadowPlane plane{d.LatitudineRad, d.DeclinazioneRad, std::sin(z), std::cos(z),
                            d.Ortostilo};
    const PlanePoint shadow =
        ShadowOfTip(plane, radians(d.DeclinazioneSole), radians(hourAngle)).point;
    const double X = Checked(U * shadow.X), Y = Checked(U * shadow.Y);  // metres

    // The star's outer radius, and the disc's: that of its inner corners,
    // sin 18 / sin 126 of it (the angles formed with the program's pi).
    const double R = Checked(d.Ortostilo * U / 20);
    const double r = R * std::sin(56.548667772 / 180) / std::sin(395.840674404 / 180);
    plot.xCircle(X, -Y, r, QBColor(14), static_cast<std::int32_t>(QBColor(9)), 1, -6.283185308, 0);
    if (app.services.Stella) {
        app.services.Stella(app, X, Y, R, 15);
    }
    app.mdiForm1.punto.setValue(CheckBox::kUnticked);
}

}  // namespace merivane
