/*
 * Builds the pieces of the hour-line reports: the table's hour range, the three-language headers,
 * the rows of hour tables with their crossings and shadow-length cells, and the lines for the
 * centre, angles, substyle time, inputs and legend. Most values are computed inside Attempt, so
 * one that cannot be computed leaves its cell empty, or drops its part of the line, without
 * stopping the report. PrintParts assembles one printed line from separately attempted parts and
 * trims separators left dangling at either end. Crossings can carry the dial's centre, which sets
 * the precision at which a crossing's coordinate is cut.
 */
#include "reports/hour_line_frame.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "app/dati_quadrante.h"
#include "app/run_context.h"
#include "engines/general/text_forms.h"
#include "geometry/numerics.h"
#include "reports/hour_line_geometry.h"
#include "reports/mirror_notice_line.h"
#include "reports/report_rows.h"
#include "reports/substyle_angles.h"
#include "runtime/angle_helpers.h"
#include "runtime/checked_math.h"
#include "runtime/constants.h"
#include "runtime/number_reader.h"
#include "runtime/number_text.h"
#include "ui/platform.h"

namespace merivane {

namespace {

using print::Number;
using print::Semicolon;
using print::Spc;
using print::Zone;

double Round5(double x) {
    return RoundHalfEven(x, 5);
}

// The date as month-day-year and the time, two digits each.
std::string DateText(const ClockTime& now) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", now.month, now.day, now.year);
    return text;
}

std::string TimeText(const ClockTime& now) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", now.hour, now.minute, now.second);
    return text;
}

}  // namespace

// Either infinity, positive or negative, prints as " inf " with its surrounding spaces; every
// finite value goes through Number.
PrintItem NumberOrInfinity(double value) {
    if (std::isinf(value)) {
        return std::string(" inf ");
    }
    return Number(value);
}

TableRange ReadTableRange(const RunContext& run) {
    TableRange range;
    // The hour angle is t = 180 - 15 times the hour that ReportHour gives, so a later hour has a
    // smaller t: hour 8 gives 60, hour 16 gives -60. That is why the first-hour box fixes tLast
    // and the last-hour box fixes tFirst. Each box is read in its own Attempt, so a box that
    // cannot be read leaves only its own bound at the TableRange default.
    Attempt([&] { range.tLast = 180 - 15 * ReportHour(run.in().firstHour.value()); });
    Attempt([&] { range.tFirst = 180 - 15 * ReportHour(run.in().lastHour.value()); });
    return range;
}

void PrintHourLineHeader(const RunContext& run, ReportOutput& out, HourLineReport report, int table,
                         bool seFirst) {
    const HourLineHeader header = HourLineTableHeader(report, out.toPrinter(), table, seFirst);
    out.Print({header.italian});
    out.Print({header.french});
    out.Print({header.english});
    // The mirror notice follows only the header of the first table.
    if (table == 1) {
        PrintMirrorNotice(run, out);
    }
}

Items HourRowItems(double t, const std::string& xText, double yL, double xL,
                   const std::string& yText, const std::vector<PrintItem>& cells) {
    // The first item is the hour, 12 - t/15: t = 45 prints 09.00 and t = -30 prints 14.00. Then
    // come the abscissa text, yL, xL and the ordinate text, and each extra cell follows its own
    // Zone.
    Items items{Format(12 - t / 15, "00.00") + "  " + xText + "  ",
                Number(yL),
                Zone,
                Number(xL),
                Zone,
                yText};
    for (const PrintItem& cell : cells) {
        items.push_back(Zone);
        items.push_back(cell);
    }
    return items;
}

PrintItem CutCell(const std::function<double()>& value) {
    std::string text;
    // If value() fails, text stays empty and the cell prints blank.
    Attempt([&] {
        const double v = value();
        text = std::isinf(v) ? "inf" : PrintedNumber(Cut(v, 4));
    });
    return text;
}

std::string CutText(const RunContext& run, const std::function<double()>& value,
                    const std::string& atInfinity, const CutScale& scale) {
    std::string text;
    Attempt([&] {
        const double v = value();
        // Without a scale the cut uses factor 1. A value at either infinity prints the caller's
        // atInfinity text.
        text = std::isinf(v) ? atInfinity : Plain(run, Cut(v, 4, scale ? scale(v) : 1));
    });
    return text;
}

std::string CutFixedText(const std::function<double()>& value, const std::string& atInfinity,
                         const CutScale& scale) {
    std::string text;
    Attempt([&] {
        const double v = value();
        // Unlike CutText, this prints a fixed four decimals through Format and not through Plain.
        text = std::isinf(v) ? atInfinity : Format(Cut(v, 4, scale ? scale(v) : 1), ".0000");
    });
    return text;
}

// Records, for hour angle t, whether the hour line lies at infinity and whether the tip's ray for
// +firstDeclination, for -firstDeclination and for the equinox runs along the plane; DistanceCells
// reads each flag as a length at infinity.
RowAtInfinity RowAtInfinityOf(const ShadowPlane& plane, double t, double firstDeclination) {
    RowAtInfinity far;
    far.line = HourLineOnPlane(plane, t);
    far.first = RaysAlongPlane(plane, firstDeclination, t);
    far.second = RaysAlongPlane(plane, -firstDeclination, t);
    const TipRay equinox = RayOfSun(plane, 0, t);
    far.equinox = equinox.alongPlane();
    far.equinoxAcross = equinox.across;
    return far;
}

std::vector<PrintItem> DistanceCells(const std::function<ShadowLengths()>& lengths,
                                     const std::function<LengthDifferences()>& alongStyle,
                                     Differences differences, FirstDistance firstDistance,
                                     const RunValue& declination, const RowAtInfinity& far) {
    // Each of first, second and equinox calls this again, so lengths() runs anew for every cell
    // and a failure costs only the cells that read it. When the whole hour line is at infinity,
    // every length is infinite without calling lengths().
    auto rowLengths = [&] {
        if (far.line.atInfinity) {
            return AllAtInfinity();
        }
        ShadowLengths l = lengths();
        // A length whose sun ray runs along the plane is overwritten with infinity, whatever
        // lengths() returned for it.
        for (auto [atInfinity, length] :
             {std::pair{far.first, &l.first}, std::pair{far.second, &l.second},
              std::pair{far.equinox, &l.equinox}}) {
            if (atInfinity) {
                *length = kAtInfinity;
            }
        }
        return l;
    };
    auto first = [&] { return rowLengths().first; };
    auto second = [&] { return rowLengths().second; };
    auto equinox = [&] { return rowLengths().equinox; };
    // A length at infinity puts the difference there too.
    auto difference = [](const std::function<double()>& a, const std::function<double()>& b,
                         bool absolute) {
        return CutCell([&] {
            const double va = a(), vb = b();
            if (std::isinf(va) || std::isinf(vb)) {
                return kAtInfinity;
            }
            const double d = Checked(va - vb);
            return absolute ? std::fabs(d) : d;
        });
    };
    const bool fromEquinoxAbsolute =
        differences == Differences::Absolute || differences == Differences::AbsoluteFromEquinox;
    // The first difference, second minus first where the winter line comes
    // first.
    const double firstSign = firstDistance == FirstDistance::Winter ? -1 : 1;
    // The row holds six cells in a fixed order, first, second, their difference, equinox, first
    // minus equinox and second minus equinox, and then the declination when one is given.
    std::vector<PrintItem> cells;
    // Applies only when a style-difference function is supplied and the hour line is finite;
    // otherwise the plain lengths and their differences are used.
    if (alongStyle && !far.line.atInfinity) {
        // The centre is at infinity, and so is every distance from it; the
        // differences between them are not, and print as those of a plane
        // that barely misses holding the style.
        auto limit = [&](double LengthDifferences::*which, bool absolute, double sign = 1) {
            return CutCell([&] {
                const double d = alongStyle().*which;
                return absolute ? std::fabs(d) : sign * d;
            });
        };
        cells = {
            "inf",
            "inf",
            limit(&LengthDifferences::firstSecond, differences == Differences::Absolute, firstSign),
            "inf",
            limit(&LengthDifferences::firstEquinox, fromEquinoxAbsolute),
            limit(&LengthDifferences::secondEquinox, fromEquinoxAbsolute)};
    } else {
        // With the winter line first, firstSign is -1 and the operands swap, so the difference is
        // second minus first. Absolute applies to it only under Differences::Absolute.
        std::function<double()> minuend = first, subtrahend = second;
        if (firstSign < 0) {
            std::swap(minuend, subtrahend);
        }
        cells = {CutCell(first),
                 CutCell(second),
                 difference(minuend, subtrahend, differences == Differences::Absolute),
                 CutCell(equinox),
                 difference(first, equinox, fromEquinoxAbsolute),
                 difference(second, equinox, fromEquinoxAbsolute)};
    }
    if (declination) {
        cells.push_back(Number(*declination));
    }
    return cells;
}

double CrossingScale(const PlanePoint& centre, const PlanePoint& crossing, ChosenLine line) {
    // Gives the cut scale for a crossing of the chosen line. across is the offset perpendicular to
    // the line, the Y offset for a level line and the X offset for an upright one, and the scale
    // is r squared over |across|. Example: centre (0,0), crossing (3,4) on a level line gives r =
    // 5, across = 4 and 25/4 = 6.25. When across is 0 the quotient is not finite, and
    // PointScale(centre) is used alone.
    const double r = std::hypot(crossing.X - centre.X, crossing.Y - centre.Y);
    const double across = line == ChosenLine::Level ? crossing.Y - centre.Y : crossing.X - centre.X;
    const double alongPerRadian = r * (r / std::fabs(across));
    return std::isfinite(alongPerRadian) ? std::max(PointScale(centre), alongPerRadian)
                                         : PointScale(centre);
}

CutScale HourLineCrossings::scaleOn(ChosenLine line, double at) const {
    // Crossings without a centre return an empty scale, which CutText and CutFixedText treat as
    // factor 1.
    if (!centre) {
        return {};
    }
    // The returned scale rebuilds the crossing point from the value being cut: on a level line the
    // value is the abscissa at ordinate `at`, on an upright line the ordinate at abscissa `at`.
    return [c = centre, line, at](double value) {
        const PlanePoint crossing =
            line == ChosenLine::Level ? PlanePoint{value, at} : PlanePoint{at, value};
        return CrossingScale(c(), crossing, line);
    };
}

HourLineCrossings ThroughCentre(const std::function<PlanePoint()>& centre,
                                const std::function<HourLineSlope()>& slope) {
    // centre() and slope() are evaluated afresh on each call, so a failure shows only in the cell
    // that asked for it.
    return {[=](double yL) { return AbscissaAt(centre(), slope(), yL); },
            [=](double xL) { return OrdinateAt(centre(), slope(), xL); }, centre};
}

HourLineCrossings ThroughShadows(const LineOnPlane& line, double style) {
    // No centre is carried here, so these crossings cut at scale 1.
    return {[=](double yL) { return LineAbscissaAt(line, style, yL); },
            [=](double xL) { return LineOrdinateAt(line, style, xL); },
            {}};
}

Items CentreHourRow(const RunContext& run, double t, double xL, double yL, bool meridian,
                    const HourLineCrossings& crossings, const std::vector<PrintItem>& cells,
                    const LineOnPlane& line) {
    // A level hour line, or one at infinity, never meets a horizontal line at a finite abscissa.
    // An upright or meridian line likewise never meets a vertical one at a finite ordinate.
    const bool level = line.level || line.atInfinity;
    const bool upright = meridian || line.upright || line.atInfinity;
    const std::string xText =
        CutFixedText([&] { return level ? kAtInfinity : crossings.abscissaAt(yL); }, "inf",
                     crossings.scaleOn(ChosenLine::Level, yL));
    const std::string yText = CutText(
        run, [&] { return upright ? kAtInfinity : crossings.ordinateAt(xL); }, "inf",
        crossings.scaleOn(ChosenLine::Upright, xL));
    return HourRowItems(t, xText, yL, xL, yText, cells);
}

void PrintParts(ReportOutput& out, std::initializer_list<LinePart> parts) {
    Items line;
    for (const LinePart& part : parts) {
        // Each part runs in its own Attempt, so a part that fails is left out and the other parts
        // of the line still print.
        Attempt([&] {
            Items items = part();
            // The separator before the first part that prints goes with it.
            if (line.empty() && !items.empty() && items.front().kind == PrintItem::Kind::Spaces) {
                items.erase(items.begin());
            }
            line.insert(line.end(), items.begin(), items.end());
        });
    }
    // Trailing Zone or Join items left by dropped later parts are removed; a line left with no
    // items is not printed at all.
    while (!line.empty() && (line.back().kind == PrintItem::Kind::Zone ||
                             line.back().kind == PrintItem::Kind::Join)) {
        line.pop_back();
    }
    if (!line.empty()) {
        PrintStatement(out, [&] { return line; });
    }
}

void PrintBlockLine(const RunContext& run, ReportOutput& out, const char* chosenLabel,
                    double chosen, const char* crossingLabel,
                    const std::function<PrintItem()>& crossing) {
    // The chosen value and its crossing are separate parts, so a crossing that cannot be computed
    // still leaves the chosen value printed.
    PrintParts(out, {
                        [&] {
                            return Items{run.T(chosenLabel), Number(chosen), Zone};
                        },
                        [&] {
                            return Items{run.T(crossingLabel), crossing()};
                        },
                    });
}

void TakeMeridianAlongStyle(FrameValues& v, const ShadowPlane& plane, bool traceUpright,
                            double meridian, int styleSide) {
    // PM and MS start at infinity and keep it unless the upright-trace case below computes M.
    v.PM = kAtInfinity;
    v.MS = kAtInfinity;
    v.centreOnUprightTrace = traceUpright;
    // M is the equinox shadow at the meridian hour angle, found only when that ray does not run
    // along the plane. PM and MS are its abscissa with opposite signs, oriented by styleSide. If
    // the shadow cannot be computed, both stay infinite.
    if (traceUpright && !RaysAlongPlane(plane, 0, meridian)) {
        Attempt([&] {
            const PlanePoint M = ShadowOfTip(plane, 0, meridian).point;
            v.PM = -styleSide * M.X;
            v.MS = styleSide * M.X;
        });
    }
}

void PrintCentreData(ReportOutput& out, const FrameValues& v) {
    // A distance from the centre at infinity, or to a point there.
    auto rounded = [](double value) {
        return std::isinf(value) ? NumberOrInfinity(value) : Number(Round5(value));
    };
    auto distance = [&](const RunValue& value) {
        // When the centre is at infinity, every distance from it prints as infinity whatever the
        // stored value holds.
        return v.centreAtInfinity ? NumberOrInfinity(kAtInfinity) : rounded(Need(value));
    };
    PrintParts(out, {
                        [&] {
                            return Items{"CM = ", distance(v.CM)};
                        },
                        [&] {
                            return Items{Spc(3), "CG = ", distance(v.CG)};
                        },
                        [&] {
                            return Items{Spc(3), "CP = ", distance(v.CP)};
                        },
                        [&] {
                            // GP is the difference of the magnitudes: CP = -7.5 and CG = 2.5 give
                            // 5. If either value cannot be had, only this part drops.
                            const double gp = std::fabs(Need(v.CP)) - std::fabs(Need(v.CG));
                            Items items{"GP = ", rounded(gp)};
                            if (v.zoneBeforeGP) {
                                items.insert(items.begin(), Zone);
                            }
                            return items;
                        },
                        [&] {
                            return Items{Spc(3), "PM = ", rounded(Need(v.PM))};
                        },
                        [&] {
                            return Items{Spc(3), "MS = ", rounded(Need(v.MS))};
                        },
                    });
}

void PrintAnglesAndCentre(const RunContext& run, ReportOutput& out, const FrameValues& v,
                          std::optional<int> centreColour) {
    PrintStatement(out, [&] {
        // A dial without a substyle prints kNoSubstyleText in place of sigma.
        if (NoSubstyleOfDial(run.dati)) {
            return Items{"sigma = ", run.T(kNoSubstyleText), Zone, run.T("angolo sustilare i")};
        }
        const double sigma = Need(v.sigma);
        return Items{"sigma =",
                     Number(Round5(sigma)),
                     " rad   ",
                     Number(Round5(sigma * 180 / Pi)),
                     " °",
                     Zone,
                     run.T("angolo sustilare i")};
    });
    // The elevation is printed negated.
    PrintStatement(out, [&] {
        const double epsilon = Need(v.epsilon);
        return Items{"epsilon =",
                     Number(Round5(-epsilon)),
                     " rad   ",
                     Number(Round5(-epsilon * 180 / Pi)),
                     " °",
                     Zone,
                     run.T("elevazione dello stilo j")};
    });
    if (centreColour) {
        // The colour is set before the centre line and stays in force for whatever is printed
        // after it.
        out.ForeColor(*centreColour);
    }
    PrintStatement(out, [&] {
        auto coordinate = [&v](const RunValue& value) {
            return v.centreAtInfinity ? NumberOrInfinity(kAtInfinity) : Number(Round5(Need(value)));
        };
        return Items{"CX =",
                     v.centreOnUprightTrace ? Number(0) : coordinate(v.centreX),
                     Spc(3),
                     "CY =",
                     coordinate(v.centreY),
                     Zone,
                     run.T("Coordinate del centro")};
    });
}

void PrintSubstyleTime(const RunContext& run, ReportOutput& out, bool zoneAfterHours,
                       int longitudeDecimals) {
    const std::optional<SubstyleTime> substyle = SubstyleTimeOfDial(run.dati);
    if (!substyle) {
        out.Print({run.T("ORA VERA SUSTILARE "), run.T(kNoSubstyleText)});
        return;
    }
    const double h = substyle->hours;
    // The split is taken from the unrounded hours, while the decimal hours print rounded to five
    // places.
    const Sexagesimal split = SplitSexagesimal(h, 5);
    PrintParts(out, {
                        [&] {
                            Items items{run.T("ORA VERA SUSTILARE "), Number(Round5(h))};
                            if (zoneAfterHours) {
                                items.push_back(Zone);
                            }
                            items.push_back(Number(split.whole));
                            items.push_back(Number(split.minutes));
                            return items;
                        },
                        [&] { return Items{Number(Round5(split.seconds))}; },
                        [&] {
                            // The longitude whose zone noon the substyle's time is.
                            const double longitude = -(15 + substyle->hourAngleDegrees());
                            // Example: a substyle hour angle of -15 degrees gives longitude 0, and
                            // one of 30 degrees gives -45.
                            return Items{run.T(" long.sustilare = "),
                                         Number(RoundHalfEven(longitude, longitudeDecimals))};
                        },
                    });
}

void PrintInputSummary(const RunContext& run, ReportOutput& out, const FrameValues& v) {
    const DatiQuadrante& d = run.dati;
    auto T = [&run](const char* italian) { return run.T(italian); };
    PrintParts(out, {
                        [&] {
                            return Items{T("latitudine "), d.LatitudineGradi.shown(Number)};
                        },
                        [&] {
                            return Items{T(", declinazione "), Number(d.DeclinazioneGradi)};
                        },
                        [&] {
                            return Items{T(", ortostilo "), Number(d.Ortostilo), T(" unità")};
                        },
                        [&] {
                            // The polar style of a plane that holds it has no end.
                            Items items{T(", assostilo "),
                                        v.centreAtInfinity ? NumberOrInfinity(kAtInfinity)
                                                           : Number(Round5(Need(v.assostilo))),
                                        T(" unità")};
                            if (v.zoneBeforeAssostilo) {
                                items.insert(items.begin(), Zone);
                            }
                            return items;
                        },
                    });
    // The longitude and the sun's declination print on a second line of their own.
    PrintParts(out, {
                        [&] {
                            return Items{T("longitudine "), Number(v.longitude)};
                        },
                        [&] {
                            return Items{T(", declinazione sole "), Number(v.sunDeclination)};
                        },
                    });
}

void PrintLegendAndFooter(const RunContext& run, ReportOutput& out, int dateColour) {
    auto T = [&run](const char* italian) { return run.T(italian); };
    out.Print({T("Legenda : G piede e origine coordinate, "),
               T("C centro, P incontro sustilare equinoziale, ")});
    out.Print({T("M incontro linea meridiana equinoziale,"),
               T("S incontro sustilare con retta orizzontale da M.")});
    out.Print({T("Metodo delle lunghezze d'ombra :"), T(" se distanza C solstizio e,"),
               T(" si C solstizio i, se-si distanza tra solstizi, ")});
    out.Print({T("ce distanza C equinoziale,"), T(" se-ce solstizio e equinoziale,"),
               T(" si-se solstizio i equinoziale")});

    // The date and time come from the platform clock at the moment of printing, not from the run's
    // inputs.
    const ClockTime now = run.platform.now();
    out.Print({kMakerLine, " ", Semicolon});
    // The date colour is applied only after the maker line, so the date and time print in it.
    out.ForeColor(dateColour);
    out.Print({DateText(now), Zone, " m,d,y", Zone});
    out.Print({TimeText(now)});
}

}  // namespace merivane
