#include "cli/CliRunner.h"

#include "cli/JsonOutput.h"
#include "cli/SolvedPage.h"
#include "solvers/Insight.h"

#include <array>
#include <clocale>
#include <cstdlib>
#include <memory>

namespace Morvane {

namespace {

bool WriteAll(std::FILE *file, const std::string &text)
{
    return std::fwrite(text.data(), 1, text.size(), file) == text.size();
}

std::vector<std::string> WorkingOf(const SolvedPage &page, const CliOptions &options)
{
    return ExplainProblem(page.kind(), page.fields(), options.pattern, options.separator).working;
}

// Tab-separated problem line -> output object, reusing one page per kind.
class BatchSolver
{
public:
    explicit BatchSolver(const CliOptions &options) : m_options(options) {}

    void appendAnswer(std::string &out, std::string_view line)
    {
        const std::size_t tab = line.find('\t');
        const std::string_view kindName = line.substr(0, tab);
        const std::optional<Kind> kind = KindFromCliName(kindName);
        if (line.empty()) {
            AppendMalformedJson(out, kindName, "empty line: expected KIND and its fields, separated by tabs");
            return;
        }
        if (!kind) {
            AppendMalformedJson(out, kindName, "unknown kind \"" + std::string(kindName) + "\"");
            return;
        }
        FieldTexts fields;
        for (std::size_t at = tab; at != std::string_view::npos;) {
            const std::size_t next = line.find('\t', at + 1);
            fields.emplace_back(line.substr(at + 1, next == std::string_view::npos ? next : next - at - 1));
            at = next;
        }
        const KindInfo &info = InfoOf(*kind);
        if (fields.size() != static_cast<std::size_t>(info.fieldCount)) {
            AppendMalformedJson(out, kindName,
                                std::string(kindName) + " takes " + std::to_string(info.fieldCount) + " fields, the line has " +
                                    std::to_string(fields.size()));
            return;
        }
        std::unique_ptr<SolvedPage> &page = m_pages[static_cast<std::size_t>(*kind)];
        if (!page)
            page = std::make_unique<SolvedPage>(*kind);
        page->solve(std::move(fields), m_options.pattern, m_options.separator);
        if (m_options.explain) {
            const std::vector<std::string> working = WorkingOf(*page, m_options);
            AppendProblemJson(out, *page, &working);
        } else {
            AppendProblemJson(out, *page);
        }
    }

private:
    const CliOptions &m_options;
    std::array<std::unique_ptr<SolvedPage>, KindCount> m_pages;
};

} // namespace

std::string RegionalDecimalSeparator()
{
    std::setlocale(LC_NUMERIC, "");
    const char *point = std::localeconv()->decimal_point;
    return point && *point ? point : ".";
}

int RunSingle(const CliOptions &options, std::FILE *out, std::FILE *err)
{
    SolvedPage page(options.kind);
    page.solve(options.fields, options.pattern, options.separator);
    const std::vector<std::string> working = options.explain ? WorkingOf(page, options) : std::vector<std::string>{};
    std::string text;
    if (options.json) {
        AppendProblemJson(text, page, options.explain ? &working : nullptr);
        text += '\n';
    } else {
        if (!page.error()) {
            for (const std::string &line : page.bodyLines())
                text += line + '\n';
        }
        if (options.explain && !text.empty())
            text += '\n';
        for (const std::string &line : working)
            text += line + '\n';
    }
    WriteAll(out, text);
    if (page.error()) {
        WriteAll(err, *page.error() + '\n');
        return 1;
    }
    return 0;
}

int RunBatch(const CliOptions &options, std::FILE *in, std::FILE *out)
{
    constexpr std::size_t FlushSize = 1 << 16;
    BatchSolver solver(options);
    std::string buffer;
    buffer.reserve(FlushSize * 2);
    char *line = nullptr;
    std::size_t capacity = 0;
    bool written = true;
    for (ssize_t length; written && (length = getline(&line, &capacity, in)) >= 0;) {
        std::string_view text(line, static_cast<std::size_t>(length));
        if (text.ends_with('\n'))
            text.remove_suffix(1);
        if (text.ends_with('\r'))
            text.remove_suffix(1);
        solver.appendAnswer(buffer, text);
        buffer += '\n';
        if (buffer.size() >= FlushSize) {
            written = WriteAll(out, buffer);
            buffer.clear();
        }
    }
    std::free(line);
    written = written && WriteAll(out, buffer) && std::fflush(out) == 0;
    return written ? 0 : 1;
}

} // namespace Morvane
