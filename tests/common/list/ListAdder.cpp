// A second program using the same list file: adds rows named <prefix><n>.
// Usage: ListAdder <file> <count> <prefix>

#include "common/list/uListStore.h"

#include <QCoreApplication>
#include <cstdio>
#include <exception>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 4)
        return 2;
    try {
        TListStore store;
        store.open(arguments.at(1));
        for (int row = 1; row <= arguments.at(2).toInt(); ++row)
            store.addRow({0, arguments.at(3) + QString::number(row), QStringLiteral("Determinant 2x2"),
                          QStringLiteral("14.12.2026 09:30:12"), QStringLiteral("|1|2|\r\n")});
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
