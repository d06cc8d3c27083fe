// A transformed dial saved and opened again is the same dial: the document
// keeps what the transformation set, so that another start of the program
// that opens it draws the same display lists; a document of a dial that is
// not transformed is written and read as before.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/leggi_dati.h"
#include "app/salvataggio.h"
#include "engines/general/general_fixture.h"
#include "support/first_difference.h"
#include "support/sky_key_for_tests.h"

namespace merivane::testing {
namespace {

class TransformedDocumentTest : public GeneralDialTest {
protected:
    // The hour lines, day lines and analemma of the dial in the boxes, on a
    // cleared drawing.
    void eseguiFamilies(Application& a) {
        MDIForm1& form = a.mdiForm1;
        // The data text of a run starts where the pen stands.
        a.frmIX.daZoza1.Dati("", 0, 0, false);
        for (CheckBox* box :
             {&form.chkOreAstronomiche, &form.Ck_DayLightCurves, &form.ck_Lemniscate}) {
            tick(*box);
        }
        a.frmIX.daZoza1.cmdPulisci_Click();
        form.cmdRun.click();
    }

    // Saves the present dial, opens it in another start of the program and
    // runs "Esegui" there on a cleared drawing.
    void saveAndOpenElsewhere(Application& other) {
        SalvaQuadrante(app, "transformed.mvd");
        openAndRun(other, platform.pathOf("transformed.mvd").string());
    }

    // Opens the document at `path` in another start of the program and runs
    // "Esegui" there on a cleared drawing.
    void openAndRun(Application& other, const std::string& path) {
        Main(other);
        platform.queueOpenFile(path);
        other.mdiForm1.mnuApri.click();
        platform.forgetCalls();
        eseguiFamilies(other);
    }

    // The plane typed afresh in `a` (orthostyle 0.1 m, longitude 0, local
    // true time), turned into its wall and drawn as eseguiFamilies draws.
    void transformAndRun(Application& a, const char* latitude, const char* declination,
                         const char* inclination) {
        MDIForm1& form = a.mdiForm1;
        tick(form.ck_Etna, false);
        type({{&form.txtLAT, latitude},
              {&form.txtDec, declination},
              {&form.txtInc, inclination},
              {&form.TxtStilo, "0.1"},
              {&form.txtLonG, "0"}});
        form.cmdTrasforma.click();
        ASSERT_EQ(a.dati.QuadranteTrasformato, 1);
        platform.forgetCalls();
        eseguiFamilies(a);
    }
};

// Whether every line of `drawn` lies within `slack` metres of a line of the
// same layer in `other`, ends for ends.
bool LinesLieOn(const DisplayLists& drawn, const DisplayLists& other, double slack) {
    std::vector<RecordLinea> sorted(other.ListaLinee.begin(), other.ListaLinee.end());
    const auto byX1 = [](const RecordLinea& a, const RecordLinea& b) { return a.X1 < b.X1; };
    std::sort(sorted.begin(), sorted.end(), byX1);
    for (const RecordLinea& l : drawn.ListaLinee) {
        RecordLinea from = l;
        from.X1 -= slack;
        bool found = false;
        for (auto k = std::lower_bound(sorted.begin(), sorted.end(), from, byX1);
             !found && k != sorted.end() && k->X1 <= l.X1 + slack; ++k) {
            found = k->Layer == l.Layer && std::fabs(k->Y1 - l.Y1) <= slack &&
                    std::fabs(k->X2 - l.X2) <= slack && std::fabs(k->Y2 - l.Y2) <= slack;
        }
        if (!found) {
            return false;
        }
    }
    return true;
}

TEST_F(TransformedDocumentTest, ATransformedDialOpenedAgainIsTheSameDial) {
    struct Case {
        const char* name;
        const char *latitude, *declination, *inclination;
        bool universal;
        // The general generator refuses the equivalent dial of a horizontal
        // plane.
        bool refused;
    };
    const Case cases[] = {
        {"inclined plane, general generator", "45", "30", "45", false, false},
        {"inclined plane, universal generator", "45", "30", "45", true, false},
        {"plane leaning forward", "40", "-50", "-30", false, false},
        {"horizontal plane, general generator", "45", "0", "90", false, true},
        {"horizontal plane, universal generator", "45", "0", "90", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A sheet whose size and origin the document's numbers hold exactly.
        plot.setQuadranteH(4);
        plot.setQuadranteL(3);
        plot.setShiftX(1.5);
        plot.setShiftY(1.25);
        tick(f.CkUNI, false);  // the typed inclination must stay
        transform(c.latitude, c.declination, c.inclination, "0.1", "0");
        tick(f.CkUNI, c.universal);
        platform.forgetCalls();
        eseguiFamilies(app);
        const DisplayLists drawn = lists();
        const std::vector<std::string> refusals = platform.callsOf("msgBox");
        EXPECT_EQ(refusals.empty(), !c.refused);
        EXPECT_EQ(drawn.ListaLinee.size() > 1, !c.refused);

        Application other(platform);
        saveAndOpenElsewhere(other);
        EXPECT_EQ(other.dati.QuadranteTrasformato, 1);
        EXPECT_EQ(platform.callsOf("msgBox"), refusals);
        EXPECT_EQ(FirstDifference(other.frmIX.daZoza1.lists(), drawn), "");
    }
}

// The day lines of the equivalent wall of a plane inclined 45 degrees run up
// to the plane's own horizon, a tan i = 0.1 m above the foot, not to the
// foot's level, after the document is opened as before.
TEST_F(TransformedDocumentTest, TheDayLinesOfTheOpenedDialReachThePlanesHorizon) {
    transform("45", "30", "45", "0.1", "0");
    Application other(platform);
    saveAndOpenElsewhere(other);
    double highest = -1;
    for (std::size_t k = 1; k < other.frmIX.daZoza1.lists().ListaLinee.size(); ++k) {
        const RecordLinea& l = other.frmIX.daZoza1.lists().ListaLinee[k];
        if (l.Layer.rfind("delta", 0) == 0) {
            highest = std::max({highest, -l.Y1, -l.Y2});
        }
    }
    EXPECT_GT(highest, 0.09);
    EXPECT_LE(highest, 0.1 + 1e-9);
}

// A document that kept the equivalent wall with the residues of the rounded
// pi (as documents did before the wall was taken at the whole degrees it
// stands for) opens as the exact wall: the plane on the equator facing due
// west, inclined 30 degrees, has its wall at latitude 0, declination 90.
TEST_F(TransformedDocumentTest, AWallKeptWithItsResiduesOpensExact) {
    transform("0", "90", "30", "1", "0");
    SalvaQuadrante(app, "residues.mvd");
    std::string document = platform.readFile("residues.mvd");
    auto keep = [&document](const std::string& name, const std::string& value) {
        const std::string open = "<_" + name + ">", close = "</_" + name + ">";
        const std::size_t from = document.find(open);
        ASSERT_NE(from, std::string::npos) << name;
        const std::size_t to = document.find(close, from);
        document.replace(from + open.size(), to - from - open.size(), value);
    };
    keep("EsattaLatitudine", "-5.8757804087244E-09");
    keep("EsattaDeclinazione", " 89.9999999898229");
    platform.writeFile("residues.mvd", document);

    Application other(platform);
    Main(other);
    platform.queueOpenFile(platform.pathOf("residues.mvd").string());
    other.mdiForm1.mnuApri.click();
    ASSERT_EQ(other.dati.QuadranteTrasformato, 1);
    LeggiDati(other);
    EXPECT_EQ(SignedDegrees(other.dati.LatitudineGradi), 0);
    EXPECT_EQ(other.dati.DeclinazioneGradi, 90);
}

// A document of a wall on the equator written before the wall's hemisphere
// was kept (tests/fixtures/equator_walls/no_hemisphere_*, as the
// transformation and the writer of that time wrote them: the wall with the
// rounded pi's residues, its longitude 1.2e-8 degrees off) opens and draws
// as it drew, a northern wall, and so as the same plane typed and turned
// into its wall now draws: no word of "Invert X", every line where the
// typed plane has one, to the tenth of a micrometre the old residues move
// them (the typed plane may draw lines those residues left out).
TEST_F(TransformedDocumentTest, AnEquatorWallSavedWithoutItsHemisphereDrawsAsThePlaneTyped) {
    struct Case {
        const char* document;
        const char *latitude, *declination, *inclination;
    };
    const Case cases[] = {{"no_hemisphere_0_90_30.mvd", "0", "90", "30"},
                          {"no_hemisphere_0_m90_30.mvd", "0", "-90", "30"},
                          {"no_hemisphere_0_90_60.mvd", "0", "90", "60"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        Application other(platform);
        openAndRun(other, std::string(MERIVANE_FIXTURES_DIR) + "/equator_walls/" + c.document);
        ASSERT_EQ(other.dati.QuadranteTrasformato, 1);
        const DisplayLists opened = other.frmIX.daZoza1.lists();
        EXPECT_EQ(platform.callsOf("msgBox"), std::vector<std::string>{});

        transformAndRun(other, c.latitude, c.declination, c.inclination);
        EXPECT_EQ(platform.callsOf("msgBox"), std::vector<std::string>{});
        EXPECT_TRUE(LinesLieOn(opened, other.frmIX.daZoza1.lists(), 1e-7));
    }
}

// A document that keeps its wall on the equator as a southern one (as the
// transformation kept walls the rounded pi left south of it): facing east or
// west, the wall is the northern wall of the same declination and draws as
// the typed plane now draws it; a wall facing a pole keeps the southern form
// its declination box holds, as the northern wall of that declination is
// the plane's other face, and draws as it drew, mirrored with "Invert X".
TEST_F(TransformedDocumentTest, AnEquatorWallKeptSouthernOpensInTheFormItsBoxesHold) {
    struct Case {
        const char *latitude, *declination, *inclination;
        // The declination of the wall in its southern form, degrees, or
        // null where it is the northern form's.
        const char* southernDeclination;
        bool southern;
    };
    const Case cases[] = {{"0", "90", "30", nullptr, false},
                          {"0", "-90", "30", nullptr, false},
                          {"0", "90", "60", nullptr, false},
                          {"30", "0", "150", "0", true},
                          {"-45", "180", "45", "180", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.latitude) + "/" + c.declination + "/" + c.inclination);
        Application typed(platform);
        Main(typed);
        // A sheet whose size and origin the document's numbers hold exactly.
        daZoza& sheet = typed.frmIX.daZoza1;
        sheet.setQuadranteH(4);
        sheet.setQuadranteL(3);
        sheet.setShiftX(1.5);
        sheet.setShiftY(1.25);
        transformAndRun(typed, c.latitude, c.declination, c.inclination);
        const DisplayLists drawn = typed.frmIX.daZoza1.lists();
        SalvaQuadrante(typed, "kept.mvd");
        std::string document = platform.readFile("kept.mvd");
        auto keep = [&document](const std::string& open, const std::string& value) {
            const std::size_t from = document.find(open);
            ASSERT_NE(from, std::string::npos) << open;
            const std::size_t to = document.find("</", from);
            document.replace(from + open.size(), to - from - open.size(), value);
        };
        keep("<_EsattaEmisfero>", "-1");
        if (c.southernDeclination) {
            const std::string turned = std::string(" ") + c.southernDeclination;
            keep("<txtDec visible=true enabled=true>", turned);
            keep("<_ScrittaDeclinazione>", turned);
            keep("<_EsattaDeclinazione>", turned);
        }
        platform.writeFile("kept.mvd", document);

        Application other(platform);
        openAndRun(other, platform.pathOf("kept.mvd").string());
        EXPECT_EQ(Unsealed(other.dati.SegnoEmisfero), c.southern ? -1 : 1);
        if (!c.southern) {
            EXPECT_EQ(FirstDifference(other.frmIX.daZoza1.lists(), drawn), "");
        }
    }
}

// A document of a dial that is not transformed holds nothing of the
// transformation, so that it reads as before; opened, it ends a
// transformed state as a typed dial does.
TEST_F(TransformedDocumentTest, AnOrdinaryDialsDocumentHoldsNoTransformedState) {
    southWallAt45();
    SalvaQuadrante(app, "ordinary.mvd");
    const std::string document = platform.readFile("ordinary.mvd");
    EXPECT_EQ(document.find("Trasformat"), std::string::npos);
    EXPECT_EQ(document.rfind("</_Shifty>\"\r\n"), document.size() - 13);

    transform("45", "30", "45", "0.1", "0");
    platform.queueOpenFile(platform.pathOf("ordinary.mvd").string());
    f.mnuApri.click();
    EXPECT_EQ(dati.QuadranteTrasformato, 0);
    EXPECT_EQ(f.txtInc.text(), "0");
    EXPECT_EQ(f.txtLAT.text(), "45");
}

}  // namespace
}  // namespace merivane::testing
