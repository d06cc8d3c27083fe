// A level plane turned into its equivalent wall and drawn with "Universale"
// ticked, as a user goes from a horizontal dial to the universal vertical
// generator: "Esegui", "Trasforma", "Esegui", tick "Universale", "Esegui".
// The wall stands for a plane entered horizontal, whose horizon lies at
// infinity: its data block has no horizon row, and every row it has holds a
// finite number.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engines/general/general_fixture.h"
#include "runtime/number_reader.h"

namespace merivane::testing {
namespace {

class LevelPlaneUniversalWallTest : public GeneralDialTest {
protected:
    // The rows of the last data block drawn, from its heading on.
    std::vector<std::string> lastDataBlock() const {
        const std::vector<std::string> all = texts();
        std::vector<std::string> block;
        for (const std::string& text : all) {
            if (text == "DATI QUADRANTE") {
                block.clear();
            }
            block.push_back(text);
        }
        return block;
    }
    bool everyLineFinite() const {
        for (std::size_t k = 1; k < lists().ListaLinee.size(); ++k) {
            const RecordLinea& l = lists().ListaLinee[k];
            if (!std::isfinite(l.X1) || !std::isfinite(l.Y1) || !std::isfinite(l.X2) ||
                !std::isfinite(l.Y2)) {
                return false;
            }
        }
        return true;
    }
};

TEST_F(LevelPlaneUniversalWallTest, TheWallIsDrawnWithoutAHorizonRow) {
    struct Case {
        const char *latitude, *declination;  // the level plane's, degrees
        // The equivalent wall's latitude, 90 degrees less the plane's, as its
        // data block prints it; the wall faces north.
        const char* wallLatitude;
    };
    // A typed declination counts for nothing on a level plane.
    const Case cases[] = {
        {"45", "0", "45"}, {"30", "0", "60"}, {"60", "30", "30"}, {"89.5", "0", "0.5"}};
    const std::vector<std::string> labels = {"DATI QUADRANTE",
                                             "latitudine  = ",
                                             "declinazione  = ",
                                             "inclinazione = ",
                                             "longitudine = ",
                                             "ortostilo = ",
                                             "assostilo = ",
                                             "sottostilo = ",
                                             "ascissa centro = ",
                                             "ordinata centro = ",
                                             "Altezza del sole alle 12 d'estate = ",
                                             "Altezza del sole alle 12 d'inverno = "};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.latitude) + " " + c.declination + " 90");
        tick(f.CkUNI, false);
        type({{&f.txtLAT, c.latitude}, {&f.txtDec, c.declination}, {&f.txtInc, "90"}});
        esegui();
        f.cmdTrasforma.click();
        ASSERT_EQ(dati.QuadranteTrasformato, 1);
        EXPECT_EQ(Val(f.txtLAT.text()), Val(c.wallLatitude));
        // The general generator does not draw the wall of a level plane.
        platform.forgetCalls();
        esegui();
        EXPECT_EQ(platform.callsOf("msgBox"),
                  std::vector<std::string>{"msgBox:Funzione disabilitata"});
        tick(f.CkUNI);
        esegui();

        const std::vector<std::string> block = lastDataBlock();
        ASSERT_EQ(block.size(), labels.size());
        for (std::size_t k = 0; k < labels.size(); ++k) {
            EXPECT_TRUE(block[k].starts_with(labels[k])) << block[k];
            if (k > 0) {
                EXPECT_TRUE(std::isfinite(Val(block[k].substr(labels[k].size())))) << block[k];
            }
        }
        EXPECT_EQ(block[1], "latitudine  = " + std::string(c.wallLatitude) + " °");
        EXPECT_EQ(block[2], "declinazione  = 180 °");
        EXPECT_EQ(block[3], "inclinazione = 0 °");
        EXPECT_FALSE(linesOn("Astro").empty());
        EXPECT_TRUE(everyLineFinite());
    }
}

}  // namespace
}  // namespace merivane::testing
