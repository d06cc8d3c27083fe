// Saving the plot picture as a bitmap file: the "Save" button.

#include "plot/da_zoza.h"
#include "runtime/statement_guard.h"
#include "ui/platform.h"

namespace merivane {

void daZoza::cmdSave_Click() {
    // Cancelling, an empty name or a file that cannot be written saves
    // nothing and reports nothing. An existing file is replaced.
    FileDialogRequest request;
    request.filter = "*.bmp";
    request.defaultExtension = "bmp";
    request.fileName = "Image.bmp";
    if (dialogFolder) {
        request.initialFolder = dialogFolder();
    }
    std::optional<std::string> path;
    if (!Attempt([&] { path = platform_.saveFileDialog(request); }) || !path || path->empty()) {
        return;
    }
    Attempt([&] { picture_->saveBitmap(*path); });
}

}  // namespace merivane
