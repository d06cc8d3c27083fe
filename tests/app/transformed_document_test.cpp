// A transformed dial saved and opened again is the same dial: the document
// keeps what the transformation set, so that another start of the program
// that opens it draws the same display lists; a document of a dial that is
// not transformed is written and read as before.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/leggi_dati.h"
#include "app/salvataggio.h"
#include "engines/general/general_fixture.h"
#include "support/first_difference.h"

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
        Main(other);
        platform.queueOpenFile(platform.pathOf("transformed.mvd").string());
        other.mdiForm1.mnuApri.click();
        platform.forgetCalls();
        eseguiFamilies(other);
    }
};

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
    EXPECT_EQ(other.dati.LatitudineGradi, 0);
    EXPECT_EQ(other.dati.DeclinazioneGradi, 90);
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
