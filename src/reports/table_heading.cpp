/*
 * Lays out table heading lines: ZoneHeading pads each label to its print zone's start plus its
 * offset, and the two helpers fix the zones of the day-line tables' labels.
 */
#include "reports/table_heading.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/print_buffer.h"
#include "runtime/utf8.h"

namespace merivane {

std::string ZoneHeading(const std::vector<ZoneLabel>& labels) {
    constexpr int kZone = PrintBuffer::kZoneWidth;
    std::string line;
    int column = 0;  // characters written
    for (const ZoneLabel& label : labels) {
        const int wanted = label.zone * kZone + label.offset;
        // A later label starts one blank past the one before wherever that label runs into its
        // zone; column counts UTF-8 characters, so accented labels like "ordonnée" keep the
        // alignment.
        const int start = column == 0 ? wanted : std::max(wanted, column + 1);
        if (start >= (label.zone + 1) * kZone) {
            throw std::logic_error("heading \"" + label.text + "\" past its zone");
        }
        line.append(static_cast<std::size_t>(start - column), ' ');
        line += label.text;
        column = start + static_cast<int>(utf8Length(label.text));
    }
    return line;
}

std::string DayLinePairsHeading(const char* winter, const char* summer) {
    return ZoneHeading({{2, winter}, {4, summer}});
}

std::string HourAndPairsHeading(const char* hour, const char* hourAngle, const char* x1,
                                const char* y1, const char* x2, const char* y2) {
    return ZoneHeading({{0, hour}, {1, hourAngle}, {2, x1}, {3, y1}, {4, x2}, {5, y2}});
}

}  // namespace merivane
