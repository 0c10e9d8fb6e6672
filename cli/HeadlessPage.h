#pragma once
// One page of the main window without the window, as morvane-cli runs it: the
// field texts, the result controls starting from their designed captions, and
// the solver's writes applied to them.

#include "solvers/Solvers.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Morvane {

class HeadlessPage {
public:
    explicit HeadlessPage(Kind kind);

    /// Back to the designed captions, then one run of the solver on the fields;
    /// after an error the designed captions stay.
    void solve(FieldTexts fields, std::string_view pattern, std::string_view separator);

    Kind kind() const { return m_info.kind; }
    const FieldTexts &fields() const { return m_fields; }
    /// Every result label and result field by name, in the kind table's order.
    const std::vector<std::pair<std::string, std::string>> &captions() const { return m_captions; }
    bool resultAreaShown() const { return m_resultAreaShown; }
    /// The failure as the error report shows it (full stop included), if any.
    const std::optional<std::string> &error() const { return m_error; }
    std::vector<std::string> bodyLines() const;

private:
    std::string textOf(std::string_view controlName) const;

    const KindInfo &m_info;
    std::vector<std::pair<std::string, std::string>> m_designed;
    std::vector<std::pair<std::string, std::string>> m_captions;
    FieldTexts m_fields;
    bool m_resultAreaShown = true;
    std::optional<std::string> m_error;
};

} // namespace Morvane
