#include "output/text/ResultBody.h"

#include "MakerSettings.h"

#include <array>

namespace Morvane {

namespace {

// A line template: literal text with {name} for a control's text and {+name} for
// a coefficient under the sign rule.
struct BodyTemplate
{
    std::string title;
    std::vector<std::string> problem;
    std::string heading;
    std::vector<std::string> results;
};

// "|{edt<prefix>k}|...|", one line per matrix row, fields numbered from `first`.
std::vector<std::string> MatrixRows(std::string_view prefix, int order, int first)
{
    std::vector<std::string> rows;
    for (int row = 0; row < order; ++row) {
        std::string line = "|";
        for (int column = 0; column < order; ++column)
            line += "{edt" + std::string(prefix) + std::to_string(first + row * order + column) + "}|";
        rows.push_back(line);
    }
    return rows;
}

// In kind-index order.
const std::array<BodyTemplate, KindCount> &Templates()
{
    static const std::array<BodyTemplate, KindCount> templates = {{
        {"QUADRATIC EQUATION:",
         {"{edtKVJ1}X\u00B2{+edtKVJ2}X{+edtKVJ3}=0"},
         "SOLUTIONS:",
         {"X1{lblKVJ6}", "X2{lblKVJ9}"}},
        {"CUBIC EQUATION:",
         {"{edtKBJ1}X\u00B3{+edtKBJ2}X\u00B2{+edtKBJ3}X{+edtKBJ4}=0"},
         "SOLUTIONS:",
         {"X1{lblKBJ7}", "X2{lblKBJ10}", "X3{lblKBJ13}"}},
        {"EQUATION WITH 1 UNKNOWN:", {"{edtLNJ1}X{+edtLNJ2}=0"}, "SOLUTION:", {"X{lblLNJ4}"}},
        {"2 EQUATIONS WITH 2 UNKNOWNS:",
         {"{edtDSD1}X{+edtDSD2}Y={edtDSD3}", "{edtDSD4}X{+edtDSD5}Y={edtDSD6}"},
         "SOLUTIONS:",
         {"X{lblDSD6}", "Y{lblDSD8}"}},
        {"3 EQUATIONS WITH 3 UNKNOWNS:",
         {"{edtTST1}X{+edtTST2}Y{+edtTST3}Z={edtTST4}", "{edtTST5}X{+edtTST6}Y{+edtTST7}Z={edtTST8}",
          "{edtTST9}X{+edtTST10}Y{+edtTST11}Z={edtTST12}"},
         "SOLUTIONS:",
         {"X{lblTST11}", "Y{lblTST13}", "Z{lblTST15}"}},
        {"DETERMINANT 2x2:", MatrixRows("DETD", 2, 1), "SOLUTION:", {"{lblDETD2}"}},
        {"DETERMINANT 3x3:", MatrixRows("DETT", 3, 1), "SOLUTION:", {"{lblDETT2}"}},
        {"DETERMINANT 4x4:", MatrixRows("DETC", 4, 1), "SOLUTION:", {"{lblDETC2}"}},
        {"MATRIX 2x2:", MatrixRows("MATD", 2, 1), "INVERSE MATRIX:", MatrixRows("MATD", 2, 5)},
        {"MATRIX 3x3:", MatrixRows("MATT", 3, 1), "INVERSE MATRIX:", MatrixRows("MATT", 3, 10)},
        {"MATRIX 4x4:", MatrixRows("MATC", 4, 1), "INVERSE MATRIX:", MatrixRows("MATC", 4, 17)},
    }};
    return templates;
}

std::string Expand(std::string_view line, const ControlText &textOf)
{
    std::string text;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t open = line.find('{', at);
        if (open == std::string_view::npos) {
            text += line.substr(at);
            break;
        }
        text += line.substr(at, open - at);
        const std::size_t close = line.find('}', open);
        std::string_view name = line.substr(open + 1, close - open - 1);
        const bool signRule = name.starts_with('+');
        if (signRule)
            name.remove_prefix(1);
        const std::string value = textOf(name);
        if (signRule && !value.starts_with('-'))
            text += '+';
        text += value;
        at = close + 1;
    }
    return text;
}

} // namespace

std::vector<std::string> BuildResultBodyLines(Kind kind, const ControlText &textOf)
{
    const BodyTemplate &body = Templates()[static_cast<std::size_t>(kind)];
    std::vector<std::string> lines;
    lines.reserve(body.problem.size() + body.results.size() + 3);
    lines.push_back(body.title);
    for (const std::string &line : body.problem)
        lines.push_back(Expand(line, textOf));
    lines.emplace_back();
    lines.push_back(body.heading);
    for (const std::string &line : body.results)
        lines.push_back(Expand(line, textOf));
    return lines;
}

std::vector<std::string> TextFileHeaderLines()
{
    return {std::string("MORVANE ") + Maker::ProgramVersion, Maker::WebsiteAddress, std::string(39, '='), ""};
}

} // namespace Morvane
