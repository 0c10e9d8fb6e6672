/*
 * Opens the list store and adds a computed result to it as a new row. AddResultToList asks for a
 * name through the dialog seam, rejects an empty one with an error box, and then builds a ListRow
 * from the kind's noun and type name, the current date and the body lines before handing it to the
 * store.
 */
#include "dialogs/list/uListCommands.h"
#include "dialogs/shared/MessageBoxes.h"

#include "common/list/ListDate.h"
#include "common/list/uListStore.h"
#include "dialogs/shared/DialogSeam.h"

#include <QDateTime>
#include <QLocale>

void OpenListDatabase(TListStore &store, const QString &path)
{
    store.open(path);
}

void AddResultToList(QWidget *parent, TListStore &store, Morvane::Kind kind, const QStringList &bodyLines)
{
    const Morvane::KindInfo &info = Morvane::InfoOf(kind);
    const QString noun = QString::fromUtf8(info.noun.data(), qsizetype(info.noun.size()));
    const InputRequest request{QStringLiteral("Add %1 to the list").arg(noun), QStringLiteral("Name"), 255};
    const std::optional<QString> name = Dialogs().inputText(parent, request);
    if (!name)
        return;
    // Only an empty name is refused; a name of spaces passes as it is.
    if (name->isEmpty()) {
        const QString message = QStringLiteral("%1 not added. You must fill the name field.").arg(noun);
        // The message begins with the kind's noun, so only its first character is upper-cased to
        // start the sentence; the rest stays as written.
        ShowCenteredMessage(parent, message.first(1).toUpper() + message.sliced(1), TMsgDlgType::mtError, mbOK);
        return;
    }
    ListRow row;
    row.name = *name;
    row.type = QString::fromUtf8(info.typeName.data(), qsizetype(info.typeName.size()));
    row.date = ListDateText(QDateTime::currentDateTime(), QLocale());
    // Every line, the last included, ends in CR LF; with no body lines the solution stays empty.
    for (const QString &line : bodyLines)
        row.solution += line + QStringLiteral("\r\n");
    store.addRow(row);
}
