/*
 * Checks, for each report option button on the main window, which single table routine selecting
 * it runs given the latitude box, the inclination box and ckFunzione, and whether a choice it
 * refuses ends up deselected. Every service routine is swapped for a recorder, so the log holds
 * only the routines that the selection itself set off. Each case builds its own platform and
 * application.
 */
#include "app/report_choices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "application.h"
#include "recording_services.h"
#include "support/scripted_platform.h"

namespace merivane {
namespace {

using testing::ScriptedPlatform;
using testing::ServiceLog;

TEST(ReportChoices, EachChoiceRunsTheTableThatSuitsThePlaceAndPlane) {
    // One row per combination; choice is a pointer to the button's member, so a single loop can
    // drive any of the option buttons.
    struct Case {
        OptionButton MDIForm1::*choice;
        const char* latitude;
        const char* inclination;
        int functionF;       // ckFunzione
        const char* report;  // "" for none
        bool selectedAfter;  // a refused choice is deselected
    };
    const Case cases[] = {
        // South of the equator, the tables of the northern twin that
        // "Esegui" draws.
        {&MDIForm1::optHorae, "-10", "0", 0, "TabellaOrarieVerticale", true},
        {&MDIForm1::optHorae, "-10", "25", 0, "TabellaOrarieInclinato", true},
        // An inclined plane gets its own table on the equator too.
        {&MDIForm1::optHorae, "0", "25", 0, "TabellaOrarieInclinato", true},
        {&MDIForm1::optHorae, "0", "0", 0, "TabellaOrarieLatZero", true},
        {&MDIForm1::optHorae, "abc", "0", 0, "TabellaOrarieLatZero", true},
        {&MDIForm1::optHorae, "45", "25", 0, "TabellaOrarieInclinato", true},
        {&MDIForm1::optHorae, "45", "0", 0, "TabellaOrarieVerticale", true},
        {&MDIForm1::OptInter, "-10", "0", 0, "TabellaGeometriaAnalitica", true},
        {&MDIForm1::OptInter, "-10", "25", 0, "TabellaTrigonometriaSferica", true},
        {&MDIForm1::OptInter, "0", "0", 0, "TabellaGeometriaAnalitica", true},
        {&MDIForm1::OptInter, "45", "0", 0, "TabellaGeometriaAnalitica", true},
        {&MDIForm1::OptInter, "45", "0", 1, "TabellaTrigonometriaSferica", true},
        {&MDIForm1::OptInter, "45", "25", 0, "TabellaTrigonometriaSferica", true},
        {&MDIForm1::Option1, "-10", "0", 0, "CoordinateLineeDiurne", true},
        {&MDIForm1::Option1, "45", "25", 0, "", true},
        {&MDIForm1::OptIta, "45", "25", 0, "CoordinateItaliche", true},
        {&MDIForm1::OptIta, "0", "0", 0, "", false},
        {&MDIForm1::OptIta, "-10", "0", 0, "CoordinateItaliche", true},
        {&MDIForm1::OptBab, "45", "0", 0, "CoordinateBabiloniche", true},
        {&MDIForm1::OptBab, "0", "0", 0, "", false},
        {&MDIForm1::OptBab, "-10", "0", 0, "CoordinateBabiloniche", true},
        {&MDIForm1::OptTEMP, "45", "0", 0, "CoordinateTemporarie", true},
        {&MDIForm1::OptTEMP, "0", "0", 0, "", false},
        {&MDIForm1::OptTEMP, "-10", "25", 0, "CoordinateTemporarie", true},
    };
    // A fresh platform, application and log for each case, so no earlier selection or recorded
    // call carries over into the next row.
    for (const Case& c : cases) {
        ScriptedPlatform platform;
        Application app(platform);
        MDIForm1& f = app.mdiForm1;
        ServiceLog log;
        // Recording starts before the boxes are filled, so comparing the whole log also asserts
        // that filling them ran no routine.
        log.record(app);
        f.txtLAT.setText(c.latitude);
        f.txtInc.setText(c.inclination);
        f.ckFunzione.setValue(c.functionF);
        OptionButton& choice = f.*c.choice;
        SCOPED_TRACE(choice.name() + " lat " + c.latitude + " inc " + c.inclination + " F " +
                     std::to_string(c.functionF));

        // Selecting the button sets the report off: optHorae at latitude "45" and inclination "25"
        // logs only TabellaOrarieInclinato.
        choice.setValue(true);

        // An empty report stands for no routine at all; for example, OptIta at latitude "0"
        // expects an empty log.
        const std::vector<std::string> expected =
            *c.report == '\0' ? std::vector<std::string>{} : std::vector<std::string>{c.report};
        EXPECT_EQ(log.calls, expected);
        // Only the three latitude-zero rows for OptIta, OptBab and OptTEMP expect the button
        // deselected after the click.
        EXPECT_EQ(choice.value(), c.selectedAfter);
    }
}

}  // namespace
}  // namespace merivane
