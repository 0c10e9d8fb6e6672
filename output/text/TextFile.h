#pragma once
// The bytes of a text file written by "Save to TXT".

#include "solvers/KindTable.h"

#include <string>
#include <vector>

namespace Morvane {

/// The file's bytes: every line (UTF-8 in) followed by CR LF, in the kind's
/// encoding: UTF-16LE with the byte-order mark FF FE, or the single-byte
/// Windows-1252 code page where a character outside it becomes "?".
std::string EncodeTextFile(Kind kind, const std::vector<std::string> &lines);

} // namespace Morvane
