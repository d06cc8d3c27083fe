#include "declination/frm_info_dec.h"

#include <gtest/gtest.h>

#include <string>

#include "app/dizionario.h"
#include "support/scripted_platform.h"

namespace merivane::testing {
namespace {

const char* const kCaption = "Istruzioni per il calcolo della declinazione con l'azimut del sole";

class InstructionsTest : public ::testing::Test {
protected:
    ScriptedPlatform platform;
    Dizionario dizionario;
    frmInfoDec info{dizionario};
};

TEST_F(InstructionsTest, TheBarMovesThePictureNeverTheWindow) {
    info.show(true);
    EXPECT_EQ(info.VScroll1.value(), 500);
    EXPECT_EQ(info.Image1.top(), 0);
    EXPECT_EQ(info.activeControl(), &info.VScroll1);

    struct Case {
        int value;
        int top;
    };
    // 2705: the picture's lower edge at the bottom of the client area; 9000:
    // only its lowest 500 twips show, at the top.
    const Case cases[] = {{2705, -2205}, {9000, -8500}, {501, -1}, {1500, -1000}, {500, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        info.VScroll1.userSetValue(c.value);
        EXPECT_EQ(info.Image1.top(), c.top);
        EXPECT_EQ(info.Image1.top() + info.Image1.height(), c.top + 9000);
    }
    // Dragging the thumb moves the picture while it moves.
    info.VScroll1.userScroll(3000);
    EXPECT_EQ(info.Image1.top(), -2500);
    info.VScroll1.userEndScroll();
    EXPECT_EQ(info.Image1.top(), -2500);
    // An arrow moves it by one twip, the track by 1000.
    EXPECT_EQ(info.VScroll1.smallChange(), 1);
    EXPECT_EQ(info.VScroll1.largeChange(), 1000);
    EXPECT_EQ(info.clientWidth(), 10140);
    EXPECT_EQ(info.clientHeight(), 6795);
}

TEST_F(InstructionsTest, EachOpeningStartsAtTheTop) {
    info.show(true);
    info.VScroll1.userSetValue(9000);
    info.userClose();
    info.show(true);
    EXPECT_EQ(info.VScroll1.value(), 500);
    EXPECT_EQ(info.Image1.top(), 0);
    EXPECT_EQ(info.Image1.picture(), frmInfoDec::kPicture);
}

TEST_F(InstructionsTest, OnlyTheCaptionIsTranslated) {
    info.show();
    EXPECT_EQ(info.caption(), kCaption) << "no dictionary loaded";
    info.userClose();

    platform.writeFile("DBC2008.txt", std::string("\"") + kCaption + "|Instructions\"\r\n");
    dizionario.NomeDizionario = Dizionario::kNomeAvvio;
    info.show();
    EXPECT_EQ(info.caption(), "Instructions");
    info.userClose();
    EXPECT_EQ(info.caption(), kCaption);
}

}  // namespace
}  // namespace merivane::testing
