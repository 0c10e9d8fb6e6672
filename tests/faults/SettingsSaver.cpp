// A second program for the kill test: saves six settings into an INI file as
// the main window does when it closes, so that a kill can fall on any step.
// Usage: SettingsSaver <file> <top> <left> <background> <text> <kind> <decimals>

#include "KeptSettings.h"

#include <QCoreApplication>
#include <cstdio>
#include <exception>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 8)
        return 2;
    try {
        Morvane::SaveMainWindowSettings(KeptSettings(arguments.at(2).toInt(), arguments.at(3).toInt(),
                                                     arguments.at(4).toUInt(), arguments.at(5).toUInt(),
                                                     arguments.at(6).toInt(), arguments.at(7).toInt()),
                                        SettingsLocation::IniFile(arguments.at(1)));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
