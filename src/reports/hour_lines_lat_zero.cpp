#include "reports/hour_lines_lat_zero.h"

#include <cmath>
#include <utility>

#include "app/dati_quadrante.h"
#include "app/leggi_dati.h"
#include "app/run_context.h"
#include "geometry/numerics.h"
#include "geometry/plane_geometry.h"
#include "geometry/shadow_point.h"
#include "reports/hour_line_frame.h"
#include "reports/hour_line_geometry.h"
#include "reports/report_pair.h"
#include "reports/report_rows.h"
#include "reports/substyle_angles.h"
#include "runtime/checked_math.h"
#include "runtime/constants.h"
#include "runtime/number_reader.h"
#include "runtime/number_text.h"
#include "runtime/sign.h"

namespace merivane {

namespace {

using print::Number;

constexpr int kBlack = 0;
constexpr int kDarkBlue = 1;
constexpr int kBlue = 9;
constexpr int kLightMagenta = 13;

// The abscissa of an hour line that runs parallel to the chosen horizontal
// lines, padded to the width of a number.
constexpr const char* kAbscissaAtInfinity = "inf         ";

struct EquatorRun {
    bool vertical = false;
    double D = 0;             // radians, west positive
    bool eastOrWest = false;  // |D| = 90 degrees: the hour lines run level
    double a = 0;
    // The day line's declination, degrees, as printed: |txtDelta| on a
    // vertical wall, where the tables take the sun on both solstice sides;
    // elsewhere, and where the box cannot be read, the snapshot's.
    double sunDeclination = 0;
    double delta = 0;  // the same in radians
    // The wall's hour angle at the zone's noon, radians: 0 without zone time.
    double correction = 0;
    RunValue epsilon, sigma;
    EquatorWallHourLines wall;     // a wall that declines
    RunValue equinoctialAbscissa;  // of the upright equinoctial line
    // A wall facing due north lies in the equator's plane: its style
    // stands square to it and the equinoctial line lies at infinity.
    bool equinoctialAtInfinity = false;
};

// The geometry at latitude 0, and the zone correction into the dial state.
void ComputeGeometry(const RunContext& run, EquatorRun& equatorRun) {
    DatiQuadrante& d = run.dati;
    const int side = d.DeclinazioneGradi == 0 ? 1 : Sgn(equatorRun.D);
    d.LongitudineFuso = d.Longitudine + 15;
    equatorRun.correction = d.OraVeraFuso * (d.LongitudineFuso * Pi / 180);
    equatorRun.sigma = side * HalfPi;
    if (equatorRun.D == 0) {
        // The wall of the equator's plane: its style stands square to it.
        equatorRun.epsilon = HalfPi;
        return;
    }
    EquatorWallHourLines& g = equatorRun.wall;
    g = EquatorWallGeometry(equatorRun.D, equatorRun.a);
    equatorRun.equinoctialAtInfinity =
        SubstyleLieOf(PolarAxisInPlane(0, equatorRun.D, 0)).equinoctialAtInfinity;
    equatorRun.epsilon = g.epsilon;
}

// The wall's hour angle of a row, degrees: in zone time counted from the
// zone's meridian.
double WallHour(const DatiQuadrante& d, double t) {
    return t + d.OraVeraFuso * d.LongitudineFuso;
}

// A row's ordinate text on x = xL: "inf" on the upright hour line through
// the centre.
std::string OrdinateText(const RunContext& run, const DatiQuadrante& d, double t,
                         const std::function<double()>& y, const CutScale& scale = {}) {
    return IsMeridianHourAngle(WallHour(d, t)) ? std::string("inf") : CutText(run, y, "inf", scale);
}

// The wall in the plane of the equator: hour lines through the foot, day
// lines circles about it.
void WriteEquatorialTable(const RunContext& run, ReportOutput& out, const EquatorRun& equatorRun,
                          const TableRange& range, int table) {
    const DatiQuadrante& d = run.dati;
    const double xL = table == 1 ? d.RettaX0 : d.RettaX1;
    const double yL = table == 1 ? d.RettaY0 : d.RettaY1;
    // December's circle is the real winter's where the rows hold the real
    // summer at +delta: the first column is then "si". The rows keep the
    // real plane's declinations, as the wall's tables do (a level plane's
    // wall on the equator stands for the pole, where the wall's half turn
    // of hour angle leaves every circle as it is).
    const int juneSummer = run.sky().onRealPlane().summerOnDrawing();
    PrintHourLineHeader(run, out, HourLineReport::LatitudeZero, table,
                        (Need(equatorRun.epsilon) < 0) == (juneSummer > 0));
    ForEachRow(range.tFirst, range.tLast, HourStepDegrees(d.FrazioneOra), [&](double t) {
        const double T = t * Pi / 180 + equatorRun.correction;
        const std::string xText = IsSixOClockHourAngle(WallHour(d, t))
                                      ? std::string(kAbscissaAtInfinity)
                                      : CutText(run, [&] { return Checked(yL * std::tan(T)); });
        const std::string yText = OrdinateText(run, d, t, [&] { return Div(xL, std::tan(T)); });
        // The radius of the day-line circles; the equinox's is at infinity.
        auto radius = [&] {
            return equatorRun.delta == 0
                       ? kAtInfinity
                       : Checked(equatorRun.a * std::tan(HalfPi - equatorRun.delta));
        };
        // First the December circle's radius (the day line of -delta), then
        // the June circle's, negative on the wall's back; "se-si" is the
        // real summer's less the real winter's.
        std::vector<PrintItem> cells = {CutCell(radius),
                                        CutCell([&] { return -radius(); }),
                                        CutCell([&] { return -2 * juneSummer * radius(); }),
                                        "inf",
                                        "inf",
                                        "inf",
                                        Number(equatorRun.sunDeclination)};
        out.Print(HourRowItems(t, xText, yL, xL, yText, cells));
    });
}

// Any other wall: the substyle on the horizon, the equinoctial line upright.
void WriteDecliningTable(const RunContext& run, ReportOutput& out, const EquatorRun& equatorRun,
                         const TableRange& range, int table) {
    const DatiQuadrante& d = run.dati;
    const double xL = table == 1 ? d.RettaX0 : d.RettaX1;
    const double yL = table == 1 ? d.RettaY0 : d.RettaY1;
    // The June line first where the style leans down; its column is headed
    // "se" where the rows hold the real place's summer sun at +delta.
    const bool seFirst = Need(equatorRun.epsilon) < 0;
    const bool summerFirst = seFirst == (run.sky().onRealPlane().summerOnDrawing() > 0);
    PrintHourLineHeader(run, out, HourLineReport::LatitudeZero, table, summerFirst);
    const ShadowPlane wall = VerticalWall(0, equatorRun.D, equatorRun.a);
    ForEachRow(range.tFirst, range.tLast, HourStepDegrees(d.FrazioneOra), [&](double t) {
        const double T = t * Pi / 180 + equatorRun.correction;
        const EquatorWallHourLines& g = equatorRun.wall;
        // The wall's hour angle T counts the morning positive.
        RowAtInfinity far = RowAtInfinityOf(wall, -T, -g.frontPole * equatorRun.delta);
        if (!seFirst) {
            std::swap(far.first, far.second);
        }
        // The June line's distance first where the style leans down, the
        // December line's otherwise.
        auto lengths = [&] {
            const double beta = EquatorStyleHourLineAngle(equatorRun.D, T);
            ShadowLengths l =
                ShadowLengthsAlong(Need(g.styleLength), beta, equatorRun.delta, g.frontPole);
            if (!seFirst) {
                std::swap(l.first, l.second);
            }
            return l;
        };
        const HourLineSlope slope = WallHourLine(0, equatorRun.D, T);
        auto centre = [&g] { return PlanePoint{Need(g.centreX), Need(g.centreY)}; };
        const HourLineCrossings crossings = ThroughCentre(centre, [slope] { return slope; });
        std::string xText, yText;
        if (equatorRun.eastOrWest || IsSixOClockHourAngle(WallHour(d, t)) || far.line.level ||
            far.line.atInfinity) {
            // The hour lines of a wall facing due east or west run level.
            xText = kAbscissaAtInfinity;
        } else if (table == 1) {
            xText = CutFixedText([&] { return crossings.abscissaAt(yL); }, "inf",
                                 crossings.scaleOn(ChosenLine::Level, yL));
        } else {
            xText = CutText(
                run, [&] { return crossings.abscissaAt(yL); }, "inf",
                crossings.scaleOn(ChosenLine::Level, yL));
        }
        if (far.line.upright || far.line.atInfinity) {
            yText = kInfinityText;
        } else if (equatorRun.eastOrWest) {
            // The hour line runs level at the height of the tip's shadows:
            // a / tan T on a wall facing west. A wall facing east sees the
            // same suns from the other side, which turns the height over.
            yText = OrdinateText(
                run, d, t, [&] { return Div(Sgn(equatorRun.D) * equatorRun.a, std::tan(T)); });
        } else {
            yText = OrdinateText(
                run, d, t, [&] { return crossings.ordinateAt(xL); },
                crossings.scaleOn(ChosenLine::Upright, xL));
        }
        // The shadows fall on the hour line's half at beta from the style
        // towards the tip, whose sine is positive.
        std::function<LengthDifferences()> alongStyle;
        if (equatorRun.eastOrWest) {
            alongStyle = [&] {
                LengthDifferences l = DifferencesAlongTheStyle(equatorRun.a, far.equinoxAcross,
                                                               equatorRun.delta, g.frontPole, 1);
                if (!seFirst) {
                    l = {-l.firstSecond, l.secondEquinox, l.firstEquinox};
                }
                return l;
            };
        }
        // The column headed "se-si" holds the real summer line's distance
        // less the real winter line's, whichever of the two comes first.
        const std::vector<PrintItem> cells =
            DistanceCells(lengths, alongStyle, Differences::Signed,
                          summerFirst ? FirstDistance::Summer : FirstDistance::Winter,
                          equatorRun.sunDeclination, far);
        out.Print(HourRowItems(t, xText, yL, xL, yText, cells));
    });
}

void WriteLatitudeZeroHourLines(const RunContext& run, ReportOutput& out) {
    DatiQuadrante& d = run.dati;
    const TableRange range = ReadTableRange(run);
    Attempt([&] { d.DeclinazioneGradi = run.in().declination.value(); });
    LeggiDati(run);

    EquatorRun equatorRun;
    equatorRun.sunDeclination = d.DeclinazioneSole;
    equatorRun.vertical = d.InclinazioneRad == 0;
    equatorRun.D = d.DeclinazioneRad;
    equatorRun.eastOrWest = std::fabs(d.DeclinazioneGradi) == 90;
    equatorRun.a = d.Ortostilo;
    if (equatorRun.vertical) {
        Attempt([&] { equatorRun.sunDeclination = std::fabs(run.in().sunDeclination.value()); });
        equatorRun.delta = equatorRun.sunDeclination * Pi / 180;
        ComputeGeometry(run, equatorRun);
        if (equatorRun.D == 0) {
            out.ForeColor(kBlack);
            out.Print({run.T("  LATITUDINE ZERO, declinazione gnomonica = 0")});
            WriteEquatorialTable(run, out, equatorRun, range, 1);
            out.Print();
            out.ForeColor(kBlack);
            WriteEquatorialTable(run, out, equatorRun, range, 2);
        } else {
            out.ForeColor(kBlack);
            out.Print({"  LATITUDINE ZERO"});
            WriteDecliningTable(run, out, equatorRun, range, 1);
            out.Print();
            WriteDecliningTable(run, out, equatorRun, range, 2);
            if (!equatorRun.eastOrWest) {
                EquatorWallHourLines& g = equatorRun.wall;
                Compute(g.CG, [&] { return Div(equatorRun.a, TanOfElevation(Need(g.epsilon))); });
                Compute(g.centreX, [&] { return -Need(g.CG) * std::sin(*equatorRun.sigma); });
                Compute(g.centreY, [&] { return Need(g.CG) * std::cos(*equatorRun.sigma); });
            }
        }
    }
    if (equatorRun.D != 0 || !equatorRun.vertical) {
        if (equatorRun.D != 0) {
            Compute(equatorRun.equinoctialAbscissa, [&] {
                return Checked(-Sgn(Need(equatorRun.wall.centreX)) * equatorRun.a *
                               std::tan(Need(equatorRun.epsilon)));
            });
            if (equatorRun.equinoctialAtInfinity) {
                equatorRun.equinoctialAbscissa = kAtInfinity;
            }
        }
        out.ForeColor(kBlue);
        out.Print({run.T("E Q U I N O Z I A L E")});
        PrintStatement(out, [&] {
            const double xel = Need(equatorRun.equinoctialAbscissa);
            return Items{run.T("La retta equinoziale è sempre verticale dal punto xel ="),
                         std::isinf(xel) ? NumberOrInfinity(xel)
                                         : Number(RoundHalfEven(10000 * xel, 4) / 10000)};
        });
        out.Print({run.T("S U S T I L A R E")});
        // The polar style square to the wall (the equator's plane) leaves no
        // substyle to lie on the horizon.
        out.Print({run.T(NoSubstyleOfDial(d) ? kNoSubstyleText
                                             : "La retta sustilare coincide con l'orizzonte")});
    }

    FrameValues v;
    v.CG = equatorRun.wall.CG;
    // P lies on the equinoctial line.
    v.CP = equatorRun.equinoctialAtInfinity ? RunValue(kAtInfinity) : equatorRun.wall.CP;
    v.sigma = equatorRun.sigma;
    v.epsilon = equatorRun.epsilon;
    v.centreX = equatorRun.wall.centreX;
    v.centreY = equatorRun.wall.centreY;
    v.assostilo = equatorRun.wall.styleLength;
    v.centreAtInfinity = equatorRun.eastOrWest && equatorRun.vertical;
    if (v.centreAtInfinity) {
        // The hour lines run level: no vertical line runs through the centre.
        TakeMeridianAlongStyle(v, VerticalWall(0, equatorRun.D, equatorRun.a), false, 0, 1);
    }
    v.zoneBeforeGP = false;
    v.longitude = d.Longitudine;
    v.sunDeclination = equatorRun.sunDeclination;
    v.zoneBeforeAssostilo = true;
    PrintCentreData(out, v);
    PrintAnglesAndCentre(run, out, v, kDarkBlue);
    PrintSubstyleTime(run, out, true, 5);
    PrintInputSummary(run, out, v);
    PrintLegendAndFooter(run, out, kLightMagenta);
    run.deselect(ReportChoice::HourLines);
}

// The report goes on paper in its colours, with Form2 shown.
TwinPolicy OnPaper(ReportSink& window) {
    return TwinPolicy{&window, TwinPolicy::Colours::Kept};
}

}  // namespace

void TabellaOrarieLatZero(const RunContext& run, ReportSink& window) {
    RunScreenWriter(run, window, OnPaper(window), WriteLatitudeZeroHourLines);
}

void StampaOrarieLatZero(const RunContext& run, ReportSink& window) {
    RunPrinterTwin(run, OnPaper(window), WriteLatitudeZeroHourLines);
}

}  // namespace merivane
