#include "qt/report_text_view.h"

#include <gtest/gtest.h>

#include "app/dizionario.h"
#include "app/report_forms.h"
#include "qt/form_view.h"
#include "runtime/print_buffer.h"
#include "support/scripted_platform.h"

namespace merivane {
namespace {

TEST(ReportTextView, ShowsThePrintedLinesWithTheirZonesInAFixedPitchFont) {
    testing::ScriptedPlatform platform;
    Dizionario dizionario;
    Form3 report(dizionario);
    FormView view(report);
    ReportTextView text(report, view.clientArea());

    using namespace print;
    report.Print({"ora", Zone, Number(1.5)});
    report.Print({"abc"});
    EXPECT_EQ(text.toPlainText(), QString("ora") + QString(11, ' ') + QString(" 1.5 \nabc\n"));
    EXPECT_TRUE(text.isReadOnly());
    EXPECT_TRUE(QFontInfo(text.font()).fixedPitch());

    view.resize(400, 300);
    EXPECT_EQ(text.geometry(), view.clientArea().rect());
}

}  // namespace
}  // namespace merivane
