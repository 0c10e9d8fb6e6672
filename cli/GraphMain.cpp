// morvane-graph: the graph command of morvane-cli ("morvane-cli graph ARGS"
// runs "morvane-graph ARGS"), a program of its own because it needs Qt.

#include "cli/GraphCommand.h"
#include "cli/QtPlatform.h"
#include "cli/StandardStreams.h"
#include "common/FileSizeSignal.h"

int main(int argc, char *argv[])
{
    Morvane::IgnoreFileSizeSignal();
    Morvane::UseBinaryStandardStreams();
    Morvane::UseOffscreenUnlessNamed();
    return Morvane::RunGraphCommand(argc, argv);
}
