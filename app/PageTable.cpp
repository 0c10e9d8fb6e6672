/*
 * Holds one static row per kind: its page shape, equation row count, the captions after the
 * fields, the result lines and the caption the result labels show before an answer. PageLayoutOf
 * indexes these rows by the kind's enum value.
 */
#include "app/PageTable.h"

using Morvane::Kind;

namespace {
QString Caption(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}
} // namespace

const std::vector<PageLayout> &PageLayouts()
{
    // Function-local statics, built once on the first call and then shared.
    static const QString unsolved = Caption(Morvane::IncompleteCaption);
    static const QString determinant = Caption(Morvane::IncompleteDeterminantCaption);
    static const QString inverse = Caption(Morvane::InverseCaption);
    // Result lines of the two- and three-root pages are X with subscripts 1, 2 (and 3);
    // single-unknown pages use an empty subscript.
    static const std::vector<ResultLine> x12 = {{"X", "1"}, {"X", "2"}};
    static const std::vector<ResultLine> x123 = {{"X", "1"}, {"X", "2"}, {"X", "3"}};
    // Matrix pages have no equation rows and a single caption beside the input matrix. The
    // determinant pages share one result caption, and the inverse pages share another.
    static const std::vector<PageLayout> layouts = {
        {Kind::Quadratic, PageShape::Equations, 1, {"X² + ", "X +", "= 0"}, x12, unsolved},
        {Kind::Cubic, PageShape::Equations, 1, {"X³ + ", "X² + ", "X + ", "= 0"}, x123, unsolved},
        {Kind::Linear, PageShape::Equations, 1, {"X +", "= 0"}, {{"X", ""}}, unsolved},
        {Kind::System2, PageShape::Equations, 2, {"X + ", "Y ="}, {{"X", ""}, {"Y", ""}}, unsolved},
        {Kind::System3, PageShape::Equations, 3, {"X +", "Y +", "Z ="}, {{"X", ""}, {"Y", ""}, {"Z", ""}}, unsolved},
        {Kind::Determinant2, PageShape::Determinant, 0, {"D ="}, {}, determinant},
        {Kind::Determinant3, PageShape::Determinant, 0, {"D ="}, {}, determinant},
        {Kind::Determinant4, PageShape::Determinant, 0, {"D ="}, {}, determinant},
        {Kind::Inverse2, PageShape::Inverse, 0, {"A ="}, {}, inverse},
        {Kind::Inverse3, PageShape::Inverse, 0, {"A ="}, {}, inverse},
        {Kind::Inverse4, PageShape::Inverse, 0, {"A ="}, {}, inverse},
    };
    return layouts;
}

const PageLayout &PageLayoutOf(Kind kind)
{
    // The cast relies on the kind values running from 0 in the same order as this list; a
    // reordered list would return another kind's row.
    return PageLayouts()[static_cast<std::size_t>(kind)];
}
