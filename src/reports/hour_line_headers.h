#pragma once
// The column headers of the hour-line reports' two tables: an Italian line,
// a French line and an English one, each heading over its column. They
// differ by report (the vertical wall's Italian line marks its tables with
// "T" in the window), between the two tables (the chosen lines x0, y0 or x1, y1), and by
// which of the two solstice distances the first column holds.

#include <string>

namespace merivane {

// The three hour-line reports of Form2.
enum class HourLineReport { Inclined, Vertical, LatitudeZero };

struct HourLineHeader {
    std::string italian;
    std::string french;
    std::string english;
};

// The header of table 1 or 2. seFirst: the first distance column is the
// summer one ("se"), else the winter one ("si").
HourLineHeader HourLineTableHeader(HourLineReport report, bool onPaper, int table, bool seFirst);

}  // namespace merivane
