#include "common/update/UpdateTransfer.h"

#include <QCoreApplication>
#include <QLibrary>

std::unique_ptr<UpdateTransfer> LoadUpdateTransfer(const QString &folder)
{
    const QString moduleFolder = folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
    // Kept loaded for the rest of the run: the transfer's code lives in it.
    QLibrary module(moduleFolder + QLatin1Char('/') + QLatin1String(NetworkModuleName));
    auto *create = reinterpret_cast<NewUpdateTransferFunction *>(module.resolve(NewUpdateTransferSymbol));
    if (!create) {
        qWarning("The update check cannot load its network module: %s", qPrintable(module.errorString()));
        return nullptr;
    }
    return std::unique_ptr<UpdateTransfer>(create());
}
