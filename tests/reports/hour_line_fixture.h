#pragma once
// A started application for the hour-line reports and the
// spherical-trigonometry table: the boxes typed as a user types them, the
// choices clicked, the report windows, the printer and the dial state read
// back.

#include <cctype>
#include <string>
#include <vector>

#include "dial_data_fixture.h"

namespace merivane::testing {

class HourLineTest : public DialDataTest {
protected:
    void SetUp() override {
        DialDataTest::SetUp();
        platform.setNow(ClockTime{2024, 3, 7, 9, 5, 4});
        // Paper wide enough for the widest header: no line is folded.
        platform.recordingPrinter().setPageSize(
            2 * kReportPageMargin + 260 * kPrinterMetrics.charWidth, RecordingPrinter::kA4Height);
    }

    // The chosen lines, hours and day line of the reports.
    void chosenLines(const std::string& x0, const std::string& y0, const std::string& x1,
                     const std::string& y1) {
        type({{&f.txtX0, x0}, {&f.txtY0, y0}, {&f.txtX1, x1}, {&f.txtY1, y1}});
    }
    void crossings(const std::string& x2, const std::string& y2, const std::string& x3,
                   const std::string& y3) {
        type({{&f.txtEqx, x2}, {&f.txtEqy, y2}, {&f.txtSusx, x3}, {&f.txtSusy, y3}});
    }
    void hours(const std::string& start, const std::string& end,
               const std::string& fraction = "1") {
        type({{&f.TxtInizio, start}, {&f.TxtFine, end}, {&f.TxtFraz, fraction}});
    }
    void dayLine(const std::string& declination) { type({{&f.txtDelta, declination}}); }

    // The user picks a table from the input list.
    void chooseHourLines() { f.optHorae.setValue(true); }
    void chooseIntercepts() {
        tick(f.ckFunzione);
        f.OptInter.setValue(true);
    }
    void printForm2() { app.form2.mnuPrinta.userClick(); }
    void printForm6() { app.form6.mnu_Print.userClick(); }

    // The lines the printer printed in a document as the fixtures write them
    // (see ColouredLines): the colour of the line's text, a tab, the text and
    // "|".
    std::vector<std::string> printedColouredLines(int document = 0) {
        const std::vector<std::string> texts = printedLines(document);
        const RecordingPrinter& printer = platform.recordingPrinter();
        const auto linesPerPage = static_cast<int>((printer.heightTwips() - 2 * kReportPageMargin) /
                                                   kPrinterMetrics.lineHeight);
        std::vector<std::set<Rgb>> colours(texts.size());
        for (const PrinterCall& call : printer.calls()) {
            const auto* text = std::get_if<TextCall>(&call.op);
            if (text != nullptr && call.document == document) {
                const auto line = static_cast<std::size_t>(
                    (call.page - 1) * linesPerPage +
                    std::lround((text->y - kReportPageMargin) / kPrinterMetrics.lineHeight));
                colours[line].insert(text->colour);
            }
        }
        std::vector<std::string> out;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            std::string colour = colours[i].empty() ? "-" : colours[i].size() > 1 ? "mixed" : "?";
            for (int index = 0; index < 16 && colours[i].size() == 1; ++index) {
                if (QBColor(index) == *colours[i].begin()) {
                    colour = std::to_string(index);
                }
            }
            out.push_back(colour + "\t" + texts[i] + "|");
        }
        return out;
    }

    // The rows of the window's tables: the lines that start with an hour.
    static std::vector<std::string> Rows(const std::vector<std::string>& all) {
        std::vector<std::string> rows;
        for (const std::string& line : all) {
            if (line.size() > 5 && std::isdigit(static_cast<unsigned char>(line[0])) &&
                line[2] == '.' && line.substr(5, 2) == "  ") {
                rows.push_back(line);
            }
        }
        return rows;
    }
    // The items of a row, split at its blanks.
    static std::vector<std::string> Items(const std::string& row) {
        std::vector<std::string> items;
        std::size_t start = row.find_first_not_of(' ');
        while (start != std::string::npos) {
            const std::size_t end = row.find(' ', start);
            items.push_back(row.substr(start, end - start));
            start = row.find_first_not_of(' ', end);
        }
        return items;
    }

    // The lines of the window that start with prefix.
    static std::vector<std::string> LinesStarting(const std::vector<std::string>& all,
                                                  const std::string& prefix) {
        std::vector<std::string> found;
        for (const std::string& line : all) {
            if (line.rfind(prefix, 0) == 0) {
                found.push_back(line);
            }
        }
        return found;
    }
};

}  // namespace merivane::testing
