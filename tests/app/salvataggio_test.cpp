#include "app/salvataggio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "app/sequential_file.h"
#include "app/startup.h"
#include "application.h"
#include "document_state.h"
#include "recording_services.h"
#include "support/scripted_platform.h"
#include "support/sky_key_for_tests.h"

namespace merivane {
namespace {

using testing::DocumentState;
using testing::ScriptedPlatform;
using testing::ServiceLog;
using Calls = std::vector<std::string>;

std::string Fixture(const std::string& name) {
    return std::string(MERIVANE_FIXTURES_DIR) + "/" + name;
}

class DocumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        Main(app);
        log.record(app);
    }

    void setSheet(double h, double l, double x, double y) {
        plot.setQuadranteH(h);
        plot.setQuadranteL(l);
        plot.setShiftX(x);
        plot.setShiftY(y);
    }

    ScriptedPlatform platform;
    Application app{platform};
    MDIForm1& f = app.mdiForm1;
    daZoza& plot = app.frmIX.daZoza1;
    ServiceLog log;
};

TEST_F(DocumentTest, TheDefaultDialIsWrittenByteForByte) {
    setSheet(3, 2.1, 1.05, 0.9);
    SalvaQuadrante(app, "default.mvd");
    EXPECT_EQ(platform.readFile("default.mvd"), ReadFileBytes(Fixture("default_dial.mvd")));
}

TEST_F(DocumentTest, TheDefaultDialDocumentRestoresTheStartState) {
    const std::vector<std::string> start = DocumentState(f);
    f.txtLAT.setText("10");
    f.ckAsr.setValue(CheckBox::kGreyed);
    f.lblX0.setCaption("x");
    f.mnuAvviso.setEnabled(false);
    f.OptIta.setValue(true);
    EXPECT_TRUE(ApriQuadrante(app, Fixture("default_dial.mvd")));
    EXPECT_EQ(DocumentState(f), start);
    EXPECT_EQ(plot.QuadranteH(), 3);
    EXPECT_EQ(plot.QuadranteL(), 2.1);
    EXPECT_EQ(plot.ShiftX(), 1.05);
    EXPECT_EQ(plot.ShiftY(), 0.9);
}

// Every stored control is saved, changed and read back, through the menus.
// The handlers that reading sets off run in the window's order.
TEST_F(DocumentTest, EveryStoredControlRoundTrips) {
    int n = 0;
    for (Control* c : f.controls()) {
        if (auto* box = dynamic_cast<TextBox*>(c)) {
            box->setText(std::to_string(++n) + ".25");
        }
    }
    f.txtInc.setText("0");
    f.Filtertxt.setText(" 7 \xC3\xA8");  // blanks and a letter of the code page
    n = 0;
    for (Control* c : f.controls()) {
        if (auto* box = dynamic_cast<CheckBox*>(c)) {
            box->setValue(n++ % 3);
        }
    }
    f.CkUNI.setValue(CheckBox::kTicked);
    f.punto.setValue(CheckBox::kTicked);
    f.ckFunzione.setValue(CheckBox::kUnticked);
    f.ckArabi.setValue(CheckBox::kTicked);
    f.ckRomani.setValue(CheckBox::kGreyed);
    f.ck_Italiche.setValue(CheckBox::kTicked);  // 13 to 24, the other two unticked
    f.Option_P.setValue(true);
    f.OptIta.setValue(true);
    f.mnuItalian.setChecked(true);
    f.lblX0.setCaption("Perch\xC3\xA9 x0");
    f.lblQlat.setVisible(false);
    f.ck_inv.setVisible(false);
    f.Filtertxt.setVisible(false);
    f.Filtertxt.setEnabled(false);
    f.txtLAT.setEnabled(false);
    f.mnuAvviso.setEnabled(false);
    f.mnuLang.setVisible(false);
    setSheet(4.5, 3.25, -0.25, 1e-5);
    const std::vector<std::string> saved = DocumentState(f);
    ASSERT_EQ(f.TxtInizio.text(), "13");

    platform.queueSaveFile(platform.pathOf("dial.mvd").string());
    f.mnuSalva.click();
    const std::string bytes = platform.readFile("dial.mvd");
    EXPECT_NE(bytes.find("<ckRomani visible=true enabled=true> 2</ckRomani>\r\n"),
              std::string::npos);
    EXPECT_NE(bytes.find("<Option_P visible=true enabled=true>-1</Option_P>\r\n"),
              std::string::npos);
    EXPECT_NE(bytes.find("<mnuItalian visible=true enabled=true>-1</mnuItalian>\r\n"),
              std::string::npos);
    EXPECT_NE(bytes.find("<lblQlat visible=false>Lat.</lblQlat>\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("<lblX0 visible=true>Perch\xE9 x0</lblX0>"), std::string::npos);
    EXPECT_NE(bytes.find("<_Shiftx>-.25</_Shiftx><_Shifty> 1E-05</_Shifty>\"\r\n"),
              std::string::npos);

    // Change everything. The hour-system boxes end as a user leaves them: only
    // the Babylonian one ticked.
    for (Control* c : f.controls()) {
        if (auto* box = dynamic_cast<CheckBox*>(c)) {
            box->setValue(box->value() == CheckBox::kUnticked ? CheckBox::kTicked
                                                              : CheckBox::kUnticked);
        }
    }
    f.ck_Italiche.setValue(CheckBox::kUnticked);
    f.ckTemp.setValue(CheckBox::kUnticked);
    f.ck_babiloniche.setValue(CheckBox::kTicked);
    f.Option_P.setValue(false);
    f.OptBab.setValue(true);
    for (Control* c : f.controls()) {
        if (auto* box = dynamic_cast<TextBox*>(c)) {
            box->setText("c" + c->name());
        } else if (auto* label = dynamic_cast<Label*>(c)) {
            label->setCaption("changed");
        } else if (auto* menu = dynamic_cast<MenuItem*>(c)) {
            menu->setChecked(!menu->checked());
        }
    }
    f.txtLAT.setText("33");  // the report choices run for a northern latitude
    f.txtInc.setText("7");
    for (Control* c : f.controls()) {
        c->setVisible(!c->visible());
        c->setEnabled(!c->enabled());
    }
    // A label's element says nothing of its availability, so a label keeps it.
    for (Control* c : f.controls()) {
        if (c->kind() == ControlKind::Label) {
            c->setEnabled(true);
        }
    }
    f.lblAO.setEnabled(false);
    setSheet(2, 2, 0, 0);
    const std::vector<std::string> changed = DocumentState(f);
    ASSERT_EQ(changed.size(), 104u);
    for (std::size_t i = 0; i < saved.size(); ++i) {
        EXPECT_NE(changed[i], saved[i]);
    }

    log.calls.clear();
    platform.queueOpenFile(platform.pathOf("dial.mvd").string());
    f.mnuApri.click();
    EXPECT_FALSE(f.lblAO.enabled());
    f.lblAO.setEnabled(true);
    EXPECT_EQ(DocumentState(f), saved);
    EXPECT_EQ(plot.QuadranteH(), 4.5);
    EXPECT_EQ(plot.QuadranteL(), 3.25);
    EXPECT_EQ(plot.ShiftX(), -0.25);
    EXPECT_EQ(plot.ShiftY(), 1e-5);
    EXPECT_TRUE(f.cmdEqui.visible());  // the inclination's handler ran with "0"
    // The report runs as its box is applied; the marks the boxes set off
    // wait for the drawing and read the document's boxes, "F" unticked
    // among them: "P" marks the optional position.
    EXPECT_EQ(log.calls, (Calls{"CoordinateItaliche", "Piana_Esegui", "PosizioneOpzionale",
                                "NumeriArabi", "NumeriRomani"}));
    EXPECT_EQ(app.frmIX.caption(), "dial.mvd");
}

// The hour-system boxes come after the start and end hour: a box that the
// document ticks writes its own hours over the document's.
// A value far longer than the rest of the document, in a box or a label,
// early in the window or late, opens whole, and so does everything around
// it, the sheet's size and origin after the controls included.
TEST_F(DocumentTest, AVeryLongValueOpensWholeWithTheRestOfTheDocument) {
    const std::string longValue = "45." + std::string(1 << 20, '7');
    for (Control* control : std::vector<Control*>{&f.txtLAT, &f.lblX0, &f.txtQlon}) {
        SCOPED_TRACE(control->name());
        if (auto* box = dynamic_cast<TextBox*>(control)) {
            box->setText(longValue);
        } else {
            control->setCaption(longValue);
        }
        f.txtDec.setText("12.5");
        f.lblQlat.setCaption("Lat.");
        setSheet(4.5, 3.25, -0.25, 0.5);
        const std::vector<std::string> saved = DocumentState(f);
        SalvaQuadrante(app, "long.mvd");

        f.txtLAT.setText("1");
        f.lblX0.setCaption("x");
        f.txtQlon.setText("2");
        f.txtDec.setText("3");
        f.lblQlat.setCaption("y");
        setSheet(1, 1, 0, 0);
        ASSERT_TRUE(ApriQuadrante(app, platform.pathOf("long.mvd").string()));
        EXPECT_EQ(DocumentState(f), saved);
        EXPECT_EQ(plot.QuadranteH(), 4.5);
        EXPECT_EQ(plot.QuadranteL(), 3.25);
        EXPECT_EQ(plot.ShiftX(), -0.25);
        EXPECT_EQ(plot.ShiftY(), 0.5);
    }
}

TEST_F(DocumentTest, ATickedItalicBoxReplacesTheStoredHours) {
    f.ck_Italiche.setValue(CheckBox::kTicked);
    f.TxtInizio.setText("14");
    SalvaQuadrante(app, "ita.mvd");
    f.ck_Italiche.setValue(CheckBox::kUnticked);
    EXPECT_TRUE(ApriQuadrante(app, "ita.mvd"));
    EXPECT_EQ(f.ck_Italiche.value(), CheckBox::kTicked);
    EXPECT_EQ(f.TxtInizio.text(), "13");
    EXPECT_EQ(f.TxtFine.text(), "24");
}

// Older documents hold quotes unescaped: the field runs to the quote that
// ends its last line.
TEST_F(DocumentTest, AnOlderDocumentWithQuotesReadsWhole) {
    platform.writeFile("old.mvd",
                       "\"<txtQlat visible=true enabled=true>2\"1</txtQlat>\r\n"
                       "<txtQlon visible=true enabled=true>-3, \"x\"</txtQlon>\r\n"
                       "<txtLAT visible=true enabled=true>12</txtLAT>\r\n\"\r\n");
    ASSERT_TRUE(ApriQuadrante(app, "old.mvd"));
    EXPECT_EQ(f.txtQlat.text(), "2\"1");
    EXPECT_EQ(f.txtQlon.text(), "-3, \"x\"");
    EXPECT_EQ(f.txtLAT.text(), "12");
}

TEST_F(DocumentTest, TagsAreReadWhateverTheirCase) {
    platform.writeFile("case.mvd",
                       "\"<TXTLAT visible=true enabled=false>12</TxtLat>\r\n"
                       "<txtDEC VISIBLE=FALSE ENABLED=FALSE>5</TXTdec>\r\n"
                       "<CKASR visible=true enabled=true>1</ckasr>\r\n"
                       "<_SHIFTX> 2</_shiftx><_quadranteh>2.5</_QUADRANTEH>\"\r\n");
    ASSERT_TRUE(ApriQuadrante(app, "case.mvd"));
    EXPECT_EQ(f.txtLAT.text(), "12");
    EXPECT_FALSE(f.txtLAT.enabled());
    EXPECT_EQ(f.txtDec.text(), "5");
    EXPECT_TRUE(f.txtDec.visible());  // attribute words count in lower case only
    EXPECT_TRUE(f.txtDec.enabled());
    EXPECT_EQ(f.ckAsr.value(), CheckBox::kTicked);
    EXPECT_EQ(plot.ShiftX(), 2);
    EXPECT_EQ(plot.QuadranteH(), 2.5);
    // What the document does not name is emptied, and a missing property is 0.
    EXPECT_EQ(f.txtInc.text(), "");
    EXPECT_EQ(f.chkOreAstronomiche.value(), CheckBox::kUnticked);
    EXPECT_EQ(f.lblQlat.caption(), "");
    EXPECT_EQ(plot.ShiftY(), 0);
}

TEST_F(DocumentTest, ValuesAreReadByTheirLeadingNumber) {
    struct Case {
        const char* name;
        const char* value;
        const char* state;  // the last word of the control's DocumentState line
    };
    const Case cases[] = {
        {"ckAsr", " 1", "1"},
        {"ckAsr", "1", "1"},
        {"ckAsr", " 2", "2"},
        {"ckAsr", "1.5x", "2"},
        {"ckAsr", "abc", "0"},
        {"Option_P", "-1", "selected"},
        {"Option_P", " 7", "selected"},
        {"Option_P", " 0", "-"},
        {"mnuAvviso", "-1", "checked"},
        {"mnuAvviso", "x", "-"},
        // The "Lingua" marks name the language of the running program, the
        // Italian here, whatever the document's writer spoke.
        {"mnuItalian", " 0", "checked"},
        {"mnuInglese", "-1", "-"},
    };
    for (const Case& c : cases) {
        const std::string name = c.name;
        const std::string element = "<" + name + ">" + c.value + "</" + name + ">";
        SCOPED_TRACE(element);
        platform.writeFile("v.mvd", "\"" + element + "\"\r\n");
        ASSERT_TRUE(ApriQuadrante(app, "v.mvd"));
        std::string state;
        for (const std::string& line : DocumentState(f)) {
            if (line.rfind(name + " ", 0) == 0) {
                state = line.substr(line.rfind(' ') + 1);
            }
        }
        EXPECT_EQ(state, c.state);
    }
}

// A check-box value the box refuses leaves that box as it is; the controls
// after it are still applied.
TEST_F(DocumentTest, ARefusedValueSkipsOnlyItsControl) {
    f.ckAsr.setValue(CheckBox::kTicked);
    platform.writeFile("bad.mvd",
                       "\"<ckAsr visible=false enabled=true> 3</ckAsr>\r\n"
                       "<txtLAT visible=true enabled=true>12</txtLAT>\r\n\"\r\n");
    ASSERT_TRUE(ApriQuadrante(app, "bad.mvd"));
    EXPECT_EQ(f.ckAsr.value(), CheckBox::kTicked);
    EXPECT_FALSE(f.ckAsr.visible());
    EXPECT_EQ(f.txtLAT.text(), "12");
}

// A file that is not a document changes nothing at all.
TEST_F(DocumentTest, AFileThatIsNotADocumentIsRefused) {
    struct Case {
        const char* what;
        const char* bytes;  // nullptr: no such file
    };
    const Case cases[] = {
        {"no file", nullptr},
        {"empty", ""},
        {"unquoted", "LAT,45\r\n<txtLAT>1</txtLAT>\r\n"},
        {"quoted text", "\"just some words\r\nover two lines\"\r\n"},
        {"unknown tags", "\"<txtFoo visible=true>1</txtFoo><_Bar>2</_Bar>\"\r\n"},
        {"open tag only", "\"<txtLAT visible=true enabled=true>12\"\r\n"},
    };
    f.txtLAT.setText("10");
    setSheet(3, 2, 1, 1);
    app.frmIX.setCaption("");
    const std::vector<std::string> before = DocumentState(f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.bytes) {
            platform.writeFile("other.mvd", c.bytes);
        } else {
            platform.deleteFile("other.mvd");
        }
        platform.forgetCalls();
        log.calls.clear();
        platform.queueOpenFile(platform.pathOf("other.mvd").string());
        f.mnuApri.click();
        ASSERT_EQ(platform.callsOf("msgBox").size(), 1u);
        const testing::MsgBoxCall& box = platform.msgBoxes().back();
        EXPECT_EQ(box.text, "File non riconosciuto!");
        EXPECT_EQ(box.buttons, MsgButtons::Ok);
        EXPECT_EQ(box.icon, MsgIcon::None);
        EXPECT_EQ(box.title, "");
        EXPECT_EQ(DocumentState(f), before);
        EXPECT_EQ(plot.QuadranteH(), 3);
        EXPECT_EQ(plot.ShiftY(), 1);
        EXPECT_TRUE(log.calls.empty());  // no "Esegui"
        EXPECT_EQ(app.frmIX.caption(), "");
    }
}

// A document is replaced whole or not at all: on a full disk, or with a
// folder in the way, the old file keeps every byte and the user is told once.
TEST_F(DocumentTest, ADocumentThatCannotBeWrittenKeepsTheOldFileAndIsReportedOnce) {
    using testing::Unwritable;
    const std::string old = ReadFileBytes(Fixture("default_dial.mvd")).value();
    f.txtLAT.setText("10");
    // The full disk last: it stays full.
    for (Unwritable why : {Unwritable::FolderInTheWay, Unwritable::FullDisk}) {
        SCOPED_TRACE(static_cast<int>(why));
        const std::string path =
            platform.pathOf(why == Unwritable::FullDisk ? "dial.mvd" : "folder.mvd").string();
        platform.makeUnwritable(path, why, old);
        platform.forgetCalls();
        platform.queueSaveFile(path);
        f.mnuSalva.click();
        EXPECT_EQ(platform.callsOf("msgBox"),
                  std::vector<std::string>{"msgBox:Impossibile scrivere il file " + path});
        EXPECT_EQ(platform.msgBoxes().back(),
                  (testing::MsgBoxCall{"Impossibile scrivere il file " + path, MsgButtons::Ok,
                                       MsgIcon::Exclamation, ""}));
    }
    EXPECT_EQ(platform.readFile("dial.mvd"), old);
    EXPECT_TRUE(std::filesystem::is_directory(platform.pathOf("folder.mvd")));
}

// A document that cannot be made is no more written than one the disk
// refuses: a value of the transformed state that no number text holds stops
// the save before the file is touched (an old file keeps every byte, none is
// made where there was none), and the user is told once, as for a file that
// cannot be written.
TEST_F(DocumentTest, ADocumentThatCannotBeMadeKeepsTheOldFileAndIsReportedOnce) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        void (*spoil)(DatiQuadrante&);
    };
    const Case cases[] = {
        {"the plane's inclination",
         [](DatiQuadrante& d) { Unsealed(d.InclinazioneCopia) = kInfinity; }},
        {"the difference of longitude",
         [](DatiQuadrante& d) {
             d.DifferenzaLongitudine = std::numeric_limits<double>::quiet_NaN();
         }},
        {"the exact wall",
         [](DatiQuadrante& d) {
             Unsealed(d.TrasformazioneEsatta) = DatiQuadrante::ExactWall{-kInfinity, 30, {}, 1};
         }},
    };
    const std::string old = ReadFileBytes(Fixture("default_dial.mvd")).value();
    platform.writeFile("old.mvd", old);
    const DatiQuadrante start = app.dati;
    for (const Case& c : cases) {
        for (const char* file : {"old.mvd", "new.mvd"}) {
            SCOPED_TRACE(std::string(c.name) + ", " + file);
            app.dati = start;
            app.dati.QuadranteTrasformato = 1;
            c.spoil(app.dati);
            const std::string path = platform.pathOf(file).string();
            platform.forgetCalls();
            platform.queueSaveFile(path);
            f.mnuSalva.click();
            EXPECT_EQ(platform.callsOf("msgBox"),
                      std::vector<std::string>{"msgBox:Impossibile scrivere il file " + path});
        }
    }
    EXPECT_EQ(platform.readFile("old.mvd"), old);
    EXPECT_FALSE(std::filesystem::exists(platform.pathOf("new.mvd")));
}

// What a document cannot hold is dropped from texts and captions: double
// quotes and line breaks (nothing is escaped, they would end the field) and
// "<" and ">" (they would open or close an element). Every control, those
// after the texts included, reads back its own value.
TEST_F(DocumentTest, CharactersADocumentCannotHoldAreDroppedAndTheRestKept) {
    struct Case {
        const char* name;
        const char* typed;
        const char* stored;
    };
    // txtArabi and txtNumbersize come before txtLAT in the document.
    const Case cases[] = {
        {"txtEAST", "1\"5", "15"},
        {"LabSUS", "Sotto\r\nstilo \"x\"", "Sottostilo x"},
        {"txtArabi", "3</txtLAT>", "3/txtLAT"},
        {"txtNumbersize", "<txtLAT visible=false enabled=false>9",
         "txtLAT visible=false enabled=false9"},
        {"lblQlat", "<b>Lat.</b>", "bLat./b"},
    };
    const auto value = [this](const char* name) {
        const Control* control = f.find(name);
        const auto* box = dynamic_cast<const TextBox*>(control);
        return box ? box->text() : control->caption();
    };
    const auto set = [this](const char* name, const std::string& text) {
        Control* control = f.find(name);
        if (auto* box = dynamic_cast<TextBox*>(control)) {
            box->setText(text);
        } else {
            control->setCaption(text);
        }
    };
    for (const Case& c : cases) {
        set(c.name, c.typed);
    }
    f.txtQlat.setText("21");
    SalvaQuadrante(app, "drop.mvd");
    EXPECT_NE(platform.readFile("drop.mvd").find(">15</txtEAST>\r\n"), std::string::npos);

    for (const Case& c : cases) {
        set(c.name, "0");
    }
    f.txtQlat.setText("0");
    ASSERT_TRUE(ApriQuadrante(app, "drop.mvd"));
    for (const Case& c : cases) {
        EXPECT_EQ(value(c.name), c.stored) << c.name;
    }
    EXPECT_EQ(f.txtLAT.text(), "45.74805");
    EXPECT_TRUE(f.txtLAT.visible());
    EXPECT_TRUE(f.txtLAT.enabled());
    EXPECT_EQ(f.txtQlat.text(), "21");
    EXPECT_EQ(f.txtQlon.text(), "-39.81638");
}

// Every copy of the document cut short is refused and changes nothing; only
// the copies that hold the whole field (its closing quote) open, and they
// give the whole document.
TEST_F(DocumentTest, ADocumentCutAtAnyLengthIsRefusedOrOpensWhole) {
    const std::string whole = ReadFileBytes(Fixture("default_dial.mvd")).value();
    f.txtLAT.setText("10");
    ASSERT_TRUE(ApriQuadrante(app, Fixture("default_dial.mvd")));
    const std::vector<std::string> opened = DocumentState(f);
    const double sheet[] = {plot.QuadranteH(), plot.QuadranteL(), plot.ShiftX(), plot.ShiftY()};

    std::vector<std::size_t> accepted;
    for (std::size_t length = 0; length <= whole.size(); ++length) {
        // A new file each time: rewriting one file thousands of times waits
        // on the disk.
        const std::string name = "cut" + std::to_string(length) + ".mvd";
        platform.writeFile(name, whole.substr(0, length));
        if (ApriQuadrante(app, name)) {
            accepted.push_back(length);
        }
        std::filesystem::remove(platform.pathOf(name));
        ASSERT_EQ(DocumentState(f), opened) << length << " bytes";
        const double now[] = {plot.QuadranteH(), plot.QuadranteL(), plot.ShiftX(), plot.ShiftY()};
        ASSERT_TRUE(std::equal(std::begin(now), std::end(now), std::begin(sheet)))
            << length << " bytes";
    }
    // The closing quote, then its CR and LF.
    EXPECT_EQ(accepted,
              (std::vector<std::size_t>{whole.size() - 2, whole.size() - 1, whole.size()}));
}

// A double quote put at a line end closes the document's field there and
// would leave the rest of it unread: a document with more than blanks and
// line ends after its closing quote is refused whole and changes nothing.
// Blank lines after the closing quote are no such bytes.
TEST_F(DocumentTest, ADocumentWithBytesAfterItsClosingQuoteIsRefused) {
    const std::string whole = ReadFileBytes(Fixture("default_dial.mvd")).value();
    // The line whose line end becomes a quote, by the tag that ends it: the
    // first line, one in the middle, the last control's line before the
    // properties.
    const char* const lines[] = {"</Option_P>", "</txtLAT>", "</mnuInglese>"};
    f.txtLAT.setText("10");
    setSheet(3, 2, 1, 1);
    app.frmIX.setCaption("");
    const std::vector<std::string> before = DocumentState(f);
    for (const std::string line : lines) {
        SCOPED_TRACE(line);
        std::string bytes = whole;
        const std::size_t at = bytes.find(line + "\r\n");
        ASSERT_NE(at, std::string::npos);
        bytes[at + line.size()] = '"';
        platform.writeFile("quoted.mvd", bytes);
        platform.forgetCalls();
        log.calls.clear();
        platform.queueOpenFile(platform.pathOf("quoted.mvd").string());
        f.mnuApri.click();
        EXPECT_EQ(platform.callsOf("msgBox"), Calls{"msgBox:File non riconosciuto!"});
        EXPECT_EQ(DocumentState(f), before);
        EXPECT_EQ(plot.QuadranteH(), 3);
        EXPECT_EQ(plot.QuadranteL(), 2);
        EXPECT_EQ(plot.ShiftX(), 1);
        EXPECT_EQ(plot.ShiftY(), 1);
        EXPECT_TRUE(log.calls.empty());  // no "Esegui"
        EXPECT_EQ(app.frmIX.caption(), "");
    }

    platform.writeFile("blank lines after.mvd", whole + " \r\n\r\n\t\n");
    EXPECT_TRUE(ApriQuadrante(app, "blank lines after.mvd"));
    EXPECT_EQ(plot.QuadranteH(), 3);
    EXPECT_EQ(plot.ShiftX(), 1.05);
}

TEST(DocumentElements, ElementsAreFoundFromTheStartWithoutRegardToCase) {
    const std::string text =
        "<mnuAus visible=true enabled=true> 0</mnuAus>\r\n"
        "<mnuAusiliaria visible=true enabled=true>-1</mnuAusiliaria>\r\n"
        "<Lbl visible=true>A>b</lbl>\r\n"
        "<_QuadranteH> 2</_QuadranteH><_Shiftx>-.5</_Shiftx>";
    EXPECT_EQ(EstraiElemento(text, "mnuAus"), "<mnuAus visible=true enabled=true> 0");
    EXPECT_EQ(EstraiElemento(text, " MNUAUSILIARIA "),
              "<mnuAusiliaria visible=true enabled=true>-1");
    EXPECT_EQ(ValoreElemento(EstraiElemento(text, "lbl")), "A>b");
    EXPECT_EQ(EstraiElemento(text, "txtLAT"), "");
    EXPECT_EQ(EstraiElemento("</x><x>1", "x"), "");  // the end before the start
    EXPECT_EQ(EstraiElementoProprieta(text, "quadranteh"), "<_QuadranteH> 2");
    EXPECT_EQ(LeggiProprieta(text, "ShiftX"), "-.5");
    EXPECT_EQ(LeggiProprieta(text, "Shifty"), "");
    EXPECT_EQ(ValoreElemento(""), "");
    EXPECT_EQ(ValoreElemento("<abc"), "<abc");
    // A longer name that begins with the name and comes first holds its
    // start and its end.
    EXPECT_EQ(EstraiElemento("<mnuAusiliaria a>1</mnuAusiliaria><mnuAus b>2</mnuAus>", "mnuAus"),
              "<mnuAusiliaria a>1");
    // Names of any length and any characters.
    const std::string longName(70, 'N');
    EXPECT_EQ(EstraiElemento("<" + longName + "1>v</" + longName + ">", longName),
              "<" + longName + "1>v");
    EXPECT_EQ(EstraiElemento("<x.Y>1</X.y>", "x.y"), "<x.Y>1");

    std::string doc = "x";
    std::string& same = AggiungiProprieta(doc, "  Shifty ", " 1");
    EXPECT_EQ(&same, &doc);
    EXPECT_EQ(doc, "x<_Shifty> 1</_Shifty>");
}

}  // namespace
}  // namespace merivane
