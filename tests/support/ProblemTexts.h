#pragma once
// What the engine's tests share: field lists from QStringList, and kinds by
// their command-line names.

#include "solvers/KindTable.h"
#include "solvers/Solvers.h"

#include <QStringList>

namespace ProblemTexts {

inline Morvane::FieldTexts Fields(const QStringList &texts)
{
    Morvane::FieldTexts fields;
    for (const QString &text : texts)
        fields.push_back(text.toStdString());
    return fields;
}

inline Morvane::Kind KindOf(const QString &cliName)
{
    return *Morvane::KindFromCliName(cliName.toStdString());
}

} // namespace ProblemTexts
