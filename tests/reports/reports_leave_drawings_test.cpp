// A report describes the dial; it does not change it. A transformed dial
// drawn, a report run, and the dial drawn again: the two drawings are the
// same, whatever the report computed for its own pages.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "dial_data_fixture.h"
#include "support/first_difference.h"

namespace merivane::testing {
namespace {

class ReportsLeaveDrawings : public DialDataTest {
protected:
    // The families that read the transformed state, drawn on a cleared sheet.
    DisplayLists drawn(bool universal) {
        tick(f.CkUNI, universal);
        for (CheckBox* box : {&f.chkOreAstronomiche, &f.Ck_DayLightCurves, &f.ck_Lemniscate,
                              &f.ck_Italiche, &f.ck_Orizzonte, &f.ck_Equinoziale}) {
            tick(*box);
        }
        plot.Dati("", 0, 0, false);
        plot.cmdPulisci_Click();
        esegui();
        return lists();
    }
};

TEST_F(ReportsLeaveDrawings, ADrawingAfterAReportIsTheDrawingBeforeIt) {
    struct Case {
        const char* name;
        const char *latitude, *declination, *inclination;
        bool universal;
        std::function<void()> report;
    };
    // The fundamental data printed from its own window reads the typed
    // inclination, the wall's 0, not the transformed plane's: the wall of a
    // level plane must stay mirrored. The equivalent dial's data computes
    // the longitude difference again, without the whole degree the
    // transformation takes where the computed one lies a residue off it (on
    // the equator facing east or west), and pi for a wall facing north.
    const std::function<void()> fundamentalData = [this] { app.form1.menuFond_Click(); };
    const std::function<void()> equivalentDial = [this] { pressDati(); };
    const Case cases[] = {
        {"level plane, fundamental data", "45", "0", "90", true, fundamentalData},
        {"level plane south, fundamental data", "-30", "0", "90", true, fundamentalData},
        {"level plane, equivalent dial", "45", "0", "90", true, equivalentDial},
        {"wall facing north, equivalent dial", "45", "0", "60", false, equivalentDial},
        {"equator facing west, equivalent dial, general", "0", "90", "45", false, equivalentDial},
        {"equator facing east, equivalent dial, universal", "0", "-90", "20", true, equivalentDial},
        {"declining plane, equivalent dial", "45", "30", "20", false, equivalentDial},
        {"declining plane, fundamental data", "45", "30", "20", true, fundamentalData},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tick(f.CkUNI, false);  // the typed inclination must stay
        dial(c.latitude, c.declination, c.inclination, "0.2", "-7.5");
        trasforma();
        ASSERT_EQ(dati.QuadranteTrasformato, 1);
        const DisplayLists before = drawn(c.universal);
        ASSERT_GT(before.ListaLinee.size(), 1u);
        c.report();
        EXPECT_EQ(FirstDifference(drawn(c.universal), before), "");
    }
}

}  // namespace
}  // namespace merivane::testing
