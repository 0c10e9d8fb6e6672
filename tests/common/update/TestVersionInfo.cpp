/*
 * Data-driven Qt tests for two helpers of the update check. ReadIniString pulls one key's text out
 * of the raw bytes of an INI file, and IsNewerVersion compares a published version with the
 * program's own as decimal numbers. QTest runs each _data function first and then calls the
 * matching check once per row. Before any row, initTestCase switches the default locale to one
 * that uses a comma as the decimal separator. Text that cannot be read as a number must surface as
 * a std::runtime_error with a fixed message.
 */
#include "TestMain.h"
#include "common/update/uVersionInfo.h"

#include <stdexcept>

class TestVersionInfo : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void readsIniValue_data();
    void readsIniValue();
    void comparesVersions_data();
    void comparesVersions();
    void rejectsTextThatIsNotANumber_data();
    void rejectsTextThatIsNotANumber();
};

// German writes decimals with a comma, so rows that read "1.80" or reject "1,8" would change their
// result if parsing followed the default locale.
void TestVersionInfo::initTestCase()
{
    // Version numbers are written with "." whatever the user's decimal separator is.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void TestVersionInfo::readsIniValue_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expected");

    // Each row passes the file bytes, section QZT, key Version and default "1"; CRLF line ends
    // must read the same as plain LF.
    QTest::addRow("plain") << QByteArray("[QZT]\r\nVersion=1.80\r\n") << "1.80";
    QTest::addRow("section and key in other case") << QByteArray("[qzt]\nVERSION=2\n") << "2";
    QTest::addRow("blanks trimmed") << QByteArray("  [ QZT ]  \n  Version  =  1.8  \n") << "1.8";
    QTest::addRow("other sections and keys ignored")
        << QByteArray("[Other]\nVersion=9\n[QZT]\nBuild=7\nVersion=1.75\n[Later]\nVersion=8\n") << "1.75";
    QTest::addRow("comments skipped") << QByteArray("[QZT]\n;Version=9\n#Version=8\nVersion=1.71\n") << "1.71";
    QTest::addRow("first of two keys") << QByteArray("[QZT]\nVersion=1.9\nVersion=3\n") << "1.9";
    QTest::addRow("byte-order mark") << QByteArray("\xEF\xBB\xBF[QZT]\nVersion=1.9\n") << "1.9";
    // A key that is present but empty yields the empty string, unlike the rows below where no key
    // is found and the default "1" comes back.
    QTest::addRow("empty value stays empty") << QByteArray("[QZT]\nVersion=\n") << "";
    QTest::addRow("value keeps inner equals sign") << QByteArray("[QZT]\nVersion=a=b\n") << "a=b";
    // A key before any section header belongs to no section, so the lookup falls back to the
    // default.
    QTest::addRow("key outside the section") << QByteArray("Version=9\n[QZT]\n") << "1";
    QTest::addRow("section missing") << QByteArray("[Other]\nVersion=9\n") << "1";
    QTest::addRow("empty file") << QByteArray() << "1";
    QTest::addRow("web page")
        << QByteArray("<!DOCTYPE html>\n<html><head><title>[QZT]</title></head>\n<body>Version=9</body></html>\n")
        << "1";
    // The explicit length 17 is needed because the bytes start with a NUL, where QByteArray's
    // const char * constructor would otherwise stop and give an empty array.
    QTest::addRow("binary garbage") << QByteArray("\x00\x01\xFF\xFE[QZT\nVersion\n", 17) << "1";
}

void TestVersionInfo::readsIniValue()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);
    QCOMPARE(ReadIniString(content, QStringLiteral("QZT"), QStringLiteral("Version"), QStringLiteral("1")), expected);
}

void TestVersionInfo::comparesVersions_data()
{
    QTest::addColumn<QString>("published");
    QTest::addColumn<bool>("newer");

    // Every row is compared against the own version 1.70. The values are numbers, so "1.8" (1.8)
    // beats "1.70" (1.7) despite having fewer digits.
    QTest::addRow("1.80 is newer") << "1.80" << true;
    QTest::addRow("1.8 is newer than 1.70") << "1.8" << true;
    QTest::addRow("2 is newer") << "2" << true;
    QTest::addRow("1.71 is newer") << "1.71" << true;
    QTest::addRow("1.70 is the same") << "1.70" << false;
    QTest::addRow("1.7 is the same") << "1.7" << false;
    // 1.100 is the number 1.1, which is below 1.7, so it is not newer even though 100 is more than
    // 70.
    QTest::addRow("1.100 reads as 1.1") << "1.100" << false;
    QTest::addRow("1.69 is older") << "1.69" << false;
    QTest::addRow("default 1 is older") << "1" << false;
    QTest::addRow("blanks around") << "  1.8  " << true;
    QTest::addRow("plus sign") << "+3" << true;
    QTest::addRow("negative") << "-1.5" << false;
    QTest::addRow("point at the end") << "5." << true;
    QTest::addRow("point at the start") << ".5" << false;
    // 18e-1 is 1.8, above 1.7.
    QTest::addRow("exponent") << "18e-1" << true;
    // Inputs of 10,001 characters must still read as their value rather than fail.
    QTest::addRow("1.8 and 9,998 zeros is newer") << QStringLiteral("1.8") + QString(9998, u'0') << true;
    QTest::addRow("1.70 and 9,998 zeros is the same") << QStringLiteral("1.70") + QString(9998, u'0') << false;
    QTest::addRow("1.7 and 100 zeros is the same") << QStringLiteral("1.7") + QString(100, u'0') << false;
    // 0.18 followed by 5,000 zeros and then e1 is 1.8, so the exponent must still apply after a
    // long run of zeros.
    QTest::addRow("zeros before the exponent") << QStringLiteral("0.18") + QString(5000, u'0') + "e1" << true;
}

void TestVersionInfo::comparesVersions()
{
    QFETCH(QString, published);
    QFETCH(bool, newer);
    QCOMPARE(IsNewerVersion(published, QStringLiteral("1.70")), newer);
}

void TestVersionInfo::rejectsTextThatIsNotANumber_data()
{
    QTest::addColumn<QString>("published");
    QTest::addColumn<QString>("own");
    QTest::addColumn<QString>("message");

    // Each row gives the published text, the own version and the exact what() text expected; the
    // message quotes whichever argument could not be read.
    QTest::addRow("comma separator") << "1,8"
                                     << "1.70"
                                     << "'1,8' is not a valid floating point value";
    QTest::addRow("empty value") << ""
                                 << "1.70"
                                 << "'' is not a valid floating point value";
    QTest::addRow("two points") << "1.7.1"
                                << "1.70"
                                << "'1.7.1' is not a valid floating point value";
    QTest::addRow("letters") << "v1.8"
                             << "1.70"
                             << "'v1.8' is not a valid floating point value";
    QTest::addRow("sign alone") << "-"
                                << "1.70"
                                << "'-' is not a valid floating point value";
    QTest::addRow("exponent without digits") << "1e"
                                             << "1.70"
                                             << "'1e' is not a valid floating point value";
    // 1e5000 is out of range for a floating point value, and it must be rejected just like text.
    QTest::addRow("exponent too long") << "1e5000"
                                       << "1.70"
                                       << "'1e5000' is not a valid floating point value";
    QTest::addRow("closing zeros do not hide what follows")
        << QStringLiteral("1.8") + QString(5000, u'0') + "x"
        << "1.70" << QStringLiteral("'1.8") + QString(5000, u'0') + "x' is not a valid floating point value";
    // Here the published "2" is readable and the own version has the comma, so the error quotes
    // the second argument.
    QTest::addRow("own version unreadable") << "2"
                                            << "1,70"
                                            << "'1,70' is not a valid floating point value";
    // The NUL character inside the text is dropped from the quoted message, so 1, NUL, x is
    // reported as '1x'.
    QTest::addRow("NUL inside, left out of the message") << QString("1") + QChar(u'\0') + "x"
                                                         << "1.70"
                                                         << "'1x' is not a valid floating point value";
}

void TestVersionInfo::rejectsTextThatIsNotANumber()
{
    QFETCH(QString, published);
    QFETCH(QString, own);
    QFETCH(QString, message);
    // Only std::runtime_error is caught: any other exception escapes the slot, and a call that
    // returns normally reaches QFAIL.
    try {
        IsNewerVersion(published, own);
        QFAIL("no conversion error");
    } catch (const std::runtime_error &error) {
        QCOMPARE(QString::fromUtf8(error.what()), message);
    }
}

MORVANE_CORE_TEST_MAIN(TestVersionInfo)
#include "TestVersionInfo.moc"
