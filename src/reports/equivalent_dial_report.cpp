#include "reports/equivalent_dial_report.h"

#include <cmath>
#include <optional>

#include "app/dati_quadrante.h"
#include "app/first_dial.h"
#include "app/run_context.h"
#include "app/unit_factor.h"
#include "engines/analytic/analytic_wall.h"
#include "engines/analytic/day_line_conic.h"
#include "engines/general/text_forms.h"
#include "geometry/equivalent_wall.h"
#include "geometry/hemisphere.h"
#include "geometry/numerics.h"
#include "geometry/plane_geometry.h"
#include "geometry/sun_geometry.h"
#include "reports/report_output.h"
#include "reports/report_pair.h"
#include "reports/run_value.h"
#include "reports/substyle_angles.h"
#include "runtime/angle_helpers.h"
#include "runtime/checked_math.h"
#include "runtime/constants.h"
#include "runtime/number_reader.h"
#include "runtime/number_text.h"

namespace merivane {

namespace {

using print::Number;
using print::Semicolon;
using print::Zone;

double Deg(double radians) {
    return radians * 180 / Pi;
}

// What one run of the report works with.
struct EquivalentRun {
    std::string unit;  // " m" or " mm"
    // The dial as first entered: radians, the orthostyle in the typed unit.
    double phi = 0, D = 0, i = 0, a = 0;
    // The degrees the transformation read for it.
    DatiQuadrante::TypedDial typed;
};

// The report's text forms: T the dictionary, N a number joined to a text,
// T5 a number cut to five decimals and joined, T5Degrees an angle in degrees
// so cut, its residues judged beside a radian.
struct Texts {
    const RunContext& run;
    std::string T(const char* italian) const { return run.T(italian); }
    std::string N(double x) const { return Plain(run, x); }
    std::string T5(double x) const { return N(Cut(x, 5)); }
    std::string T5Degrees(double x) const { return N(Cut(x, 5, kDegreesPerRadian)); }
};

// The prologue: the unit, the longitude, the latitude's sign, and the dial
// as first entered put into the report's copy of the dial state.
EquivalentRun StartRun(const RunContext& run) {
    DatiQuadrante& d = run.dati;
    EquivalentRun equivalentRun;
    equivalentRun.unit = SetUnitFactor(run) == 1 ? " m" : " mm";
    Attempt([&] { d.Longitudine = run.in().longitude.value(); });
    // The transformation's snapshot keeps the latitude's magnitude: the
    // dial it describes is the northern twin's, and the formulas need no
    // sign factor.
    d.LatitudineRad = d.LatitudineIniziale;
    d.DeclinazioneRad = d.DeclinazioneIniziale;
    d.InclinazioneRad = d.InclinazioneIniziale;
    d.LongitudineDigitata = d.LongitudineIniziale;
    equivalentRun.phi = d.LatitudineIniziale;
    equivalentRun.D = d.DeclinazioneIniziale;
    equivalentRun.i = d.InclinazioneIniziale;
    equivalentRun.a = d.Ortostilo;
    equivalentRun.typed = d.TrasformazioneLetta;
    return equivalentRun;
}

void WriteHeading(ReportOutput& out, const Texts& t) {
    out.Print();
    PrintStatement(out, [&] {
        return Items{t.T("PARAMETRI PRIMARI del QUADRANTE SOLARE VERTICALE EQUIVALENTE")};
    });
    PrintStatement(
        out, [&] { return Items{t.T("con LO STESSO ANGOLO SUSTILARE del QUADRANTE ORIGINALE")}; });
    out.Print();
}

// A horizontal plane: the wall at the colatitude facing north, horizon at
// infinity.
void WriteHorizontalLayout(const RunContext& run, ReportOutput& out, const Texts& t,
                           const EquivalentRun& equivalentRun) {
    const DatiQuadrante& d = run.dati;
    auto line = [&out](auto&& items) { PrintStatement(out, items); };
    line([&] { return Items{t.T("QUADRANTE VERTICALE EQUIVALENTE al quadrante orizzontale")}; });
    line([&] {
        return Items{t.T("latitudine f1 = "), Semicolon,
                     F5(Deg(HalfPi - equivalentRun.phi)) + "°  "};
    });
    line([&] {
        return Items{t.T("declinazione d1 = "), Semicolon, Number(180), Semicolon, "°  "};
    });
    line([&] { return Items{t.T("inclinazione = 0") + "°  "}; });
    line([&] { return Items{t.T("ordinata orizzonte = inf ")}; });
    line([&] {
        return Items{t.T("elevazione dello stilo = "), Semicolon,
                     equivalentRun.typed.latitude.shown(F5) + "°  "};
    });
    if (d.LatitudineIniziale != 0) {
        line([&] {
            // Where the two lines cross the sun stands in the plane at the
            // pole: at infinity.
            const double noonOrdinate =
                QuotientOrInfinity(-equivalentRun.a, std::tan(2 * d.LatitudineIniziale));
            return Items{t.T("ordinata ora 12 italica-babilonese = "), Semicolon,
                         FormatOrInf(noonOrdinate, "0.00000", equivalentRun.unit)};
        });
    }
}

// The solstice lines of the equivalent wall cut with the inclined plane's
// horizon and with x = 0. delta1 is the wall's signed declination, phi1 its
// latitude (radians).
void WriteSolsticeCuts(const RunContext& run, ReportOutput& out, const Texts& t,
                       const EquivalentRun& equivalentRun, double phi1, double delta1) {
    DatiQuadrante& d = run.dati;
    RunValue h;  // the horizon ordinate the transformation wrote
    Compute(h, [&] { return TransformedHorizon(d, run.in().horizon.value()); });
    const bool horizonCut = std::fabs(equivalentRun.typed.inclination) != 90;
    // A cut that meets the solstice lines nowhere prints no line; one that
    // meets them once (the other crossing at infinity) prints that point.
    auto printCuts = [&](const Roots& x, const Roots& y) {
        if (horizonCut && x.count >= 1) {
            out.Print({t.T("Ascisse delle intersezioni dei solstizi con l'orizzonte "), Zone,
                       RootText(x, 0, "0.000000", equivalentRun.unit), Zone,
                       RootText(x, 1, "0.000000", equivalentRun.unit)});
        }
        if (y.count >= 1) {
            out.Print({t.T("Ordinate delle intersezioni dei solstizi con la retta x = 0 "), Zone,
                       RootText(y, 0, "0.00000", equivalentRun.unit), Zone,
                       RootText(y, 1, "0.00000", equivalentRun.unit)});
        }
    };

    const AnalyticWall wall{FundamentalAnglesOf(phi1, delta1), equivalentRun.a};
    const double K = KOfDeclination(kSolsticeDeclination * Pi / 180);
    if (IsResidue(phi1, 1) && SinOrZero(delta1) == 0) {
        // The wall on the equator facing south or north holds the equator:
        // the solstice lines are one circle about the foot (the lit one, the
        // winter's or the summer's, of the same radius), cut by the horizon
        // where it passes within the circle.
        Roots x;
        if (h) {
            x = EquatorCrossings(K, 0, equivalentRun.a, *h);
        }
        printCuts(x, EquatorCrossings(K, 0, equivalentRun.a, 0));
        return;
    }
    const SubstyleFrame frame(wall);
    const DayConic conic = ConicOfK(wall, K);
    Roots x;
    if (horizonCut && h) {
        x = AbscissaeAt(frame, conic, *h);
    }
    printCuts(x, OrdinatesAt(frame, conic, 0, RootOrder::PlusRootFirst));
}

void WriteGeneralLayout(const RunContext& run, ReportOutput& out, const Texts& t,
                        const EquivalentRun& equivalentRun) {
    DatiQuadrante& d = run.dati;
    auto line = [&out](auto&& items) { PrintStatement(out, items); };
    const double phi = equivalentRun.phi, D = equivalentRun.D, i = equivalentRun.i;

    RunValue epsilon;  // the polar style's elevation over the plane, radians
    Compute(epsilon, [&] { return ArcSin(StyleHeightSine(phi, D, i)); });
    // The latitudes print with the sign typed: a southern dial is computed
    // as its northern twin.
    const int hemisphere = run.sky().hemispheres.place;
    const EquivalentWall wall =
        EquivalentVerticalWall(phi, D, i, equivalentRun.typed.declination, hemisphere);
    // The hour angle whose hour line runs level on the plane (radians): on
    // a plane facing due south, and on the equator, the six o'clock line.
    // And the angle of the noon line; 0 for a wall facing north.
    double tH = -HalfPi, mu = 0;
    if (D != 0 && phi != 0) {
        Attempt([&] { tH = std::atan(Div(-1, std::tan(D) * std::sin(phi))); });
    }
    // The longitude difference as computed here, not at the whole degree
    // the transformation takes where it lies a residue off one. The
    // drawings keep the transformation's.
    double longitudeDifference = wall.longitudeDifference;  // radians
    if (wall.facesNorth) {
        longitudeDifference = Pi;
    } else {
        mu = std::atan(SinOrZero(i) * std::tan(D));
    }

    line([&] { return Items{t.T("QUADRANTE VERTICALE EQUIVALENTE ")}; });
    line([&] {
        return Items{t.T("latitudine f1 = "), Semicolon,
                     F5(hemisphere * Deg(wall.latitude)) + "°  "};
    });
    line([&] {
        // Rounded to five decimals as the digits show it, then its shortest text.
        const double declination = Val(F5(Deg(wall.declination)));
        return Items{t.T("declinazione d1 = "), Semicolon, t.N(declination) + "°  "};
    });
    line([&] { return Items{t.T("inclinazione = 0") + "°  "}; });
    line([&] {
        return Items{t.T("ordinata orizzonte = ") + t.T5(Checked(equivalentRun.a * std::tan(i))) +
                     equivalentRun.unit};
    });
    out.Print();
    line([&] { return Items{t.T("La check box ora vera MEC deve risultare sempre attivata ")}; });
    out.Print();
    const double deltaLambda = Deg(longitudeDifference);
    line([&] {
        return Items{t.T("differenza in longitudine delta lambda per ora vera locale = "),
                     Semicolon, F5(deltaLambda) + "°  "};
    });
    line([&] {
        return Items{t.T("longitudine per ora vera locale = "), Semicolon,
                     F5(-15 - deltaLambda) + "°  "};
    });
    line([&] {
        return Items{t.T("longitudine per ora vera MEC = "), Semicolon,
                     F5(d.LongitudineDigitata - deltaLambda) + "°  "};
    });
    line([&] { return Items{t.T("da usarsi per avere l'ora vera MEC")}; });
    out.Print();
    line([&] {
        return Items{t.T("elevazione dello stilo = "), Semicolon, F5(Deg(Need(epsilon))) + "°  "};
    });
    // The hour angle of the vertical dial's noon line, radians, its upright
    // hour line: where the sun stands on the wall's meridian, the longitude
    // difference away; on a wall written southern in the sky computed,
    // drawn as its northern twin upside down, half a turn from it.
    RunValue w;
    Compute(w, [&] {
        const double deltaLambda = wall.longitudeDifference;
        return wall.hemispheres.wallAcrossTheEquator() ? FoldAngle(deltaLambda - Pi) : deltaLambda;
    });
    line([&] { return Items{t.T("ora orizzontale:    ") + t.T5(12 + tH * 12 / Pi) + " h"}; });
    line([&] {
        return Items{t.T("linea meridiana:    ") + t.T5Degrees(Deg(mu)) + "°  ", Semicolon};
    });
    // The line is open: it ends here, with the vertical hour when there is one.
    if (!PrintStatement(out, [&] {
            return Items{t.T("ora verticale:    ") + t.T5(12 - Need(w) * 12 / Pi) + " h"};
        })) {
        out.Print();
    }

    out.ForeColor(9);
    if (i != 0) {
        Attempt([&] {
            WriteSolsticeCuts(run, out, t, equivalentRun, wall.latitude, wall.declination);
        });
    }

    // The polar style parallel to the plane has no centre: a wall facing due
    // east or west, or a plane on the equator facing east or west.
    const bool eastOrWest =
        std::fabs(equivalentRun.typed.declination) == 90 && (i == 0 || phi == 0);
    std::optional<PlanePoint> centre;
    if (!eastOrWest && StyleHeightSine(phi, D, i) != 0) {
        Attempt([&] { centre = DialCentre(phi, D, i, equivalentRun.a); });
    }
    RunValue sigma;
    Compute(sigma, [&] { return SubstyleAngleOf(phi, D, i, centre); });

    out.ForeColor(0);
    // The plane entered, whose polar style stands square to it, has no
    // substyle: no angle, no time.
    const std::optional<SubstyleTime> substyle = SubstyleTimeOfDial(d);
    line([&] {
        if (!substyle) {
            return Items{t.T("angolo sustilare = "), Semicolon, t.T(kNoSubstyleText)};
        }
        return Items{t.T("angolo sustilare = "), Semicolon, F5(Deg(Need(sigma))) + "°  "};
    });
    // The substyle's time of the plane entered, at its own place.
    line([&] {
        return Items{t.T("ora sustilare = "), Semicolon,
                     substyle ? F5(substyle->hours) : t.T(kNoSubstyleText)};
    });
    out.Print();
    line([&] { return Items{t.T("QUADRANTE ORIGINALE ")}; });
    line([&] {
        return Items{t.T("latitudine fO = "), Semicolon,
                     F5(hemisphere * Deg(d.LatitudineIniziale)) + "°  "};
    });
    line([&] {
        return Items{t.T("declinazione dO = "), Semicolon, F5(Deg(d.DeclinazioneIniziale)) + "°  "};
    });
    line([&] {
        return Items{t.T("inclinazione = "), Semicolon, t.N(d.InclinazioneInizialeGradi) + "°  "};
    });
    line([&] {
        return Items{t.T("longitudine = "), Semicolon, t.N(d.LongitudineDigitata) + "°  "};
    });
}

void WriteEquivalentDialReport(const RunContext& command, ReportOutput& out) {
    // The report describes the dial as first entered on a copy of the dial
    // state, so that nothing it works out reaches a later drawing; only the
    // unit, read from its box, is the command's.
    SetUnitFactor(command);
    DatiQuadrante described = command.dati;
    const RunContext run = command.on(described);
    const Texts t{run};
    const EquivalentRun equivalentRun = StartRun(run);
    WriteHeading(out, t);
    if (equivalentRun.typed.inclination == 90) {
        WriteHorizontalLayout(run, out, t, equivalentRun);
    } else {
        WriteGeneralLayout(run, out, t, equivalentRun);
    }
}

// The report goes on paper in black, with Form10 shown.
TwinPolicy OnPaper(ReportSink& window) {
    return TwinPolicy{&window, TwinPolicy::Colours::Black};
}

}  // namespace

void DatiQuadranteEquivalente(const RunContext& run, ReportSink& window) {
    RunScreenWriter(run, window, OnPaper(window), WriteEquivalentDialReport);
}

void StampaDatiQuadranteEquivalente(const RunContext& run, ReportSink& window) {
    RunPrinterTwin(run, OnPaper(window), WriteEquivalentDialReport);
}

}  // namespace merivane
