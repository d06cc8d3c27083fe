#pragma once
// Form5, the notice window: the conditions of use in Italian and English in a
// multi-line text box that fills the window.

#include <string>

#include "ui/form.h"
#include "ui/text_box.h"

namespace merivane {

class Dizionario;

class Form5 : public Form {
public:
    explicit Form5(Dizionario& dizionario);

    TextBox Text1{*this, "Text1"};

    // The text the window shows, lines ended by CR LF.
    static std::string NoticeText();

protected:
    // Translates the window, then fills Text1.
    void Form_Load() override;
    // Text1 fills the window up to 15 twips from its right and bottom edges;
    // a size that would be negative is refused and that side keeps its last
    // size.
    void Form_Resize() override;

private:
    Dizionario& dizionario_;
};

}  // namespace merivane
