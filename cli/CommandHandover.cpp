#include "cli/CommandHandover.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace Morvane {

int HandOverToCommandProgram(int argc, char *argv[])
{
    const std::string command = argv[1];
    // The program file itself, never PATH or the current folder: the command's
    // program must be the one installed with this morvane-cli.
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        std::fprintf(stderr, "morvane-cli: cannot find the folder of morvane-cli: %s\n", error.message().c_str());
        return 1;
    }
    const std::string program = (self.parent_path() / ("morvane-" + command)).string();
    std::vector<char *> arguments{const_cast<char *>(program.c_str())};
    arguments.insert(arguments.end(), argv + 2, argv + argc);
    arguments.push_back(nullptr);
    execv(program.c_str(), arguments.data());
    const int failure = errno;
    if (failure == ENOENT)
        std::fprintf(stderr, "morvane-cli: the %s program %s is missing\n", command.c_str(), program.c_str());
    else
        std::fprintf(stderr, "morvane-cli: cannot start the %s program %s: %s\n", command.c_str(), program.c_str(),
                     std::strerror(failure));
    return 1;
}

} // namespace Morvane
