// The update check when its local copy cannot be written because the disk is
// full: a download that could not be stored is a failed download, never an
// "up to date" read from a half-written file, and the earlier copy is kept.

#include "FileBytes.h"
#include "FileSizeLimit.h"
#include "TestMain.h"
#include "common/update/UpdateDownload.h"
#include "dialogs/info/UpdateCheck.h"
#include "dialogs/shared/DialogSeam.h"

#include <QTcpServer>
#include <QTcpSocket>

using namespace std::chrono_literals;

class TestUpdateFullDisk : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setApplicationName(QStringLiteral("Morvane")); }

    void fullDiskIsNotUpToDate()
    {
        // Serves a newer version to every request.
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        connect(&server, &QTcpServer::newConnection, &server, [&server] {
            QTcpSocket *socket = server.nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                const QByteArray body = "[QZT]\r\nVersion=9.99\r\n";
                socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) +
                              "\r\nConnection: close\r\n\r\n" + body);
                socket->disconnectFromHost();
            });
        });
        const QUrl address(QStringLiteral("http://127.0.0.1:%1/version_info.ini").arg(server.serverPort()));

        const QString path = UpdateCheck::localCopyPath();
        const QByteArray previous = "[QZT]\r\nVersion=1.70\r\n";
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QVERIFY(WriteFileBytes(path, previous));

        ScriptedDialogs dialogs;
        {
            const FileSizeLimit fullDisk(4);
            UpdateCheck check(std::make_unique<UpdateDownload>(), address, 5s);
            check.run(nullptr);
        }
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages.constFirst().text, QStringLiteral("Internet connection problem"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), previous);
    }
};

MORVANE_TEST_MAIN(TestUpdateFullDisk)
#include "TestUpdateFullDisk.moc"
