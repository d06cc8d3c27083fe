#include "reports/hour_line_headers.h"

#include <vector>

#include "reports/table_heading.h"

namespace merivane {

namespace {

// A row of the tables: the hour and the abscissa where its line meets the
// chosen horizontal line share zone 0 (the abscissa 7 columns in), the
// chosen line's ordinate runs into zone 1; then the chosen vertical line's
// abscissa, the ordinate there, the two solstice distances, their
// difference, the equinox's distance, the two distances from it and the
// declination, a zone each.
constexpr int kAbscissaColumn = 7;

std::string Header(const char* hour, const char* x, const char* yChosen, const char* xChosen,
                   const char* y, bool seFirst) {
    const char* first = seFirst ? "se" : "si";
    const char* second = seFirst ? "si" : "se";
    return ZoneHeading({{0, hour},
                        {0, x, kAbscissaColumn},
                        {1, yChosen},
                        {2, xChosen},
                        {3, y},
                        {4, first},
                        {5, second},
                        {6, "se-si"},
                        {7, "ce"},
                        {8, seFirst ? "se-ce" : "si-ce"},
                        {9, seFirst ? "si-ce" : "se-ce"},
                        {10, "delta"}});
}

}  // namespace

HourLineHeader HourLineTableHeader(HourLineReport report, bool onPaper, int table, bool seFirst) {
    const char* italianHour = report == HourLineReport::Vertical && !onPaper ? "T ora" : "  ora";
    return {
        Header(italianHour, "ascissa", "ordinata", "ascissa", "ordinata", seFirst),
        Header("  heure", "x", table == 1 ? "y0" : "y1", table == 1 ? "x0" : "x1", "y", seFirst),
        "  hour "};
}

}  // namespace merivane
