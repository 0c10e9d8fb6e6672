#include "cli/CommandHandover.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace Morvane {

namespace {

// The program file itself, never PATH or the current folder: the command's
// program must be the one installed with this morvane-cli.
std::filesystem::path RunningProgram(std::error_code &error)
{
#ifdef _WIN32
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (length == 0) {
            error = std::error_code(int(GetLastError()), std::system_category());
            return {};
        }
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
#else
    return std::filesystem::read_symlink("/proc/self/exe", error);
#endif
}

std::string Utf8(const std::filesystem::path &path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

void ReportStartFailure(const std::string &command, const std::filesystem::path &program, bool missing,
                        const std::string &reason)
{
    if (missing)
        std::fprintf(stderr, "morvane-cli: the %s program %s is missing\n", command.c_str(), Utf8(program).c_str());
    else
        std::fprintf(stderr, "morvane-cli: cannot start the %s program %s: %s\n", command.c_str(),
                     Utf8(program).c_str(), reason.c_str());
}

#ifdef _WIN32
// One argument as the C runtime of the started program splits its command line
// again: quoted when it is empty or holds a blank or a quote, with each quote
// and the backslashes before a quote (or before the closing quote) doubled up.
std::wstring QuotedArgument(const std::wstring &argument)
{
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos)
        return argument;
    std::wstring quoted = L"\"";
    size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(2 * backslashes, L'\\');
    return quoted + L"\"";
}

// This process's arguments as given, in UTF-16: argv holds them only in the
// ANSI code page, which cannot spell every file name.
std::vector<std::wstring> WideArguments()
{
    int count = 0;
    LPWSTR *arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::wstring> result(arguments, arguments + (arguments ? count : 0));
    LocalFree(arguments);
    return result;
}

// A standard handle the child can inherit, or none when this process has none.
HANDLE InheritableCopy(DWORD which)
{
    const HANDLE handle = GetStdHandle(which);
    HANDLE copy = nullptr;
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE ||
        !DuplicateHandle(GetCurrentProcess(), handle, GetCurrentProcess(), &copy, 0, TRUE, DUPLICATE_SAME_ACCESS))
        return nullptr;
    return copy;
}

std::string SystemMessage(DWORD code)
{
    return std::system_category().message(int(code));
}

// Windows cannot replace a process with another: the program runs as a child
// on the same standard streams and console, and its exit status becomes ours.
int RunInstead(const std::string &command, const std::filesystem::path &program)
{
    std::wstring commandLine = QuotedArgument(program.wstring());
    const std::vector<std::wstring> arguments = WideArguments();
    for (size_t at = 2; at < arguments.size(); ++at)
        commandLine += L" " + QuotedArgument(arguments[at]);

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = InheritableCopy(STD_INPUT_HANDLE);
    startup.hStdOutput = InheritableCopy(STD_OUTPUT_HANDLE);
    startup.hStdError = InheritableCopy(STD_ERROR_HANDLE);
    PROCESS_INFORMATION child{};
    const BOOL started = CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                        nullptr, &startup, &child);
    const DWORD failure = started ? 0 : GetLastError();
    for (const HANDLE handle : {startup.hStdInput, startup.hStdOutput, startup.hStdError})
        if (handle)
            CloseHandle(handle);
    if (!started) {
        ReportStartFailure(command, program, failure == ERROR_FILE_NOT_FOUND || failure == ERROR_PATH_NOT_FOUND,
                           SystemMessage(failure));
        return 1;
    }
    CloseHandle(child.hThread);
    WaitForSingleObject(child.hProcess, INFINITE);
    DWORD status = 1;
    GetExitCodeProcess(child.hProcess, &status);
    CloseHandle(child.hProcess);
    return int(status);
}
#else
int RunInstead(const std::string &command, const std::filesystem::path &program, int argc, char *argv[])
{
    const std::string path = program.string();
    std::vector<char *> arguments{const_cast<char *>(path.c_str())};
    arguments.insert(arguments.end(), argv + 2, argv + argc);
    arguments.push_back(nullptr);
    execv(path.c_str(), arguments.data());
    const int failure = errno;
    ReportStartFailure(command, program, failure == ENOENT, std::strerror(failure));
    return 1;
}
#endif

} // namespace

int HandOverToCommandProgram([[maybe_unused]] int argc, char *argv[])
{
    const std::string command = argv[1];
    std::error_code error;
    const std::filesystem::path self = RunningProgram(error);
    if (error) {
        std::fprintf(stderr, "morvane-cli: cannot find the folder of morvane-cli: %s\n", error.message().c_str());
        return 1;
    }
    // morvane-<command> beside it, with the same suffix (.exe on Windows).
    const std::filesystem::path program = self.parent_path() / ("morvane-" + command + self.extension().string());
    std::fflush(stdout);
#ifdef _WIN32
    return RunInstead(command, program);
#else
    return RunInstead(command, program, argc, argv);
#endif
}

} // namespace Morvane
