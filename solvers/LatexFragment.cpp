// The problem on a page and its solution as LaTeX (amsmath), built from the
// texts the page shows.

#include "solvers/EquationRows.h"
#include "solvers/Insight.h"
#include "solvers/InsightRun.h"

namespace Morvane {

namespace {

constexpr std::string_view LatexSpecials = "\\{}#$%&~_^";

// A text as LaTeX math: special characters escaped, a decimal separator other
// than "." braced so that it is not spaced as punctuation, and an exponent
// "E-20" of a shown number written as a power of ten.
std::string MathText(std::string_view text, std::string_view separator)
{
    std::string math;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        // The separator is checked before the other cases, so a separator made of special
        // characters is braced and not escaped. With separator ",", the text "1,5" becomes
        // "1{,}5"; with ".", nothing is braced.
        if (separator != "." && text.substr(at).starts_with(separator)) {
            math += "{" + std::string(separator) + "}";
            // The loop's own increment moves past the separator's last character.
            at += separator.size() - 1;
        } else if (c == 'E' && at > 0 && std::isdigit(static_cast<unsigned char>(text[at - 1]))) {
            std::size_t end = at + 1;
            while (end < text.size() &&
                   (std::isdigit(static_cast<unsigned char>(text[end])) || (end == at + 1 && text[end] == '-')))
                ++end;
            math += "\\times 10^{" + std::string(text.substr(at + 1, end - at - 1)) + "}";
            // Set to end - 1 because the loop's ++at then lands on the first character after the
            // exponent.
            at = end - 1;
        } else if (LatexSpecials.find(c) != std::string_view::npos) {
            // Backslash, tilde and caret have no backslash escape in math mode, so they become the
            // symbols \backslash, \sim and \wedge. The rest of LatexSpecials are escaped with a
            // leading backslash.
            math += c == '\\' ? "\\backslash " : c == '~' ? "\\sim " : c == '^' ? "\\wedge " : std::string("\\") + c;
        } else {
            math += c;
        }
    }
    return math;
}

// A result caption after its "=" or "D=": a number as math, a message as text.
std::string CaptionMath(std::string_view caption, std::string_view separator)
{
    // A leading space marks a message and not a number. The rest of the caption is wrapped in
    // \text{} with each special character given a leading backslash.
    if (caption.starts_with(' ')) {
        std::string text;
        for (const char c : caption.substr(1))
            text += LatexSpecials.find(c) != std::string_view::npos ? "\\" + std::string(1, c) : std::string(1, c);
        return "\\text{" + text + "}";
    }
    return MathText(caption, separator);
}

std::string MatrixMath(std::string_view environment, const std::vector<std::string> &cells, int order)
{
    std::string math = "\\begin{" + std::string(environment) + "}";
    for (int row = 0; row < order; ++row) {
        for (int column = 0; column < order; ++column)
            math += (column > 0 ? " & " : " ") + cells[static_cast<std::size_t>(row * order + column)];
        math += row + 1 < order ? " \\\\" : " ";
    }
    return math + "\\end{" + std::string(environment) + "}";
}

} // namespace

std::string BuildLatexFragment(Kind kind, const std::function<std::string(std::string_view controlName)> &textOf,
                               std::string_view separator,
                               const std::function<std::string(std::string_view controlName)> &exactLatexOf)
{
    const KindInfo &info = InfoOf(kind);
    // exactLatexOf may be empty; every name then yields an empty string, so the shown text is
    // used.
    const auto exactOf = [&](std::string_view name) { return exactLatexOf ? exactLatexOf(name) : std::string(); };
    const auto mathOf = [&](const std::vector<std::string> &names) {
        std::vector<std::string> cells;
        for (const std::string &name : names) {
            const std::string text = textOf(name);
            const std::string exact = exactOf(name);
            // A cell's exact form wins; an empty field shows "?"; otherwise its shown text goes
            // through MathText.
            cells.push_back(!exact.empty() ? exact : text.empty() ? "?" : MathText(text, separator));
        }
        return cells;
    };
    // A result label's value: its exact form, or its caption after the prefix.
    const auto resultMath = [&](const std::string &name, std::size_t prefix) {
        if (std::string exact = exactOf(name); !exact.empty())
            return exact;
        const std::string caption = textOf(name);
        // `prefix` skips a leading "=" or the determinant caption's prefix, so only the value is
        // converted.
        return CaptionMath(std::string_view(caption).substr(prefix), separator);
    };
    const std::vector<std::string> entries = mathOf(InputFieldNames(info));
    std::vector<std::string> lines;
    switch (info.family) {
    case Family::Equation: {
        const std::vector<std::string> rows = EquationRows(info, entries, EquationUnknowns(info, PowerNotation::Latex));
        // A single equation stands alone, while a system is set as rows of a cases environment.
        if (rows.size() == 1) {
            lines.push_back(rows.front());
        } else {
            std::string cases = "\\begin{cases} ";
            for (std::size_t i = 0; i < rows.size(); ++i)
                cases += rows[i] + (i + 1 < rows.size() ? " \\\\ " : " ");
            lines.push_back(cases + "\\end{cases}");
        }
        std::string solution;
        for (std::size_t i = 0; i < info.resultLabels.size(); ++i) {
            const std::string unknown = UnknownName(info, i);
            const std::string name =
                unknown.size() > 1 ? unknown.substr(0, 1) + "_{" + unknown.substr(1) + "}" : unknown;
            const std::string &label = info.resultLabels[i];
            solution +=
                (i > 0 ? ",\\quad " : "") + name + " = " + resultMath(label, textOf(label).starts_with('=') ? 1 : 0);
        }
        lines.push_back(solution);
        break;
    }
    case Family::Determinant: {
        lines.push_back("D = " + MatrixMath("vmatrix", entries, info.order) + " = " +
                        resultMath(info.resultLabels.front(), DeterminantCaptionPrefix.size()));
        break;
    }
    case Family::Matrix: {
        lines.push_back("A = " + MatrixMath("bmatrix", entries, info.order));
        // A singular matrix has no result cells to show, so a sentence takes the place of the
        // inverse.
        if (textOf(info.resultLabels.front()) == SingularMatrixCaption)
            lines.push_back("A^{-1}\\colon \\text{The matrix is singular. It does not have an inverse.}");
        else
            lines.push_back("A^{-1} = " + MatrixMath("bmatrix", mathOf(ResultFieldNames(info)), info.order));
        break;
    }
    }
    // The lines are joined with "\\" inside gather*, with none after the last line.
    std::string latex = "\\begin{gather*}\n";
    for (std::size_t i = 0; i < lines.size(); ++i)
        latex += lines[i] + (i + 1 < lines.size() ? " \\\\\n" : "\n");
    return latex + "\\end{gather*}\n";
}

} // namespace Morvane
