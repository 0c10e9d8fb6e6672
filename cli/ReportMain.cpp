// morvane-report: the report command of morvane-cli ("morvane-cli report ARGS"
// runs "morvane-report ARGS"), a program of its own because it needs Qt.

#include "cli/QtPlatform.h"
#include "cli/ReportCommand.h"
#include "cli/StandardStreams.h"

int main(int argc, char *argv[])
{
    Morvane::UseBinaryStandardStreams();
    Morvane::UseOffscreenUnlessNamed();
    return Morvane::RunReportCommand(argc, argv);
}
