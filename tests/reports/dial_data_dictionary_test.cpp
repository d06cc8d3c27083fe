// Every label the dial-data reports pass through the dictionary has a
// translation in the French and English dictionaries the program ships.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/sequential_file.h"
#include "dial_data_fixture.h"

namespace merivane::testing {
namespace {

TEST_F(DialDataTest, ShippedDictionariesTranslateEveryReportLabel) {
    // Every path of the reports: a vertical wall with its cuts, an inclined
    // plane, and the equivalent dial in both layouts, on screen and paper.
    std::set<std::string> labels;
    recordTranslatedLabels(labels);
    dial("45", "0", "0");
    type({{&f.txtDelta, "11.5"}});
    pressDati();
    app.form1.menuFond_Click();
    dial("45", "30", "20");
    pressDati();
    trasforma();
    pressDati();
    app.form10.mnuDatiQ_Click();
    dial("40", "0", "90");
    trasforma();
    pressDati();
    // One label of each path.
    for (const char* label :
         {"Ascisse delle intersezioni della linea diurna a scelta con "
          "l'orizzonte ",
          "Coo equinoziali delle ore. L'origine è P, incontro "
          "equinoziale-sustilare",
          "ora verticale:    ", "QUADRANTE VERTICALE EQUIVALENTE al quadrante orizzontale"}) {
        ASSERT_TRUE(labels.contains(label)) << label;
    }

    ExpectShippedTranslations(labels);
}

}  // namespace
}  // namespace merivane::testing
