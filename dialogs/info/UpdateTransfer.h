#pragma once
// How the update check gets the update-information file: one HTTP GET. The
// program loads the implementation (UpdateDownload, on Qt Network) from a
// module beside it when the check first runs, so that Qt Network and what it
// pulls in are not loaded at every start.

#include <QUrl>
#include <chrono>
#include <memory>

class QIODevice;

class UpdateTransfer {
public:
    virtual ~UpdateTransfer() = default;

    // Gets address and writes the body of a success answer (2xx) into target.
    // Returns false on any other answer (a redirection included), on a network
    // failure, when nothing moves for timeout, or when target refuses the bytes.
    virtual bool fetchInto(const QUrl &address, QIODevice &target, std::chrono::milliseconds timeout) = 0;
};

// The transfer of the network module in folder (by default the program's own);
// nullptr (with a warning) when the module cannot be loaded.
std::unique_ptr<UpdateTransfer> LoadUpdateTransfer(const QString &folder = QString());

// What the module exports: a new transfer, owned by the caller.
using NewUpdateTransferFunction = UpdateTransfer *();
inline constexpr const char *NewUpdateTransferSymbol = "MorvaneNewUpdateTransfer";
inline constexpr const char *NetworkModuleName = "morvane-network";
