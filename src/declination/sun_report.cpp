#include "declination/sun_report.h"

#include <cmath>

#include "runtime/angle_helpers.h"
#include "runtime/constants.h"
#include "runtime/number_text.h"

namespace merivane {

namespace {

// What the wall's line says when the sun stands below the horizon.
constexpr const char* kSunBelowTheHorizon =
    "il Sole è sotto l'orizzonte, nessuna ombra da misurare";

class ReportWriter {
public:
    ReportWriter(const Translator& translate, char separator, const std::string& lineEnd)
        : translate_(translate), separator_(separator), lineEnd_(lineEnd) {}

    ReportWriter& label(const std::string& text) {
        text_ += translate_(text);
        return *this;
    }
    ReportWriter& text(const std::string& text) {
        text_ += text;
        return *this;
    }
    // The shortest form: no blank before it, negative zero as 0.
    ReportWriter& number(double x) { return text(JoinedNumber(x, separator_)); }
    ReportWriter& fixed(double x, const char* pattern) {
        return text(Format(x, pattern, separator_));
    }
    // Whole part, minutes and whole seconds of a split, each multiplied by
    // factor, with gap between them.
    ReportWriter& split(const Sexagesimal& parts, const char* gap, double factor = 1) {
        number(parts.whole * factor).text(gap);
        number(parts.minutes * factor).text(gap);
        return number(std::floor(parts.seconds) * factor);
    }
    // Hours, minutes and whole seconds of a time in hours; added (summer
    // time) goes onto the hours after the split, so 23 h 40 prints 24 40.
    ReportWriter& hours(double value, const char* gap, double added = 0) {
        Sexagesimal parts = SplitSexagesimal(value);
        parts.whole = parts.whole + added;
        return split(parts, gap);
    }
    ReportWriter& end(int count = 1) {
        for (int i = 0; i < count; ++i) {
            text_ += lineEnd_;
        }
        return *this;
    }

    std::string take() { return std::move(text_); }

private:
    const Translator& translate_;
    char separator_;
    const std::string& lineEnd_;
    std::string text_;
};

}  // namespace

std::string SunReport(const DeclinationInputs& inputs, const SunAtInstant& sun,
                      const DeclinationSolution& solution, const Translator& translate,
                      char decimalSeparator, const std::string& lineEnd) {
    const std::string direction = translate(solution.wallDeclination < 0 ? "East" : "West");
    const double e = sun.equationOfTime;
    const RisultatiEqTempo& r = sun.risultati;
    const char* eqSign = e < 0 ? "-" : " ";
    const char* lonSign = inputs.longitude < 0 ? "-" : " ";
    const double latitudeSign = inputs.latitude < 0 ? -1 : 1;
    const double summer = inputs.summerTime ? 1 : 0;
    double lonMinutes = 0;
    double lonSeconds = 0;
    const double lonHours = GradiToOre(std::fabs(inputs.longitude), lonMinutes, lonSeconds);
    const Sexagesimal longitude = SplitSexagesimal(std::fabs(inputs.longitude));

    ReportWriter w(translate, decimalSeparator, lineEnd);
    w.label("Azimut del Sole:  ").fixed(solution.azimuth, "0.0000").end();
    w.label("Declinazione del quadrante solare: ");
    if (SunCastsAShadow(solution)) {
        w.fixed(solution.wallDeclination, "0.0000").text("    " + direction).end();
    } else {
        w.label(kSunBelowTheHorizon).end();
    }
    // Minutes and seconds of the equation of time, the seconds to two
    // decimals.
    const Sexagesimal eqParts =
        CarryRoundedSeconds({0, std::fabs(r.MinutiEqTempo), std::fabs(r.ResiduoEqTempo) * 60}, 2);
    w.label("Equazione del tempo: ")
        .text(eqSign)
        .number(eqParts.minutes)
        .text("  ")
        .fixed(eqParts.seconds, "0.00")
        .text("       ")
        .fixed(e, "0.0000")
        .end(2);
    w.label("Latitudine:   ")
        .split(SplitSexagesimal(std::fabs(inputs.latitude)), "   ", latitudeSign)
        .end();
    w.label("Longitudine: ").text(lonSign).split(longitude, "   ").end(2);
    w.label("Longitudine del meridiano del fuso:  ").number(ZoneMeridian(inputs.zone)).end();
    w.label("Locale longitudine in h m s:  ")
        .text(lonSign)
        .split({lonHours, lonMinutes, lonSeconds}, " : ")
        .end(2);
    w.label("ora del quadrante solare:  ").hours(solution.solarTime, "   ").end();
    w.label("mezzodì:  ").hours(solution.noon, "   ", summer).end();
    w.label("angolo orario:   ").fixed(solution.hourAngle, "0.0000").end(2);
    w.label("Ascensione Retta : ")
        .split({r.AscensioneRettaOra, r.AscensioneRettaMinuti, r.AscensioneRettaSecondi}, "   ")
        .end();
    w.label("declinazione del Sole:  ").fixed(sun.declination * 180 / Pi, "0.0000").end();
    w.label("Altezza del Sole: ").fixed(solution.altitude, "0.0000").end();
    w.label("Julian Day: ").number(r.GiornoGiuliano).end(2);
    w.label("Arco diurno:      ").hours(solution.dayArc, "   ").end();
    if (solution.dayArc == 0) {
        w.label("Il sole non sorge  ");
    } else if (solution.dayArc == 24) {
        w.label("Il sole non tramonta  ");
    } else {
        w.label("Il Sole sorge:   ").hours(solution.sunrise, "  ", summer).end();
        w.label("Il sole tramonta:   ").hours(solution.sunset, "  ", summer);
    }
    return w.take();
}

}  // namespace merivane
