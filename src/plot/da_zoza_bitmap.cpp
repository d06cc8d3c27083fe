// Saving the plot picture as a bitmap file: the "Save" button.

#include "plot/da_zoza.h"
#include "plot/da_zoza_parts.h"
#include "runtime/statement_guard.h"
#include "ui/file_replacement.h"
#include "ui/platform.h"

namespace merivane {

void daZoza::cmdSave_Click() {
    // Cancelling or an empty name saves nothing and reports nothing. An
    // existing file is replaced whole or not at all: a picture that cannot
    // be saved or a file that cannot be written is reported once.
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
    std::optional<std::string> bitmap;
    Attempt([&] { bitmap = picture_->bitmapFile(); });
    if (bitmap) {
        WriteFileOrReport(platform_, *path, *bitmap, translate);
    } else {
        ReportCannotWrite(platform_, *path, translate);
    }
}

}  // namespace merivane
