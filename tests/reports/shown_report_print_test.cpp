// A report window's print menu prints the report the window shows, whatever
// the boxes hold since it was computed: "Trasforma" writes another plane into
// them, the user edits them, "Esegui" draws another dial. The paper is the
// window's text line for line, paged as every report's paper is, in the
// colours its printer twin prints in.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "transformed_dial_fixture.h"

namespace merivane::testing {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

struct ShownCase {
    const char* name;
    Typed plane;
    // "Trasforma" before the window opens: a table of walls only, of the
    // plane's equivalent wall, or the equivalent dial's report.
    bool transformFirst;
    // The user's way to the report: an option of the input list, or "Dati".
    void (*open)(MDIForm1&);
    ReportWindow& (*window)(Session&);
    MenuItem& (*menu)(Session&);
    // The twin prints in the report's colours, not all black.
    bool coloured;
};

const ShownCase kShownCases[] = {
    {"Form2, inclined plane",
     {"45", "30", "30"},
     false,
     [](MDIForm1& f) { f.optHorae.setValue(true); },
     [](Session& a) -> ReportWindow& { return a.form2; },
     [](Session& a) -> MenuItem& { return a.form2.mnuPrinta; },
     false},
    {"Form2, equivalent wall",
     {"45", "30", "30"},
     true,
     [](MDIForm1& f) { f.optHorae.setValue(true); },
     [](Session& a) -> ReportWindow& { return a.form2; },
     [](Session& a) -> MenuItem& { return a.form2.mnuPrinta; },
     true},
    {"Form3",
     {"45", "30", "30"},
     false,
     [](MDIForm1& f) { f.OptTEMP.setValue(true); },
     [](Session& a) -> ReportWindow& { return a.form3; },
     [](Session& a) -> MenuItem& { return a.form3.mnustampat; },
     false},
    {"Form4",
     {"45", "30", "30"},
     false,
     [](MDIForm1& f) { f.OptBab.setValue(true); },
     [](Session& a) -> ReportWindow& { return a.form4; },
     [](Session& a) -> MenuItem& { return a.form4.mnubabprint; },
     false},
    {"Form6",
     {"45", "30", "30"},
     false,
     [](MDIForm1& f) { f.OptInter.setValue(true); },
     [](Session& a) -> ReportWindow& { return a.form6; },
     [](Session& a) -> MenuItem& { return a.form6.mnu_Print; },
     false},
    {"Form7",
     {"45", "30", "30"},
     true,
     [](MDIForm1& f) { f.OptInter.setValue(true); },
     [](Session& a) -> ReportWindow& { return a.form7; },
     [](Session& a) -> MenuItem& { return a.form7.menustampa; },
     false},
    // A wall typed: "Trasforma" takes none.
    {"Form8",
     {"45", "0", "0"},
     false,
     [](MDIForm1& f) { f.Option1.setValue(true); },
     [](Session& a) -> ReportWindow& { return a.form8; },
     [](Session& a) -> MenuItem& { return a.form8.menuprinta; },
     false},
    {"Form9",
     {"45", "30", "30"},
     false,
     [](MDIForm1& f) { f.OptIta.setValue(true); },
     [](Session& a) -> ReportWindow& { return a.form9; },
     [](Session& a) -> MenuItem& { return a.form9.mnuStammpa; },
     false},
    {"Form10",
     {"45", "30", "30"},
     true,
     [](MDIForm1& f) { f.cmdData.click(); },
     [](Session& a) -> ReportWindow& { return a.form10; },
     [](Session& a) -> MenuItem& { return a.form10.mnuDatiQ; },
     false},
};

class ShownReportPrint : public TransformedDialTest {
protected:
    // The window's lines as the paper must hold them: without the empty
    // lines that end it, and in black where its twin prints black.
    static std::vector<std::string> AsPrinted(std::vector<std::string> coloured, bool kept) {
        while (!coloured.empty() && coloured.back() == "-\t|") {
            coloured.pop_back();
        }
        for (std::string& line : coloured) {
            if (!kept && !line.starts_with("-\t")) {
                line = "0" + line.substr(line.find('\t'));
            }
        }
        return coloured;
    }
    std::vector<bool> reportWindowsShown() {
        std::vector<bool> shown;
        for (ReportWindow* w : std::initializer_list<ReportWindow*>{
                 &app.form1, &app.form2, &app.form3, &app.form4, &app.form6, &app.form7, &app.form8,
                 &app.form9, &app.form10}) {
            shown.push_back(w->isLoaded() && w->visible());
        }
        return shown;
    }
};

// Each window opened as the user opens it, then "Trasforma" where the boxes
// hold a plane it takes, the latitude box edited and "Esegui": its menu
// prints what it shows, one document, and brings up no other window.
TEST_F(ShownReportPrint, EachWindowPrintsWhatItShowsAfterTheBoxesChanged) {
    for (const ShownCase& c : kShownCases) {
        SCOPED_TRACE(std::string(c.name) + " at " + Name(c.plane));
        typed(c.plane);
        if (c.transformFirst) {
            trasforma();
            ASSERT_EQ(dati.QuadranteTrasformato, 1);
        }
        ReportWindow& window = c.window(app);
        window.unload();
        c.open(f);
        const std::vector<std::string> shown = ColouredLines(window);
        ASSERT_GT(shown.size(), 4u);
        if (f.cmdTrasforma.visible()) {
            trasforma();
            ASSERT_EQ(dati.QuadranteTrasformato, 1);
        }
        type({{&f.txtLAT, "25"}});
        esegui();

        const std::vector<bool> windowsShown = reportWindowsShown();
        const std::size_t messages = platform.msgBoxes().size();
        const int document = platform.recordingPrinter().endedDocuments();
        c.menu(app).userClick();
        ASSERT_EQ(platform.recordingPrinter().endedDocuments(), document + 1);
        EXPECT_EQ(printedColouredLines(document), AsPrinted(shown, c.coloured));
        EXPECT_EQ(ColouredLines(window), shown);
        EXPECT_EQ(reportWindowsShown(), windowsShown);
        EXPECT_EQ(platform.msgBoxes().size(), messages);
    }
}

// Form10's menu while Form10 shows nothing and the dial is not transformed
// prints the fundamental data as Form1's menu does: those Form1 shows, not
// those of the boxes edited since; and while Form1 is closed, those of the
// boxes, with Form1 brought up empty.
TEST_F(ShownReportPrint, AnEmptyForm10PrintsWhatForm1Shows) {
    for (const bool form1Closed : {false, true}) {
        SCOPED_TRACE(form1Closed ? "Form1 closed" : "Form1 open");
        typed({"45", "30", "30"});
        pressDati();
        const std::vector<std::string> shown = ColouredLines(app.form1);
        ASSERT_THAT(shown, Contains(HasSubstr("Latitudine  45  °")));
        if (form1Closed) {
            app.form1.userClose();
        }
        type({{&f.txtLAT, "25"}});
        app.form10.unload();
        ASSERT_EQ(dati.QuadranteTrasformato, 0);

        const int document = platform.recordingPrinter().endedDocuments();
        app.form10.mnuDatiQ.userClick();
        ASSERT_EQ(platform.recordingPrinter().endedDocuments(), document + 1);
        EXPECT_TRUE(app.form1.visible());
        if (form1Closed) {
            EXPECT_THAT(printedLines(document), Contains("Latitudine  25  °"));
            EXPECT_EQ(app.form1.text(), "");
        } else {
            EXPECT_EQ(printedColouredLines(document), AsPrinted(shown, false));
            EXPECT_EQ(ColouredLines(app.form1), shown);
        }
    }
}

}  // namespace
}  // namespace merivane::testing
