// The first half of the fundamental-data report: from the place and the
// plane to the maker's line, and the report pair that prints it with its
// second half (fundamental_data_tables.cpp).

#include "reports/fundamental_data.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "app/dati_quadrante.h"
#include "app/leggi_dati.h"
#include "app/run_context.h"
#include "app/unit_factor.h"
#include "engines/general/text_forms.h"
#include "geometry/numerics.h"
#include "geometry/plane_geometry.h"
#include "geometry/shadow_point.h"
#include "geometry/sun_geometry.h"
#include "reports/fundamental_data_run.h"
#include "reports/mirror_notice_line.h"
#include "reports/report_output.h"
#include "reports/report_pair.h"
#include "reports/substyle_angles.h"
#include "runtime/angle_helpers.h"
#include "runtime/checked_math.h"
#include "runtime/constants.h"
#include "runtime/number_reader.h"
#include "runtime/number_text.h"
#include "runtime/sign.h"

namespace merivane {

namespace {

using print::Number;
using print::Semicolon;
using print::Spc;
using print::Zone;

// A declination beyond +-180 degrees, folded once by a turn: 200 is -160.
double FoldedDeclination(double degrees) {
    return std::fabs(degrees) > 180 ? degrees - Sgn(degrees) * 360 : degrees;
}

// The working quantities of the first half, beyond what the second reads.
struct Derived {
    RunValue inclinationDegrees, delta, lambda;
    RunValue epsilon;  // the polar style's elevation over the plane, radians
    RunValue sigma;    // the substyle's angle from the vertical, radians
    RunValue p;        // the polar style's length
    std::optional<PlanePoint> centre;
    bool centreAtInfinity = false;  // the polar style runs parallel to the plane
    RunValue cg, cm, cp, ms;
    // The construction points that lie at infinity.
    bool farC = false;  // the centre: the style runs parallel to the plane
    bool farP = false;  // P: the style stands square to the plane, the equinoctial line is gone
    bool farM = false;  // M, where the meridian line meets the equinoctial one
    bool farS = false;  // S, where the horizontal through M meets the substyle
};

// Which construction points lie at infinity, each on the zero that puts it
// there, taken on the plane as typed: at the equator on latitude 0 itself,
// where the stand-in just off it leaves zeros of 1e-7.
void FindFarPoints(const FundamentalRun& run, Derived& q) {
    const double phi = run.planeLatitude();
    const AxisInPlane axis = PolarAxisInPlane(phi, Need(run.D), Need(run.i));
    const SubstyleLie substyle = SubstyleLieOf(axis);
    q.farC = IsResidue(axis.normal, 1);
    q.farP = substyle.equinoctialAtInfinity;
    if (q.farC) {
        // Every hour line runs along the style: the meridian line is gone
        // where the noon sun stands in the plane.
        const ShadowPlane plane = InclinedPlane(phi, Need(run.D), Need(run.i), Need(run.a));
        q.farM = RaysAlongPlane(plane, 0, 0);
    } else {
        // The meridian line runs upright through the centre, square to a
        // level equinoctial line where the substyle is level.
        q.farM = q.farP || substyle.level;
    }
    q.farS = q.farM || substyle.level;
}

// Steps 2 and 3: the unit and the boxes, into the run and the dial state.
void ReadInputs(const RunContext& run, FundamentalRun& fundamentalRun, Derived& q) {
    DatiQuadrante& d = run.dati;
    const DialInputs& in = run.in();
    fundamentalRun.unit = SetUnitFactor(run) == 1 ? " m" : " mm";

    Compute(q.inclinationDegrees, [&] { return in.inclination.value(); });
    if (Compute(fundamentalRun.i, [&] { return in.inclination.value() * Pi / 180; })) {
        d.InclinazioneRad = *fundamentalRun.i;
    }
    // The dial a run draws: a southern one as its northern twin. A latitude
    // of 0 is taken just off the equator: the formulas divide by its sine.
    if (Compute(fundamentalRun.phi, [&] {
            const double phi = in.northernLatitude() * Pi / 180;
            fundamentalRun.equator = phi == 0;
            return phi == 0 ? 1e-7 : phi;
        })) {
        d.LatitudineRad = *fundamentalRun.phi;
    }
    if (Compute(q.lambda, [&] { return in.longitude.value(); })) {
        d.LongitudineDigitata = *q.lambda;
        d.Longitudine = *q.lambda;
    }
    if (Compute(fundamentalRun.a, [&] { return in.orthostyle.value(); })) {
        d.Ortostilo = *fundamentalRun.a;
    }
    Compute(fundamentalRun.horizon,
            [&] { return Checked(Need(fundamentalRun.a) * std::tan(Need(fundamentalRun.i))); });
    // The declination folded into -180..180, degrees, then radians. A level
    // plane has no declination of its own: the typed one counts for nothing,
    // as in the drawing.
    const bool level = q.inclinationDegrees && std::fabs(*q.inclinationDegrees) == 90;
    RunValue folded;
    if (Compute(folded, [&] { return level ? 0.0 : FoldedDeclination(in.declination.value()); })) {
        d.DeclinazioneDecimale = *folded;
        fundamentalRun.D = *folded * Pi / 180;
        d.DeclinazioneRad = *fundamentalRun.D;
    }
    if (Compute(q.delta, [&] { return in.sunDeclination.value(); })) {
        d.DeclinazioneSole = *q.delta;
    }
}

// Steps 4 to 9: the style, the substyle, the centre and the distances.
void DeriveDial(const RunContext& run, FundamentalRun& fundamentalRun, Derived& q) {
    DatiQuadrante& d = run.dati;
    RunValue X;
    Compute(X, [&] {
        return StyleHeightSine(fundamentalRun.planeLatitude(), Need(fundamentalRun.D),
                               Need(fundamentalRun.i));
    });
    Compute(q.epsilon, [&] {
        const double x = Need(X);
        return std::fabs(x) == 1 ? -HalfPi * Sgn(x) : -ArcSin(x);
    });
    Attempt([&] {
        fundamentalRun.substyle = SubstyleTimeOf(fundamentalRun.planeLatitude(),
                                                 Need(fundamentalRun.D), Need(fundamentalRun.i));
        fundamentalRun.substyleKnown = true;
    });
    // The style runs parallel to a vertical wall facing due east or west,
    // however the rounded pi leaves the product: no centre.
    const bool eastOrWestWall = fundamentalRun.i == 0.0 && std::fabs(d.DeclinazioneDecimale) == 90;
    q.centreAtInfinity = eastOrWestWall || X == 0.0;
    if (!q.centreAtInfinity) {
        Attempt([&] {
            q.centre = DialCentre(fundamentalRun.planeLatitude(), Need(fundamentalRun.D),
                                  Need(fundamentalRun.i), Need(fundamentalRun.a));
        });
    }
    Compute(q.sigma, [&] {
        return SubstyleAngleOf(fundamentalRun.planeLatitude(), Need(fundamentalRun.D),
                               Need(fundamentalRun.i), q.centre);
    });

    Compute(q.p, [&] { return std::fabs(Div(Need(fundamentalRun.a), std::sin(Need(q.epsilon)))); });
    Compute(q.cg, [&] { return std::cos(Need(q.epsilon)) * Need(q.p); });
    Compute(q.cm, [&] { return std::fabs(Div(Need(q.p), std::sin(Need(fundamentalRun.phi)))); });
    Compute(q.cp, [&] { return Div(Need(q.p), std::cos(Need(q.epsilon))); });
    Compute(q.ms, [&] {
        return std::fabs(Div(Need(fundamentalRun.a) * std::tan(Need(q.sigma)),
                             std::sin(Need(q.epsilon)) * std::sin(Need(fundamentalRun.phi))));
    });
    Compute(q.cm, [&] { return std::fabs(Div(Need(q.cp), std::cos(Need(q.sigma)))); });
    Compute(q.ms, [&] { return std::fabs(Checked(Need(q.cm) * std::tan(Need(q.sigma)))); });
    Attempt([&] { FindFarPoints(fundamentalRun, q); });
}

}  // namespace

FundamentalRun WriteDialFundamentals(const RunContext& run, ReportOutput& out) {
    const DatiQuadrante& d = run.dati;
    const DialInputs& in = run.in();
    auto T = [&run](const char* italian) { return run.T(italian); };
    auto joined = [&run](double x) { return Plain(run, x); };
    auto line = [&out](auto&& items) { PrintStatement(out, items); };

    FundamentalRun fundamentalRun;
    Derived q;
    ReadInputs(run, fundamentalRun, q);
    DeriveDial(run, fundamentalRun, q);
    const std::string& unit = fundamentalRun.unit;

    line([&] { return Items{T("PARAMETRI PRIMARI DEL QUADRANTE SOLARE ORIGINALE")}; });
    PrintMirrorNotice(run, out);
    line([&] {
        return Items{T("Latitudine "), Semicolon, in.latitude.reading().shown(Number), Semicolon,
                     " °"};
    });
    line([&] { return Items{T("Longitudine ") + Str(in.longitude.value()), Semicolon, " °"}; });
    line([&] { return Items{T("Declinazione ") + Str(in.declination.value()), Semicolon, " °"}; });
    line([&] {
        return Items{T("Inclinazione zenitale ") + Str(in.inclination.value()), Semicolon, " °"};
    });
    line([&] {
        // A horizontal plane has its horizon at infinity.
        if (IsResidue(std::cos(Need(fundamentalRun.i)), 1)) {
            return Items{T("ordinata orizzonte = inf ")};
        }
        return Items{T("ordinata orizzonte = ") + joined(Cut(Need(fundamentalRun.horizon), 5)) +
                     unit};
    });
    line([&] { return Items{T("T R I A N G O L O  dello S T I L O")}; });
    line([&] { return Items{T("Ortostilo: cateto ") + joined(Need(fundamentalRun.a)) + unit}; });
    if (std::fabs(d.DeclinazioneDecimale) != 90) {
        line([&] {
            return Items{T("Assostilo: ipotenusa ") +
                         (q.farC ? kInfinityText : joined(std::fabs(Cut(Need(q.p), 5))) + unit)};
        });
    }
    // The leg from the centre to the foot of the orthostyle.
    RunValue leg;
    Compute(leg, [&] {
        return Cut(
            Sqr(Checked(Need(q.p) * Need(q.p) - Need(fundamentalRun.a) * Need(fundamentalRun.a))),
            5);
    });
    line([&] {
        return Items{T("Distanza Centro Piede: cateto CG  ") +
                     (q.farC ? kInfinityText : joined(Need(leg)) + unit)};
    });
    line([&] {
        return Items{T("Elevazione dello stilo "), Semicolon, F5(-Need(q.epsilon) * 180 / Pi),
                     Semicolon, " °"};
    });
    // A plane whose polar style stands square to it has no substyle, nor
    // an angle of one.
    const bool noSubstyle = fundamentalRun.substyleKnown && !fundamentalRun.substyle;
    line([&] {
        if (noSubstyle) {
            return Items{T("Angolo sustilare "), Semicolon, T(kNoSubstyleText)};
        }
        return Items{T("Angolo sustilare "), Semicolon, F5(Need(q.sigma) * 180 / Pi), Semicolon,
                     " °"};
    });
    // A line of the substyle's time: its label, then `value`'s items, or the
    // words for a plane that has no substyle.
    auto substyleLine = [&](const char* label, auto&& value) {
        return PrintStatement(out, [&] {
            if (!fundamentalRun.substyleKnown) {
                throw RunTimeError(RunTimeErrorKind::Other, "No substyle in this run");
            }
            Items items{T(label), Semicolon};
            const Items after = fundamentalRun.substyle ? value(*fundamentalRun.substyle)
                                                        : Items{T(kNoSubstyleText)};
            items.insert(items.end(), after.begin(), after.end());
            return items;
        });
    };
    substyleLine("Angolo orario sustilare, angolo al polo ", [](const SubstyleTime& substyle) {
        return Items{F5(substyle.hourAngleDegrees()), Semicolon, " °"};
    });
    substyleLine("Longitudine per lemniscata sustilare ", [](const SubstyleTime& substyle) {
        return Items{F5(-(15 + substyle.hourAngleDegrees())), Semicolon, " °"};
    });
    line([&] { return Items{T("Eccentricità linee diurne ")}; });
    // The eccentricity of the day lines of the sun at declination delta
    // (degrees).
    auto eccentricity = [&](double delta) {
        return F5(std::fabs(Div(std::cos(Need(q.epsilon)), std::sin(delta * Pi / 180))));
    };
    line([&] { return Items{T("Solstizi "), Semicolon, eccentricity(kSolsticeDeclination)}; });
    line([&] { return Items{T("linee diurne 20° "), Semicolon, eccentricity(20)}; });
    line([&] { return Items{T("linee diurne 11.5° "), Semicolon, eccentricity(11.5)}; });
    line([&] {
        return Items{
            T("linee diurne "),         Semicolon, Number(Need(q.delta)), Semicolon, "°", Semicolon,
            eccentricity(Need(q.delta))};
    });
    // Minutes of time between the place and the zone meridian 15 degrees east.
    line([&] { return Items{T("Costante locale = ") + joined(4 * (15 + Need(q.lambda))) + " p"}; });

    out.ForeColor(0);
    // A distance prints "inf" where one of its ends lies at infinity.
    auto length = [&](bool atInfinity, const std::function<double()>& value) {
        return FormatOrInf(atInfinity ? kAtInfinity : value(), "0.00000", unit);
    };
    auto need = [](const RunValue& value) { return [&value] { return Need(value); }; };
    // Where the style runs along the plane, P is the foot and M lies on the
    // equinoctial line as far from it as the noon line lies from the
    // substyle: a tan(tau). S then lies on the level through M.
    auto pm = [&] {
        if (q.farC) {
            return std::fabs(Checked(Need(fundamentalRun.a) * std::tan(fundamentalRun.tau())));
        }
        return std::fabs(Checked(Need(q.cp) * std::tan(Need(q.sigma))));
    };
    auto ms = [&] { return q.farC ? std::fabs(Div(pm(), std::cos(Need(q.sigma)))) : Need(q.ms); };
    line([&] {
        return Items{"CM = ",   Semicolon, length(q.farC || q.farM, need(q.cm)),
                     Semicolon, Spc(3),    Semicolon,
                     "MS = ",   Semicolon, length(q.farM || q.farS, ms)};
    });
    line([&] {
        return Items{"CG = ",   Semicolon, length(q.farC, need(q.cg)),
                     Semicolon, Spc(3),    Semicolon,
                     "CP = ",   Semicolon, length(q.farC || q.farP, need(q.cp))};
    });
    line([&] {
        auto gp = [&] { return std::fabs(Need(q.cp)) - std::fabs(Need(q.cg)); };
        return Items{"GP = ", Semicolon, length(q.farP, gp),          Semicolon, Spc(3), Semicolon,
                     "PM = ", Semicolon, length(q.farP || q.farM, pm)};
    });

    out.ForeColor(5);
    line([&] {
        if (noSubstyle) {
            return Items{"sigma = ", Semicolon, T(kNoSubstyleText), Zone, T("angolo sustilare ")};
        }
        const double sigma = Need(q.sigma);
        return Items{
            "sigma = ",           Semicolon, F5(sigma), Semicolon, " rad   ; ",           Semicolon,
            F5(sigma * 180 / Pi), Semicolon, " °",      Zone,      T("angolo sustilare ")};
    });
    line([&] {
        const double epsilon = Need(q.epsilon);
        // The degrees as printed with five decimals, then as a number.
        const double degrees = -Val(F5(epsilon * 180 / Pi));
        return Items{"epsilon = ",
                     Semicolon,
                     F5(-epsilon),
                     Semicolon,
                     " rad   ; ",
                     Semicolon,
                     Number(degrees),
                     Semicolon,
                     " °",
                     Zone,
                     T("elevazione dello stilo ")};
    });

    out.ForeColor(12);
    line([&] {
        // A style parallel to the plane meets it at infinity.
        auto coordinate = [&](double PlanePoint::*axis) {
            if (q.centreAtInfinity || q.farC) {
                return std::string(kInfinityText);
            }
            if (!q.centre) {
                throw RunTimeError(RunTimeErrorKind::Other, "No centre in this run");
            }
            return F5((*q.centre).*axis) + unit;
        };
        return Items{"CX = ",
                     Semicolon,
                     coordinate(&PlanePoint::X),
                     Semicolon,
                     Spc(3),
                     Semicolon,
                     "CY = ",
                     Semicolon,
                     coordinate(&PlanePoint::Y),
                     Zone,
                     T("Coordinate del centro")};
    });

    out.ForeColor(9);
    // Hours, whole minutes and seconds of the substyle's true time, the
    // seconds to two decimals.
    const bool timePrinted = substyleLine("ORA VERA SUSTILARE ", [](const SubstyleTime& substyle) {
        const Sexagesimal split = SplitSexagesimal(substyle.hours, 2);
        return Items{F5(substyle.hours),    Zone,     Number(split.whole), Semicolon,
                     Number(split.minutes), Semicolon};
    });
    if (timePrinted && fundamentalRun.substyle) {
        out.Print({Format(SplitSexagesimal(fundamentalRun.substyle->hours, 2).seconds, "00.00")});
    }

    out.ForeColor(12);
    line([&] {
        return Items{T("declinazione sole a scelta "), Zone, Number(Need(q.delta)), Semicolon,
                     " °"};
    });

    out.ForeColor(5);
    line([&] {
        return Items{T("Legenda : G piede e origine coordinate, "), Semicolon,
                     T("C centro, P incontro sustilare equinoziale, ")};
    });
    line([&] {
        return Items{T("M incontro linea meridiana equinoziale,"), Semicolon,
                     T("S incontro sustilare con retta orizzontale da M.")};
    });
    line([&] {
        return Items{T("Metodo delle lunghezze d'ombra :"), Semicolon,
                     T(" se distanza C solstizio e,"), Semicolon,
                     T(" si C solstizio i, se-si distanza tra solstizi, ")};
    });
    line([&] {
        return Items{T("ce distanza C equinoziale,"), Semicolon,
                     T(" se-ce solstizio e equinoziale,"), Semicolon,
                     T(" si-se solstizio i equinoziale")};
    });
    line([&] { return Items{kMakerLine}; });
    return fundamentalRun;
}

namespace {

void WriteFundamentalDataReport(const RunContext& command, ReportOutput& out) {
    // The report reads the boxes itself and works on a copy of the dial
    // state, so that nothing it works out (the plane it computes on, just
    // off the equator at latitude 0) reaches a later drawing; only the unit,
    // read from its box, is the command's.
    SetUnitFactor(command);
    DatiQuadrante worked = command.dati;
    const RunContext run = command.on(worked);
    const FundamentalRun fundamentalRun = WriteDialFundamentals(run, out);
    WriteDayLineCutsAndHourTable(run, out, fundamentalRun);
}

// The report goes on paper in black, with Form1 shown.
TwinPolicy OnPaper(ReportSink& window) {
    return TwinPolicy{&window, TwinPolicy::Colours::Black};
}

}  // namespace

void DatiFondamentali(const RunContext& run, ReportSink& window) {
    RunScreenWriter(run, window, OnPaper(window), WriteFundamentalDataReport);
}

void StampaDatiFondamentali(const RunContext& run, ReportSink& window) {
    RunPrinterTwin(run, OnPaper(window), WriteFundamentalDataReport);
}

}  // namespace merivane
