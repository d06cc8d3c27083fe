/*
 * Checks how the main window is built before any command runs. It covers the creation order of its
 * controls, the places and containers of the panel, strips and input list, and the menus. It also
 * covers the design states, the report option group, and how the scroll bar moves the list once
 * load() has run.
 */
#include "app/mdi_form1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/palette.h"
#include "support/scripted_platform.h"

namespace merivane {
namespace {

using testing::ScriptedPlatform;

class MDIForm1Test : public ::testing::Test {
protected:
    // Looks a control up by name. A missing name adds a failure and returns Panel3D1, so the test
    // goes on with a real control instead of dereferencing null.
    Control& control(const char* name) {
        Control* c = form.find(name);
        if (c == nullptr) {
            ADD_FAILURE() << "no control " << name;
            return form.Panel3D1;
        }
        return *c;
    }

    ScriptedPlatform platform;
    MDIForm1 form{platform};
};

// The dial documents store these kinds of controls in the window's order.
TEST_F(MDIForm1Test, StoredControlsComeInTheWindowsCreationOrder) {
    // clang-format off
    const std::vector<std::string> expected = {
        "Option_P", "textDelta", "txtH", "Label2", "CkUNI", "txtSUBSTYLE", "txtWest", "txtEAST",
        "ck_inv", "Filtertxt", "punto", "ckAlt", "ChCentimetro", "ckArabi", "txtArabi", "ckAssi",
        "ckAz", "ckZodiac", "txtNumbersize", "OptTEMP", "Option1", "OptBab", "TxtFine",
        "TxtInizio", "OptInter", "OptIta", "optHorae", "ckAsr", "txtMax", "txtMinus", "txtOriz",
        "txtSusy", "txtSusx", "txtEqy", "txtEqx", "txtY1", "txtX1", "txtY0", "txtX0", "ckFunzione",
        "txtInc", "chkOreAstronomiche", "TxtFraz", "Ck_DayLightCurves", "ck_Etna",
        "ck_babiloniche", "ck_Italiche", "ck_Triangolo", "ck_Equinoziale", "ck_Sustilare",
        "ck_Orizzonte", "ck_Lemniscate", "TxtStilo", "txtDec", "txtLonG", "txtLAT", "txtDensity",
        "ckTemp", "txtAO", "txtDelta", "txtZodiacsize", "ckRomani", "CkQibla", "txtQlon",
        "txtQlat", "LabSUS", "lblFiltro", "LabelCombo", "Orafinale", "Orainizilale", "lblMax",
        "lblMinus", "lblOriz", "lblSusy", "lblSusx", "lblEqy", "lblEqx", "lblY1", "lblX1", "lblY0",
        "lblX0", "lblInclinazione", "LblHour", "p_Stilo", "lblDeclinazione", "lblLongitudine",
        "lblLatitudine", "lbl_Definizione", "lblAO", "lblDelta", "lblQlon", "lblQlat", "mnuFile",
        "mnuApri", "mnuSalva", "mnuAus", "mnuAusiliaria", "M_help", "M_about", "mnuAvviso",
        "mnuLang", "mnuItalian", "mnuFrancais", "mnuInglese"};
    // clang-format on
    std::vector<std::string> stored;
    // Counts text boxes, check boxes, option buttons, labels and menu items in that order. Other
    // kinds are skipped by continue and stay out of the stored list.
    int counts[5] = {};
    for (const Control* c : form.controls()) {
        switch (c->kind()) {
            case ControlKind::TextBox:
                ++counts[0];
                break;
            case ControlKind::CheckBox:
                ++counts[1];
                break;
            case ControlKind::OptionButton:
                ++counts[2];
                break;
            case ControlKind::Label:
                ++counts[3];
                break;
            case ControlKind::MenuItem:
                ++counts[4];
                break;
            default:
                continue;
        }
        stored.push_back(c->name());
    }
    EXPECT_EQ(stored, expected);
    // 33 + 24 + 7 + 28 + 12 = 104 stored controls.
    EXPECT_EQ(std::vector<int>(counts, counts + 5), (std::vector<int>{33, 24, 7, 28, 12}));
}

TEST_F(MDIForm1Test, WindowPanelAndStripsAtTheirPlaces) {
    EXPECT_EQ(form.caption(), "Merivane");
    EXPECT_EQ(form.clientWidth(), 14010);
    EXPECT_EQ(form.clientHeight(), 10710);
    EXPECT_EQ(form.Panel3D1.dock(), DockEdge::Left);
    EXPECT_EQ(form.Panel3D1.width(), 2295);
    EXPECT_EQ(form.Panel3D1.height(), 10710);

    struct Place {
        const char* name;
        const char* container;
        int left, top, width, height;
    };
    // The scroll bar starts at 690 and reaches the bottom of the 10710-high client area, so its
    // height is 10020.
    const Place places[] = {
        {"Picture2", "Panel3D1", 15, 0, 2265, 420},
        {"cmdRun", "Picture2", 60, 60, 870, 330},
        {"cmdData", "Picture2", 1452, 60, 792, 330},
        {"Picture3", "Panel3D1", 0, 420, 2340, 270},
        {"Label2", "Picture3", 30, 15, 1950, 225},
        {"cmdSave", "Picture3", 1995, 15, 270, 225},
        {"PicScroll", "Panel3D1", 60, 690, 1980, 15000},
        {"VScroll1", "Panel3D1", 2010, 690, 255, 10710 - 690},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.name);
        Control& c = control(p.name);
        ASSERT_NE(c.container(), nullptr);
        EXPECT_EQ(c.container()->name(), p.container);
        EXPECT_EQ(c.left(), p.left);
        EXPECT_EQ(c.top(), p.top);
        EXPECT_EQ(c.width(), p.width);
        EXPECT_EQ(c.height(), p.height);
    }
    EXPECT_EQ(form.Picture2.backColour(), QBColor(1));
    EXPECT_EQ(form.Label2.alignment(), Alignment::Center);
    EXPECT_EQ(form.LabelCombo.width(), 1950);
    EXPECT_EQ(form.LabelCombo.height(), 990);

    // The list slides under the two strips and over the inert controls:
    // controls created later stack above earlier ones.
    const std::vector<Control*>& created = form.controls();
    auto stackedAt = [&created](const Control& c) {
        return std::find(created.begin(), created.end(), &c) - created.begin();
    };
    const Control* strips[] = {&form.Picture2, &form.Picture3, &form.VScroll1};
    for (const Control* above : strips) {
        EXPECT_GT(stackedAt(*above), stackedAt(form.PicScroll)) << above->name();
    }
    const Control* inert[] = {&form.Option_P, &form.txtH, &form.textDelta};
    for (const Control* below : inert) {
        EXPECT_LT(stackedAt(*below), stackedAt(form.PicScroll)) << below->name();
    }

    // The inert controls hide below the panel's design height.
    for (const char* name : {"Option_P", "txtH", "textDelta"}) {
        // Their top of 10815 lies below the panel's height of 10710.
        EXPECT_EQ(control(name).container(), &form.Panel3D1) << name;
        EXPECT_EQ(control(name).top(), 10815) << name;
    }
}

// "P" is a check box used as a button, red with white text; every other
// check box shows its box.
TEST_F(MDIForm1Test, OnlyPIsACheckBoxUsedAsAButton) {
    for (const Control* c : form.controls()) {
        if (c->kind() == ControlKind::CheckBox) {
            // graphical() must be true for punto and false for every other check box.
            EXPECT_EQ(static_cast<const CheckBox*>(c)->graphical(), c == &form.punto) << c->name();
        }
    }
    EXPECT_EQ(form.punto.backColour(), QBColor(12));
    EXPECT_EQ(form.punto.foreColour(), QBColor(15));
}

TEST_F(MDIForm1Test, MenuBarAndEntries) {
    std::vector<std::string> bar;
    std::vector<std::vector<std::string>> entries;
    for (const MenuItem* menu : form.menus()) {
        bar.push_back(menu->caption());
        entries.emplace_back();
        for (const MenuItem* item : menu->items()) {
            entries.back().push_back(item->caption());
        }
    }
    EXPECT_EQ(bar, (std::vector<std::string>{"File", "Ausiliaria", "?", "Lingua"}));
    EXPECT_EQ(entries,
              (std::vector<std::vector<std::string>>{{"Apri", "Salva"},
                                                     {"Converti"},
                                                     {"su Merivane", "Avviso"},
                                                     {"Italiano", "Francese", "Inglese"}}));
}

// Before the first change of the inclination the design states hold.
TEST_F(MDIForm1Test, DesignStatesOfThePlaneDependentControls) {
    // The states the window has before any change of the inclination.
    EXPECT_FALSE(form.optHorae.enabled());
    EXPECT_FALSE(form.OptInter.enabled());
    EXPECT_FALSE(form.Option1.enabled());
    EXPECT_TRUE(form.OptIta.enabled());
    EXPECT_FALSE(form.cmdEqui.visible());
    EXPECT_TRUE(form.cmdTrasforma.visible());
    EXPECT_TRUE(form.ckZodiac.enabled());
    EXPECT_FALSE(form.cmbStati.enabled());
    EXPECT_FALSE(form.cmdPlot.enabled());
}

// The six report choices are one group; "Punto" is not part of it.
TEST_F(MDIForm1Test, ReportChoicesFormOneGroup) {
    std::vector<std::string> group;
    for (const OptionButton* o : form.OptIta.group()) {
        group.push_back(o->name());
    }
    EXPECT_EQ(group, (std::vector<std::string>{"OptTEMP", "Option1", "OptBab", "OptInter", "OptIta",
                                               "optHorae"}));
    // Ticking OptIta clears OptBab from its group but not Option_P, which belongs to no group with
    // them.
    form.Option_P.setValue(true);
    form.OptBab.setValue(true);
    form.OptIta.setValue(true);
    EXPECT_FALSE(form.OptBab.value());
    EXPECT_TRUE(form.Option_P.value());
}

TEST_F(MDIForm1Test, InputListIsATidyColumn) {
    std::vector<Control*> items;
    for (Control* c : form.controls()) {
        if (c->container() == &form.PicScroll) {
            items.push_back(c);
        }
    }
    ASSERT_GT(items.size(), 90u);
    // The scroll bar covers the right end of the list: every row stops where
    // it begins.
    const int shownWidth = form.VScroll1.left() - form.PicScroll.left();
    for (const Control* c : items) {
        EXPECT_GE(c->left(), 0) << c->name();
        EXPECT_GE(c->top(), 0) << c->name();
        EXPECT_LE(c->left() + c->width(), shownWidth) << c->name();
        EXPECT_LE(c->top() + c->height(), form.PicScroll.height()) << c->name();
        EXPECT_GT(c->width(), 0) << c->name();
        EXPECT_GT(c->height(), 0) << c->name();
    }
    // Nothing overlaps but the country group on its background label, and
    // the two buttons of the plane, of which only one shows at a time.
    auto overlap = [](const Control* a, const Control* b) {
        return a->left() < b->left() + b->width() && b->left() < a->left() + a->width() &&
               a->top() < b->top() + b->height() && b->top() < a->top() + a->height();
    };
    auto samePlace = [](const Control* a, const Control* b) {
        return a->left() == b->left() && a->top() == b->top() && a->width() == b->width() &&
               a->height() == b->height();
    };
    for (std::size_t i = 0; i < items.size(); ++i) {
        for (std::size_t j = i + 1; j < items.size(); ++j) {
            if (items[i] == &form.LabelCombo || items[j] == &form.LabelCombo) {
                continue;
            }
            // cmdEqui shares cmdTrasforma's exact place and is checked below, so its pairs are
            // skipped.
            if (items[i] == &form.cmdEqui || items[j] == &form.cmdEqui) {
                continue;
            }
            EXPECT_FALSE(overlap(items[i], items[j]))
                << items[i]->name() << " and " << items[j]->name();
        }
    }
    EXPECT_TRUE(samePlace(&form.cmdEqui, &form.cmdTrasforma));
    EXPECT_NE(form.cmdEqui.visible(), form.cmdTrasforma.visible());
    const Control* countryGroup[] = {&form.cmdStati, &form.cmbStati, &form.cmdPlot};
    for (const Control* c : countryGroup) {
        EXPECT_TRUE(overlap(c, &form.LabelCombo)) << c->name();
    }

    // The rows, top to bottom, in the order of the list.
    const char* rows[] = {"txtLAT",         "txtDec",
                          "txtInc",         "txtLonG",
                          "TxtStilo",       "Ck_DayLightCurves",
                          "ck_Equinoziale", "chkOreAstronomiche",
                          "ck_Lemniscate",  "ck_Orizzonte",
                          "ck_Italiche",    "ck_babiloniche",
                          "ckTemp",         "ck_Triangolo",
                          "ck_Etna",        "ck_Sustilare",
                          "cmdTrasforma",   "TxtFraz",
                          "txtX0",          "txtY0",
                          "txtX1",          "txtY1",
                          "txtEqx",         "txtEqy",
                          "txtSusx",        "txtSusy",
                          "txtOriz",        "txtMinus",
                          "txtMax",         "txtAO",
                          "txtNumbersize",  "txtArabi",
                          "ckFunzione",     "ckAsr",
                          "CkQibla",        "TxtInizio",
                          "ckAlt",          "CkUNI",
                          "punto",          "cmdStati",
                          "cmbStati",       "cmdPlot",
                          "txtEAST"};
    // Each row's top must be strictly below the one before.
    for (std::size_t i = 1; i < std::size(rows); ++i) {
        EXPECT_LT(control(rows[i - 1]).top(), control(rows[i]).top())
            << rows[i - 1] << " above " << rows[i];
    }
}

TEST_F(MDIForm1Test, LabelsLeftOfTheirBoxesAndReportChoicesLeftOfTheirFamily) {
    const std::pair<const char*, const char*> leftOf[] = {
        {"lblLatitudine", "txtLAT"},
        {"lblDeclinazione", "txtDec"},
        {"lblInclinazione", "txtInc"},
        {"lblLongitudine", "txtLonG"},
        {"p_Stilo", "TxtStilo"},
        {"LblHour", "TxtFraz"},
        {"lblX0", "txtX0"},
        {"lblY0", "txtY0"},
        {"lblX1", "txtX1"},
        {"lblY1", "txtY1"},
        {"lblEqx", "txtEqx"},
        {"lblEqy", "txtEqy"},
        {"lblSusx", "txtSusx"},
        {"lblSusy", "txtSusy"},
        {"lblOriz", "txtOriz"},
        {"lblMinus", "txtMinus"},
        {"lblMax", "txtMax"},
        {"lblAO", "txtAO"},
        {"lblDelta", "txtDelta"},
        {"lbl_Definizione", "txtDensity"},
        {"lblQlat", "txtQlat"},
        {"lblQlon", "txtQlon"},
        {"Orainizilale", "TxtInizio"},
        {"Orafinale", "TxtFine"},
        {"lblFiltro", "Filtertxt"},
        {"LabSUS", "txtSUBSTYLE"},
        {"Option1", "OptInter"},
        {"OptInter", "Ck_DayLightCurves"},
        {"optHorae", "chkOreAstronomiche"},
        {"OptIta", "ck_Italiche"},
        {"OptBab", "ck_babiloniche"},
        {"OptTEMP", "ckTemp"},
    };
    for (const auto& [left, right] : leftOf) {
        SCOPED_TRACE(std::string(left) + " | " + right);
        const Control& a = control(left);
        const Control& b = control(right);
        // The label ends at or before the box begins, and the two vertical ranges below must
        // overlap, which puts them on one line.
        EXPECT_LE(a.left() + a.width(), b.left());
        EXPECT_LT(a.top(), b.top() + b.height());  // on the same line
        EXPECT_LT(b.top(), a.top() + a.height());
    }
    for (const char* name : {"Option1", "OptInter", "optHorae", "OptIta", "OptBab", "OptTEMP"}) {
        EXPECT_LE(control(name).width(), 255) << name;  // only the mark shows
    }
    const char* boxAtRight[] = {"Ck_DayLightCurves", "ck_Equinoziale", "chkOreAstronomiche",
                                "ck_Lemniscate",     "ck_Orizzonte",   "ck_Italiche",
                                "ck_babiloniche",    "ckTemp",         "ck_Triangolo",
                                "ck_Etna",           "ck_Sustilare",   "ckRomani",
                                "ckArabi",           "CkUNI"};
    for (const char* name : boxAtRight) {
        // These check boxes must have Alignment::Right.
        EXPECT_EQ(dynamic_cast<CheckBox&>(control(name)).alignment(), Alignment::Right) << name;
    }
}

class MDIForm1ScrollTest : public MDIForm1Test {
protected:
    // load() sets up the scroll bar's range, and every test here relies on it.
    void SetUp() override { form.load(); }
};

TEST_F(MDIForm1ScrollTest, ResizeFitsTheScrollBarToTheClientArea) {
    struct Case {
        int clientHeight;
        int barHeight;  // as left by the resize
        int lastValue;  // the scroll bar's maximum
    };
    // The bar runs from 690 down to the client height, and its maximum is the list's 15000 less
    // the bar's height. At 10710 that gives 10020 and 4980. At 691 the new height would be 1, so
    // the 2 left by the case before stays, with maximum 14998. At 20000 the maximum is 0, since
    // 15000 - 19310 is negative.
    const Case cases[] = {
        {10710, 10020, 4980}, {5690, 5000, 10000},
        {692, 2, 14998},      {691, 2, 14998},  // h = 1: nothing changes
        {100, 2, 14998},                        // negative h: nothing changes
        {20000, 19310, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clientHeight);
        form.setClientSize(14010, c.clientHeight);
        EXPECT_EQ(form.VScroll1.height(), c.barHeight);
        EXPECT_EQ(form.VScroll1.max(), c.lastValue);
        EXPECT_EQ(form.Panel3D1.height(), c.clientHeight);
    }
}

// The list's top is always 690 minus the bar's value, whatever moved the bar.
TEST_F(MDIForm1ScrollTest, TheListFollowsEveryChangeOfTheScrollBar) {
    ScrollBar& bar = form.VScroll1;
    bar.userScroll(1000);  // dragging the thumb
    EXPECT_EQ(form.PicScroll.top(), 690 - 1000);
    bar.userScroll(1200);
    bar.userEndScroll();
    EXPECT_EQ(form.PicScroll.top(), 690 - 1200);
    bar.userSetValue(bar.value() + bar.smallChange());  // an arrow
    EXPECT_EQ(form.PicScroll.top(), 690 - 1200 - bar.smallChange());
    bar.setValue(300);  // code
    EXPECT_EQ(form.PicScroll.top(), 390);
    form.PicScroll.setTop(0);
    bar.typeKey('a');  // a key on the focused bar catches up
    EXPECT_EQ(form.PicScroll.top(), 390);
    // The value is held at the maximum. The list's top becomes 690 - (15000 - (clientHeight -
    // 690)), so its bottom meets the client area's bottom.
    bar.userSetValue(bar.max() + 500);  // the track, past the end
    EXPECT_EQ(form.PicScroll.top() + form.PicScroll.height(), form.clientHeight());
    // A taller window narrows the range; the list moves with the value.
    form.setClientSize(14010, 12000);
    EXPECT_EQ(bar.value(), bar.max());
    EXPECT_EQ(form.PicScroll.top() + form.PicScroll.height(), 12000);
}

}  // namespace
}  // namespace merivane
