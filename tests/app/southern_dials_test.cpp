// Southern dials as a maker south of the equator meets them: drawn as the
// northern twin of |latitude| and mirrored with "Invert X", they stay the same
// dial through a second "Esegui", a saved document and the declination board.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/salvataggio.h"
#include "engines/general/general_fixture.h"
#include "support/crlf_lines.h"

namespace merivane::testing {
namespace {

struct SouthernDial {
    const char* latitude;
    const char* declination;
    const char* inclination;
};

// Three latitudes on a wall facing the equator, a wall turned west and an
// inclined plane turned east.
const SouthernDial kDials[] = {
    {"-34", "0", "0"}, {"-34", "40", "0"}, {"-34", "-20", "25"},
    {"-40", "0", "0"}, {"-40", "40", "0"}, {"-40", "-20", "25"},
    {"-60", "0", "0"}, {"-60", "40", "0"}, {"-60", "-20", "25"},
};

// Where two drawings first differ: the list and the element, or "" when
// they hold the same records.
std::string FirstDifference(const DisplayLists& a, const DisplayLists& b) {
    const auto compare = [](const char* name, const auto& x, const auto& y) -> std::string {
        for (std::size_t k = 0; k < std::min(x.size(), y.size()); ++k) {
            if (!(x[k] == y[k])) {
                return std::string(name) + " " + std::to_string(k);
            }
        }
        return x.size() == y.size() ? ""
                                    : std::string(name) + " sizes " + std::to_string(x.size()) +
                                          " and " + std::to_string(y.size());
    };
    for (const std::string& found : {compare("order", a.ListaOrdine, b.ListaOrdine),
                                     compare("lines", a.ListaLinee, b.ListaLinee),
                                     compare("points", a.ListaPunti, b.ListaPunti),
                                     compare("figures", a.ListaFigure, b.ListaFigure),
                                     compare("texts", a.ListaTesti, b.ListaTesti)}) {
        if (!found.empty()) {
            return found;
        }
    }
    return a == b ? "" : "elsewhere";
}

std::string Name(const SouthernDial& d) {
    return std::string("latitude ") + d.latitude + ", declination " + d.declination +
           ", inclination " + d.inclination;
}

class SouthernDials : public GeneralDialTest {
protected:
    // A sheet and origin that a document stores exactly.
    void SetUp() override {
        GeneralDialTest::SetUp();
        setSheet(plot);
    }
    static void setSheet(daZoza& sheet) {
        sheet.setQuadranteH(4);
        sheet.setQuadranteL(3);
        sheet.setShiftX(1.5);
        sheet.setShiftY(1.25);
    }
    // The data text of a run starts where the pen stands: every run compared
    // here starts with the pen at the same place.
    static void run(Application& in) {
        in.frmIX.daZoza1.Dati("", 0, 0, false);
        in.mdiForm1.cmdRun.click();
    }
    // The dial typed, with the families whose southern forms differ from the
    // northern ones ticked (the day lines' labels, the analemma, the zodiac,
    // the Qibla), and a few that do not.
    void typeDial(Application& into, const SouthernDial& d) {
        MDIForm1& m = into.mdiForm1;
        m.txtLAT.setText(d.latitude);
        m.txtDec.setText(d.declination);
        m.txtInc.setText(d.inclination);
        m.txtLonG.setText("-18.4");
        m.TxtStilo.setText("0.2");
        m.txtDelta.setText("10");
        for (CheckBox* box :
             {&m.chkOreAstronomiche, &m.Ck_DayLightCurves, &m.ck_Equinoziale, &m.ck_Lemniscate,
              &m.ckZodiac, &m.CkQibla, &m.ck_Orizzonte, &m.ck_Sustilare, &m.ck_Triangolo}) {
            tick(*box);
        }
    }
};

TEST_F(SouthernDials, ASecondEseguiDrawsTheSameDial) {
    for (const SouthernDial& d : kDials) {
        SCOPED_TRACE(Name(d));
        plot.cmdPulisci_Click();
        typeDial(app, d);
        run(app);
        const DisplayLists first = lists();
        EXPECT_EQ(f.txtLAT.text(), d.latitude);
        EXPECT_EQ(dati.SegnoEmisfero, -1);
        plot.cmdPulisci_Click();
        platform.forgetCalls();
        run(app);
        EXPECT_EQ(platform.callsOf("msgBox").size(), 1u);  // the notice again
        EXPECT_EQ(FirstDifference(lists(), first), "");
    }
}

TEST_F(SouthernDials, ASavedDocumentOpensAndRunsAsTheSameDial) {
    for (const SouthernDial& d : kDials) {
        SCOPED_TRACE(Name(d));
        plot.cmdPulisci_Click();
        typeDial(app, d);
        run(app);
        const DisplayLists drawn = lists();
        SalvaQuadrante(app, "southern.mvd");
        EXPECT_NE(
            platform.readFile("southern.mvd").find(std::string(">") + d.latitude + "</txtLAT>"),
            std::string::npos);

        // Another start of the program opens it: opening runs "Esegui".
        Application other(platform);
        Main(other);
        setSheet(other.frmIX.daZoza1);
        platform.queueOpenFile(platform.pathOf("southern.mvd").string());
        other.frmIX.daZoza1.Dati("", 0, 0, false);
        other.mdiForm1.mnuApri.click();
        EXPECT_EQ(other.mdiForm1.txtLAT.text(), d.latitude);
        EXPECT_EQ(FirstDifference(other.frmIX.daZoza1.lists(), drawn), "");
        other.frmIX.daZoza1.cmdPulisci_Click();
        run(other);
        EXPECT_EQ(FirstDifference(other.frmIX.daZoza1.lists(), drawn), "");
    }
}

// The board takes the latitude from the main window when it opens: a run in
// between must not change the wall declination it finds.
TEST_F(SouthernDials, TheBoardFindsTheSameWallDeclinationAfterARun) {
    frmDeclin& board = app.frmDeclin;
    const auto wallDeclination = [&] {
        f.mnuAusiliaria.userClick();
        board.txtDay.setText("15");
        board.txtMonth.setText("1");
        board.txtYear.setText("2023");
        board.txtHH.setText("13");
        board.txtMM.setText("0");
        board.txtSS.setText("0");
        board.txtAngle.setText("10");
        board.TxtFuso.setText("-2");
        board.cmdCalcola.userClick();
        const std::string line = SplitCrLf(board.txtResult.text()).at(1);
        board.cmdExit.userClick();
        return line;
    };
    for (const SouthernDial& d : kDials) {
        SCOPED_TRACE(Name(d));
        typeDial(app, d);
        const std::string before = wallDeclination();
        run(app);
        EXPECT_EQ(wallDeclination(), before);
    }
    // The maker's case: the true declination of that wall at 33.9 S, 18.4 E.
    f.txtLAT.setText("-33.9");
    esegui();
    EXPECT_EQ(wallDeclination(), "Declinazione del quadrante solare: 83.0443    West");
}

}  // namespace
}  // namespace merivane::testing
