#pragma once
// The bytes of a text file written by "Save to TXT".

#include "solvers/KindTable.h"

#include <string>
#include <vector>

namespace Morvane {

/// True for the kinds whose files are UTF-16 (quadratic and cubic); the others
/// are written in the single-byte Windows-1252 code page.
bool IsUnicodeTextFile(Kind kind);

/// The file's bytes: every line (UTF-8 in) followed by CR LF, encoded as
/// UTF-16LE with the byte-order mark FF FE, or as Windows-1252 where a character
/// outside the code page becomes "?".
std::string EncodeTextFile(Kind kind, const std::vector<std::string> &lines);

} // namespace Morvane
