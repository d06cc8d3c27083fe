#pragma once
// The column headers of the hour-line reports' two tables: an Italian line,
// a French line and an English one, printed as they stand. They differ by
// report, between the window and paper (narrower there), between the two
// tables, and by which of the two solstice distances the first column holds.

namespace merivane {

// The three hour-line reports of Form2.
enum class HourLineReport { Inclined, Vertical, LatitudeZero };

struct HourLineHeader {
    const char* italian;
    const char* french;
    const char* english;
};

// The header of table 1 or 2. seFirst: the first distance column is the
// summer one ("se"), else the winter one ("si").
HourLineHeader HourLineTableHeader(HourLineReport report, bool onPaper, int table, bool seFirst);

}  // namespace merivane
