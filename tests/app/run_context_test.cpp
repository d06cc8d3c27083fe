// A command's run: the boxes read once, the run's own writes followed by its
// record, and a session started on its own reading the boxes as they stand.

#include "app/run_context.h"

#include <gtest/gtest.h>

#include "app/dati_quadrante.h"
#include "application.h"
#include "support/scripted_platform.h"
#include "support/sky_key_for_tests.h"

namespace merivane::testing {
namespace {

class RunContextTest : public ::testing::Test {
protected:
    ScriptedPlatform platform;
    Application app{platform};
    MDIForm1& f = app.mdiForm1;
};

TEST_F(RunContextTest, TheRecordIsTakenOnceAndFollowsTheRunsOwnWrites) {
    f.txtLAT.setText("45");
    const RunContext run(app);
    const RunContext copy = run;
    // A box the user changes meanwhile is the next run's.
    f.txtLAT.setText("50");
    EXPECT_EQ(SignedDegrees(run.in().latitude.reading()), 45);
    EXPECT_EQ(SignedDegrees(RunContext(app).in().latitude.reading()), 50);
    // What the run writes, every holder of the run reads, as the box holds it.
    copy.setText(&DialInputs::horizon, "infinito");
    EXPECT_EQ(f.txtOriz.text(), "infinito");
    EXPECT_EQ(run.in().horizon.text(), "infinito");
    EXPECT_EQ(run.in().horizon.value(), 0);
    run.setState(&DialInputs::azimuths, CheckBox::kTicked);
    EXPECT_EQ(f.ckAz.value(), CheckBox::kTicked);
    EXPECT_TRUE(copy.in().azimuths.ticked());
}

TEST_F(RunContextTest, WithdrawingTheRealSkyCurvesUnticksThemInTheRecordToo) {
    for (CheckBox* box : {&f.CkQibla, &f.ckAlt, &f.ckAsr, &f.ckAz}) {
        box->setValue(CheckBox::kTicked);
    }
    const RunContext run(app);
    run.offerRealSkyCurves(false);
    for (CheckBox* box : {&f.CkQibla, &f.ckAlt, &f.ckAsr, &f.ckAz}) {
        EXPECT_EQ(box->value(), CheckBox::kUnticked) << box->name();
        EXPECT_FALSE(box->enabled()) << box->name();
    }
    EXPECT_TRUE(run.in().qibla.unticked());
    EXPECT_TRUE(run.in().almucantars.unticked());
    EXPECT_TRUE(run.in().asr.unticked());
    EXPECT_TRUE(run.in().azimuths.unticked());
    run.offerRealSkyCurves(true);
    for (CheckBox* box : {&f.CkQibla, &f.ckAlt, &f.ckAsr, &f.ckAz}) {
        EXPECT_TRUE(box->enabled()) << box->name();
        EXPECT_EQ(box->value(), CheckBox::kUnticked) << box->name();
    }
}

TEST_F(RunContextTest, TheCountryListIsOfferedWithItsFirstChoice) {
    f.Filtertxt.setVisible(false);
    const RunContext run(app);
    run.offerCountries({" World", "Italia", "Malta"});
    EXPECT_EQ(f.cmbStati.listCount(), 3);
    EXPECT_EQ(f.cmbStati.text(), " World");
    EXPECT_EQ(run.in().country, " World");
    EXPECT_TRUE(f.Filtertxt.visible());
}

}  // namespace
}  // namespace merivane::testing
