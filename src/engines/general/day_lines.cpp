#include "engines/general/day_lines.h"

#include <cmath>
#include <string>

#include "app/angle_helpers.h"
#include "app/application.h"
#include "app/unit_factor.h"
#include "engines/general/frame.h"
#include "engines/general/line_tracing.h"
#include "engines/geometry/numerics.h"
#include "engines/geometry/plane_geometry.h"
#include "runtime/checked_math.h"
#include "runtime/constants.h"
#include "runtime/number_reader.h"
#include "runtime/statement_guard.h"
#include "ui/platform.h"

namespace merivane {

namespace {

// One day line: its declination (degrees; the fixed ones lie a thousandth
// past the round value their layer names), palette colour and layers. A
// southern dial is drawn as the northern dial of the same latitude, so there
// each fixed line holds the sun at the opposite declination, and its layer
// names that one: the line a maker cuts is labelled with the sun's own
// declination on that dial.
struct DayLine {
    double declination;
    int colour;
    const char* layer;
    const char* southernLayer;

    const char* layerFor(int segnoEmisfero) const {
        return segnoEmisfero < 0 ? southernLayer : layer;
    }
};

constexpr DayLine kWinterSolstice{-23.445, 14, "delta -23.445°", "delta 23.445°"};
// Drawn while ckFunzione has the value 0.
constexpr DayLine kIntermediate[] = {
    {-20.001, 13, "delta -20°", "delta 20°"},
    {20.001, 13, "delta 20°", "delta -20°"},
    {-11.501, 11, "delta -11.5°", "delta 11.5°"},
    {11.501, 11, "delta 11.5°", "delta -11.5°"},
};
constexpr int kOptionalColour = 9;
constexpr const char* kOptionalLayer = "Delta opt";

void traceDayLine(Application& app, const DialFrame& frame, const DayLineReference& reference,
                  double declination, int colour, const std::string& layer) {
    DatiQuadrante& dati = app.dati;
    LineState line;
    // The counter advances by repeated addition: 2401 samples, the last just
    // under 120 degrees.
    for (double c = -120; c <= 120; c += 0.1) {
        const double t = FoldAngle(c * Pi / 180 + dati.DifferenzaLongitudine);
        dati.DeclinazioneSole = declination;
        const double d = dati.DeclinazioneSole * Pi / 180;
        line.TracciaCampione(app, frame, d, t, colour, layer, HorizonRule::Full,
                             [&](const PlanePoint& p) { return reference.keeps(p, declination); });
    }
    line.endLine();
}

}  // namespace

bool DayLineReference::keeps(const PlanePoint& p, double declination) const {
    if (!m) {
        return true;
    }
    const double e = side(p);
    return (declination < 0 && e > 0) || (declination > 0 && e < 0);
}

DayLineReference ReferenceLineOf(const DatiQuadrante& dati) {
    const double phi = dati.LatitudineRad;
    const double D = dati.DeclinazioneRad;
    const double i = dati.InclinazioneRad;
    const double a = dati.Ortostilo;
    const double U = dati.FattoreUnita;

    DayLineReference line;
    double sigma = 0;    // substyle angle, radians
    double epsilon = 0;  // style height, radians
    Attempt([&] { line.m = SubstyleSlope(phi, D, i); });
    if (line.m) {
        sigma = std::atan(*line.m);
    }
    Attempt([&] { epsilon = ArcSin(StyleHeightSine(phi, D, i)); });
    Attempt([&] { line.P = Checked(-a * std::tan(epsilon) * std::sin(sigma) * U); });
    Attempt([&] { line.Q = Checked(a * std::tan(epsilon) * std::cos(sigma) * U); });
    return line;
}

void LineeDiurneDiretta(Application& app) {
    DatiQuadrante& dati = app.dati;
    const MDIForm1& f = app.mdiForm1;
    SetUnitFactor(app);
    const DialFrame frame = ReadFrame(app);
    DisegnaCornice(app);
    const DayLineReference reference = ReferenceLineOf(dati);

    const int hemisphere = dati.SegnoEmisfero;
    traceDayLine(app, frame, reference, kWinterSolstice.declination, kWinterSolstice.colour,
                 kWinterSolstice.layerFor(hemisphere));
    if (f.ckFunzione.value() == CheckBox::kUnticked) {
        for (const DayLine& line : kIntermediate) {
            traceDayLine(app, frame, reference, line.declination, line.colour,
                         line.layerFor(hemisphere));
        }
    }
    // The optional line, in the hemisphere the latitude was typed in: the
    // summer solstice with the default "23.445". A declination that cannot
    // be read would leave the previous line's: no line is drawn then.
    double optional = 0;  // degrees
    if (Attempt(
            [&] { optional = Checked(Val(f.txtDelta.text()) * dati.SegnoEmisfero * 1.0001); })) {
        traceDayLine(app, frame, reference, optional, kOptionalColour, kOptionalLayer);
    }

    app.platform().setBusyPointer(false);
}

}  // namespace merivane
