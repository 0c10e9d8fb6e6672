/*
 * A test handler, when set, takes the target; otherwise it goes to the desktop through
 * QDesktopServices.
 */
#include "dialogs/shared/ShellOpen.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace {
std::function<void(const QString &)> g_shellOpenHandler;

QUrl urlForShell(const QString &target)
{
    // An existing path becomes an absolute file URL; anything else is parsed as an address in
    // tolerant mode.
    if (QFileInfo::exists(target))
        return QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath());
    return QUrl(target, QUrl::TolerantMode);
}
} // namespace

void ShellOpen(const QString &target)
{
    if (g_shellOpenHandler) {
        g_shellOpenHandler(target);
        return;
    }
    QDesktopServices::openUrl(urlForShell(target));
}

void SetShellOpenHandler(std::function<void(const QString &)> handler)
{
    g_shellOpenHandler = std::move(handler);
}
