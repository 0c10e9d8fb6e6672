/*
 * Opens the equation list through the store and adds a result to it as one new row, named by the
 * user. The caption and the empty-name message follow the kind's family; a cancelled dialog adds
 * nothing, and an empty name only shows an error. The row's type is the kind's type name and its
 * date is now, in the default locale.
 */
#include "output/list/uListCommands.h"

#include "common/DialogSeam.h"
#include "common/uCommon.h"
#include "output/list/ListDate.h"
#include "output/list/uListStore.h"

#include <QDateTime>
#include <QLocale>

namespace {
struct AddTexts {
    const char *caption;
    const char *emptyNameMessage;
};

AddTexts addTextsOf(Morvane::Family family)
{
    switch (family) {
    case Morvane::Family::Determinant:
        return {"Add determinant to the list", "Determinant not added. You must fill the name field."};
    case Morvane::Family::Matrix:
        return {"Add matrix to the list", "Matrix not added. You must fill the name field."};
    case Morvane::Family::Equation:
        break;
    }
    // Equation, and any family the switch does not name, get the equation texts.
    return {"Add equation to the list", "Equation not added. You must fill the name field."};
}
} // namespace

void OpenListDatabase(TListStore &store, const QString &path)
{
    store.open(path);
}

void AddResultToList(TListStore &store, Morvane::Kind kind, const QStringList &bodyLines)
{
    const Morvane::KindInfo &info = Morvane::InfoOf(kind);
    const AddTexts texts = addTextsOf(info.family);
    const std::optional<QString> name =
        Dialogs().inputText(MainForm(), InputRequest{QString::fromUtf8(texts.caption), QStringLiteral("Name"), 255});
    if (!name)
        return;
    if (name->isEmpty()) {
        ShowCenteredMessage(QString::fromUtf8(texts.emptyNameMessage), TMsgDlgType::mtError, mbOK);
        return;
    }
    ListRow row;
    row.name = *name;
    row.type = QString::fromUtf8(info.typeName.data(), qsizetype(info.typeName.size()));
    row.date = ListDateText(QDateTime::currentDateTime(), QLocale());
    // Each line, the last one too, ends in CR LF: lines a and b give "a\r\nb\r\n".
    for (const QString &line : bodyLines)
        row.solution += line + QStringLiteral("\r\n");
    store.addRow(row);
}
