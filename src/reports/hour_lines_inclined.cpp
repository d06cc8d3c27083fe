#include "reports/hour_lines_inclined.h"

#include <cmath>

#include "app/dati_quadrante.h"
#include "app/leggi_dati.h"
#include "app/run_context.h"
#include "geometry/numerics.h"
#include "geometry/plane_geometry.h"
#include "geometry/shadow_point.h"
#include "reports/hour_line_dial_state.h"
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

// What one run works with besides the plane's geometry.
struct InclinedRun {
    InclinedHourLines g;
    ShadowPlane plane;  // the plane as typed, whose suns the rows are
    SubstyleLie substyle;
    bool styleInPlane = false;
    // The crossings are taken through the suns' shadows: the style lies in
    // the plane, or nearly, the centre too far for its digits.
    bool throughShadows = false;
    // The sign of the style's elevation, which orders the day-line columns.
    int styleSide = 0;
    // The plane faces due south or due north: its equinoctial line runs
    // level and its substyle upright, so they never meet a line of the same
    // direction.
    bool meridianPlane = false;
    double sunDeclination = 0;  // the day line's declination, degrees, as printed
    double delta = 0;           // the same in radians
    RunValue correction;        // the wall's hour angle at the zone's noon, radians
};

// The sign of the style's elevation (0 where there is none). Where the
// style lies in the plane it is a residue's sign; a plane on the equator
// facing due east or west is the limit of the planes just north of it,
// whose style dips below the plane by sin i sin(latitude).
int StyleSideOf(const DatiQuadrante& d, const InclinedRun& run) {
    if (!run.g.epsilon) {
        return 0;
    }
    if (run.styleInPlane && d.LatitudineGradi.onEquator() &&
        !IsResidue(std::sin(d.InclinazioneRad), 1)) {
        return -Sgn(std::sin(d.InclinazioneRad));
    }
    return Sgn(*run.g.epsilon);
}

// Run steps 2 to 7 on the snapshot: the plane's geometry, its equivalent
// wall and the time correction, into the table's copy of the dial state.
InclinedRun StartRun(const RunContext& run) {
    DatiQuadrante& d = run.dati;
    // A plane entered horizontal has no declination of its own: the typed
    // one counts for nothing, neither in its geometry nor in the faces the
    // typed degrees single out.
    double declinationDegrees = d.DeclinazioneGradi;
    if (std::fabs(d.InclinazioneIniziale) == HalfPi) {
        d.DeclinazioneRad = 0;
        declinationDegrees = 0;
    }
    InclinedRun inclinedRun;
    // |txtDelta|: the tables take the sun on both solstice sides. A box that
    // cannot be read leaves the snapshot's.
    inclinedRun.sunDeclination = d.DeclinazioneSole;
    Attempt([&] { inclinedRun.sunDeclination = std::fabs(run.in().sunDeclination.value()); });
    inclinedRun.delta = inclinedRun.sunDeclination * Pi / 180;
    inclinedRun.meridianPlane = d.DeclinazioneRad == 0 || std::fabs(declinationDegrees) == 180;
    inclinedRun.plane =
        InclinedPlane(d.LatitudineRad, d.DeclinazioneRad, d.InclinazioneRad, d.Ortostilo);
    inclinedRun.substyle =
        SubstyleLieOf(PolarAxisInPlane(d.LatitudineRad, d.DeclinazioneRad, d.InclinazioneRad));
    InclinedHourLines& g = inclinedRun.g;
    g = InclinedHourLineGeometry(d.LatitudineRad, d.DeclinazioneRad, d.InclinazioneRad,
                                 d.Ortostilo);
    inclinedRun.styleInPlane = g.epsilon && StyleInPlane(std::sin(*g.epsilon));
    inclinedRun.styleSide = StyleSideOf(d, inclinedRun);
    inclinedRun.throughShadows =
        inclinedRun.styleInPlane ||
        (g.centreX && g.centreY && CentreTooFar({*g.centreX, *g.centreY}, d.Ortostilo));

    // The longitude of the wall's place: from the typed one in zone time,
    // else from the zone meridian, so that the hour angles below are the
    // wall's.
    const double placeLongitude = !run.in().zoneTime.unticked() ? d.LongitudineDigitata : -15;
    Attempt([&] { d.Longitudine = placeLongitude - Need(g.longitudeDifference) * 180 / Pi; });
    KeepValue(d.LatitudineRad, g.wallLatitude);
    KeepValue(d.DeclinazioneRad, g.wallDeclination);

    d.LongitudineFuso = d.Longitudine + 15;
    inclinedRun.correction = Pi * d.LongitudineFuso / 180;
    return inclinedRun;
}

// The plane's tables: its rows are the hours of the vertical wall that
// carries the same dial, the suns the plane's, the longitude difference
// away.
HourLineTableSpec TableSpecOf(const DatiQuadrante& d, const RealSky& sky,
                              const InclinedRun& inclinedRun) {
    const InclinedHourLines& g = inclinedRun.g;
    HourLineTableSpec spec;
    spec.report = HourLineReport::Inclined;
    spec.summerOnDrawing = sky.summerOnDrawing();
    // The winter line first on the style's side: with the style leaning
    // towards the viewer (a negative elevation) the first distance column
    // is the summer one.
    spec.firstDayLine = FirstDayLine::Winter;
    spec.firstTableDifferences = Differences::Absolute;
    spec.styleSide = inclinedRun.styleSide;
    spec.side = inclinedRun.styleSide == 0 ? 1 : inclinedRun.styleSide;
    spec.delta = inclinedRun.delta;
    spec.sunDeclination = inclinedRun.sunDeclination;
    spec.styleInPlane = inclinedRun.styleInPlane;
    spec.throughShadows = inclinedRun.throughShadows;
    spec.p = g.p;
    spec.centreX = g.centreX;
    spec.centreY = g.centreY;
    spec.meridianOffset = d.LongitudineFuso;
    spec.row = [&g, &inclinedRun](double t) {
        RunValue T;
        Compute(T, [&] { return Need(inclinedRun.correction) + Pi * t / 180; });
        return HourLineRow{
            [&g, T] {
                return StyleHourLineAngle(Need(g.tanEpsilon), Need(T) + Need(g.substyleHourAngle));
            },
            [&g, T] {
                return WallHourLine(Need(g.wallLatitude), Need(g.wallDeclination), Need(T));
            },
            [&g, &inclinedRun, T](double firstDeclination) {
                // The wall's hour angle T counts the morning positive; the
                // plane's sun stands the longitude difference from the
                // wall's.
                return RowAtInfinityOf(inclinedRun.plane, -Need(T) - Need(g.longitudeDifference),
                                       firstDeclination);
            }};
    };
    return spec;
}

// Where the equinoctial line and the substyle cross the chosen lines.
void WriteBlocks(const RunContext& run, ReportOutput& out, const InclinedRun& inclinedRun) {
    DatiQuadrante& d = run.dati;
    const InclinedHourLines& g = inclinedRun.g;
    const double a = d.Ortostilo;
    const double x0 = d.RettaX0, y0 = d.RettaY0;
    const double x2 = d.X2Equinoziale, y2 = d.Y2Equinoziale;
    const double x3 = d.X3Sustilare, y3 = d.Y3Sustilare;
    const RunValue& sigma = g.sigma;
    auto tanSigma = [&sigma] { return std::tan(Need(sigma)); };

    // P, where the equinoctial line (slope tan sigma) crosses the substyle
    // (through the foot, y = -x / tan sigma).
    RunValue xP, yP;
    Compute(xP, [&] { return Checked(a * std::tan(Need(g.epsilon)) * std::sin(Need(sigma))); });
    Compute(yP, [&] { return Checked(-a * std::tan(Need(g.epsilon)) * std::cos(Need(sigma))); });
    // The level equinoctial line meets no horizontal line, the upright one
    // no vertical line, and the upright substyle no vertical line.
    const bool equinoctialLevel = inclinedRun.meridianPlane || inclinedRun.substyle.upright;
    auto equinoctialOrdinate = [&](double x) -> PrintItem {
        if (inclinedRun.substyle.level) {
            return std::string(kInfinityText);
        }
        return Number(RoundHalfEven(Checked(Need(yP) + (x - Need(xP)) * tanSigma()), 5));
    };
    auto cutCrossing = [&](const std::function<double()>& value) -> PrintItem {
        if (equinoctialLevel) {
            return std::string(kInfinityText);
        }
        return Number(Cut(value(), 4));
    };
    auto equinoctialAbscissa = [&](double y) {
        return cutCrossing([&] { return Checked(Need(xP) + Div(y - Need(yP), tanSigma())); });
    };
    auto substyleOrdinate = [&](double x) {
        return cutCrossing([&] { return Div(-x, tanSigma()); });
    };

    out.ForeColor(kBlue);
    out.Print({run.T("E Q U I N O Z I A L E")});
    PrintBlockLine(run, out, "Ascissa retta equinoziale a scelta x0 =", x0,
                   "Ordinata relativa y =", [&] { return equinoctialOrdinate(x0); });
    PrintBlockLine(run, out, "Ordinata retta equin.ale a scelta y0 =", y0,
                   "Ascissa relativa x =", [&] { return equinoctialAbscissa(y0); });
    PrintBlockLine(run, out, "Ascissa retta equinoziale a scelta x2 =", x2,
                   "Ordinata relativa y =", [&] { return equinoctialOrdinate(x2); });
    PrintBlockLine(run, out, "Ordinata retta equin.ale a scelta y2 =", y2,
                   "Ascissa relativa x =", [&] { return equinoctialAbscissa(y2); });
    out.Print({run.T("S U S T I L A R E")});
    if (NoSubstyleOfDial(run.dati)) {
        out.Print({run.T(kNoSubstyleText)});
        return;
    }
    PrintBlockLine(run, out, "Ascissa retta sustilare a scelta x0 =", x0,
                   "Ordinata relativa y =", [&] { return substyleOrdinate(x0); });
    // The level substyle meets no horizontal line.
    auto substyleAbscissa = [&](double y, const std::function<double(double)>& printed) {
        return inclinedRun.substyle.level ? PrintItem(kInfinityText)
                                          : Number(printed(Checked(-y * tanSigma())));
    };
    PrintBlockLine(run, out, "Ordinata retta sust.re a scelta y0 =", y0,
                   "Ascissa relativa x =", [&] {
                       return substyleAbscissa(y0, [](double x) { return RoundHalfEven(x, 5); });
                   });
    PrintBlockLine(run, out, "Ascissa retta sustilare a scelta x3 =", x3,
                   "Ordinata relativa y =", [&] { return substyleOrdinate(x3); });
    PrintBlockLine(
        run, out, "Ordinata retta sust.re a scelta y3 =", y3, "Ascissa relativa x =", [&] {
            return substyleAbscissa(y3, [](double x) { return RoundHalfEven(Cut(x, 4), 5); });
        });
}

void WriteInclinedHourLines(const RunContext& command, ReportOutput& out) {
    LeggiDati(command);
    // The table is worked out on a copy of the dial state as the snapshot
    // left it: the plane it describes and what it derives reach no later
    // drawing.
    DatiQuadrante table = command.dati;
    const RunContext run = command.on(table);
    const TableRange range = ReadTableRange(run);
    const InclinedRun inclinedRun = StartRun(run);
    const InclinedHourLines& g = inclinedRun.g;
    DatiQuadrante& d = run.dati;

    const HourLineTableSpec tables = TableSpecOf(d, run.sky(), inclinedRun);
    out.ForeColor(kBlack);
    WriteHourLineTable(run, out, tables, range, 1);
    out.Print();
    WriteHourLineTable(run, out, tables, range, 2);

    WriteBlocks(run, out, inclinedRun);
    run.deselect(ReportChoice::HourLines);

    FrameValues v = CentreFrameValues(g);
    v.centreAtInfinity = inclinedRun.styleInPlane;
    if (inclinedRun.substyle.equinoctialAtInfinity) {
        // The style stands square to the plane: the equinoctial line, and P
        // and M on it, lie at infinity, and so does S level with M.
        v.CP = kAtInfinity;
        v.CM = kAtInfinity;
        v.PM = {};
        v.MS = {};
    }
    if (inclinedRun.styleInPlane) {
        // Only a plane facing due south or north has its style's trace
        // upright; the plane is symmetric about the meridian, so the
        // vertical through the centre is the noon line.
        Attempt([&] {
            TakeMeridianAlongStyle(v, inclinedRun.plane, inclinedRun.substyle.upright, 0,
                                   Need(g.epsilon) < 0 ? -1 : 1);
        });
    }
    v.longitude = RoundHalfEven(d.Longitudine, 5);
    v.sunDeclination = inclinedRun.sunDeclination;
    PrintCentreData(out, v);
    out.ForeColor(kBlack);
    PrintAnglesAndCentre(run, out, v, std::nullopt);

    PrintSubstyleTime(run, out, false, 4);
    PrintInputSummary(run, out, v);
    PrintLegendAndFooter(run, out, kBlack);
}

// The report goes on paper in black, with Form2 shown.
TwinPolicy OnPaper(ReportSink& window) {
    return TwinPolicy{&window, TwinPolicy::Colours::Black};
}

}  // namespace

void TabellaOrarieInclinato(const RunContext& run, ReportSink& window) {
    RunScreenWriter(run, window, OnPaper(window), WriteInclinedHourLines);
}

void StampaOrarieInclinato(const RunContext& run, ReportSink& window) {
    RunPrinterTwin(run, OnPaper(window), WriteInclinedHourLines);
}

}  // namespace merivane
