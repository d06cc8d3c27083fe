#pragma once
// frmIX, the plot window: a child of the main window that holds the plot
// control daZoza1, keeps it filling its inner area, puts the drawing origin
// back at a fixed place of the sheet whenever its size changes, and asks
// before it closes while a dial document is open (its caption is then the
// document's title). The user's close only hides it: the drawing, the sheet,
// the scale and the origin stay for the next command that draws, which shows
// it again.

#include <memory>

#include "plot/da_zoza.h"
#include "plot/da_zoza_parts.h"
#include "ui/form.h"

namespace merivane {

class Platform;

class frmIX : public Form {
private:
    Platform& platform_;

public:
    // Without a picture the control draws on a BlankPicture until a view
    // gives it one (daZoza::setPicture).
    explicit frmIX(Platform& platform, std::unique_ptr<Picture> picture = nullptr);

    daZoza daZoza1;

protected:
    void Form_Resize() override;
    // With a document open (a caption) asks whether to close it; No keeps
    // the window open (and the main window whose close unloads it). A
    // window that unloads discards its drawing: the control is created anew
    // and reads the background the window stores, as when first created.
    void Form_Unload(int& cancel) override;
};

}  // namespace merivane
