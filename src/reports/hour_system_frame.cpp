/*
 * Builds the shared pieces of the hour-system reports for Italic, Babylonian and temporary hours.
 * HourSystemRunOf fixes the plane and the sky, and PointsOfHour casts an hour's rays and shadow
 * points on both solstice day lines. InterceptsOf joins those two points into the hour line and
 * writes where it crosses x = xc and y = yc, which PrintChosenLinesRow then prints. The horizon
 * hours, and the lat and lat_o lines closing the report, are written here as well.
 */
#include "reports/hour_system_frame.h"

#include <cmath>

#include "app/dati_quadrante.h"
#include "app/run_context.h"
#include "engines/general/text_forms.h"
#include "geometry/numerics.h"
#include "geometry/sun_geometry.h"
#include "reports/report_output.h"
#include "runtime/checked_math.h"
#include "runtime/constants.h"
#include "runtime/number_text.h"

namespace merivane {

namespace {

using print::Number;
using print::Semicolon;
using print::Zone;

// Any system other than Italic or Babylonian, Temporary included, falls through to the temporary
// hour angle after the switch.
double HourAngleOf(HourSystem system, double h, double semiDiurnalArc) {
    switch (system) {
        case HourSystem::Italic:
            return ItalicHourAngle(h, semiDiurnalArc);
        case HourSystem::Babylonian:
            return BabylonianHourAngle(h, semiDiurnalArc);
        case HourSystem::Temporary:
            break;
    }
    return TemporaryHourAngle(h, semiDiurnalArc);
}

// The ray of hour h on the day line of the sun's declination (degrees) and
// the point it casts.
void OnDayLine(const HourSystemRun& run, HourSystem system, double h, double declination,
               std::optional<PlanePoint>& point, std::optional<TipRay>& ray) {
    // Where the drawn sky gives no H0 for this declination, the function returns and leaves point
    // and ray as they were, so a caller sees empty optionals. The point is computed inside
    // Attempt, so a failed shadow leaves only the ray set.
    const double delta = declination * Pi / 180;
    const std::optional<double> H0 = run.sky.dayOfDrawn(delta).H0;
    if (!H0) {
        return;
    }
    // Within half a turn, as the drawing takes it: the rounded pi leaves a
    // residue that grows with the angle (Babylonian 24 lies a turn from
    // sunrise).
    const double t = run.sky.drawnHourAngle(HourAngleOf(system, h, *H0));
    ray = RayOfSun(run.plane, delta, t);
    Attempt([&] { point = ShadowOfTip(run.plane, delta, t).point; });
}

// The text of one intercept; "" when it cannot be computed or written.
std::string InterceptText(const RunContext& run, bool parallel, double from, double offset,
                          double rise, double across, int decimals) {
    // A line parallel to the chosen line never meets it. Otherwise the value is taken along the
    // line from `from` by offset times rise over across, and stays "" when Attempt catches a
    // failure.
    if (parallel) {
        return kInfinityText;
    }
    std::string text;
    Attempt([&] { text = TruncatedText(run, Checked(from + offset * rise / across), decimals); });
    return text;
}

}  // namespace

bool IsHorizontalPlane(double inclination) {
    return RadiansToDegrees(inclination) == 90;
}

void ApplyTransformedHorizontal(DatiQuadrante& d) {
    // Acts only when the plane began at 90 degrees of inclination and now stands at 0. It then
    // puts back the first latitude and a level plane with no declination, in that order of fields.
    if (!(RadiansToDegrees(d.InclinazioneIniziale) == 90 && d.InclinazioneRad == 0)) {
        return;
    }
    d.LatitudineRad = d.LatitudineIniziale;
    d.DeclinazioneRad = 0;
    d.InclinazioneRad = HalfPi;
}

HourSystemRun HourSystemRunOf(const DatiQuadrante& d, const RealSky& sky) {
    HourSystemRun run;
    run.plane = InclinedPlane(d.LatitudineRad, d.DeclinazioneRad, d.InclinazioneRad, d.Ortostilo);
    run.firstInclination = d.InclinazioneIniziale;
    run.horizontal = IsHorizontalPlane(d.InclinazioneRad);
    // A horizontal plane takes the sky as seen on the real plane. Any other plane keeps the sky as
    // given.
    run.sky = run.horizontal ? sky.onRealPlane() : sky;
    return run;
}

SolsticePoints PointsOfHour(const HourSystemRun& run, HourSystem system, double h) {
    SolsticePoints points;
    OnDayLine(run, system, h, -kSolsticeDeclination, points.winter, points.winterRay);
    OnDayLine(run, system, h, kSolsticeDeclination, points.summer, points.summerRay);
    return points;
}

InterceptTexts InterceptsOf(const RunContext& run, const SolsticePoints& points, double xc,
                            double yc, int decimals) {
    // Without both rays there is no line, and both texts stay empty. A line lying at infinity
    // gives infinity for both crossings even where the shadow points are missing.
    if (!points.winterRay || !points.summerRay) {
        return {};
    }
    const LineOnPlane lie = LineThroughRays(*points.winterRay, *points.summerRay);
    if (lie.atInfinity) {
        return {kInfinityText, kInfinityText};
    }
    if (!points.winter || !points.summer) {
        return {};
    }
    const PlanePoint w = *points.winter, s = *points.summer;
    // Both crossings lie on the line through w and s. For example, with w = (0, 0), s = (2, 4) and
    // xc = 1, y = 0 + 1·4/2 = 2. An upright line has no y at xc, and a level line has no x at yc.
    return {InterceptText(run, lie.upright, w.Y, xc - w.X, s.Y - w.Y, s.X - w.X, decimals),
            InterceptText(run, lie.level, w.X, yc - w.Y, s.X - w.X, s.Y - w.Y, decimals)};
}

bool LiesOnHorizon(HourSystem system, double h) {
    if (system == HourSystem::Temporary) {
        // Temporary hours run 0 to 12 from sunrise, so 0 and 12 lie on the horizon. The other
        // systems run 0 to 24.
        return h == 0 || h == 12;
    }
    return h == 0 || h == 24;
}

InterceptTexts HorizonIntercepts(const RunContext& run, const HourSystemRun& hourSystemRun,
                                 int decimals) {
    if (hourSystemRun.horizontal) {
        // On a horizontal plane neither crossing is finite. Otherwise only the ordinate, style
        // times tan of the first inclination, is written, and the abscissa is infinite.
        return {"inf", "inf"};
    }
    std::string ordinate;
    Attempt([&] {
        ordinate = TruncatedText(
            run, Checked(hourSystemRun.plane.style * std::tan(hourSystemRun.firstInclination)),
            decimals);
    });
    return {ordinate, "inf"};
}

std::string TruncatedText(const RunContext& run, double value, int decimals) {
    return Plain(run, Cut(value, decimals));
}

void PrintChosenLinesRow(ReportOutput& out, const std::string& hour, double xc, double yc,
                         const InterceptTexts& texts) {
    PrintStatement(out, [&] { return Items{hour, Zone}; });
    const bool printed = PrintStatement(out, [&] {
        return Items{Format(xc, "0.0000"), Zone, texts.yAtX, Zone,
                     Format(yc, "0.0000"), Zone, texts.xAtY};
    });
    // When the row of values cannot be printed, the hour is left without its numbers.
    if (!printed) {
        out.Print();  // the next row starts on a line of its own
    }
}

void PrintClosingLines(ReportOutput& out, const DatiQuadrante& d,
                       const DialHemispheres& hemispheres) {
    // Degrees; the inclination unrounded.
    auto line = [&out](const char* label, double latitude, double declination, double inclination) {
        PrintStatement(out, [&] {
            return Items{label,
                         Semicolon,
                         "  ",
                         Semicolon,
                         Number(RoundHalfEven(latitude, 4)),
                         Zone,
                         Number(RoundHalfEven(declination, 4)),
                         Zone,
                         Number(inclination)};
        });
    };
    // The latitude is signed by the hemisphere of the drawing in the first line and by that of the
    // place in the second. The first line's declination is already in degrees.
    line("lat", hemispheres.drawing * RadiansToDegrees(d.LatitudineRad), d.DeclinazioneGradi,
         RadiansToDegrees(d.InclinazioneRad));
    line("lat_o", hemispheres.place * RadiansToDegrees(d.LatitudineIniziale),
         RadiansToDegrees(d.DeclinazioneIniziale), RadiansToDegrees(d.InclinazioneIniziale));
}

}  // namespace merivane
