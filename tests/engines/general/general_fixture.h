#pragma once
// A started application (Main has run, so the plot window shows its sheet
// with the origin set) and what the general generator's tests read back:
// the stored lines of one layer, the stored texts, the frames.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "app/first_dial.h"
#include "app/startup.h"
#include "application.h"
#include "support/scripted_platform.h"

namespace merivane::testing {

class GeneralDialTest : public ::testing::Test {
protected:
    void SetUp() override { Main(app); }

    // Sets each box's text, in order.
    void type(std::initializer_list<std::pair<TextBox*, std::string>> entries) {
        for (const auto& [box, text] : entries) {
            box->setText(text);
        }
    }
    static void tick(CheckBox& box, bool on = true) {
        box.setValue(on ? CheckBox::kTicked : CheckBox::kUnticked);
    }
    // A vertical wall facing south at latitude 45, orthostyle 1 m, longitude 0.
    void southWallAt45() {
        type({{&f.txtLAT, "45"},
              {&f.txtDec, "0"},
              {&f.txtInc, "0"},
              {&f.txtLonG, "0"},
              {&f.TxtStilo, "1"}});
    }
    void esegui() { f.cmdRun.click(); }
    // A plane typed (degrees, the orthostyle in metres) and turned into its
    // equivalent vertical dial by "Trasforma", which writes that dial into
    // the boxes.
    void transform(const std::string& latitude, const std::string& declination,
                   const std::string& inclination, const std::string& style,
                   const std::string& longitude) {
        type({{&f.txtLAT, latitude},
              {&f.txtDec, declination},
              {&f.txtInc, inclination},
              {&f.TxtStilo, style},
              {&f.txtLonG, longitude}});
        f.cmdTrasforma.click();
        ASSERT_EQ(app.dati.QuadranteTrasformato, 1);
    }

    // The dial state of a transformed plane whose equivalent wall the boxes
    // hold now, as "Trasforma" leaves it: the run takes its real sky from
    // the plane first entered, which the test writes into the dial state
    // (LatitudineIniziale, InclinazioneIniziale, InclinazioneCopia,
    // DifferenzaLongitudine, TrasformazioneLetta).
    void holdAsTransformed() {
        RememberTransformedDial(app);
        dati.QuadranteTrasformato = 1;
    }

    const DisplayLists& lists() const { return plot.lists(); }
    // The stored lines of a layer, from the line numbered `from` on.
    std::vector<RecordLinea> linesOn(const std::string& layer, std::size_t from = 1) const {
        std::vector<RecordLinea> found;
        for (std::size_t k = from; k < lists().ListaLinee.size(); ++k) {
            if (lists().ListaLinee[k].Layer == layer) {
                found.push_back(lists().ListaLinee[k]);
            }
        }
        return found;
    }
    // The number the next stored line will get.
    std::size_t nextLine() const { return lists().ListaLinee.size(); }
    std::vector<RecordFigura> frames() const {
        std::vector<RecordFigura> found;
        for (std::size_t k = 1; k < lists().ListaFigure.size(); ++k) {
            if (lists().ListaFigure[k].Layer == "Cornice") {
                found.push_back(lists().ListaFigure[k]);
            }
        }
        return found;
    }
    // The stored texts without the blanks that pad them to 100 characters.
    std::vector<std::string> texts() const {
        std::vector<std::string> found;
        for (std::size_t k = 1; k < lists().ListaTesti.size(); ++k) {
            std::string text = lists().ListaTesti[k].Testo;
            text.erase(text.find_last_not_of(' ') + 1);
            found.push_back(text);
        }
        return found;
    }
    // The stored lines parallel to the x axis at canvas ordinate y on the
    // layer "Line" (horizon and reference lines, axes).
    std::vector<RecordLinea> acrossAt(double y) const {
        std::vector<RecordLinea> found;
        for (const RecordLinea& line : linesOn("Line")) {
            if (line.Y1 == y && line.Y2 == y) {
                found.push_back(line);
            }
        }
        return found;
    }

    ScriptedPlatform platform;
    Application app{platform};
    MDIForm1& f = app.mdiForm1;
    daZoza& plot = app.frmIX.daZoza1;
    DatiQuadrante& dati = app.dati;
};

}  // namespace merivane::testing
