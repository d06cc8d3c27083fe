// The routines of a run stand on the session alone. This program is built of
// every object of merivane_runs, called or not, with merivane_session and
// without the top (tests/CMakeLists.txt): a routine of a run that named
// anything of the top would leave it unlinked. Here the test does what a
// report's connector does, handing a report the sink it writes into.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/report_sink.h"
#include "app/run_context.h"
#include "app/session.h"
#include "reports/fundamental_data.h"
#include "runtime/print_buffer.h"
#include "support/scripted_platform.h"

namespace merivane::testing {
namespace {

using ::testing::HasSubstr;

// A sink that is no window: it keeps the text and counts the calls that
// start or show a report.
class KeptReport : public ReportSink {
public:
    void beginReport() override { ++begun; }
    void showReport() override { ++shown; }
    void keepPaperPrint(PaperPrint) override {}
    void Print(const std::vector<PrintItem>& items) override { text.Print(items); }
    void PrintParagraph(const std::string& paragraph,
                        const std::vector<std::string>& names) override {
        text.PrintParagraph(paragraph, names);
    }
    void ForeColor(Rgb colour) override { text.ForeColor(colour); }

    int begun = 0;
    int shown = 0;
    PrintBuffer text;
};

TEST(RunsWithoutTheTop, AReportWritesIntoTheSinkItIsHandedAsIntoItsWindow) {
    ScriptedPlatform platform;
    Session app(platform);
    app.mdiForm1.txtLAT.setText("-45");
    app.mdiForm1.txtDec.setText("30");
    app.mdiForm1.txtInc.setText("20");
    app.mdiForm1.TxtStilo.setText("1");

    KeptReport sink;
    DatiFondamentali(RunContext(app), sink);
    DatiFondamentali(RunContext(app), app.form1);
    EXPECT_EQ(sink.begun, 1);
    EXPECT_EQ(sink.shown, 0);
    EXPECT_THAT(sink.text.text(), HasSubstr("Latitudine -45 "));
    EXPECT_EQ(sink.text.text(), app.form1.text());

    // The printer twin shows the sink it names and prints on the printer,
    // leaving the sink's text as it was.
    const std::string screen = sink.text.text();
    StampaDatiFondamentali(RunContext(app), sink);
    EXPECT_EQ(sink.begun, 1);
    EXPECT_EQ(sink.shown, 1);
    EXPECT_EQ(sink.text.text(), screen);
    EXPECT_THAT(platform.recordingPrinter().callsOf<EndDocCall>(), ::testing::SizeIs(1));
}

}  // namespace
}  // namespace merivane::testing
