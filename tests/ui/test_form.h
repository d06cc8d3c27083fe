#pragma once
// A small window for the control tests: a few controls of each kind whose
// handlers write what they see into a log.

#include <string>
#include <vector>

#include "ui/check_box.h"
#include "ui/combo_box.h"
#include "ui/command_button.h"
#include "ui/container.h"
#include "ui/form.h"
#include "ui/option_button.h"
#include "ui/scroll_bar.h"
#include "ui/text_box.h"

namespace merivane::testing {

class TestForm : public Form {
public:
    TestForm() : Form("frmTest", "Test") {
        optC.setContainer(&fra);
        optD.setContainer(&fra);
        txt.onChange = [this] { log.push_back("txt_Change:" + txt.text()); };
        ck.onClick = [this] { log.push_back("ck_Click:" + std::to_string(ck.value())); };
        optA.onClick = [this] { log.push_back(clickSeen("optA")); };
        optB.onClick = [this] { log.push_back(clickSeen("optB")); };
        optC.onClick = [this] { log.push_back(clickSeen("optC")); };
        cmd.onClick = [this] { log.push_back("cmd_Click"); };
        cmb.onClick = [this] { log.push_back("cmb_Click:" + cmb.text()); };
        cmb.onChange = [this] { log.push_back("cmb_Change:" + cmb.text()); };
        vsb.onChange = [this] { log.push_back("vsb_Change:" + std::to_string(vsb.value())); };
        vsb.onScroll = [this] { log.push_back("vsb_Scroll:" + std::to_string(vsb.value())); };
    }

    // The click of an option button with the group's values as the handler
    // sees them.
    std::string clickSeen(const std::string& who) const {
        return who + "_Click:" + (optA.value() ? "A" : "") + (optB.value() ? "B" : "") +
               (optC.value() ? "C" : "") + (optD.value() ? "D" : "");
    }

    std::vector<std::string> log;
    TextBox txt{*this, "txt"};
    CheckBox ck{*this, "ck"};
    OptionButton optA{*this, "optA"};
    OptionButton optB{*this, "optB"};
    Frame fra{*this, "fra"};
    OptionButton optC{*this, "optC"};
    OptionButton optD{*this, "optD"};
    CommandButton cmd{*this, "cmd"};
    ComboBox cmb{*this, "cmb"};
    ScrollBar vsb{*this, "vsb", Orientation::Vertical};
};

}  // namespace merivane::testing
