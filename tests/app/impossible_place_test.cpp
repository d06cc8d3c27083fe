// A latitude beyond the poles names no place on the Earth, nor does a number
// beyond the range of a double: every command of the main window that reads
// its boxes refuses it with one message and runs, draws and keeps nothing; a
// pole itself is a place. So is any box that holds a number no double holds
// refused, with a message that names the box. Commands that take no place
// (loading the world outline, saving the defaults, opening the declination
// board) go on. The Qibla place beyond the poles is refused the same way by
// "Esegui", the one command that draws or writes it, with a message that
// names the Qibla box. A command is told once, however many of its runs are
// refused.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/salvataggio.h"
#include "app/sequential_file.h"
#include "app/startup.h"
#include "application.h"
#include "recording_services.h"
#include "support/crlf_lines.h"
#include "support/scripted_platform.h"

namespace merivane::testing {
namespace {

const char* const kRefusal = "Latitudine non valida (da -90 a 90 gradi)";
const char* const kQiblaRefusal = "Latitudine della Qibla non valida (da -90 a 90 gradi)";

struct Command {
    const char* name;
    std::function<void(Application&)> press;
    // The report choice the command selects, which a refusal leaves free.
    OptionButton MDIForm1::*choice = nullptr;
};

const std::vector<Command>& Commands() {
    static const std::vector<Command> commands = {
        {"Esegui", [](Application& a) { a.mdiForm1.cmdRun.click(); }},
        {"Grafica analitica", [](Application& a) { a.mdiForm1.cmdEqui.click(); }},
        {"Trasforma", [](Application& a) { a.mdiForm1.cmdTrasforma.click(); }},
        {"Dati", [](Application& a) { a.mdiForm1.cmdData.click(); }},
        {"Ore", [](Application& a) { a.mdiForm1.optHorae.setValue(true); }, &MDIForm1::optHorae},
        {"Intercetti", [](Application& a) { a.mdiForm1.OptInter.setValue(true); },
         &MDIForm1::OptInter},
        {"Linee diurne", [](Application& a) { a.mdiForm1.Option1.setValue(true); },
         &MDIForm1::Option1},
        {"Italiche", [](Application& a) { a.mdiForm1.OptIta.setValue(true); }, &MDIForm1::OptIta},
        {"Babilonesi", [](Application& a) { a.mdiForm1.OptBab.setValue(true); }, &MDIForm1::OptBab},
        {"Temporanee", [](Application& a) { a.mdiForm1.OptTEMP.setValue(true); },
         &MDIForm1::OptTEMP},
        {"P", [](Application& a) { a.mdiForm1.punto.setValue(CheckBox::kTicked); }},
        {"P with F",
         [](Application& a) {
             a.mdiForm1.ckFunzione.setValue(CheckBox::kTicked);
             a.mdiForm1.punto.setValue(CheckBox::kTicked);
         }},
        {"Roman numerals", [](Application& a) { a.mdiForm1.ckRomani.setValue(CheckBox::kTicked); }},
        {"Arabic numerals", [](Application& a) { a.mdiForm1.ckArabi.setValue(CheckBox::kTicked); }},
        {"Plot", [](Application& a) { a.mdiForm1.cmdPlot.click(); }},
    };
    return commands;
}

// A program with every routine recorded, the boxes at their start values
// but for a vertical wall at `latitude`.
struct Program {
    explicit Program(const std::string& latitude) {
        mdiForm1.txtInc.setText("0");
        log.record(app);
        mdiForm1.txtLAT.setText(latitude);
        platform.forgetCalls();
    }
    std::vector<std::string> refusals(const char* refusal = kRefusal) const {
        std::vector<std::string> texts;
        for (const MsgBoxCall& box : platform.msgBoxes()) {
            if (box.text == refusal) {
                texts.push_back(box.text);
            }
        }
        return texts;
    }

    ScriptedPlatform platform;
    Application app{platform};
    MDIForm1& mdiForm1 = app.mdiForm1;
    ServiceLog log;
};

TEST(ImpossiblePlace, EveryCommandRefusesALatitudeBeyondThePoles) {
    for (const char* latitude :
         {"95", "-90.0001", "1e300", "-1e300", "90.000000001", "1e999", "-1e999"}) {
        for (const Command& command : Commands()) {
            SCOPED_TRACE(std::string(command.name) + " at " + latitude);
            Program program(latitude);
            const daZoza& plot = program.app.frmIX.daZoza1;
            const double shiftX = plot.ShiftX();
            const double shiftY = plot.ShiftY();
            command.press(program.app);

            ASSERT_EQ(program.platform.msgBoxes().size(), 1u);
            const MsgBoxCall& told = program.platform.msgBoxes()[0];
            EXPECT_EQ(told.text, kRefusal);
            EXPECT_EQ(told.buttons, MsgButtons::Ok);
            EXPECT_EQ(told.title, "");
            EXPECT_TRUE(program.log.calls.empty()) << program.log.calls.front();
            // Nothing of the run lasts: no hemisphere, no snapshot, no origin.
            const DatiQuadrante& d = program.app.dati;
            EXPECT_EQ(d.SegnoEmisfero, 0);
            EXPECT_EQ(d.LatitudineDigitata, 0);
            EXPECT_EQ(d.LatitudineGradi, 0);
            EXPECT_EQ(d.DivisoreOrigineY, 0);
            EXPECT_EQ(plot.ShiftX(), shiftX);
            EXPECT_EQ(plot.ShiftY(), shiftY);
            EXPECT_EQ(program.mdiForm1.txtLAT.text(), latitude);
            // A refused report leaves its choice free: choosing it again,
            // once the latitude is mended, runs it.
            if (command.choice != nullptr) {
                EXPECT_FALSE((program.mdiForm1.*command.choice).value());
                program.mdiForm1.txtLAT.setText("45");
                command.press(program.app);
                EXPECT_FALSE(program.log.calls.empty());
            }
        }
    }
}

TEST(ImpossiblePlace, ThePolesAndTheirNeighboursArePlaces) {
    for (const char* latitude : {"90", "-90", "89.9999", "-89.9999", "90abc"}) {
        for (const Command& command : Commands()) {
            SCOPED_TRACE(std::string(command.name) + " at " + latitude);
            Program program(latitude);
            command.press(program.app);
            EXPECT_TRUE(program.refusals().empty());
            EXPECT_FALSE(program.log.calls.empty());
        }
    }
}

TEST(ImpossiblePlace, CommandsThatTakeNoPlaceGoOn) {
    const Command commands[] = {
        {"Load..", [](Application& a) { a.mdiForm1.cmdStati.click(); }},
        {"!", [](Application& a) { a.mdiForm1.cmdSave.click(); }},
        {"Converti", [](Application& a) { a.mdiForm1.mnuAusiliaria.click(); }},
    };
    for (const Command& command : commands) {
        SCOPED_TRACE(command.name);
        Program program("95");
        command.press(program.app);
        EXPECT_TRUE(program.refusals().empty());
        EXPECT_EQ(program.log.calls.size(), 1u);
    }
}

// A report window's print menu prints the report again on the boxes as they
// stand: nothing is printed for a place that does not exist.
TEST(ImpossiblePlace, APrintMenuRefusesItToo) {
    for (const char* latitude : {"95", "-91", "45"}) {
        SCOPED_TRACE(latitude);
        ScriptedPlatform platform;
        Application app{platform};
        Main(app);
        app.mdiForm1.txtLAT.setText(latitude);
        platform.forgetCalls();
        app.form1.menuFond.click();
        const bool refused = std::string(latitude) != "45";
        EXPECT_EQ(platform.msgBoxes().size(), refused ? 1u : 0u);
        EXPECT_EQ(platform.callsOf("printer").empty(), refused);
    }
}

// The dials "Esegui" draws, each by the generator that takes it. The general
// generator writes the Qibla place and course on every dial, its curve or
// not; the universal one reads the place only to draw its Qibla curve.
struct Dial {
    const char* name;
    const char* latitude;
    const char* inclination;
    bool universal;  // "Meridiane Universali" ticked
    bool qiblaCurve;
    const char* generator;
};

const Dial kDials[] = {
    {"a northern wall", "45", "0", false, false, "GraficaDiretta"},
    {"a southern wall with its Qibla curve", "-33.9", "0", false, true, "GraficaDiretta"},
    {"a level plane with its Qibla curve", "45", "90", false, true, "GraficaDiretta"},
    {"a universal wall with its Qibla curve", "45", "0", true, true, "Piana_Esegui"},
    {"a southern wall with universal dials ticked", "-33.9", "0", true, false, "GraficaDiretta"},
};

// The program of Program's, the boxes set for the dial and the Qibla place.
void SetDial(Program& program, const Dial& dial, const char* qiblaLatitude) {
    MDIForm1& f = program.mdiForm1;
    f.CkUNI.setValue(dial.universal ? CheckBox::kTicked : CheckBox::kUnticked);
    f.txtInc.setText(dial.inclination);
    f.txtLAT.setText(dial.latitude);
    f.CkQibla.setValue(dial.qiblaCurve ? CheckBox::kTicked : CheckBox::kUnticked);
    f.txtQlat.setText(qiblaLatitude);
    program.platform.forgetCalls();
    program.log.calls.clear();
}

TEST(ImpossiblePlace, EseguiRefusesAQiblaPlaceThatIsNoPlace) {
    for (const char* qibla : {"95", "-95", "90.0001", "1e300", "1e999", "-1e999"}) {
        for (const Dial& dial : kDials) {
            SCOPED_TRACE(std::string(dial.name) + ", Qibla at " + qibla);
            Program program("45");
            SetDial(program, dial, qibla);
            program.mdiForm1.cmdRun.click();

            ASSERT_EQ(program.platform.msgBoxes().size(), 1u);
            const MsgBoxCall& told = program.platform.msgBoxes()[0];
            EXPECT_EQ(told.text, kQiblaRefusal);
            EXPECT_EQ(told.buttons, MsgButtons::Ok);
            EXPECT_TRUE(program.log.calls.empty()) << program.log.calls.front();
            // Refused before the hemisphere step: no southern notice, nothing kept.
            EXPECT_EQ(program.app.dati.SegnoEmisfero, 0);
            EXPECT_EQ(program.app.dati.LatitudineDigitata, 0);
            EXPECT_EQ(program.mdiForm1.txtQlat.text(), qibla);
        }
    }
}

TEST(ImpossiblePlace, TheQiblaPlaceIsRefusedOnlyWhereItIsTaken) {
    // The poles, the equator (an empty box reads 0) and Mecca are places.
    for (const char* qibla : {"90", "-90", "", "21.42527"}) {
        for (const Dial& dial : kDials) {
            SCOPED_TRACE(std::string(dial.name) + ", Qibla at " + qibla);
            Program program("45");
            SetDial(program, dial, qibla);
            program.mdiForm1.cmdRun.click();
            EXPECT_TRUE(program.refusals(kQiblaRefusal).empty());
            EXPECT_EQ(program.log.calls, std::vector<std::string>{dial.generator});
        }
    }
    // The universal wall without its Qibla curve never takes the place, nor
    // do the commands that draw or report no Qibla.
    for (const char* qibla : {"95", "-95"}) {
        SCOPED_TRACE(std::string("Qibla at ") + qibla);
        Program program("45");
        SetDial(program, {"", "45", "0", true, false, ""}, qibla);
        program.mdiForm1.cmdRun.click();
        EXPECT_TRUE(program.platform.msgBoxes().empty());
        EXPECT_EQ(program.log.calls, std::vector<std::string>{"Piana_Esegui"});
        for (const Command& command : Commands()) {
            if (std::string(command.name) == "Esegui") {
                continue;
            }
            SCOPED_TRACE(command.name);
            Program other("45");
            SetDial(other, kDials[0], qibla);
            command.press(other.app);
            EXPECT_TRUE(other.platform.msgBoxes().empty());
            EXPECT_FALSE(other.log.calls.empty());
        }
    }
}

// The dial of latitude 95, as the generators would draw it with their data
// block, is never drawn, nor a Qibla line toward a point folded over the
// pole with its place printed; the dial of the place meant is.
TEST(ImpossiblePlace, NothingIsDrawnForIt) {
    struct Case {
        TextBox MDIForm1::*box;
        const char* typed;
        const char* meant;
        const char* refusal;
    };
    const Case cases[] = {
        {&MDIForm1::txtLAT, "95", "59", kRefusal},
        {&MDIForm1::txtLAT, "-95", "-59", kRefusal},
        {&MDIForm1::txtLAT, "180", "18", kRefusal},
        {&MDIForm1::txtLAT, "1e999", "45", kRefusal},
        {&MDIForm1::txtQlat, "95", "59", kQiblaRefusal},
        {&MDIForm1::txtQlat, "-95", "-59", kQiblaRefusal},
        {&MDIForm1::txtQlat, "1e300", "21.42527", kQiblaRefusal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ScriptedPlatform platform;
        Application app{platform};
        Main(app);
        app.mdiForm1.CkQibla.setValue(CheckBox::kTicked);
        const DisplayLists& lists = app.frmIX.daZoza1.lists();
        const std::size_t items = lists.ListaOrdine.size();
        const std::size_t texts = lists.ListaTesti.size();
        (app.mdiForm1.*c.box).setText(c.typed);
        platform.forgetCalls();
        app.mdiForm1.cmdRun.click();
        EXPECT_EQ(lists.ListaOrdine.size(), items);
        EXPECT_EQ(lists.ListaTesti.size(), texts);
        ASSERT_EQ(platform.msgBoxes().size(), 1u);
        EXPECT_EQ(platform.msgBoxes()[0].text, c.refusal);

        (app.mdiForm1.*c.box).setText(c.meant);
        app.mdiForm1.cmdRun.click();
        EXPECT_GT(lists.ListaOrdine.size(), items);
        EXPECT_GT(lists.ListaTesti.size(), texts);
        bool qiblaPlaceWritten = false;
        for (const RecordTesto& text : lists.ListaTesti) {
            qiblaPlaceWritten = qiblaPlaceWritten || text.Testo.starts_with("latitudine  = ");
        }
        EXPECT_TRUE(qiblaPlaceWritten);
        // The southern notice alone follows, for a southern place.
        const bool southern = c.box == &MDIForm1::txtLAT && c.meant[0] == '-';
        EXPECT_EQ(platform.msgBoxes().size(), southern ? 2u : 1u);
    }
}

// Each number box of the main window with its refusal of a number no double
// holds, in Italian, English and French: the refusal names the box.
struct NumberBox {
    TextBox MDIForm1::*box;
    const char* italian;
    const char* english;
    const char* french;
};

const NumberBox kNumberBoxes[] = {
    {&MDIForm1::txtLAT, kRefusal, "Invalid latitude (from -90 to 90 degrees)",
     "Latitude non valide (de -90 à 90 degrés)"},
    {&MDIForm1::txtLonG, "Longitudine non valida", "Invalid longitude", "Longitude non valide"},
    {&MDIForm1::txtDec, "Declinazione non valida", "Invalid declination", "Déclinaison non valide"},
    {&MDIForm1::txtInc, "Inclinazione zenitale non valida", "Invalid zenithal inclination",
     "Inclinaison zénithale non valide"},
    {&MDIForm1::TxtStilo, "Ortostilo non valido", "Invalid gnomon", "Orthostyle non valide"},
    {&MDIForm1::txtOriz, "Ordinata orizzonte non valida", "Invalid horizon ordinate",
     "Ordonnée de l'horizon non valide"},
    {&MDIForm1::txtSUBSTYLE, "Sottostilo non valido", "Invalid substyle", "Sous-style non valide"},
    {&MDIForm1::txtDelta, "Declinazione della linea diurna opzionale non valida",
     "Invalid declination of the optional day line",
     "Déclinaison de l'arc diurne optionnel non valide"},
    {&MDIForm1::txtAO, "Angolo orario non valido", "Invalid hour angle",
     "Angle horaire non valide"},
    {&MDIForm1::TxtFraz, "Frazione di ora non valida", "Invalid hour fraction",
     "Fraction d'heure non valide"},
    {&MDIForm1::TxtInizio, "Ora iniziale non valida", "Invalid start hour",
     "Heure de début non valide"},
    {&MDIForm1::TxtFine, "Ora finale non valida", "Invalid end hour", "Heure de fin non valide"},
    {&MDIForm1::txtX0, "I retta (x0) non valida", "Invalid line I (x0)",
     "Droite I (x0) non valide"},
    {&MDIForm1::txtY0, "II retta (y0) non valida", "Invalid line II (y0)",
     "Droite II (y0) non valide"},
    {&MDIForm1::txtX1, "III retta (x1) non valida", "Invalid line III (x1)",
     "Droite III (x1) non valide"},
    {&MDIForm1::txtY1, "IV retta (y1) non valida", "Invalid line IV (y1)",
     "Droite IV (y1) non valide"},
    {&MDIForm1::txtDensity, "Definizione (Def) non valida", "Invalid definition (Def)",
     "Définition (Déf) non valide"},
    {&MDIForm1::txtNumbersize, "Altezza dei numeri romani non valida",
     "Invalid height of the Roman numerals", "Hauteur des chiffres romains non valide"},
    {&MDIForm1::txtArabi, "Altezza dei numeri arabi non valida",
     "Invalid height of the Arabic numerals", "Hauteur des chiffres arabes non valide"},
    {&MDIForm1::txtZodiacsize, "Altezza dei segni dello zodiaco non valida",
     "Invalid height of the zodiac signs", "Hauteur des signes du zodiaque non valide"},
    {&MDIForm1::txtQlat, kQiblaRefusal, "Invalid Qibla latitude (from -90 to 90 degrees)",
     "Latitude de la Qibla non valide (de -90 à 90 degrés)"},
    {&MDIForm1::txtQlon, "Longitudine della Qibla non valida", "Invalid Qibla longitude",
     "Longitude de la Qibla non valide"},
    {&MDIForm1::txtEqx, "Ascissa equinoziale non valida", "Invalid equinoctial abscissa",
     "Abscisse équinoxiale non valide"},
    {&MDIForm1::txtEqy, "Ordinata equinoziale non valida", "Invalid equinoctial ordinate",
     "Ordonnée équinoxiale non valide"},
    {&MDIForm1::txtSusx, "Ascissa retta sustilare non valida", "Invalid substyle abscissa",
     "Abscisse sous-stylaire non valide"},
    {&MDIForm1::txtSusy, "Ordinata retta sustilare non valida", "Invalid substyle ordinate",
     "Ordonnée sous-stylaire non valide"},
    {&MDIForm1::txtMinus, "Limite min linea diurna non valido", "Invalid day line min limit",
     "Limite min arc diurne non valide"},
    {&MDIForm1::txtMax, "Limite max linea diurna non valido", "Invalid day line max limit",
     "Limite max arc diurne non valide"},
    {&MDIForm1::txtEAST, "Limite est dei luoghi non valido", "Invalid east limit of the places",
     "Limite est des lieux non valide"},
    {&MDIForm1::txtWest, "Limite ovest dei luoghi non valido", "Invalid west limit of the places",
     "Limite ouest des lieux non valide"},
    {&MDIForm1::Filtertxt, "Filtro non valido", "Invalid filter", "Filtre non valide"},
};

// The boxes that nothing reads.
const std::set<std::string> kInertBoxes = {"textDelta", "txtH"};

const NumberBox* NumberBoxNamed(const MDIForm1& f, const std::string& name) {
    for (const NumberBox& box : kNumberBoxes) {
        if ((f.*box.box).name() == name) {
            return &box;
        }
    }
    return nullptr;
}

TEST(ImpossiblePlace, EveryCommandRefusesABoxThatHoldsNoNumber) {
    for (const NumberBox& box : kNumberBoxes) {
        for (const Command& command : Commands()) {
            Program program("45");
            TextBox& text = program.mdiForm1.*box.box;
            SCOPED_TRACE(std::string(command.name) + ", " + text.name() + " at 1e999");
            text.setText("1e999");
            program.log.calls.clear();
            command.press(program.app);

            ASSERT_EQ(program.platform.msgBoxes().size(), 1u);
            EXPECT_EQ(program.platform.msgBoxes()[0].text, box.italian);
            EXPECT_TRUE(program.log.calls.empty()) << program.log.calls.front();
            EXPECT_EQ(program.app.dati.SegnoEmisfero, 0);
            EXPECT_EQ(program.app.dati.DeclinazioneGradi, 0);
            EXPECT_EQ(text.text(), "1e999");
            if (command.choice != nullptr) {
                EXPECT_FALSE((program.mdiForm1.*command.choice).value());
            }
        }
    }
}

// A box whose text leads with no number reads 0, as every box does: only a
// number no double holds is refused.
TEST(ImpossiblePlace, ABoxWithNoLeadingNumberReadsZero) {
    for (const NumberBox& box : kNumberBoxes) {
        Program program("45");
        TextBox& text = program.mdiForm1.*box.box;
        for (const char* typed : {"", "abc", "nan", "inf", "-Infinity", "1e-999"}) {
            SCOPED_TRACE(text.name() + " at \"" + typed + "\"");
            text.setText(typed);
            program.log.calls.clear();
            program.mdiForm1.cmdRun.click();
            EXPECT_TRUE(program.platform.msgBoxes().empty()) << program.platform.msgBoxes()[0].text;
            EXPECT_EQ(program.log.calls, std::vector<std::string>{"GraficaDiretta"});
        }
    }
}

// A program started in a language: the shipped dictionary of French or
// English as the working folder's, none for Italian.
struct Language {
    const char* name;
    const char* dictionary;
    const char* NumberBox::*refusal;
};

const Language kLanguages[] = {
    {"Italian", nullptr, &NumberBox::italian},
    {"English", "DBIngleseC2008.txt", &NumberBox::english},
    {"French", "DBFranceseC2008.txt", &NumberBox::french},
};

// After a dial at declination 10 is drawn, a box holding a number no double
// holds, typed or opened with a document, is refused by "Esegui" in the
// chosen language with the box's name, and nothing is drawn: neither the
// earlier dial again nor its data block.
TEST(ImpossiblePlace, ABoxThatHoldsNoNumberIsNamedAndNothingIsDrawn) {
    enum class Way { Typed, Document };
    struct Value {
        const char* text;
        Way way;
    };
    const Value values[] = {
        {"1e999", Way::Typed}, {"-1e999", Way::Typed}, {"2e308", Way::Document}};
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.name);
        ScriptedPlatform platform;
        if (language.dictionary != nullptr) {
            platform.writeFile(
                "DBC2008.txt",
                ReadFileBytes(std::string(MERIVANE_DATA_DIR) + "/" + language.dictionary).value());
        }
        Application app{platform};
        Main(app);
        MDIForm1& f = app.mdiForm1;
        daZoza& plot = app.frmIX.daZoza1;
        f.txtDec.setText("10");
        f.cmdRun.userClick();
        ASSERT_FALSE(plot.lists().ListaTesti.empty());
        ASSERT_TRUE(platform.msgBoxes().empty());

        for (Control* control : f.controls()) {
            auto* text = dynamic_cast<TextBox*>(control);
            if (text == nullptr || kInertBoxes.count(text->name()) > 0) {
                continue;
            }
            const NumberBox* box = NumberBoxNamed(f, text->name());
            ASSERT_NE(box, nullptr) << text->name() << " is a number box the table misses";
            const std::string good = text->text();
            for (const Value& value : values) {
                SCOPED_TRACE(text->name() + " at " + value.text);
                plot.Clear();
                const DisplayLists cleared = plot.lists();
                const std::size_t told = platform.msgBoxes().size();
                text->setText(value.text);
                if (value.way == Way::Typed) {
                    f.cmdRun.userClick();
                } else {
                    SalvaQuadrante(app, "oltre.mvd");
                    text->setText(good);
                    platform.queueOpenFile(platform.pathOf("oltre.mvd").string());
                    f.mnuApri.userClick();
                    EXPECT_EQ(app.frmIX.caption(), "");
                }
                EXPECT_EQ(text->text(), value.text);
                EXPECT_TRUE(plot.lists() == cleared);
                EXPECT_EQ(platform.msgBoxes().size(), told + 1);
                if (platform.msgBoxes().size() > told) {
                    EXPECT_EQ(platform.msgBoxes().back().text, box->*language.refusal);
                }
                text->setText(good);
            }
        }
    }
}

// One command, one message: opening a document whose latitude names no place
// and whose Roman numerals are ticked runs the numerals and then "Esegui",
// each refused; the user is told once. Each later command is told again.
TEST(ImpossiblePlace, TheUserIsToldOncePerCommand) {
    const std::pair<TextBox MDIForm1::*, const char*> boxes[] = {
        {&MDIForm1::txtLAT, "95"},
        {&MDIForm1::txtLAT, "1e999"},
        {&MDIForm1::txtDec, "-1e999"},
    };
    for (const auto& [box, typed] : boxes) {
        SCOPED_TRACE(typed);
        ScriptedPlatform platform;
        Application app{platform};
        Main(app);
        MDIForm1& f = app.mdiForm1;
        f.txtInc.setText("0");
        f.ckRomani.setValue(CheckBox::kTicked);
        (f.*box).setText(typed);
        SalvaQuadrante(app, "lontano.mvd");
        (f.*box).setText("10");
        f.ckRomani.setValue(CheckBox::kUnticked);
        f.cmdRun.click();
        const DisplayLists drawn = app.frmIX.daZoza1.lists();
        const std::size_t told = platform.msgBoxes().size();

        platform.queueOpenFile(platform.pathOf("lontano.mvd").string());
        f.mnuApri.userClick();
        ASSERT_EQ(f.ckRomani.value(), CheckBox::kTicked);
        ASSERT_EQ((f.*box).text(), typed);
        ASSERT_EQ(platform.msgBoxes().size(), told + 1);
        EXPECT_EQ(platform.msgBoxes().back().text,
                  box == &MDIForm1::txtLAT ? kRefusal : "Declinazione non valida");
        EXPECT_TRUE(app.frmIX.daZoza1.lists() == drawn);

        f.cmdRun.userClick();
        EXPECT_EQ(platform.msgBoxes().size(), told + 2);
        f.ckArabi.userClick();
        EXPECT_EQ(platform.msgBoxes().size(), told + 3);
    }
}

// The lines of a document that differ from those of another, for a message.
std::string ChangedLines(const std::string& before, const std::string& after) {
    const std::vector<std::string> was = SplitCrLf(before);
    const std::vector<std::string> is = SplitCrLf(after);
    std::string changed;
    for (std::size_t line = 0; line < std::max(was.size(), is.size()); ++line) {
        if (line >= was.size() || line >= is.size() || was[line] != is[line]) {
            changed += (line < is.size() ? is[line] : "(no line)") + "\n";
        }
    }
    return changed;
}

// A refused "P" is unticked as a drawn one is: it is a push button, and a
// document saved after the click is the one saved before it. Every way "P"
// is refused, by either of its routines: a latitude beyond the poles and
// each box that holds no number. The user is told once a command.
TEST(ImpossiblePlace, ARefusedPIsUntickedAndTheDocumentSavedAfterItIsUnchanged) {
    std::vector<std::pair<TextBox MDIForm1::*, const char*>> refused = {
        {&MDIForm1::txtLAT, "95"}, {&MDIForm1::txtLAT, "-90.0001"}};
    for (const NumberBox& box : kNumberBoxes) {
        refused.emplace_back(box.box, "1e999");
    }
    for (const int cities : {CheckBox::kUnticked, CheckBox::kTicked}) {
        for (const auto& [box, typed] : refused) {
            ScriptedPlatform platform;
            Application app{platform};
            Main(app);
            MDIForm1& f = app.mdiForm1;
            SCOPED_TRACE((f.*box).name() + " at " + typed + (cities ? ", F ticked" : ""));
            f.ckFunzione.setValue(cities);
            const std::string good = (f.*box).text();
            (f.*box).setText(typed);
            const auto saved = [&](const std::string& name) {
                platform.queueSaveFile(platform.pathOf(name).string());
                f.mnuSalva.userClick();
                return ReadFileBytes(platform.pathOf(name).string()).value_or("");
            };
            const std::string before = saved("prima.mvd");
            ASSERT_NE(before.find("<punto"), std::string::npos);
            platform.forgetCalls();

            f.punto.userClick();
            EXPECT_EQ(platform.msgBoxes().size(), 1u);
            EXPECT_EQ(f.punto.value(), CheckBox::kUnticked);
            const std::string after = saved("dopo.mvd");
            EXPECT_TRUE(after == before) << ChangedLines(before, after);

            // A document saved with "P" ticked (as such a click left it)
            // opens with one message for the whole opening, "P" unticked.
            std::string ticked = before;
            const std::string untickedP = "> 0</punto>";
            ticked.replace(ticked.find(untickedP), untickedP.size(), "> 1</punto>");
            platform.writeFile("spuntato.mvd", ticked);
            platform.queueOpenFile(platform.pathOf("spuntato.mvd").string());
            f.mnuApri.userClick();
            EXPECT_EQ(platform.msgBoxes().size(), 2u);
            EXPECT_EQ(f.punto.value(), CheckBox::kUnticked);
            const std::string reopened = saved("riaperto.mvd");
            EXPECT_TRUE(reopened == before) << ChangedLines(before, reopened);

            // Once the box is mended, the next click draws.
            (f.*box).setText(good);
            const std::size_t drawn = app.frmIX.daZoza1.lists().ListaOrdine.size();
            f.punto.userClick();
            EXPECT_EQ(platform.msgBoxes().size(), 2u);
            EXPECT_EQ(f.punto.value(), CheckBox::kUnticked);
            EXPECT_GT(app.frmIX.daZoza1.lists().ListaOrdine.size(), drawn);
        }
    }
}

}  // namespace
}  // namespace merivane::testing
