#include "declination/frm_info_dec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// The caption and the words over the picture are translated as the window
// loads; a word the dictionary lacks stays as designed.
TEST_F(InstructionsTest, TheCaptionAndThePicturesWordsAreTranslated) {
    info.show();
    EXPECT_EQ(info.caption(), kCaption) << "no dictionary loaded";
    ASSERT_GE(info.lblWord.size(), 5u);
    EXPECT_EQ(info.lblWord[4].caption(), "Sole");
    info.userClose();

    platform.writeFile("DBC2008.txt",
                       std::string("\"") + kCaption + "|Instructions\r\nSole|Sun\"\r\n");
    dizionario.NomeDizionario = Dizionario::kNomeAvvio;
    info.show();
    EXPECT_EQ(info.caption(), "Instructions");
    for (const Label& word : info.lblWord) {
        EXPECT_NE(word.caption(), "Sole");
        EXPECT_FALSE(word.caption().empty());
    }
    EXPECT_EQ(info.lblWord[4].caption(), "Sun");
    EXPECT_EQ(info.lblWord[3].caption(), "perpendicolare");
    info.userClose();
    EXPECT_EQ(info.caption(), kCaption);
    EXPECT_EQ(info.lblWord[4].caption(), "Sole");
}

// The words lie over the picture and move with it, each where it stands
// on the picture; none leaves the picture.
TEST_F(InstructionsTest, TheWordsMoveWithThePicture) {
    info.show(true);
    std::vector<int> onPicture;
    for (const Label& word : info.lblWord) {
        SCOPED_TRACE(word.caption());
        EXPECT_GE(word.left(), info.Image1.left());
        EXPECT_LE(word.left() + word.width(), info.Image1.left() + info.Image1.width());
        EXPECT_GE(word.top(), info.Image1.top());
        EXPECT_LE(word.top() + word.height(), info.Image1.top() + info.Image1.height());
        onPicture.push_back(word.top() - info.Image1.top());
    }
    for (const int value : {2705, 9000, 501}) {
        info.VScroll1.userSetValue(value);
        for (std::size_t i = 0; i < info.lblWord.size(); ++i) {
            EXPECT_EQ(info.lblWord[i].top() - info.Image1.top(), onPicture[i]) << i;
        }
    }
    info.userClose();
    info.show(true);
    EXPECT_EQ(info.lblWord[0].top(), onPicture[0]) << "back at the top";
}

}  // namespace
}  // namespace merivane::testing
