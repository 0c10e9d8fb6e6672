/*
 * Runs the solver in one of two modes. RunSingle solves one problem from the options and writes
 * either the body lines (with exact answers and working when asked) or one JSON object, and only
 * then reports a failed problem. RunBatch passes standard input through BatchLineReader, which
 * yields bounded lines, and BatchSolver, which checks each tab-separated line and solves it on one
 * page per kind. Each input line gets exactly one JSON line in a buffer that is written out in 64
 * KiB steps.
 */
#include "cli/CliRunner.h"

#include "cli/HeadlessPage.h"
#include "cli/JsonOutput.h"
#include "solvers/Insight.h"
#include "solvers/exact/ExactAnswers.h"
#include "solvers/exact/ExactLines.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <memory>

namespace Morvane {

namespace {

bool WriteAll(std::FILE *file, const std::string &text)
{
    // fwrite counts whole bytes, so any count short of text.size() is a failed or partial write.
    return std::fwrite(text.data(), 1, text.size(), file) == text.size();
}

// Reads standard input's lines in large blocks. A line longer than
// MaxBatchLineBytes is read past, never held whole. NUL bytes are kept.
class BatchLineReader {
public:
    enum class Read { Line, TooLong, End };

    explicit BatchLineReader(std::FILE *in) : m_in(in) {}

    // The next line without its LF (and a CR before it).
    Read next(std::string &line)
    {
        line.clear();
        bool any = false;
        bool tooLong = false;
        // A line can span blocks: when the rest of the block holds no LF, that rest is taken and
        // the loop refills and goes on. With 64 KiB blocks, a 100000-byte line starting a block
        // takes two reads.
        while (m_at < m_end || refill()) {
            any = true;
            const char *begin = m_block.data() + m_at;
            const auto *lineEnd = static_cast<const char *>(std::memchr(begin, '\n', m_end - m_at));
            const std::size_t length = lineEnd ? static_cast<std::size_t>(lineEnd - begin) : m_end - m_at;
            // Once the line is past MaxBatchLineBytes, bytes are no longer kept, but the loop
            // still reads on to the LF, so the next call starts on the next line.
            if (!tooLong) {
                line.append(begin, length);
                tooLong = line.size() > MaxBatchLineBytes;
            }
            m_at += length + (lineEnd ? 1 : 0);
            if (lineEnd)
                break;
        }
        if (tooLong) {
            line.clear();
            return Read::TooLong;
        }
        // Only the one CR right before the LF is dropped, so CRLF input reads like LF input.
        if (line.ends_with('\r'))
            line.pop_back();
        // A last line without an LF still counts. End comes only when no byte at all was read, and
        // a lone LF gives an empty Line.
        return any ? Read::Line : Read::End;
    }

private:
    bool refill()
    {
        m_at = 0;
        m_end = std::fread(m_block.data(), 1, m_block.size(), m_in);
        return m_end > 0;
    }

    std::FILE *m_in;
    std::array<char, 1 << 16> m_block{};
    std::size_t m_at = 0;
    std::size_t m_end = 0;
};

std::vector<std::string> WorkingOf(const HeadlessPage &page, const CliOptions &options)
{
    return ExplainProblem(page.kind(), page.fields(), options.pattern, options.separator).working;
}

std::vector<ExactAnswer> ExactOf(const HeadlessPage &page, const CliOptions &options)
{
    return ExactAnswers(page.kind(), page.fields(), options.separator);
}

// Tab-separated problem line -> output object, reusing one page per kind.
class BatchSolver {
public:
    explicit BatchSolver(const CliOptions &options) : m_options(options) {}

    void appendAnswer(std::string &out, std::string_view line)
    {
        // Without a tab, the whole line is the kind name. Every tab starts one field, so
        // "KIND\t1\t2" has the two fields "1" and "2", and a trailing tab adds one empty field.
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
        const KindInfo &info = InfoOf(*kind);
        const auto fieldCount = static_cast<std::size_t>(info.fieldCount);
        // Tabs are counted before any field is cut, so a wrong count is answered as malformed
        // without solving.
        const std::size_t found = std::count(line.begin(), line.end(), '\t');
        if (found != fieldCount) {
            AppendMalformedJson(out, kindName,
                                std::string(kindName) + " takes " + std::to_string(info.fieldCount) +
                                    " fields, the line has " + std::to_string(found));
            return;
        }
        FieldTexts fields;
        fields.reserve(fieldCount);
        for (std::size_t at = tab; at != std::string_view::npos;) {
            const std::size_t next = line.find('\t', at + 1);
            fields.emplace_back(line.substr(at + 1, next == std::string_view::npos ? next : next - at - 1));
            at = next;
        }
        // operator[] inserts an empty pointer for a kind met the first time, which is then filled;
        // later lines of that kind solve on the same page.
        std::unique_ptr<HeadlessPage> &page = m_pages[*kind];
        if (!page)
            page = std::make_unique<HeadlessPage>(*kind);
        page->solve(std::move(fields), m_options.pattern, m_options.separator);
        const std::vector<std::string> working =
            m_options.explain ? WorkingOf(*page, m_options) : std::vector<std::string>{};
        const std::vector<ExactAnswer> exact = m_options.exact ? ExactOf(*page, m_options) : std::vector<ExactAnswer>{};
        AppendProblemJson(out, *page, m_options.explain ? &working : nullptr, m_options.exact ? &exact : nullptr);
    }

private:
    // Held by reference: the options given to the constructor must outlive the solver.
    const CliOptions &m_options;
    std::map<Kind, std::unique_ptr<HeadlessPage>> m_pages; // one page of each kind met so far
};

} // namespace

int RunSingle(const CliOptions &options, std::FILE *out, std::FILE *err)
{
    HeadlessPage page(options.kind);
    page.solve(options.fields, options.pattern, options.separator);
    const std::vector<std::string> working = options.explain ? WorkingOf(page, options) : std::vector<std::string>{};
    const std::vector<ExactAnswer> exact = options.exact ? ExactOf(page, options) : std::vector<ExactAnswer>{};
    std::string text;
    if (options.json) {
        AppendProblemJson(text, page, options.explain ? &working : nullptr, options.exact ? &exact : nullptr);
        text += '\n';
    } else {
        // A failed problem prints no body, but its working (with --explain) is still printed, and
        // its message goes to err after the output.
        if (!page.error()) {
            for (const std::string &line : page.bodyLines())
                text += line + '\n';
            if (options.exact) {
                text += '\n';
                for (const std::string &line : ExactLines(page.kind(), exact))
                    text += line + '\n';
            }
        }
        if (options.explain && !text.empty())
            text += '\n';
        for (const std::string &line : working)
            text += line + '\n';
    }
    // The output is written and flushed before the problem's error is reported, so out holds the
    // answer or working even when the exit status is 1.
    if (!WriteAll(out, text) || std::fflush(out) != 0) {
        ReportOutputFailure(err);
        return 1;
    }
    if (page.error()) {
        WriteAll(err, *page.error() + '\n');
        return 1;
    }
    return 0;
}

int RunBatch(const CliOptions &options, std::FILE *in, std::FILE *out, std::FILE *err)
{
    // The buffer is written out once it reaches 64 KiB. A single answer can push it past that
    // size, so twice the size is reserved.
    constexpr std::size_t FlushSize = 1 << 16;
    BatchSolver solver(options);
    std::string buffer;
    buffer.reserve(FlushSize * 2);
    BatchLineReader reader(in);
    std::string line;
    bool written = true;
    // A write failure ends the loop at once, and later lines are not read. Failing problems leave
    // the exit status at 0; only failing output makes it 1.
    for (BatchLineReader::Read read; written && (read = reader.next(line)) != BatchLineReader::Read::End;) {
        if (read == BatchLineReader::Read::TooLong)
            AppendMalformedJson(buffer, "", "line longer than 1 MiB");
        else
            solver.appendAnswer(buffer, line);
        buffer += '\n';
        if (buffer.size() >= FlushSize) {
            written = WriteAll(out, buffer);
            buffer.clear();
        }
    }
    written = written && WriteAll(out, buffer) && std::fflush(out) == 0;
    if (!written)
        ReportOutputFailure(err);
    return written ? 0 : 1;
}

void ReportOutputFailure(std::FILE *err)
{
    // OutputFailureText reads errno, so this must be called straight after the failing write or
    // flush.
    std::fprintf(err, "morvane-cli: %s\n", OutputFailureText().c_str());
}

} // namespace Morvane
