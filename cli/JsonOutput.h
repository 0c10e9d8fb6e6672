#pragma once
// The JSON object that morvane-cli writes for one problem.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Morvane {

class HeadlessPage;
struct ExactAnswer;

/// Appends the text as a JSON string; ill-formed UTF-8 becomes U+FFFD.
void AppendJsonString(std::string &out, std::string_view text);

/// Appends {"kind": ..., "captions": {...}, ["resultArea": ...,] "error": ..., "body": [...]
/// [, "working": [...]] [, "exact": {...}]} for a solved page, without a line end.
/// The result area is given for the inverse kinds only, the working and the
/// exact answers when given.
void AppendProblemJson(std::string &out, const HeadlessPage &page, const std::vector<std::string> *working = nullptr,
                       const std::vector<ExactAnswer> *exact = nullptr);

/// Appends the object for a problem line that could not be read.
void AppendMalformedJson(std::string &out, std::string_view kind, std::string_view error);

} // namespace Morvane
