#pragma once
// The Qt platform of morvane-cli's Qt programs, morvane-report and
// morvane-graph: they draw without a screen, so they run on the offscreen
// platform unless the environment already names one.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace Morvane {

/// Sets QT_QPA_PLATFORM to offscreen when it is unset or empty; call before
/// the Qt application is made. On Windows that platform reads its fonts from a
/// folder, by default one of Qt's own: there it is given Windows' fonts folder
/// unless QT_QPA_FONTDIR names another.
inline void UseOffscreenUnlessNamed()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef Q_OS_WIN
    if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR"))
        qputenv("QT_QPA_FONTDIR", (qEnvironmentVariable("WINDIR") + QStringLiteral("\\Fonts")).toLocal8Bit());
#endif
}

} // namespace Morvane
