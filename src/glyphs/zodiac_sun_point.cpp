#include "glyphs/zodiac_sun_point.h"

#include "app/dati_quadrante.h"
#include "engines/vertical/wall_lines.h"
#include "geometry/mark_point.h"
#include "geometry/shadow_point.h"
#include "runtime/checked_math.h"
#include "runtime/constants.h"
#include "runtime/statement_guard.h"

namespace merivane {

std::optional<PlanePoint> ZodiacSunPoint(const DatiQuadrante& dati, double style, double d,
                                         double t) {
    if (const std::optional<TipShadow> shadow = WallShadow(dati, style, d, t)) {
        return shadow->point;
    }
    return std::nullopt;
}

std::optional<PlanePoint> LitZodiacSunPoint(const DatiQuadrante& dati, double style, double d,
                                            double t, const LitSide& side) {
    return MarkPoint(VerticalWall(dati.LatitudineRad, dati.DeclinazioneRad, style), side, 1, d, t);
}

double ZoneHourAngle(double minutes, double correction) {
    return minutes / 60 * 15 * Pi / 180 - correction;
}

std::optional<double> TakeZoneCorrection(DatiQuadrante& dati) {
    if (dati.QuadranteTrasformato == 1) {
        dati.Longitudine = dati.LongitudineEquivalente;
    }
    dati.LongitudineFuso = dati.Longitudine + 15;
    std::optional<double> correction;
    Attempt([&] { correction = Checked(dati.LongitudineFuso * Pi / 180); });
    return correction;
}

}  // namespace merivane
