#include "app/SpokenResults.h"

#include "app/SpokenNames.h"

#include <algorithm>
#include <cctype>

namespace Morvane {

namespace {

// Runs of spaces and line breaks as one space, none at the ends: a caption
// keeps its line breaks and padding for the eye.
std::string OneLine(std::string_view text)
{
    std::string line;
    for (const char c : text) {
        if (!std::isspace(static_cast<unsigned char>(c)))
            line += c;
        else if (!line.empty() && line.back() != ' ')
            line += ' ';
    }
    if (!line.empty() && line.back() == ' ')
        line.pop_back();
    return line;
}

// What a caption shows after its first "=" ("=2.00", "D=-2.00"), or all of it without one.
std::string ValueOf(std::string_view caption)
{
    const std::size_t equals = caption.find('=');
    return OneLine(equals == std::string_view::npos ? caption : caption.substr(equals + 1));
}

// "row 1: 0.50, 0.00; row 2: 0.00, 0.25" from the result fields counted by rows; "?" while all are empty.
std::string ResultGrid(const KindInfo &info, const std::function<std::string(std::string_view)> &textOf)
{
    std::vector<std::string> texts;
    for (const std::string &field : info.resultFields)
        texts.push_back(OneLine(textOf(field)));
    if (std::all_of(texts.begin(), texts.end(), [](const std::string &text) { return text.empty(); }))
        return "?";
    std::string grid;
    for (std::size_t at = 0; at < texts.size(); ++at) {
        const std::size_t column = at % std::size_t(info.order);
        if (column == 0)
            grid += (at == 0 ? "row " : "; row ") + std::to_string(at / std::size_t(info.order) + 1) + ": ";
        else
            grid += ", ";
        grid += texts[at].empty() ? "?" : texts[at];
    }
    return grid;
}

} // namespace

std::string SpokenResults(const KindInfo &info, const std::function<std::string(std::string_view control)> &textOf)
{
    const std::vector<std::pair<std::string, std::string>> spoken = SpokenNames(info);
    std::string line;
    for (std::size_t index = 0; index < info.resultLabels.size(); ++index) {
        const std::string &label = info.resultLabels[index];
        std::string name;
        if (index < info.resultLines.size()) {
            name = UnknownName(info, index);
        } else {
            const auto words =
                std::find_if(spoken.begin(), spoken.end(), [&](const auto &p) { return p.first == label; });
            name = words == spoken.end() ? label : words->second;
        }
        std::string value = ValueOf(textOf(label));
        if (value.empty())
            value = info.resultFields.empty() ? "?" : ResultGrid(info, textOf);
        line += (line.empty() ? "" : ", ") + name + " = " + value;
    }
    return line;
}

} // namespace Morvane
