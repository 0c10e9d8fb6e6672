// Every solver on arbitrary field texts, patterns and separators: it writes only
// its own result controls, no caption holds an infinity, a NaN or a signed zero,
// an incomplete page never fails, and a failure is either the conversion message
// of one of its fields or one of the three arithmetic faults.

#include "CaptionChecks.h"
#include "FuzzInput.h"
#include "solvers/Checked.h"
#include "solvers/NumberRules.h"
#include "solvers/Solvers.h"

#include <algorithm>
#include <string>

namespace {

bool IsResultControl(const Morvane::KindInfo &info, const std::string &control)
{
    const auto captions = Morvane::DesignedCaptions(info);
    return std::any_of(captions.begin(), captions.end(), [&](const auto &entry) { return entry.first == control; });
}

bool IsKnownFailure(const std::string &failure, const Morvane::FieldTexts &fields)
{
    if (failure == Morvane::DivisionByZeroFault || failure == Morvane::InvalidOperationFault ||
        failure == Morvane::OverflowFault)
        return true;
    return std::any_of(fields.begin(), fields.end(), [&](const std::string &field) {
        return failure == "'" + field + "' is not a valid floating point value";
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const Morvane::KindInfo &info = Morvane::Kinds()[input.takeByte() % Morvane::Kinds().size()];
    const std::string_view pattern = input.takePattern();
    const std::string_view separator = input.takeSeparator();
    const Morvane::FieldTexts fields = input.takeFields(info.fieldCount);

    const Morvane::SolveOutcome outcome = Morvane::Solve(info.kind, fields, pattern, separator);

    for (const Morvane::Write &write : outcome.writes) {
        if (write.op != Morvane::Write::Op::SetText)
            continue;
        if (!IsResultControl(info, write.control))
            PropertyFailed("a solver writes only its page's result controls", write.control);
        CheckCaption(write.text, separator);
    }
    const bool incomplete = std::any_of(fields.begin(), fields.end(), [&](const std::string &field) {
        return Morvane::IsIncompleteEntry(field, separator);
    });
    if (outcome.failure && incomplete)
        PropertyFailed("an incomplete page does not fail", *outcome.failure);
    if (outcome.failure && !IsKnownFailure(*outcome.failure, fields))
        PropertyFailed("a failure is a conversion message or an arithmetic fault", *outcome.failure);
    return 0;
}
