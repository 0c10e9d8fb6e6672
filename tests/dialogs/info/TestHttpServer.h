#pragma once
// A tiny HTTP server on 127.0.0.1 for the update check's tests: it answers every
// request with one canned response, or never answers at all.

#include <QByteArray>
#include <QList>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

class TestHttpServer : public QObject {
    Q_OBJECT
public:
    TestHttpServer();

    // A complete response: status line, Content-Length, Connection: close, extra headers, body.
    static QByteArray response(const QByteArray &statusLine, const QByteArray &body,
                               const QByteArray &extraHeaders = QByteArray());

    void answerWith(const QByteArray &response) { m_response = response; }
    void neverAnswer() { m_response.clear(); }
    QUrl url(const QString &path = QStringLiteral("/version_info.ini")) const;

    QList<QByteArray> requests; // each request's head, as received

private:
    void serve(QTcpSocket *socket);

    QTcpServer m_server;
    QByteArray m_response;
};
