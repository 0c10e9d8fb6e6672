/*
 * Runs one page of a kind without widgets. The constructor looks up the kind's info and copies its
 * designed captions. solve resets those captions and applies the solver's writes to them by
 * control name, keeping any failure as the error. bodyLines then builds the result text, asking
 * textOf for each control. textOf answers from the captions, or else from the field texts that
 * solve stored.
 */
#include "cli/HeadlessPage.h"

#include "output/text/ResultBody.h"
#include "rules/FullStop.h"

#include <charconv>

namespace Morvane {

// Members are initialised in declaration order, and each of these three is built from the one
// declared before it.
HeadlessPage::HeadlessPage(Kind kind)
    : m_info(InfoOf(kind)), m_designed(DesignedCaptions(m_info)), m_captions(m_designed)
{
}

void HeadlessPage::solve(FieldTexts fields, std::string_view pattern, std::string_view separator)
{
    m_fields = std::move(fields);
    m_captions = m_designed;
    m_resultAreaShown = true;
    SolveOutcome outcome = Solve(m_info.kind, m_fields, pattern, separator);
    for (Write &write : outcome.writes) {
        switch (write.op) {
        case Write::Op::SetText:
            // A write changes every caption with its control's name; a name not among the captions
            // changes nothing.
            for (auto &[name, caption] : m_captions) {
                if (name == write.control)
                    caption = std::move(write.text);
            }
            break;
        case Write::Op::ShowResultArea:
            m_resultAreaShown = true;
            break;
        case Write::Op::HideResultArea:
            m_resultAreaShown = false;
            break;
        }
    }
    m_error = outcome.failure ? std::optional(WithFullStop(*outcome.failure)) : std::nullopt;
    if (m_error) {
        // What was written before the error belongs to no answer: the page shows none.
        m_captions = m_designed;
        m_resultAreaShown = true;
    }
}

std::vector<std::string> HeadlessPage::bodyLines() const
{
    return BuildResultBodyLines(m_info.kind, [this](std::string_view name) { return textOf(name); });
}

std::string HeadlessPage::textOf(std::string_view controlName) const
{
    for (const auto &[name, caption] : m_captions) {
        if (name == controlName)
            return caption;
    }
    // An input field: "edt" + prefix + its number.
    const std::string_view digits = controlName.substr(3 + m_info.prefix.size());
    int number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return m_fields.at(static_cast<std::size_t>(number - 1));
}

} // namespace Morvane
