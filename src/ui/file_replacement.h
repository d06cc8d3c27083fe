#pragma once
// Files are replaced whole or not at all: the new content goes to a new file
// in the same folder, which is renamed over the old file only when every byte
// was written. A full disk or a folder that refuses the new file thus leaves
// the old file as it was, and the user is told once.

#include <string>
#include <string_view>

#include "ui/file_content.h"
#include "ui/translator.h"

namespace merivane {

class Platform;

// Writes bytes to a new file beside path, then renames it over path. False
// when any step failed: the new file is removed and path is untouched. A
// path that is a link replaces the file it points to. A path that exists
// but is not a regular file (a folder, a device, a pipe, a socket) is
// refused. The platforms' replaceFile is built on it.
bool ReplaceFileWhole(const std::string& path, std::string_view bytes);

// The same with what content writes to the new file, chunk by chunk; false,
// and path untouched, also when content fails or throws (the exception goes
// on to the caller).
bool ReplaceFileWhole(const std::string& path, const FileContent& content);

// Tells the user, in the interface's language, that the file could not be
// written: "Impossibile scrivere il file" through translate, a blank and path,
// then why on a line of its own where it is given.
void ReportCannotWrite(Platform& platform, const std::string& path, const Translator& translate,
                       const std::string& why = "");

// Replaces the file through the platform; a failure is reported once
// (ReportCannotWrite). Returns whether the file was written.
bool WriteFileOrReport(Platform& platform, const std::string& path, std::string_view bytes,
                       const Translator& translate);

}  // namespace merivane
