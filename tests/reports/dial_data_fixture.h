#pragma once
// A started application for the dial-data reports and the transformation:
// the boxes are typed as a user types them, the buttons clicked, and the
// report windows and the printer read back.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/sequential_file.h"
#include "engines/general/general_fixture.h"
#include "reports/printed_document.h"
#include "runtime/palette.h"

namespace merivane::testing {

// The line a table of a dial drawn as its northern twin prints right under
// its heading, in Italian.
inline constexpr const char* kItalianTwinNotice =
    "Numeri del quadrante disegnato prima del tasto Inverti X (il gemello boreale): dopo "
    "Inverti X ogni ascissa cambia segno, anche delle rette scelte.";

class DialDataTest : public GeneralDialTest {
protected:
    // Characters narrow enough for the reports' widest line to fit the
    // paper: their printed lines read as the window's.
    static constexpr TextMetrics kPrinterMetrics{60, 240};

    void SetUp() override {
        GeneralDialTest::SetUp();
        platform.recordingPrinter().setTextMetrics(kPrinterMetrics);
    }

    // A plane at latitude, declination and inclination (degrees), orthostyle
    // and longitude as given, the zone time unticked.
    void dial(const std::string& latitude, const std::string& declination,
              const std::string& inclination, const std::string& orthostyle = "1",
              const std::string& longitude = "0") {
        type({{&f.txtLAT, latitude},
              {&f.txtDec, declination},
              {&f.txtInc, inclination},
              {&f.TxtStilo, orthostyle},
              {&f.txtLonG, longitude}});
        tick(f.ck_Etna, false);
        tick(f.ChCentimetro, false);
    }
    void pressDati() { f.cmdData.click(); }
    // A report window the user sees with no report in it (closed, then
    // brought up empty): its print menu runs the printer twin, which
    // computes the report from the boxes as they stand.
    static void ShowingNoReport(ReportWindow& window) {
        window.unload();
        window.show();
    }
    void trasforma() { f.cmdTrasforma.click(); }

    // A window's lines, the open one last when it holds text.
    static std::vector<std::string> lines(const ReportWindow& window) {
        return Lines(window.text());
    }
    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> out;
        std::size_t start = 0;
        for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos;
             start = end + 2) {
            out.push_back(text.substr(start, end - start));
        }
        if (start < text.size()) {
            out.push_back(text.substr(start));
        }
        return out;
    }
    // The line that starts with prefix, or "" when none does.
    static std::string lineStarting(const std::vector<std::string>& all,
                                    const std::string& prefix) {
        for (const std::string& line : all) {
            if (line.rfind(prefix, 0) == 0) {
                return line;
            }
        }
        return "";
    }

    // A window's lines as the report fixtures write them: the palette index
    // of the line's text ("-" for an empty line, "mixed" when its runs
    // differ), a tab, the text and "|".
    static std::vector<std::string> ColouredLines(const ReportWindow& window) {
        const std::vector<std::string> texts = Lines(window.text());
        const auto& runs = window.output().lines();
        std::vector<std::string> out;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            std::set<Rgb> colours;
            for (const PrintBuffer::Run& run : runs[i]) {
                colours.insert(run.colour);
            }
            std::string colour = colours.empty() ? "-" : colours.size() > 1 ? "mixed" : "?";
            for (int index = 0; index < 16 && colours.size() == 1; ++index) {
                if (QBColor(index) == *colours.begin()) {
                    colour = std::to_string(index);
                }
            }
            out.push_back(colour + "\t" + texts[i] + "|");
        }
        return out;
    }
    // Records every text the reports pass through the dictionary into
    // `labels` from now on.
    void recordTranslatedLabels(std::set<std::string>& labels) {
        auto translate = app.services.Traduci;
        app.services.Traduci = [&labels, translate](Session& a, const std::string& text) {
            labels.insert(text);
            return translate(a, text);
        };
    }
    // Each label has a translation in the French and in the English
    // dictionary the program ships.
    static void ExpectShippedTranslations(const std::set<std::string>& labels) {
        for (const char* file : {"DBFranceseC2008.txt", "DBIngleseC2008.txt"}) {
            SCOPED_TRACE(file);
            ScriptedPlatform shipped;
            const std::optional<std::string> bytes =
                ReadFileBytes(std::string(MERIVANE_DATA_DIR) + "/" + file);
            ASSERT_TRUE(bytes);
            shipped.writeFile("DBC2008.txt", *bytes);
            Dizionario dizionario;
            dizionario.CaricaDizionario(Dizionario::kNomeAvvio);
            for (const std::string& label : labels) {
                EXPECT_NE(dizionario.Traduci(label), label) << "\"" << label << "\"";
            }
        }
    }
    // A fixture of tests/fixtures/reports without its "#" comment lines.
    static std::vector<std::string> FixtureLines(const std::string& name) {
        std::ifstream in(std::string(MERIVANE_FIXTURES_DIR) + "/reports/" + name);
        EXPECT_TRUE(in) << name;
        std::vector<std::string> out;
        for (std::string line; std::getline(in, line);) {
            if (!line.starts_with("#")) {
                out.push_back(line);
            }
        }
        return out;
    }

    // The lines the printer printed in a document, page after page, at the
    // recording printer's character and line sizes: runs placed at their
    // columns, lines without text empty.
    std::vector<std::string> printedLines(int document = 0) {
        const TextMetrics metrics = kPrinterMetrics;
        const RecordingPrinter& printer = platform.recordingPrinter();
        const auto linesPerPage =
            static_cast<int>((printer.heightTwips() - 2 * kReportPageMargin) / metrics.lineHeight);
        std::map<int, std::string> byLine;
        for (const PrinterCall& call : printer.calls()) {
            const auto* text = std::get_if<TextCall>(&call.op);
            if (text == nullptr || call.document != document) {
                continue;
            }
            const int line =
                (call.page - 1) * linesPerPage +
                static_cast<int>(std::lround((text->y - kReportPageMargin) / metrics.lineHeight));
            const auto column = static_cast<std::size_t>(
                std::lround((text->x - kReportPageMargin) / metrics.charWidth));
            std::string& at = byLine[line];
            // Columns count characters: pad by code points, not bytes.
            std::size_t characters = 0;
            for (const char c : at) {
                characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
            }
            at.append(column > characters ? column - characters : 0, ' ');
            at += text->text;
        }
        std::vector<std::string> out;
        for (const auto& [line, text] : byLine) {
            out.resize(static_cast<std::size_t>(line), "");
            out.push_back(text);
        }
        return out;
    }
    // The colours of everything printed.
    std::set<Rgb> printedColours() {
        std::set<Rgb> colours;
        for (const TextCall& text : platform.recordingPrinter().callsOf<TextCall>()) {
            colours.insert(text.colour);
        }
        return colours;
    }
    // A window's lines without the empty ones that end it.
    static std::vector<std::string> Trimmed(std::vector<std::string> all) {
        while (!all.empty() && all.back().empty()) {
            all.pop_back();
        }
        return all;
    }
};

}  // namespace merivane::testing
