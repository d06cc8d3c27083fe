// Inputs a user may type that make no sensible dial, with the hour systems,
// their numbers, the analemma, the style triangle and the hour figures
// ticked: every run ends, stores only finite values, and draws no segment
// to a stale or missing sample.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "app/startup.h"
#include "application.h"
#include "engines/general/frame.h"
#include "support/scripted_platform.h"

namespace merivane {
namespace {

bool Finite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

TEST(WallFamiliesBadInput, EveryRunEndsAndStoresOnlyRealPoints) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"TxtFraz", "0"},
        {"TxtFraz", "-1"},
        {"TxtFraz", "100000"},
        {"txtDensity", "0"},
        {"txtDensity", "0.000000001"},
        {"txtLAT", "0"},
        {"txtLAT", "70"},
        {"txtLAT", "90"},
        {"txtDelta", "90"},
        {"txtDelta", "-90"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(::testing::Message() << name << " = " << text);
        testing::ScriptedPlatform platform;
        Application app(platform);
        Main(app);
        MDIForm1& f = app.mdiForm1;
        f.CkUNI.setValue(CheckBox::kTicked);
        for (CheckBox* box : {&f.chkOreAstronomiche, &f.ckArabi, &f.ck_Lemniscate, &f.ck_Triangolo,
                              &f.ckFunzione}) {
            box->setValue(CheckBox::kTicked);
        }
        f.ckRomani.setValue(CheckBox::kUnticked);
        f.ck_babiloniche.setValue(CheckBox::kTicked);
        f.ckTemp.setValue(CheckBox::kTicked);
        f.ck_babiloniche.setValue(CheckBox::kTicked);
        ASSERT_EQ(f.ckTemp.value(), CheckBox::kTicked);
        // A small frame keeps the finest samplings quick to store.
        for (auto [box, value] : {std::pair{&f.txtX0, "-0.1"},
                                  {&f.txtX1, "0.1"},
                                  {&f.txtY0, "0"},
                                  {&f.txtY1, "-0.3"}}) {
            box->setText(value);
        }
        auto* box = dynamic_cast<TextBox*>(f.find(name));
        ASSERT_NE(box, nullptr);
        box->setText(text);
        f.cmdRun.click();

        EXPECT_EQ(platform.callsOf("busy"), (std::vector<std::string>{"busy:on", "busy:off"}));
        const DisplayLists& lists = app.frmIX.daZoza1.lists();
        const DialFrame frame = ReadFrame(app);
        for (std::size_t k = 1; k < lists.ListaLinee.size(); ++k) {
            const RecordLinea& line = lists.ListaLinee[k];
            ASSERT_TRUE(Finite({line.X1, line.Y1, line.X2, line.Y2}));
            if (line.Layer == "Bab" || line.Layer == "Temp" || line.Layer == "Lemniscata") {
                ASSERT_TRUE(frame.contains(line.X1, -line.Y1)) << line.Layer;
                ASSERT_FALSE(line.X2 == 0 && line.Y2 == 0) << line.Layer;
                ASSERT_TRUE(line.X1 != line.X2 || line.Y1 != line.Y2) << line.Layer;
            }
        }
        for (const RecordTesto& t : lists.ListaTesti) {
            ASSERT_TRUE(Finite({t.X, t.Y}));
        }
        for (const RecordFigura& figure : lists.ListaFigure) {
            ASSERT_TRUE(Finite({figure.R1, figure.R2, figure.R3, figure.R4}));
        }
        for (const RecordPunto& p : lists.ListaPunti) {
            ASSERT_TRUE(Finite({p.X, p.Y}));
        }
        // About a million samples a family at most.
        EXPECT_LT(lists.ListaLinee.size(), 2200000u);
    }
}

}  // namespace
}  // namespace merivane
