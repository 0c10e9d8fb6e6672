#pragma once
// Entry point for every test program: the user's folders (HOME, XDG config,
// data, cache and documents) point into a temporary directory made for this
// run, so no test reads or writes the real user's files, and windows are
// drawn offscreen.

#include <QTemporaryDir>
#include <QtTest/QtTest>
#include <cstdlib>

namespace TestSupport {

// Call before the QApplication exists. The directory lives until the process ends.
inline QString isolateUserFolders()
{
    static QTemporaryDir home(QDir::tempPath() + QStringLiteral("/morvane-test-XXXXXX"));
    const QByteArray root = home.path().toLocal8Bit();
    qputenv("HOME", root);
    qputenv("XDG_CONFIG_HOME", root + "/.config");
    qputenv("XDG_DATA_HOME", root + "/.local/share");
    qputenv("XDG_CACHE_HOME", root + "/.cache");
    qputenv("XDG_RUNTIME_DIR", root + "/.runtime");
    QDir().mkpath(home.path() + QStringLiteral("/.runtime"));
    QFile::setPermissions(home.path() + QStringLiteral("/.runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return home.path();
}

} // namespace TestSupport

// Like QTEST_MAIN, with the user's folders isolated first. ApplicationClass is
// QApplication for window tests and QCoreApplication for the rest.
#define MORVANE_TEST_MAIN_WITH(TestObject, ApplicationClass)                                                           \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        TestSupport::isolateUserFolders();                                                                             \
        ApplicationClass app(argc, argv);                                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                       \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }

#define MORVANE_TEST_MAIN(TestObject) MORVANE_TEST_MAIN_WITH(TestObject, QApplication)
#define MORVANE_CORE_TEST_MAIN(TestObject) MORVANE_TEST_MAIN_WITH(TestObject, QCoreApplication)
