#include "glyphs/zone_noon_line.h"

#include <cmath>
#include <optional>

#include "app/application.h"
#include "app/first_dial.h"
#include "glyphs/zodiac_sun_point.h"
#include "runtime/checked_math.h"
#include "runtime/constants.h"
#include "runtime/number_reader.h"
#include "runtime/palette.h"
#include "runtime/run_time_error.h"

namespace merivane {

namespace {

constexpr double kSolstice = 23.445;  // degrees of the sun's declination

// The solstice sun's point, or the error that ends the routine.
PlanePoint SolsticePoint(const DatiQuadrante& d, double style, double t) {
    const std::optional<PlanePoint> p = ZodiacSunPoint(d, style, d.DeclinazioneSole * Pi / 180, t);
    if (!p) {
        throw RunTimeError(RunTimeErrorKind::DivisionByZero, "The sun has no shadow on the wall");
    }
    return *p;
}

}  // namespace

void MezzogiornoFuso(Application& app) {
    DatiQuadrante& d = app.dati;
    const MDIForm1& f = app.mdiForm1;
    const double a = Checked(Val(f.TxtStilo.text()) * d.FattoreUnita);  // metres
    const int e = f.ck_Etna.value() == CheckBox::kTicked ? 1 : 0;
    const int s = TransformedHorizontalMirror(d);
    try {
        d.OrdinataOrizzonte = Checked(a * std::tan(d.InclinazioneIniziale) * s);
        d.horizonKnown = true;
    } catch (const RunTimeError&) {
        // No horizon rather than the one an earlier routine left.
        d.horizonKnown = false;
        throw;
    }
    d.Longitudine = Val(f.txtLonG.text());

    // The hour angle of 12:00 of the zone, or local noon.
    const double t = (0 - e * (d.CorrezioneFuso * 180 / Pi)) * Pi / 180;
    d.DeclinazioneSole = kSolstice;
    const PlanePoint summer = SolsticePoint(d, a, t);
    d.RettaX1 = summer.X;
    d.RettaY1 = summer.Y;
    d.DeclinazioneSole = -kSolstice;
    const PlanePoint winter = SolsticePoint(d, a, t);
    // Only the winter end is tested: the summer one may stand above the
    // horizon.
    if (winter.Y <= d.OrdinataOrizzonte) {
        app.frmIX.daZoza1.xLine(d.RettaX1, -d.RettaY1, winter.X, -winter.Y, QBColor(12));
    }
}

}  // namespace merivane
