/*
 * Form5 shows the conditions of use in a multi-line box inset from the window's edges. The
 * constructor sizes the window and places Text1, Form_Load translates the form and then fills the
 * box, and Form_Resize keeps the right and bottom margins as the window changes.
 */
#include "app/notice_window.h"

#include "app/dizionario.h"
#include "runtime/run_time_error.h"
#include "runtime/statement_guard.h"

namespace merivane {

namespace {

constexpr int kEdgeGap = 15;  // twips between the box and the window's right and bottom edges

constexpr const char* kItalian =
    "Merivane è un programma gratuito per il progetto di orologi solari. Viene fornito così "
    "com'è, senza alcuna garanzia: l'autore non risponde di errori nei calcoli né di danni "
    "derivanti dal suo uso. Prima di realizzare un orologio verificate i risultati. Potete "
    "usarlo e distribuirlo liberamente, purché senza scopo di lucro e senza modificarlo.";

constexpr const char* kEnglish =
    "Merivane is free software for designing sundials. It is provided as is, without any "
    "warranty: the author is not liable for errors in its computations nor for any damage "
    "arising from its use. Check the results before you build a dial. You may use and share "
    "it freely, not for profit and without changing it.";

// A size the window can give its box: a negative one is an invalid property
// value.
int CheckedSize(int twips) {
    // Zero passes: for example, a client width of 100 with Text1 at left 168 gives 100 - 168 - 15
    // = -83, which throws.
    if (twips < 0) {
        throw RunTimeError(RunTimeErrorKind::InvalidArgument, "Invalid property value");
    }
    return twips;
}

}  // namespace

Form5::Form5(Dizionario& dizionario)
    : Form("Form5", "5) Avviso - Notice - Avis"), dizionario_(dizionario) {
    setClientSize(3750, 2400);
    Text1.setMultiLine(true);
    // Width 3750 - 168 - 15 = 3567 and height 2217, the same margins Form_Resize keeps.
    Text1.move(168, 168, 3750 - 168 - kEdgeGap, 2400 - 168 - kEdgeGap);
}

std::string Form5::NoticeText() {
    std::string text;
    // Each part becomes its own CR LF line; an empty part gives a blank line.
    for (const std::string& part : {std::string("Italiano: "), std::string(kItalian), std::string(),
                                    "English:" + std::string(kEnglish), std::string()}) {
        text += part + "\r\n";
    }
    return text;
}

void Form5::Form_Load() {
    dizionario_.TraduciForm(*this, dizionario_.NomeDizionario);
    Text1.setText(NoticeText());
}

void Form5::Form_Resize() {
    // Width and height are attempted separately, so a refused width still lets the height change.
    Attempt([this] { Text1.setWidth(CheckedSize(clientWidth() - Text1.left() - kEdgeGap)); });
    Attempt([this] { Text1.setHeight(CheckedSize(clientHeight() - Text1.top() - kEdgeGap)); });
}

}  // namespace merivane
