#include "reports/hour_lines_vertical.h"

#include <cmath>

#include "app/dati_quadrante.h"
#include "app/leggi_dati.h"
#include "app/run_context.h"
#include "engines/general/text_forms.h"
#include "geometry/numerics.h"
#include "geometry/plane_geometry.h"
#include "geometry/shadow_point.h"
#include "reports/hour_line_frame.h"
#include "reports/hour_line_geometry.h"
#include "reports/hour_line_table.h"
#include "reports/report_pair.h"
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
constexpr int kBlue = 9;

// The small tables' titles, each word translated and set among its blanks,
// and their column lines (the window's, and paper's).
std::string Title(const RunContext& run, int before, const char* word, int after) {
    return std::string(static_cast<std::size_t>(before), ' ') + run.T(word) +
           std::string(static_cast<std::size_t>(after), ' ');
}
// clang-format off
constexpr const char* kEquinoctialColumns =
    "  x                    y                        x                          y";
constexpr const char* kSubstyleColumns =
    "  x                   y                               x                                y";
constexpr const char* kPaperColumns =
    "  x                y                    x                 y";
// clang-format on

struct WallRun {
    WallHourLines g;
    bool vertical = false;  // the snapshot found the wall vertical
    bool styleInPlane = false;
    // The wall faces due south or due north: its equinoctial line runs
    // level and its substyle upright.
    bool meridianWall = false;
    SubstyleLie substyle;
    // The day line's declination, degrees, as printed: |txtDelta| on a
    // vertical wall, where the tables take the sun on both solstice sides;
    // elsewhere, and where the box cannot be read, the snapshot's.
    double sunDeclination = 0;
    double delta = 0;  // the same in radians
    // The wall's hour angle at the zone's noon, radians: 0 without zone time.
    double correction = 0;
    // The slope of the equinoctial line, 0 where the substyle is upright
    // (the rounded pi leaves tan sigma at about 1e-10 there).
    RunValue tanSigma;
    // P, where the equinoctial line crosses the substyle: at the foot where
    // the style lies in the plane.
    RunValue xP, yP;
    // Where the equinoctial line meets x = x2 and y = y2, the substyle x = x3.
    RunValue equinoctialAtX2, equinoctialAtY2, substyleAtX3;
    // The sign of the style's elevation (0 where it has none), which puts
    // the dial centre above or below the foot and orders the day-line
    // columns.
    int styleSide = 0;
};

// The sign of the style's elevation eps, sin eps = cos phi cos D. Where the
// style lies in the plane the sign is that of a rounding residue; at the
// pole the dial is the limit of the walls just short of it, whose cos phi is
// positive, so the sign is that of cos D (the residue's where the wall faces
// due east or west, where either side is a limit).
int StyleSideOf(const DatiQuadrante& d, const WallRun& run) {
    if (!run.g.epsilon) {
        return 0;
    }
    const double cosD = std::cos(d.DeclinazioneRad);
    if (run.styleInPlane && d.LatitudineGradi.magnitude() == 90 && !IsResidue(cosD, 1)) {
        return Sgn(cosD);
    }
    return Sgn(*run.g.epsilon);
}

// The slope of the equinoctial line and P, where it crosses the substyle.
void TakeEquinoctialLine(const DatiQuadrante& d, WallRun& run) {
    const WallHourLines& g = run.g;
    const double a = d.Ortostilo;
    Compute(run.tanSigma, [&] { return run.substyle.upright ? 0.0 : std::tan(Need(g.sigma)); });
    const bool atFoot = std::fabs(d.DeclinazioneGradi) == 90 || run.styleInPlane;
    Compute(run.xP, [&] {
        return atFoot ? 0.0 : Checked(a * std::tan(Need(g.epsilon)) * std::sin(Need(g.sigma)));
    });
    Compute(run.yP, [&] {
        return atFoot ? 0.0 : Checked(-a * std::tan(Need(g.epsilon)) * std::cos(Need(g.sigma)));
    });
}

// Where the equinoctial line meets x = x2 and y = y2, and the substyle
// x = x3. The line runs through M below the centre; where the centre lies
// at infinity, so does M, and the line is taken through P.
void TakeChosenCrossings(const DatiQuadrante& d, WallRun& run) {
    const WallHourLines& g = run.g;
    auto through = [&] {
        return run.styleInPlane ? PlanePoint{Need(run.xP), Need(run.yP)}
                                : PlanePoint{Need(g.centreX), Need(g.yM)};
    };
    Compute(run.equinoctialAtX2, [&] {
        const PlanePoint p = through();
        return Checked(p.Y + (d.X2Equinoziale - p.X) * Need(run.tanSigma));
    });
    Compute(run.equinoctialAtY2, [&] {
        const PlanePoint p = through();
        return Checked(p.X + Div(d.Y2Equinoziale - p.Y, Need(run.tanSigma)));
    });
    Compute(run.substyleAtX3, [&] { return Div(-d.X3Sustilare, Need(run.tanSigma)); });
}

// Run steps 1 to 5: the snapshot, the time correction and the wall's
// geometry.
WallRun StartRun(const RunContext& run) {
    DatiQuadrante& d = run.dati;
    LeggiDati(run);
    WallRun wallRun;
    wallRun.sunDeclination = d.DeclinazioneSole;
    wallRun.vertical = d.InclinazioneRad == 0;
    wallRun.meridianWall = d.DeclinazioneRad == 0 || std::fabs(d.DeclinazioneGradi) == 180;
    wallRun.substyle = SubstyleLieOf(PolarAxisInPlane(d.LatitudineRad, d.DeclinazioneRad, 0));
    if (!wallRun.vertical) {
        TakeEquinoctialLine(d, wallRun);
        return wallRun;
    }
    Attempt([&] { wallRun.sunDeclination = std::fabs(run.in().sunDeclination.value()); });
    wallRun.delta = wallRun.sunDeclination * Pi / 180;
    d.LongitudineFuso = d.Longitudine + 15;
    wallRun.correction = d.OraVeraFuso * d.LongitudineFuso * Pi / 180;

    WallHourLines& g = wallRun.g;
    g = VerticalHourLineGeometry(d.LatitudineRad, d.DeclinazioneRad, d.Ortostilo);
    wallRun.styleInPlane = g.epsilon && StyleInPlane(std::sin(*g.epsilon));
    wallRun.styleSide = StyleSideOf(d, wallRun);
    TakeEquinoctialLine(d, wallRun);
    if (!wallRun.meridianWall || wallRun.styleInPlane) {
        TakeChosenCrossings(d, wallRun);
    }
    return wallRun;
}

// The wall's tables: its rows are the wall's own hours, each hour line
// through the centre, or through the shadows where the style lies in the
// wall or the centre is too far.
HourLineTableSpec TableSpecOf(const DatiQuadrante& d, const RealSky& sky, const WallRun& wallRun) {
    const WallHourLines& g = wallRun.g;
    HourLineTableSpec spec;
    spec.report = HourLineReport::Vertical;
    spec.firstDayLine = FirstDayLine::Summer;
    spec.firstTableDifferences = Differences::AbsoluteFromEquinox;
    spec.styleSide = wallRun.styleSide;
    // The first column is the day line the style's side puts first; an
    // orthostyle typed negative stands on the wall's other side.
    spec.side =
        wallRun.styleSide == 0 || d.Ortostilo == 0 ? 1 : Sgn(d.Ortostilo) * wallRun.styleSide;
    spec.delta = wallRun.delta;
    spec.sunDeclination = wallRun.sunDeclination;
    spec.styleInPlane = wallRun.styleInPlane;
    spec.throughShadows =
        wallRun.styleInPlane ||
        (g.centreX && g.centreY && CentreTooFar({*g.centreX, *g.centreY}, d.Ortostilo));
    spec.p = g.p;
    spec.centreX = g.centreX;
    spec.centreY = g.centreY;
    spec.meridianOffset = d.OraVeraFuso * d.LongitudineFuso;
    const ShadowPlane wall = VerticalWall(d.LatitudineRad, d.DeclinazioneRad, d.Ortostilo);
    // The rows keep the real plane's declinations: on the wall that stands
    // for a horizontal plane the plane's sun of each wall hour stands half a
    // turn away on the wall's hour circle, and casts its shadow on the same
    // hour line.
    const double sunFromHour = sky.levelPlaneHalfTurn();
    spec.summerOnDrawing = sky.onRealPlane().summerOnDrawing();
    spec.row = [&d, &g, wall, sunFromHour, correction = wallRun.correction](double t) {
        const double T = correction + Pi * t / 180;
        // Brought back within half a turn before it is projected: the
        // rounded pi leaves three times the residue at three quarters of a
        // turn (a zone correction of half a turn after "Trasforma") as at one
        // quarter, too much for a sun in the wall's plane to count as one.
        const double sunT = FoldAngle(T + sunFromHour);
        const HourLineSlope slope = WallHourLine(d.LatitudineRad, d.DeclinazioneRad, T);
        return HourLineRow{[&g, sunT] {
                               return StyleHourLineAngle(Need(g.tanEpsilon),
                                                         sunT + Need(g.substyleHourAngle));
                           },
                           [slope] { return slope; },
                           [wall, sunT, slope](double firstDeclination) {
                               // The wall's hour angle T counts the morning positive.
                               RowAtInfinity far = RowAtInfinityOf(wall, -sunT, firstDeclination);
                               far.line.atInfinity = far.line.atInfinity || slope.atInfinity();
                               return far;
                           }};
    };
    return spec;
}

// The two small tables: where the equinoctial line and the substyle cross
// the chosen lines, numbers joined as in a text.
void WriteSmallTables(const RunContext& run, ReportOutput& out, const WallRun& wallRun) {
    const DatiQuadrante& d = run.dati;
    const double x0 = d.RettaX0, y0 = d.RettaY0;
    const double x2 = d.X2Equinoziale, y2 = d.Y2Equinoziale;
    const double x3 = d.X3Sustilare, y3 = d.Y3Sustilare;
    auto cut = [&run](double x) { return Plain(run, Cut(x, 4)); };
    auto blanks = [](int count) { return std::string(static_cast<std::size_t>(count), ' '); };
    auto tanSigma = [&wallRun] { return Need(wallRun.tanSigma); };
    // The level equinoctial line meets no horizontal line, the upright
    // substyle no vertical line.
    const bool substyleUpright = wallRun.meridianWall || wallRun.substyle.upright;
    auto crossing = [&](const std::function<double()>& value) {
        return substyleUpright ? std::string(kInfinityText) : cut(value());
    };

    const RunValue& xP = wallRun.xP;
    const RunValue& yP = wallRun.yP;
    auto equinoctialOrdinate = [&](double x) {
        return Checked(Need(yP) + (x - Need(xP)) * tanSigma());
    };
    auto equinoctialAbscissa = [&](double y) {
        return crossing([&] { return Checked(Need(xP) + Div(y - Need(yP), tanSigma())); });
    };

    out.ForeColor(kBlue);
    out.Print({Title(run, 21, "Equinoziale", 43)});
    out.Print({out.toPrinter() ? kPaperColumns : kEquinoctialColumns});
    RunValue ordinateAtX0;
    Compute(ordinateAtX0, [&] { return equinoctialOrdinate(x0); });
    PrintStatement(out, [&] {
        return Items{cut(x0) + blanks(8) + cut(Need(ordinateAtX0)) + blanks(10) +
                     equinoctialAbscissa(y0) + blanks(8) + cut(y0)};
    });
    PrintStatement(out, [&] {
        return Items{cut(x2) + blanks(15) + cut(equinoctialOrdinate(x2)) + blanks(9) +
                     equinoctialAbscissa(y2) + blanks(8) + cut(y2)};
    });

    out.Print({Title(run, 18, "Sustilare", 29)});
    out.Print({out.toPrinter() ? kPaperColumns : kSubstyleColumns});
    RunValue abscissaAtY0, abscissaAtY3;
    Compute(abscissaAtY0, [&] { return Checked(-y0 * tanSigma()); });
    PrintStatement(out, [&] {
        return Items{cut(x0) + blanks(4) + crossing([&] { return Div(-x0, tanSigma()); }) +
                     blanks(18) + cut(Need(abscissaAtY0)) + blanks(8) + cut(y0)};
    });
    Compute(abscissaAtY3, [&] { return Checked(-y3 * tanSigma()); });
    PrintStatement(out, [&] {
        return Items{cut(x3) + blanks(5) + crossing([&] { return Div(-x3, tanSigma()); }) +
                     blanks(19) + cut(Need(abscissaAtY3)) + blanks(10) + cut(y3)};
    });
}

// The blocks of the x2, y2, x3 and y3 lines. On a meridian wall the
// equinoctial line is level at M's height (at P's, where the centre and M
// lie at infinity), so it meets x = x2 there and y = y2 nowhere, and the
// upright substyle never meets x = x3.
void WriteBlocks(const RunContext& run, ReportOutput& out, const WallRun& wallRun) {
    const DatiQuadrante& d = run.dati;
    const WallHourLines& g = wallRun.g;
    auto rounded = [](const RunValue& value) { return Number(RoundHalfEven(Need(value), 5)); };
    auto orInfinity = [&](const RunValue& value) -> PrintItem {
        return wallRun.meridianWall || wallRun.substyle.upright ? PrintItem(kInfinityText)
                                                                : rounded(value);
    };
    out.ForeColor(kBlue);
    out.Print({run.T("E Q U I N O Z I A L E")});
    PrintBlockLine(run, out, "Ascissa retta equinoziale a scelta x2 =", d.X2Equinoziale,
                   "Ordinata relativa y =", [&] {
                       const bool throughM = wallRun.meridianWall && !wallRun.styleInPlane;
                       return rounded(throughM ? g.yM : wallRun.equinoctialAtX2);
                   });
    PrintBlockLine(run, out, "Ordinata retta equin.ale a scelta y2 =", d.Y2Equinoziale,
                   "Ascissa relativa x =", [&] { return orInfinity(wallRun.equinoctialAtY2); });
    out.Print({run.T("S U S T I L A R E")});
    if (NoSubstyleOfDial(d)) {
        out.Print({run.T(kNoSubstyleText)});
        return;
    }
    PrintBlockLine(run, out, "Ascissa retta sustilare a scelta x3 =", d.X3Sustilare,
                   "Ordinata relativa y =", [&] { return orInfinity(wallRun.substyleAtX3); });
    PrintBlockLine(
        run, out, "Ordinata retta sust.re a scelta y3 =", d.Y3Sustilare, "Ascissa relativa x =",
        [&] { return Number(RoundHalfEven(Checked(-d.Y3Sustilare * Need(wallRun.tanSigma)), 5)); });
}

void WriteVerticalHourLines(const RunContext& run, ReportOutput& out) {
    const TableRange range = ReadTableRange(run);
    const WallRun wallRun = StartRun(run);
    const WallHourLines& g = wallRun.g;
    const DatiQuadrante& d = run.dati;

    if (wallRun.vertical) {
        const HourLineTableSpec tables = TableSpecOf(d, run.sky(), wallRun);
        out.ForeColor(kBlack);
        WriteHourLineTable(run, out, tables, range, 1);
        out.Print();
        WriteHourLineTable(run, out, tables, range, 2);
    }
    WriteSmallTables(run, out, wallRun);

    WriteBlocks(run, out, wallRun);

    FrameValues v = CentreFrameValues(g);
    v.centreAtInfinity = wallRun.styleInPlane;
    if (wallRun.styleInPlane) {
        TakeMeridianAlongStyle(v, VerticalWall(d.LatitudineRad, d.DeclinazioneRad, d.Ortostilo),
                               wallRun.substyle.upright, 0, wallRun.styleSide < 0 ? -1 : 1);
    }
    v.longitude = RoundHalfEven(d.Longitudine, 5);
    v.sunDeclination = wallRun.sunDeclination;
    PrintCentreData(out, v);
    out.ForeColor(kBlack);
    PrintAnglesAndCentre(run, out, v, std::nullopt);
    PrintSubstyleTime(run, out, false, 4);
    PrintInputSummary(run, out, v);
    PrintLegendAndFooter(run, out, kBlack);
    run.deselect(ReportChoice::HourLines);
}

// The report goes on paper in its colours, with Form2 shown.
TwinPolicy OnPaper(ReportSink& window) {
    return TwinPolicy{&window, TwinPolicy::Colours::Kept};
}

}  // namespace

void TabellaOrarieVerticale(const RunContext& run, ReportSink& window) {
    RunScreenWriter(run, window, OnPaper(window), WriteVerticalHourLines);
}

void StampaOrarieVerticale(const RunContext& run, ReportSink& window) {
    RunPrinterTwin(run, OnPaper(window), WriteVerticalHourLines);
}

}  // namespace merivane
