#pragma once
// Small dictionary files for the tests: the lines joined by CR LF inside one
// quoted field, in Windows-1252 as the program's dictionaries are stored.

#include <initializer_list>
#include <string>

#include "runtime/windows1252.h"
#include "support/scripted_platform.h"

namespace merivane::testing {

inline std::string DictionaryBytes(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) {
        if (!text.empty()) {
            text += "\r\n";
        }
        text += line;
    }
    return "\"" + Utf8ToWindows1252(text) + "\"\r\n";
}

inline void WriteDictionary(const ScriptedPlatform& platform, const std::string& file,
                            std::initializer_list<std::string> lines) {
    platform.writeFile(file, DictionaryBytes(lines));
}

}  // namespace merivane::testing
