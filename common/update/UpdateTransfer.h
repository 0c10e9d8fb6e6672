#pragma once
// How the update check gets the update-information file: one HTTP GET. The
// program loads the implementation (UpdateDownload, on Qt Network) from a
// module beside it when the check first runs, so that Qt Network and what it
// pulls in are not loaded at every start.

#include <QByteArray>
#include <QUrl>
#include <chrono>
#include <memory>
#include <optional>

class UpdateTransfer {
public:
    // The largest body taken: the file holds one short INI section.
    static constexpr qint64 SizeLimit = 64 * 1024;

    virtual ~UpdateTransfer() = default;

    // Gets address and returns the body of a success answer (2xx). Returns
    // nullopt on any other answer (a redirection included), on a network
    // failure, for a body larger than SizeLimit, and when the whole transfer
    // has not ended within deadline, however steadily bytes arrive.
    virtual std::optional<QByteArray> fetch(const QUrl &address, std::chrono::milliseconds deadline) = 0;
};

// The transfer of the network module in folder (by default the program's own);
// nullptr (with a warning) when the module cannot be loaded.
std::unique_ptr<UpdateTransfer> LoadUpdateTransfer(const QString &folder = QString());

// What the module exports: a new transfer, owned by the caller.
using NewUpdateTransferFunction = UpdateTransfer *();
inline constexpr const char *NewUpdateTransferSymbol = "MorvaneNewUpdateTransfer";
inline constexpr const char *NetworkModuleName = "morvane-network";
