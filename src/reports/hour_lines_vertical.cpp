#include "reports/hour_lines_vertical.h"

#include <cmath>

#include "app/first_dial.h"
#include "app/leggi_dati.h"
#include "app/session.h"
#include "engines/general/text_forms.h"
#include "geometry/numerics.h"
#include "geometry/plane_geometry.h"
#include "geometry/shadow_point.h"
#include "reports/hour_line_dial_state.h"
#include "reports/hour_line_frame.h"
#include "reports/hour_line_geometry.h"
#include "reports/hour_line_table.h"
#include "reports/report_pair.h"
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
std::string Title(Session& app, int before, const char* word, int after) {
    return std::string(static_cast<std::size_t>(before), ' ') + Translate(app, word) +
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
    double delta = 0;  // the day line's declination, radians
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
    if (run.styleInPlane && std::fabs(d.LatitudineGradi) == 90 && !IsResidue(cosD, 1)) {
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
// geometry into the dial state.
WallRun StartRun(Session& app) {
    DatiQuadrante& d = app.dati;
    LeggiDati(app);
    WallRun run;
    run.vertical = d.InclinazioneRad == 0;
    run.meridianWall = d.DeclinazioneRad == 0 || std::fabs(d.DeclinazioneGradi) == 180;
    run.substyle = SubstyleLieOf(PolarAxisInPlane(d.LatitudineRad, d.DeclinazioneRad, 0));
    if (!run.vertical) {
        TakeEquinoctialLine(d, run);
        return run;
    }
    Attempt([&] { d.DeclinazioneSole = std::fabs(Val(app.mdiForm1.txtDelta.text())); });
    run.delta = d.DeclinazioneSole * Pi / 180;
    d.LongitudineFuso = d.Longitudine + 15;
    d.CorrezioneLongitudine = d.OraVeraFuso * d.LongitudineFuso * Pi / 180;

    WallHourLines& g = run.g;
    g = VerticalHourLineGeometry(d.LatitudineRad, d.DeclinazioneRad, d.Ortostilo);
    run.styleInPlane = g.epsilon && StyleInPlane(std::sin(*g.epsilon));
    run.styleSide = StyleSideOf(d, run);
    KeepValue(d.AngoloSustilare, g.sigma);
    KeepValue(d.ElevazioneStilo, g.epsilon);
    KeepValue(d.Assostilo, g.p);
    KeepValue(d.AngoloOrarioSustilare, g.substyleHourAngle);
    KeepCentre(d, g);
    TakeEquinoctialLine(d, run);
    if (!run.meridianWall || run.styleInPlane) {
        TakeChosenCrossings(d, run);
    }
    if (!run.meridianWall) {
        KeepValue(d.OrdinataRelativaEquinoziale, run.equinoctialAtX2);
        KeepValue(d.AscissaRelativaEquinoziale, run.equinoctialAtY2);
        KeepValue(d.OrdinataRelativaSustilare, run.substyleAtX3);
        Attempt([&] { d.AscissaRelativaSustilare = Checked(-d.Y3Sustilare * Need(run.tanSigma)); });
    }
    return run;
}

// The wall that stands for a horizontal plane, on the plane's meridian, is
// lit from its other face: the plane's sun of each wall hour stands half a
// turn away on the wall's hour circle, and casts its shadow on the same hour
// line. Radians: pi on that wall, 0 on any other.
double SunFromWallHour(const DatiQuadrante& d) {
    return TransformedHorizontalMirror(d) < 0 ? Pi : 0;
}

// The wall's tables: its rows are the wall's own hours, each hour line
// through the centre, or through the shadows where the style lies in the
// wall or the centre is too far.
HourLineTableSpec TableSpecOf(const DatiQuadrante& d, const WallRun& run) {
    const WallHourLines& g = run.g;
    HourLineTableSpec spec;
    spec.report = HourLineReport::Vertical;
    spec.firstDayLine = FirstDayLine::Summer;
    spec.firstTableDifferences = Differences::AbsoluteFromEquinox;
    spec.styleSide = run.styleSide;
    // The first column is the day line the style's side puts first; an
    // orthostyle typed negative stands on the wall's other side.
    spec.side = run.styleSide == 0 || d.Ortostilo == 0 ? 1 : Sgn(d.Ortostilo) * run.styleSide;
    spec.delta = run.delta;
    spec.styleInPlane = run.styleInPlane;
    spec.throughShadows = run.styleInPlane || (g.centreX && g.centreY &&
                                               CentreTooFar({*g.centreX, *g.centreY}, d.Ortostilo));
    spec.p = g.p;
    spec.centreX = g.centreX;
    spec.centreY = g.centreY;
    spec.meridianOffset = d.OraVeraFuso * d.LongitudineFuso;
    const ShadowPlane wall = VerticalWall(d.LatitudineRad, d.DeclinazioneRad, d.Ortostilo);
    const double sunFromHour = SunFromWallHour(d);
    spec.row = [&d, &g, wall, sunFromHour](double t) {
        const double T = d.CorrezioneLongitudine + Pi * t / 180;
        // Brought back within half a turn: the rounded pi leaves three times
        // the residue at three quarters of a turn as at one quarter.
        const double sunT = sunFromHour != 0 ? FoldAngle(T + sunFromHour) : T;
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
void WriteSmallTables(Session& app, ReportOutput& out, const WallRun& run) {
    DatiQuadrante& d = app.dati;
    const double x0 = d.RettaX0, y0 = d.RettaY0;
    const double x2 = d.X2Equinoziale, y2 = d.Y2Equinoziale;
    const double x3 = d.X3Sustilare, y3 = d.Y3Sustilare;
    auto cut = [&app](double x) { return Plain(app, Cut(x, 4)); };
    auto blanks = [](int count) { return std::string(static_cast<std::size_t>(count), ' '); };
    auto tanSigma = [&run] { return Need(run.tanSigma); };
    // The level equinoctial line meets no horizontal line, the upright
    // substyle no vertical line.
    const bool substyleUpright = run.meridianWall || run.substyle.upright;
    auto crossing = [&](const std::function<double()>& value) {
        return substyleUpright ? std::string(kInfinityText) : cut(value());
    };

    const RunValue& xP = run.xP;
    const RunValue& yP = run.yP;
    auto equinoctialOrdinate = [&](double x) {
        return Checked(Need(yP) + (x - Need(xP)) * tanSigma());
    };
    auto equinoctialAbscissa = [&](double y) {
        return crossing([&] { return Checked(Need(xP) + Div(y - Need(yP), tanSigma())); });
    };

    out.ForeColor(kBlue);
    out.Print({Title(app, 21, "Equinoziale", 43)});
    out.Print({out.toPrinter() ? kPaperColumns : kEquinoctialColumns});
    RunValue ordinateAtX0;
    if (Compute(ordinateAtX0, [&] { return equinoctialOrdinate(x0); })) {
        d.RettaY1 = *ordinateAtX0;
    }
    PrintStatement(out, [&] {
        return Items{cut(x0) + blanks(8) + cut(Need(ordinateAtX0)) + blanks(10) +
                     equinoctialAbscissa(y0) + blanks(8) + cut(y0)};
    });
    PrintStatement(out, [&] {
        return Items{cut(x2) + blanks(15) + cut(equinoctialOrdinate(x2)) + blanks(9) +
                     equinoctialAbscissa(y2) + blanks(8) + cut(y2)};
    });

    out.Print({Title(app, 18, "Sustilare", 29)});
    out.Print({out.toPrinter() ? kPaperColumns : kSubstyleColumns});
    RunValue abscissaAtY0, abscissaAtY3;
    if (Compute(abscissaAtY0, [&] { return Checked(-y0 * tanSigma()); })) {
        d.AscissaRelativaSustilare = *abscissaAtY0;
    }
    PrintStatement(out, [&] {
        return Items{cut(x0) + blanks(4) + crossing([&] { return Div(-x0, tanSigma()); }) +
                     blanks(18) + cut(Need(abscissaAtY0)) + blanks(8) + cut(y0)};
    });
    if (Compute(abscissaAtY3, [&] { return Checked(-y3 * tanSigma()); })) {
        d.AscissaRelativaSustilare = *abscissaAtY3;
    }
    PrintStatement(out, [&] {
        return Items{cut(x3) + blanks(5) + crossing([&] { return Div(-x3, tanSigma()); }) +
                     blanks(19) + cut(Need(abscissaAtY3)) + blanks(10) + cut(y3)};
    });
}

// The blocks of the x2, y2, x3 and y3 lines. On a meridian wall the
// equinoctial line is level at M's height (at P's, where the centre and M
// lie at infinity), so it meets x = x2 there and y = y2 nowhere, and the
// upright substyle never meets x = x3.
void WriteBlocks(Session& app, ReportOutput& out, const WallRun& run) {
    const DatiQuadrante& d = app.dati;
    const WallHourLines& g = run.g;
    auto rounded = [](const RunValue& value) { return Number(RoundHalfEven(Need(value), 5)); };
    auto orInfinity = [&](const RunValue& value) -> PrintItem {
        return run.meridianWall || run.substyle.upright ? PrintItem(kInfinityText) : rounded(value);
    };
    out.ForeColor(kBlue);
    out.Print({Translate(app, "E Q U I N O Z I A L E")});
    PrintBlockLine(app, out, "Ascissa retta equinoziale a scelta x2 =", d.X2Equinoziale,
                   "Ordinata relativa y =", [&] {
                       const bool throughM = run.meridianWall && !run.styleInPlane;
                       return rounded(throughM ? g.yM : run.equinoctialAtX2);
                   });
    PrintBlockLine(app, out, "Ordinata retta equin.ale a scelta y2 =", d.Y2Equinoziale,
                   "Ascissa relativa x =", [&] { return orInfinity(run.equinoctialAtY2); });
    out.Print({Translate(app, "S U S T I L A R E")});
    PrintBlockLine(app, out, "Ascissa retta sustilare a scelta x3 =", d.X3Sustilare,
                   "Ordinata relativa y =", [&] { return orInfinity(run.substyleAtX3); });
    PrintBlockLine(
        app, out, "Ordinata retta sust.re a scelta y3 =", d.Y3Sustilare, "Ascissa relativa x =",
        [&] { return Number(RoundHalfEven(Checked(-d.Y3Sustilare * Need(run.tanSigma)), 5)); });
}

void WriteVerticalHourLines(Session& app, ReportOutput& out) {
    const TableRange range = ReadTableRange(app);
    const WallRun run = StartRun(app);
    const WallHourLines& g = run.g;
    const DatiQuadrante& d = app.dati;

    if (run.vertical) {
        const HourLineTableSpec tables = TableSpecOf(d, run);
        out.ForeColor(kBlack);
        WriteHourLineTable(app, out, tables, range, 1);
        out.Print();
        WriteHourLineTable(app, out, tables, range, 2);
    }
    WriteSmallTables(app, out, run);

    // The substyle's true time at the dial's place.
    RunValue hours, longitude;
    Compute(hours, [&] {
        const double fromNoon = Need(g.substyleHourAngle) - d.DifferenzaLongitudine;
        const double sunFromHour = SunFromWallHour(d);
        if (sunFromHour != 0) {
            // The plane's sun on its substyle, half a turn from the wall's.
            return 12 + FoldAngle(fromNoon + sunFromHour) * 12 / Pi;
        }
        const double h = 12 + fromNoon * 12 / Pi;
        return h > 24 ? h - 12 : h;
    });
    Compute(longitude, [&] { return RoundHalfEven(-(15 + 15 * (Need(hours) - 12)), 4); });
    WriteBlocks(app, out, run);

    FrameValues v = CentreFrameValues(g);
    v.centreAtInfinity = run.styleInPlane;
    if (run.styleInPlane) {
        TakeMeridianAlongStyle(v, VerticalWall(d.LatitudineRad, d.DeclinazioneRad, d.Ortostilo),
                               run.substyle.upright, 0, run.styleSide < 0 ? -1 : 1);
    }
    v.longitude = RoundHalfEven(d.Longitudine, 5);
    PrintCentreData(out, v);
    out.ForeColor(kBlack);
    PrintAnglesAndCentre(app, out, v, std::nullopt);
    PrintSubstyleTime(app, out, hours, longitude, false);
    PrintInputSummary(app, out, v);
    PrintLegendAndFooter(app, out, kBlack);
    app.mdiForm1.optHorae.setValue(false);
}

}  // namespace

void TabellaOrarieVerticale(Session& app) {
    RunScreenWriter(app, app.form2, WriteVerticalHourLines);
}

void StampaOrarieVerticale(Session& app) {
    RunPrinterTwin(app, TwinPolicy{&app.form2, TwinPolicy::Colours::Kept}, WriteVerticalHourLines);
}

}  // namespace merivane
