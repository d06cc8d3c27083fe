#pragma once
// A plane typed, and turned into its equivalent vertical dial by
// "Trasforma", with the chosen lines, hours and day line the tests of the
// transformed dial's reports read, and those reports as a user chooses
// them.

#include <string>
#include <vector>

#include "hour_line_fixture.h"
#include "report_physics.h"

namespace merivane::testing {

class TransformedDialTest : public HourLineTest {
protected:
    void typed(const Typed& p) {
        dial(p.latitude, p.declination, p.inclination);
        chosenLines("0.5", "-0.7", "0.6", "-0.8");
        crossings("0.6", "-0.3", "-0.5", "-0.8");
        hours("0", "24");
        dayLine("23.445");
    }
    void transformed(const Typed& p) {
        typed(p);
        trasforma();
    }
    std::vector<std::string> hourLineReport() {
        app.form2.unload();
        chooseHourLines();
        return lines(app.form2);
    }
    // "Intercetti" of the wall: the analytic-geometry table.
    std::vector<std::string> analyticTable() {
        app.form7.unload();
        f.OptInter.setValue(true);
        return lines(app.form7);
    }
    // "Dati": the equivalent dial's report.
    std::vector<std::string> equivalentDial() {
        app.form10.unload();
        pressDati();
        return lines(app.form10);
    }
};

}  // namespace merivane::testing
