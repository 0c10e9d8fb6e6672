#pragma once
// The full-stop rule of the error report: a message shown as an error ends with
// one full stop, added unless its last character already closes it.

#include <string>
#include <string_view>

namespace Morvane {

/// Whether the general error report adds a full stop to a UTF-8 text: when its
/// last character sorts after ".". The empty text takes none.
bool TakesFullStop(std::string_view message);

/// The text the general error report shows: the message, and a full stop when it
/// takes one.
std::string WithFullStop(std::string message);

} // namespace Morvane
