#pragma once
// The Qt platform of morvane-cli's Qt programs, morvane-report and
// morvane-graph: they draw without a screen, so they run on the offscreen
// platform unless the environment already names one.

#include <QByteArray>
#include <QtGlobal>

namespace Morvane {

/// Sets QT_QPA_PLATFORM to offscreen when it is unset or empty; call before
/// the Qt application is made.
inline void UseOffscreenUnlessNamed()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace Morvane
