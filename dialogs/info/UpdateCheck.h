#pragma once
// "Check for Updates": downloads the published update-information file into the
// user's local data folder, compares its version with the program's own and
// tells the user the outcome. Only a complete success answer replaces the local
// copy. The main window keeps one for its lifetime, so cookies last for the run.

#include "common/update/UpdateTransfer.h"

#include <QString>
#include <QUrl>
#include <chrono>

class QWidget;

class UpdateCheck {
public:
    static constexpr std::chrono::milliseconds DefaultDeadline{15000};

    // Downloads through transfer (none: every check fails as a connection
    // problem), by default from the maker's update-information address. A
    // download not done within deadline of its request has failed.
    explicit UpdateCheck(std::unique_ptr<UpdateTransfer> transfer);
    UpdateCheck(std::unique_ptr<UpdateTransfer> transfer, const QUrl &address, std::chrono::milliseconds deadline);

    // Runs the whole check with its messages, asked over parent. Returns false
    // only when the local file could not be created: then the caller must not
    // move the focus.
    bool run(QWidget *parent);

    // Where the downloaded copy is kept: <local data folder>/Morvane/version_info.ini.
    static QString localCopyPath();

private:
    void compareWithOwnVersion(QWidget *parent, const QByteArray &content);

    std::unique_ptr<UpdateTransfer> m_transfer;
    QUrl m_address;
    std::chrono::milliseconds m_deadline;
};
