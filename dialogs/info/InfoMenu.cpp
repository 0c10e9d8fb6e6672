/*
 * Builds the info menu from a table of entries in which a null caption stands for a separator;
 * every action gets the entry's object name, and each captioned one a deferred standard icon and
 * its handler.
 */
#include "dialogs/info/InfoMenu.h"

#include "dialogs/info/DeferredIcon.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QStyle>

QMenu *CreateInfoMenu(QWidget *parent, std::function<void()> helpIndex, std::function<void()> checkForUpdates,
                      std::function<void()> aboutProgram)
{
    struct Entry {
        const char *name;
        const char *caption; // none: a separator
        QStyle::StandardPixmap icon;
        std::function<void()> handler;
    };
    const Entry entries[] = {
        {"pmiHelpIndex", "&Help Index", QStyle::SP_DialogHelpButton, std::move(helpIndex)},
        {"pmiSeparator1", nullptr, {}, {}},
        {"pmiCheckforUpdates", "Check for &Updates", QStyle::SP_BrowserReload, std::move(checkForUpdates)},
        {"pmiSeparator2", nullptr, {}, {}},
        {"pmiAboutProgram", "&About Program", QStyle::SP_MessageBoxInformation, std::move(aboutProgram)},
    };

    auto *menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("pumInfoMenu"));
    for (const Entry &entry : entries) {
        // The style looks its icons up in the icon theme: not before the menu is drawn.
        const auto icon = [standard = entry.icon] { return QApplication::style()->standardIcon(standard); };
        // The lambda captures only the pixmap kind by value, because the icon is made after this
        // function and its table are gone; addSeparator also returns an action, so both branches
        // are named alike below.
        QAction *action = entry.caption
                              ? menu->addAction(DeferredIcon(icon), QString::fromLatin1(entry.caption), entry.handler)
                              : menu->addSeparator();
        action->setObjectName(QString::fromLatin1(entry.name));
    }
    return menu;
}
