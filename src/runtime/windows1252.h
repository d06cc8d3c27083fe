#pragma once
// The Windows-1252 code page of the program's own files (dictionaries, caption
// lists): conversion to and from the UTF-8 texts the program works with, and
// the upper-case rule that the code page's letters follow.

#include <string>
#include <string_view>

namespace merivane {

// Every byte becomes its character; the five bytes the code page leaves
// undefined become the control characters of the same number.
std::string Windows1252ToUtf8(std::string_view bytes);
// The same on the bytes themselves: bytes that are all ASCII, as nearly every
// file is, stay where they are.
void ConvertWindows1252ToUtf8(std::string& bytes);

// Whether every byte is ASCII, the same in the code page and in UTF-8.
bool IsAscii(std::string_view bytes);

// Characters the code page cannot hold, and broken UTF-8 sequences, become
// "?".
std::string Utf8ToWindows1252(std::string_view utf8);

// The text with every letter of the code page in capitals: a-z, the accented
// letters (à to þ, ÿ) and š, œ, ž. Other characters are kept as they are.
std::string UpperCase1252(std::string_view utf8);

}  // namespace merivane
