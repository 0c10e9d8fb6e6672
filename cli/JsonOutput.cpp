/*
 * Builds the JSON that morvane-cli prints, always appending to the caller's string.
 * AppendJsonString escapes one text, and the array and object helpers join such texts with ", ".
 * AppendProblemJson reads a solved HeadlessPage (captions, error, body lines) and adds working and
 * exact answers when their pointers are not null. AppendMalformedJson writes the same leading
 * keys, with empty captions and body, for a problem line that could not be read.
 */
#include "cli/JsonOutput.h"

#include "cli/HeadlessPage.h"
#include "rules/Utf8.h"
#include "solvers/exact/ExactAnswers.h"

namespace Morvane {

void AppendJsonString(std::string &out, std::string_view text)
{
    static constexpr char Hex[] = "0123456789abcdef";
    out += '"';
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        // NextCodePoint moves at past one code point, so start to at spans its bytes and a
        // well-formed multi-byte character is copied unchanged below.
        const char32_t code = NextCodePoint(text, at);
        switch (code) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        // Ill-formed bytes decode as U+FFFD and are written as its escape instead of copied raw; a
        // real U+FFFD in the text is written the same way.
        case ReplacementCharacter:
            out += "\\ufffd";
            break;
        default:
            if (code < 0x20) {
                out += "\\u00";
                out += Hex[code >> 4];
                out += Hex[code & 0xF];
            } else {
                out.append(text, start, at - start);
            }
        }
    }
    out += '"';
}

namespace {

void AppendJsonArray(std::string &out, const std::vector<std::string> &lines)
{
    out += '[';
    const char *comma = "";
    for (const std::string &line : lines) {
        out += comma;
        AppendJsonString(out, line);
        comma = ", ";
    }
    out += ']';
}

// {"name": "text", ...}, a name and a text from each entry.
template <typename Entries, typename NameAndText>
void AppendJsonObject(std::string &out, const Entries &entries, NameAndText nameAndText)
{
    out += '{';
    const char *comma = "";
    for (const auto &entry : entries) {
        const auto &[name, text] = nameAndText(entry);
        out += comma;
        AppendJsonString(out, name);
        out += ": ";
        AppendJsonString(out, text);
        comma = ", ";
    }
    out += '}';
}

} // namespace

void AppendProblemJson(std::string &out, const HeadlessPage &page, const std::vector<std::string> *working,
                       const std::vector<ExactAnswer> *exact)
{
    out += "{\"kind\": ";
    AppendJsonString(out, InfoOf(page.kind()).cliName);
    out += ", \"captions\": ";
    AppendJsonObject(
        out, page.captions(), [](const auto &caption) -> const auto & { return caption; });
    // The resultArea key is written for the Matrix family only, so other kinds' objects lack it.
    if (InfoOf(page.kind()).family == Family::Matrix)
        out += page.resultAreaShown() ? ", \"resultArea\": \"shown\"" : ", \"resultArea\": \"hidden\"";
    out += ", \"error\": ";
    if (page.error())
        AppendJsonString(out, *page.error());
    else
        out += "null";
    out += ", \"body\": ";
    AppendJsonArray(out, page.bodyLines());
    if (working) {
        out += ", \"working\": ";
        AppendJsonArray(out, *working);
    }
    if (exact) {
        out += ", \"exact\": ";
        AppendJsonObject(out, *exact, [](const ExactAnswer &answer) {
            // A pair of references to the answer's own strings, matching the name and text that
            // the object helper unpacks.
            return std::pair<const std::string &, const std::string &>(answer.control, answer.text);
        });
    }
    out += '}';
}

void AppendMalformedJson(std::string &out, std::string_view kind, std::string_view error)
{
    out += "{\"kind\": ";
    AppendJsonString(out, kind);
    out += ", \"captions\": {}, \"error\": ";
    AppendJsonString(out, error);
    out += ", \"body\": []}";
}

} // namespace Morvane
