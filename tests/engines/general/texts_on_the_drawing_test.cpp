// Texts follow the drawing: the labels of the four chosen lines move with
// their lines under "Invert X" and "Invert Y", and the text blocks written
// down the sheet's left edge (the Qibla place and direction and the dial's
// data; the vertical generator's style-triangle, Qibla and data blocks)
// keep their lines one text line apart when the drawing is shown at another
// scale than the one it was drawn at.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "general_fixture.h"
#include "plot/text_place.h"
#include "support/recording_picture.h"

namespace merivane {
namespace {

class TextsOnTheDrawingTest : public testing::GeneralDialTest {
protected:
    void SetUp() override {
        GeneralDialTest::SetUp();
        auto owned = std::make_unique<testing::RecordingPicture>();
        picture = owned.get();
        plot.setPicture(std::move(owned));
    }

    // The user chooses "1:n" in the scale box.
    void chooseScale(const std::string& entry) {
        for (int i = 0; i < plot.cmbScala.listCount(); ++i) {
            if (plot.cmbScala.list(i) == entry) {
                plot.cmbScala.userSelect(i);
                return;
            }
        }
        FAIL() << entry << " is not offered";
    }

    // Device twips of a world place.
    double deviceX(double x) const { return (x + plot.ShiftX()) * plot.FattoreScala(); }
    double deviceY(double y) const { return (y + plot.ShiftY()) * plot.FattoreScala(); }

    // The texts the last redraw wrote, by their text without padding.
    std::vector<testing::TextCall> written(const std::string& text) const {
        std::vector<testing::TextCall> found;
        for (testing::TextCall call : picture->callsOf<testing::TextCall>()) {
            call.text.erase(call.text.find_last_not_of(' ') + 1);
            if (call.text == text) {
                found.push_back(call);
            }
        }
        return found;
    }

    testing::RecordingPicture* picture = nullptr;
};

// Latitude -34 as in the user's report: the frame's labels stand on their
// lines whatever the invert buttons show, each at its line's mirrored place.
TEST_F(TextsOnTheDrawingTest, TheFrameLabelsStandAtTheirMirroredLines) {
    type({{&f.txtLAT, "-34"}});
    esegui();
    const double k = plot.FattoreScala();
    struct Label {
        const char* text;
        double x, y;  // the line's place on the other axis, world metres
        bool vertical;
    };
    const Label labels[] = {{"-.5", -0.5, 0, true},
                            {" .6", 0.6, 0, true},
                            {" .4", 0, -0.4, false},
                            {"-.8", 0, 0.8, false}};
    struct Inversion {
        const char* name;
        std::function<void()> press;
        double x, y;  // the invert factors afterwards
    };
    const Inversion inversions[] = {
        {"Invert X", [&] { plot.cmdInvX_Click(); }, -1, 1},
        {"and Invert Y", [&] { plot.cmdInvY_Click(); }, -1, -1},
        {"Invert X again", [&] { plot.cmdInvX_Click(); }, 1, -1},
        {"Invert Y again", [&] { plot.cmdInvY_Click(); }, 1, 1},
    };
    for (const Inversion& inversion : inversions) {
        SCOPED_TRACE(inversion.name);
        picture->forget();
        inversion.press();
        ASSERT_EQ(plot.FattoreInvX(), inversion.x);
        ASSERT_EQ(plot.FattoreInvY(), inversion.y);
        const std::vector<testing::LineCall> lines = picture->callsOf<testing::LineCall>();
        for (const Label& label : labels) {
            SCOPED_TRACE(label.text);
            const double atX = deviceX(label.x * inversion.x);
            const double atY = deviceY(label.y * inversion.y);
            const std::vector<testing::TextCall> shown = written(label.text);
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_NEAR(shown[0].x, atX, 1e-6);
            EXPECT_NEAR(shown[0].y, atY, 1e-6);
            // The label's line is drawn through that place.
            const bool onItsLine = std::any_of(lines.begin(), lines.end(), [&](const auto& line) {
                return label.vertical
                           ? std::abs(line.x1 - atX) < 1e-6 && std::abs(line.x2 - atX) < 1e-6
                           : std::abs(line.y1 - atY) < 1e-6 && std::abs(line.y2 - atY) < 1e-6;
            });
            EXPECT_TRUE(onItsLine) << "no line at the label, " << k << " twips a metre";
        }
    }
}

// A dial drawn at one scale and shown at another: every line of the blocks
// at the sheet's left edge stands one text line below the one before (two
// across the empty line that starts a block), from the blocks' anchor 0.75 m
// below the origin; in the stored drawing (where its texts are shown) and on
// the picture.
TEST_F(TextsOnTheDrawingTest, TextBlocksKeepTheirLinesOneTextLineApartAtAnyScale) {
    const double lineHeight = testing::TextMetrics{}.lineHeight;  // twips
    struct Dial {
        const char* name;
        std::function<void()> enter;
    };
    const Dial dials[] = {
        {"general generator", [] {}},
        {"universal vertical generator, three blocks",
         [this] {
             southWallAt45();
             type({{&f.TxtStilo, ".2"}});
             tick(f.CkUNI);
             tick(f.ck_Triangolo);
             tick(f.CkQibla);
         }},
    };
    struct Scales {
        const char* drawnAt;
        const char* shownAt;
    };
    const Scales changes[] = {{"1:5", "1:10"}, {"1:10", "1:5"}, {"1:5", "1:20"}};
    for (const Dial& dial : dials) {
        for (const Scales& scales : changes) {
            SCOPED_TRACE(::testing::Message() << dial.name << ", drawn at " << scales.drawnAt
                                              << ", shown at " << scales.shownAt);
            plot.Clear();
            plot.setQuadranteH(2);
            plot.setQuadranteL(2);
            dial.enter();
            chooseScale(scales.drawnAt);
            esegui();
            picture->forget();
            chooseScale(scales.shownAt);

            // Device twips of the texts at the sheet's left edge, in the order
            // they were written.
            // An empty text takes a line and shows nothing.
            const auto shows = [](const std::string& text) {
                return text.find_first_not_of(' ') != std::string::npos;
            };
            std::vector<double> stored, drawn;
            for (const RecordTesto& text : lists().ListaTesti) {
                const TextPlace place = ShownTextPlace(text, plot.FattoreInvX(), plot.FattoreInvY(),
                                                       plot.FattoreScala());
                if (text.Tipo == ItemKind::Text && shows(text.Testo) &&
                    std::abs(deviceX(place.x)) < 1e-6) {
                    stored.push_back(deviceY(place.y));
                }
            }
            for (const testing::TextCall& call : picture->callsOf<testing::TextCall>()) {
                if (shows(call.text) && std::abs(call.x) < 1e-6) {
                    drawn.push_back(call.y);
                }
            }
            // The blocks run from their anchor, 0.75 m below the origin, where
            // each starts with an empty line.
            for (std::vector<double>* lines : {&stored, &drawn}) {
                const auto first = std::find_if(lines->begin(), lines->end(), [&](double y) {
                    return std::abs(y - deviceY(0.75) - lineHeight) < 1e-6;
                });
                lines->erase(lines->begin(), first);
            }
            for (const std::vector<double>* lines : {&stored, &drawn}) {
                SCOPED_TRACE(lines == &stored ? "stored" : "drawn");
                ASSERT_GT(lines->size(), 10u) << "no block at the anchor";
                // One line below the other, or two across a block's empty
                // first line.
                for (std::size_t i = 1; i < lines->size(); ++i) {
                    const double gap = ((*lines)[i] - (*lines)[i - 1]) / lineHeight;
                    EXPECT_TRUE(std::abs(gap - 1) < 1e-9 || std::abs(gap - 2) < 1e-9)
                        << "line " << i << ": " << gap << " lines below the one before";
                }
            }
        }
    }
}

}  // namespace
}  // namespace merivane
