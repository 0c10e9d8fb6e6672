/*
 * Writes the exact answers as one JSON object, mapping each result control's name to its text in
 * the given order; an empty list gives {}.
 */
#include "cli/ExactOutput.h"

#include "cli/JsonOutput.h"

namespace Morvane {

void AppendExactJson(std::string &out, const std::vector<ExactAnswer> &answers)
{
    out += '{';
    const char *comma = "";
    for (const ExactAnswer &answer : answers) {
        out += comma;
        AppendJsonString(out, answer.control);
        out += ": ";
        AppendJsonString(out, answer.text);
        comma = ", ";
    }
    out += '}';
}

} // namespace Morvane
