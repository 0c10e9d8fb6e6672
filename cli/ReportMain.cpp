// morvane-report: the report command of morvane-cli ("morvane-cli report ARGS"
// runs "morvane-report ARGS"), a program of its own because it needs Qt.

#include "cli/QtPlatform.h"
#include "cli/ReportCommand.h"
#include "cli/StandardStreams.h"
#include "common/FileSizeSignal.h"

int main(int argc, char *argv[])
{
    Morvane::IgnoreFileSizeSignal();
    Morvane::UseBinaryStandardStreams();
    Morvane::UseOffscreenUnlessNamed();
    return Morvane::RunReportCommand(argc, argv);
}
