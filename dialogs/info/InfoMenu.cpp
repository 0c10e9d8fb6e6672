#include "dialogs/info/InfoMenu.h"

#include <QAction>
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
        QAction *action = entry.caption ? menu->addAction(menu->style()->standardIcon(entry.icon),
                                                          QString::fromLatin1(entry.caption), entry.handler)
                                        : menu->addSeparator();
        action->setObjectName(QString::fromLatin1(entry.name));
    }
    return menu;
}
