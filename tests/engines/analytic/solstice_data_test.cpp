#include "engines/analytic/solstice_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analytic_fixture.h"
#include "runtime/number_text.h"
#include "support/sky_key_for_tests.h"

namespace merivane {
namespace {

using testing::kDegree;

struct Placed {
    std::string text;
    double x, y;
    bool operator==(const Placed&) const = default;
};

void PrintTo(const Placed& p, std::ostream* os) {
    *os << "\"" << p.text << "\" at (" << p.x << ", " << p.y << ")";
}

class IntersezioniSolstiziOrizzonteTest : public testing::AnalyticDialTest {
protected:
    // The stored texts with their places, without the padding blanks.
    std::vector<Placed> placedTexts() const {
        std::vector<Placed> found;
        for (std::size_t k = 1; k < lists().ListaTesti.size(); ++k) {
            const RecordTesto& t = lists().ListaTesti[k];
            std::string text = t.Testo;
            text.erase(text.find_last_not_of(' ') + 1);
            found.push_back({text, t.X, t.Y});
        }
        return found;
    }
    // Keeps the dial typed as a transformed one whose first dial had the
    // inclination `degrees`.
    void transformedFrom(double latitude, double declination, double degrees) {
        wall(latitude, declination);
        dati.QuadranteTrasformato = 1;
        dati.TrasformazioneScritta = {TypedDegrees(latitude), declination, 0, 0};
        dati.LatitudineIniziale = latitude * kDegree;
        dati.DeclinazioneIniziale = declination * kDegree;
        dati.InclinazioneIniziale = degrees * kDegree;
        dati.InclinazioneInizialeGradi = degrees;
    }
};

TEST_F(IntersezioniSolstiziOrizzonteTest, TheColumnOfASouthWallAt45) {
    grafica();
    const std::vector<Placed> expected = {
        {"Ascisse delle intersezioni dei solstizi con l'orizzonte", 0.1, -0.5},
        {"-1.469208", 0.1, -0.45},
        {"1.469208", 0.1, -0.4},
        {"lat =", 0.1, -0.7},
        {" 45", 0.15, -0.7},
        {"d =", 0.1, -0.65},
        {" 0", 0.15, -0.65},
        {"i =", 0.1, -0.6},
        {" 0", 0.15, -0.6},
        {"gn =", 0.1, -0.55},
        {" 1", 0.15, -0.55},
        {" ordinata ore 12 itabab", 0.31, -0.35},
        {"0", 0.1, -0.35},
    };
    EXPECT_EQ(placedTexts(), expected);
}

TEST_F(IntersezioniSolstiziOrizzonteTest, TheHeadingAndTheItababLabelAloneAreTranslated) {
    app.dizionario.VociDizionario = {
        {},
        {"Ascisse delle intersezioni dei solstizi con l'orizzonte ", "Abscissae at the horizon "},
        {" ordinata ore 12 itabab", " ordinate of hour 12"},
        {"lat = ", "latitude = "},
        {"gn = ", "style = "},
    };
    grafica();
    const std::vector<Placed> texts = placedTexts();
    ASSERT_EQ(texts.size(), 13u);
    EXPECT_EQ(texts[0].text, "Abscissae at the horizon");
    EXPECT_EQ(texts[3].text, "lat =");
    EXPECT_EQ(texts[9].text, "gn =");
    EXPECT_EQ(texts[11].text, " ordinate of hour 12");
}

TEST_F(IntersezioniSolstiziOrizzonteTest, LengthsInTheUnitTyped) {
    struct Case {
        const char* style;
        bool millimetres;
        const char* x1;
        const char* gn;
    };
    for (const Case& c :
         {Case{"100", true, "-146.920784", " 100"}, Case{".195", false, "-.286496", " .195"}}) {
        SCOPED_TRACE(c.style);
        plot.cmdPulisci_Click();
        wall(45, 0, c.style);
        tick(f.ChCentimetro, c.millimetres);
        grafica();
        const std::vector<Placed> texts = placedTexts();
        ASSERT_EQ(texts.size(), 13u);
        EXPECT_EQ(texts[1].text, Format(std::stod(c.x1), "0.000000"));
        EXPECT_EQ(texts[10].text, c.gn);
    }
}

TEST_F(IntersezioniSolstiziOrizzonteTest, TheHorizonIsReadInTheUnitTyped) {
    // Lengths in millimetres, the horizon 500 mm above the foot: the
    // abscissae are those of a 0.5 m horizon for a 1 m orthostyle.
    wall(45, 30, "1000");
    tick(f.ChCentimetro);
    f.txtOriz.setText("500");
    grafica();
    const std::vector<Placed> texts = placedTexts();
    ASSERT_EQ(texts.size(), 13u);
    // Both points lie on the solstice lines, 0.5 m above the foot.
    const testing::DialPlane metres{45 * kDegree, 30 * kDegree, 0, 1};
    for (const std::size_t k : {1u, 2u}) {
        const PlanePoint p{std::stod(texts[k].text) / 1000, 0.5};
        EXPECT_NEAR(std::fabs(testing::SunFromShadow(metres, p).declination), 23.445 * kDegree,
                    1e-6)
            << texts[k].text;
    }
}

TEST_F(IntersezioniSolstiziOrizzonteTest,
       AtTheEquatorFacingSouthOrNorthTheSolsticeLinesAreCircles) {
    // One circle about the foot: the shadows of the solstice suns rising
    // and setting in front of the wall fall at its two ends.
    for (const double declination : {0.0, 180.0, -180.0}) {
        SCOPED_TRACE(declination);
        plot.cmdPulisci_Click();
        wall(0, declination);
        grafica();
        const std::vector<Placed> texts = placedTexts();
        ASSERT_EQ(texts.size(), 13u);
        for (const double d : {23.445, -23.445}) {
            for (const double t : {-90.0, 90.0}) {
                const testing::ShadowModel shadow =
                    testing::ShadowOfSun(model(), d * kDegree, t * kDegree);
                if (shadow.facing > 0) {
                    EXPECT_NEAR(shadow.point.Y, 0, 1e-9);
                    const std::string x = Format(shadow.point.X, "0.000000");
                    EXPECT_TRUE(texts[1].text == x || texts[2].text == x) << x;
                }
            }
        }
        EXPECT_NE(texts[1].text, texts[2].text);
        // The first latitude is 0: the itabab label without a value.
        EXPECT_EQ(texts[12], (Placed{"", 0.1, -0.35}));
    }
}

TEST_F(IntersezioniSolstiziOrizzonteTest, AHorizonMissingTheSolsticeLinesWritesNoAbscissae) {
    // Near the equator the solstice lines close into an ellipse.
    wall(10, 0);
    f.txtOriz.setText("50");
    grafica();
    const std::vector<Placed> texts = placedTexts();
    ASSERT_EQ(texts.size(), 10u);
    EXPECT_EQ(texts[0].text, "lat =");
}

TEST_F(IntersezioniSolstiziOrizzonteTest, TheItababOrdinateIsTheFirstDialsHorizon) {
    transformedFrom(45, 0, 30);
    grafica();
    std::vector<Placed> texts = placedTexts();
    ASSERT_EQ(texts.size(), 13u);
    EXPECT_EQ(texts[8].text, " 30");      // "i = " shows the first dial
    EXPECT_EQ(texts[12].text, "0.5774");  // tan 30 degrees, 4 decimals

    // A first dial that was horizontal has no such line.
    plot.cmdPulisci_Click();
    transformedFrom(45, 0, 90);
    grafica();
    texts = placedTexts();
    ASSERT_EQ(texts.size(), 11u);
    EXPECT_EQ(texts.back().text, " 1");
}

}  // namespace
}  // namespace merivane
