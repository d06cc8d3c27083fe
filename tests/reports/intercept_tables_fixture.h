#pragma once
// The hour-system intercept tables, the day-line table and the
// analytic-geometry table, driven as a user drives them: boxes typed, an
// option button chosen, a window's "Stampa" clicked; the windows and the
// printer read back.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "dial_data_fixture.h"
#include "runtime/number_reader.h"
#include "support/report_text.h"

namespace merivane::testing {

class InterceptTablesTest : public DialDataTest {
protected:
    // The chosen lines x0, y0, x1, y1.
    void chosenLines(const std::string& x0, const std::string& y0, const std::string& x1,
                     const std::string& y1) {
        type({{&f.txtX0, x0}, {&f.txtY0, y0}, {&f.txtX1, x1}, {&f.txtY1, y1}});
    }
    // The first and last hour and the parts of an hour.
    void hours(const std::string& first, const std::string& last, const std::string& parts) {
        type({{&f.TxtInizio, first}, {&f.TxtFine, last}, {&f.TxtFraz, parts}});
    }
    // The wall of the fixtures: facing south at latitude 45, orthostyle 1,
    // the chosen lines -0.5, 0.4, 0.6, -0.8.
    void fixtureWall() {
        dial("45", "0", "0");
        chosenLines("-0.5", "0.4", "0.6", "-0.8");
    }

    // Lines as the fixtures write them: each followed by "|".
    static std::vector<std::string> Barred(const std::vector<std::string>& all) {
        std::vector<std::string> out;
        for (const std::string& line : all) {
            out.push_back(line + "|");
        }
        return out;
    }

    // The tables of a report: each run of consecutive rows (lines that start
    // with an hour "hh.hh", a two-digit hour or an abscissa), in order.
    static std::vector<std::vector<std::string>> RowGroups(const std::vector<std::string>& all) {
        std::vector<std::vector<std::string>> groups;
        bool inGroup = false;
        for (const std::string& line : all) {
            if (IsRow(line)) {
                if (!inGroup) {
                    groups.emplace_back();
                }
                groups.back().push_back(line);
            }
            inGroup = IsRow(line);
        }
        return groups;
    }
    static bool IsRow(const std::string& line) {
        const std::size_t start = line.starts_with("-") ? 1 : 0;
        return line.size() >= start + 2 && std::isdigit(static_cast<unsigned char>(line[start])) &&
               (std::isdigit(static_cast<unsigned char>(line[start + 1])) ||
                line[start + 1] == '.');
    }
    // The text of a row's cell in print zone `zone` (0 first), blanks cut.
    static std::string Cell(const std::string& row, int zone) {
        return ZoneCell(row, static_cast<std::size_t>(zone));
    }
    static double Value(const std::string& row, int zone) { return Val(Cell(row, zone)); }

    int documentsEnded() { return platform.recordingPrinter().endedDocuments(); }
    bool printerUntouched() { return platform.recordingPrinter().calls().empty(); }
};

}  // namespace merivane::testing
