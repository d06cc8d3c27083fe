#include "reports/hour_lines_lat_zero.h"

#include <cmath>
#include <utility>

#include "app/leggi_dati.h"
#include "app/session.h"
#include "geometry/plane_geometry.h"
#include "geometry/shadow_point.h"
#include "reports/hour_line_dial_state.h"
#include "reports/hour_line_frame.h"
#include "reports/hour_line_geometry.h"
#include "reports/report_pair.h"
#include "reports/report_rows.h"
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
    double delta = 0;  // the day line's declination, radians
    RunValue epsilon, sigma, psi;
    int k90 = 0;                   // 90 degrees on the side of the declination
    EquatorWallHourLines wall;     // a wall that declines
    RunValue equinoctialAbscissa;  // of the upright equinoctial line
    // A wall facing due north lies in the equator's plane: its style
    // stands square to it and the equinoctial line lies at infinity.
    bool equinoctialAtInfinity = false;
};

// The geometry at latitude 0, into the dial state.
void ComputeGeometry(Session& app, EquatorRun& run) {
    DatiQuadrante& d = app.dati;
    const int side = d.DeclinazioneGradi == 0 ? 1 : Sgn(run.D);
    d.SegnoDeclinazione = side;
    run.k90 = 90 * side;
    d.LongitudineFuso = d.Longitudine + 15;
    d.CorrezioneLongitudine = d.OraVeraFuso * (d.LongitudineFuso * Pi / 180);
    run.sigma = side * HalfPi;
    run.psi = side * HalfPi;
    d.AngoloSustilare = *run.sigma;
    d.AngoloOrarioSustilare = *run.psi;
    if (run.D == 0) {
        // The wall of the equator's plane: its style stands square to it.
        run.epsilon = HalfPi;
        d.ElevazioneStilo = HalfPi;
        return;
    }
    EquatorWallHourLines& g = run.wall;
    g = EquatorWallGeometry(run.D, run.a);
    run.equinoctialAtInfinity = SubstyleLieOf(PolarAxisInPlane(0, run.D, 0)).equinoctialAtInfinity;
    run.epsilon = g.epsilon;
    KeepValue(d.ElevazioneStilo, g.epsilon);
    KeepValue(d.Assostilo, g.P);
    KeepCentrePoint(d, g);
}

// The wall's hour angle of a row, degrees: in zone time counted from the
// zone's meridian.
double WallHour(const DatiQuadrante& d, double t) {
    return t + d.OraVeraFuso * d.LongitudineFuso;
}

// A row's ordinate text on x = xL: "inf" on the upright hour line through
// the centre.
std::string OrdinateText(Session& app, const DatiQuadrante& d, double t,
                         const std::function<double()>& y) {
    return IsMeridianHourAngle(WallHour(d, t)) ? std::string("inf") : CutText(app, y);
}

// The wall in the plane of the equator: hour lines through the foot, day
// lines circles about it.
void WriteEquatorialTable(Session& app, ReportOutput& out, const EquatorRun& run,
                          const TableRange& range, int table) {
    const DatiQuadrante& d = app.dati;
    const double xL = table == 1 ? d.RettaX0 : d.RettaX1;
    const double yL = table == 1 ? d.RettaY0 : d.RettaY1;
    PrintHourLineHeader(out, HourLineReport::LatitudeZero, table, Need(run.epsilon) < 0);
    ForEachRow(range.tFirst, range.tLast, HourStepDegrees(d.FrazioneOra), [&](double t) {
        const double T = t * Pi / 180 + d.CorrezioneLongitudine;
        const std::string xText = IsSixOClockHourAngle(WallHour(d, t))
                                      ? std::string(kAbscissaAtInfinity)
                                      : CutText(app, [&] { return Checked(yL * std::tan(T)); });
        const std::string yText = OrdinateText(app, d, t, [&] { return Div(xL, std::tan(T)); });
        // The radius of the day-line circles; the equinox's is at infinity.
        auto radius = [&] {
            return run.delta == 0 ? kAtInfinity : Checked(run.a * std::tan(HalfPi - run.delta));
        };
        // Under "si" the December circle's radius, under "se" the June
        // circle's, negative on the wall's back; "se-si" is the second less
        // the first.
        std::vector<PrintItem> cells = {CutCell(radius),
                                        CutCell([&] { return -radius(); }),
                                        CutCell([&] { return -2 * radius(); }),
                                        "inf",
                                        "inf",
                                        "inf",
                                        Number(d.DeclinazioneSole)};
        out.Print(HourRowItems(t, xText, yL, xL, yText, cells));
    });
}

// Any other wall: the substyle on the horizon, the equinoctial line upright.
void WriteDecliningTable(Session& app, ReportOutput& out, const EquatorRun& run,
                         const TableRange& range, int table) {
    const DatiQuadrante& d = app.dati;
    const double xL = table == 1 ? d.RettaX0 : d.RettaX1;
    const double yL = table == 1 ? d.RettaY0 : d.RettaY1;
    const bool seFirst = Need(run.epsilon) < 0;
    PrintHourLineHeader(out, HourLineReport::LatitudeZero, table, seFirst);
    const ShadowPlane wall = VerticalWall(0, run.D, run.a);
    ForEachRow(range.tFirst, range.tLast, HourStepDegrees(d.FrazioneOra), [&](double t) {
        const double T = t * Pi / 180 + d.CorrezioneLongitudine;
        const EquatorWallHourLines& g = run.wall;
        // The wall's hour angle T counts the morning positive.
        RowAtInfinity far = RowAtInfinityOf(wall, -T, -g.frontPole * run.delta);
        if (!seFirst) {
            std::swap(far.first, far.second);
        }
        // The June line's distance under "se", the December line's under
        // "si", in the order the header names them.
        auto lengths = [&] {
            const double beta = EquatorStyleHourLineAngle(run.D, T);
            ShadowLengths l = ShadowLengthsAlong(Need(g.styleLength), beta, run.delta, g.frontPole);
            if (!seFirst) {
                std::swap(l.first, l.second);
            }
            return l;
        };
        const HourLineSlope slope = WallHourLine(0, run.D, T);
        auto centre = [&g] { return PlanePoint{Need(g.centreX), Need(g.centreY)}; };
        std::string xText, yText;
        if (run.eastOrWest || IsSixOClockHourAngle(WallHour(d, t)) || far.line.level ||
            far.line.atInfinity) {
            // The hour lines of a wall facing due east or west run level.
            xText = kAbscissaAtInfinity;
        } else if (table == 1) {
            xText = CutFixedText([&] { return AbscissaAt(centre(), slope, yL); });
        } else {
            xText = CutText(app, [&] { return AbscissaAt(centre(), slope, yL); });
        }
        if (far.line.upright || far.line.atInfinity) {
            yText = kInfinityText;
        } else if (run.eastOrWest) {
            // The hour line runs level at the height of the tip's shadows:
            // a / tan T on a wall facing west. A wall facing east sees the
            // same suns from the other side, which turns the height over.
            yText = OrdinateText(app, d, t, [&] { return Div(Sgn(run.D) * run.a, std::tan(T)); });
        } else {
            yText = OrdinateText(app, d, t, [&] { return OrdinateAt(centre(), slope, xL); });
        }
        // The shadows fall on the hour line's half at beta from the style
        // towards the tip, whose sine is positive.
        std::function<LengthDifferences()> alongStyle;
        if (run.eastOrWest) {
            alongStyle = [&] {
                LengthDifferences l =
                    DifferencesAlongTheStyle(run.a, far.equinoxAcross, run.delta, g.frontPole, 1);
                if (!seFirst) {
                    l = {-l.firstSecond, l.secondEquinox, l.firstEquinox};
                }
                return l;
            };
        }
        // The column headed "se-si" holds the June line's distance less the
        // December line's, whichever of the two comes first.
        const std::vector<PrintItem> cells = DistanceCells(
            lengths, alongStyle, Differences::Signed,
            seFirst ? FirstDistance::Summer : FirstDistance::Winter, d.DeclinazioneSole, far);
        out.Print(HourRowItems(t, xText, yL, xL, yText, cells));
    });
}

void WriteLatitudeZeroHourLines(Session& app, ReportOutput& out) {
    DatiQuadrante& d = app.dati;
    const MDIForm1& f = app.mdiForm1;
    const TableRange range = ReadTableRange(app);
    Attempt([&] { d.DeclinazioneGradi = Val(f.txtDec.text()); });
    LeggiDati(app);

    EquatorRun run;
    run.vertical = d.InclinazioneRad == 0;
    run.D = d.DeclinazioneRad;
    run.eastOrWest = std::fabs(d.DeclinazioneGradi) == 90;
    run.a = d.Ortostilo;
    if (run.vertical) {
        Attempt([&] { d.DeclinazioneSole = std::fabs(Val(f.txtDelta.text())); });
        run.delta = d.DeclinazioneSole * Pi / 180;
        ComputeGeometry(app, run);
        if (run.D == 0) {
            out.ForeColor(kBlack);
            out.Print({Translate(app, "  LATITUDINE ZERO, declinazione gnomonica = 0")});
            WriteEquatorialTable(app, out, run, range, 1);
            out.Print();
            out.ForeColor(kBlack);
            WriteEquatorialTable(app, out, run, range, 2);
        } else {
            out.ForeColor(kBlack);
            out.Print({"  LATITUDINE ZERO"});
            WriteDecliningTable(app, out, run, range, 1);
            out.Print();
            WriteDecliningTable(app, out, run, range, 2);
            if (!run.eastOrWest) {
                EquatorWallHourLines& g = run.wall;
                Compute(g.CG, [&] { return Div(run.a, std::tan(Need(g.epsilon))); });
                Compute(g.centreX, [&] { return -Need(g.CG) * std::sin(*run.sigma); });
                Compute(g.centreY, [&] { return Need(g.CG) * std::cos(*run.sigma); });
                KeepValue(d.DistanzaCG, g.CG);
                KeepValue(d.CentroX, g.centreX);
                KeepValue(d.CentroY, g.centreY);
            }
        }
    }
    if (run.D != 0 || !run.vertical) {
        if (run.D != 0) {
            Compute(run.equinoctialAbscissa, [&] {
                return Checked(-Sgn(Need(run.wall.centreX)) * run.a * std::tan(Need(run.epsilon)));
            });
            KeepValue(d.AscissaRelativaEquinoziale, run.equinoctialAbscissa);
            if (run.equinoctialAtInfinity) {
                run.equinoctialAbscissa = kAtInfinity;
            }
            d.OrdinataRelativaSustilare = 0;
        }
        out.ForeColor(kBlue);
        out.Print({Translate(app, "E Q U I N O Z I A L E")});
        PrintStatement(out, [&] {
            const double xel = Need(run.equinoctialAbscissa);
            return Items{Translate(app, "La retta equinoziale è sempre verticale dal punto xel ="),
                         std::isinf(xel) ? NumberOrInfinity(xel)
                                         : Number(RoundHalfEven(10000 * xel, 4) / 10000)};
        });
        out.Print({Translate(app, "S U S T I L A R E")});
        out.Print({Translate(app, "La retta sustilare coincide con l'orizzonte")});
    }

    FrameValues v;
    v.CG = run.wall.CG;
    // P lies on the equinoctial line.
    v.CP = run.equinoctialAtInfinity ? RunValue(kAtInfinity) : run.wall.CP;
    v.sigma = run.sigma;
    v.epsilon = run.epsilon;
    v.centreX = run.wall.centreX;
    v.centreY = run.wall.centreY;
    v.assostilo = run.wall.P;
    v.centreAtInfinity = run.eastOrWest && run.vertical;
    if (v.centreAtInfinity) {
        // The hour lines run level: no vertical line runs through the centre.
        TakeMeridianAlongStyle(v, VerticalWall(0, run.D, run.a), false, 0, 1);
    }
    v.zoneBeforeGP = false;
    v.longitude = d.Longitudine;
    v.zoneBeforeAssostilo = true;
    PrintCentreData(out, v);
    PrintAnglesAndCentre(app, out, v, kDarkBlue);
    RunValue hours, longitude;
    if (run.psi) {
        hours = 12 + *run.psi * 12 / Pi;
        longitude = -RoundHalfEven(run.k90 + 15, 5);
    }
    PrintSubstyleTime(app, out, hours, longitude, true);
    PrintInputSummary(app, out, v);
    PrintLegendAndFooter(app, out, kLightMagenta);
    app.mdiForm1.optHorae.setValue(false);
}

}  // namespace

void TabellaOrarieLatZero(Session& app) {
    RunScreenWriter(app, app.form2, WriteLatitudeZeroHourLines);
}

void StampaOrarieLatZero(Session& app) {
    RunPrinterTwin(app, TwinPolicy{&app.form2, TwinPolicy::Colours::Kept},
                   WriteLatitudeZeroHourLines);
}

}  // namespace merivane
