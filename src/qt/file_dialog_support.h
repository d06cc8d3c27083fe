#pragma once
// The parts of the open and save dialogs that need no window: the filter in
// Qt's form, the default extension and the path the dialog starts from.

#include <QString>
#include <string>

namespace merivane {

// "Dial|*.mvd|All|*.*" becomes "Dial (*.mvd);;All (*.*)"; patterns joined by
// ";" are joined by blanks. A last description without a pattern is its own
// pattern (the forms pass "*.mvd" alone).
QString toQtFileFilter(const std::string& filter);

// The name with "." and the extension appended when its file name has no
// extension; an empty name or extension leaves the name as it is.
std::string withDefaultExtension(const std::string& path, const std::string& extension);

// Where the dialog opens: the folder (the current folder when empty) joined
// with the proposed name; a name with wildcards proposes nothing.
QString initialDialogPath(const std::string& folder, const std::string& fileName);

}  // namespace merivane
