// A settings file damaged in many ways: the window starts with the designed
// value of what is bad (and the wrong-type report where a value is stored as
// something else than a 32-bit number) and closes, writing the six values
// whole where the file can be written, so that the next start reads them.

#include "FileBytes.h"
#include "TestMain.h"
#include "ThrownMessage.h"
#include "app/fMain.h"
#include "common/settings/SettingsStore.h"
#include "dialogs/shared/DialogSeam.h"
#include "dialogs/shared/WindowCentring.h"

#include <QComboBox>
#include <QRandomGenerator>
#include <sys/stat.h>

using namespace Morvane;

namespace {
// The same numbers as the colour lines of SixLines: 8388608 is 0x800000 and 65535 is 0x00FFFF.
constexpr ColorValue Navy = 0x800000;
constexpr ColorValue Yellow = 0x00FFFF;

// A navy-on-yellow window on the cubic page (kind 1) with four decimals.
const QByteArray SixLines = "Top=40\nLeft=30\nBackground Color=8388608\nText Color=65535\n"
                            "Selected Equation=1\nDecimal Places=4\n";

QByteArray RandomBytes(qsizetype count, quint32 seed)
{
    QByteArray bytes(count, Qt::Uninitialized);
    // The fixed seed gives the same bytes on every run; count / 4 words are filled, so only a
    // count that is a multiple of four, like 4096, fills every byte.
    QRandomGenerator(seed).fillRange(reinterpret_cast<quint32 *>(bytes.data()), count / 4);
    return bytes;
}

// The six lines with one of them holding another value.
QByteArray SixWith(const QByteArray &name, const QByteArray &value)
{
    QByteArray lines = SixLines;
    // Start is the first character after "name=". For "Top", "Top=" is found at 0, so start is 0 +
    // 3 + 1 = 4, and "40" up to the newline is replaced, giving "Top=1,2" for the value "1,2".
    const qsizetype start = lines.indexOf(name + '=') + name.size() + 1;
    // The [General] header makes the six lines the section they are read from.
    return "[General]\n" + lines.replace(start, lines.indexOf('\n', start) - start, value);
}

const QStringList Six = {"Top", "Left", "Background Color", "Text Color", "Selected Equation", "Decimal Places"};

QList<qint64> SixOf(const MainWindowSettings &settings)
{
    // Colours are taken as signed 32-bit numbers, so 0xFFFFFFFF counts as -1 when compared.
    return {settings.top,
            settings.left,
            qint32(settings.background),
            qint32(settings.text),
            settings.selectedEquation,
            settings.decimalPlaces};
}

// The six values as a new start reads them; empty when one is missing or of another type.
QList<qint64> StoredSix(const SettingsLocation &location)
{
    const auto store = SettingsStore::OpenReadOnly(location);
    // A file that cannot be opened counts as nothing stored.
    if (!store)
        return {};
    QList<qint64> values;
    // ThrownMessage gives the text of anything thrown while reading; any message drops the whole
    // list, so a single bad value makes it empty.
    const QString error = ThrownMessage([&] {
        for (const QString &name : Six)
            values.append(store->ReadInteger(name));
    });
    return error.isEmpty() ? values : QList<qint64>();
}
} // namespace

class TestDamagedSettings : public QObject {
    Q_OBJECT

    QString m_path;
    QString m_folder;

    // Puts the fault in the settings file's place; false when this user cannot have it.
    bool makeFault(const QString &fault, const QByteArray &bytes)
    {
        // The folder and FIFO faults leave nothing at the path that can be read or written as a
        // file.
        if (fault == QLatin1String("folder"))
            return QDir().mkpath(m_path);
        if (fault == QLatin1String("fifo"))
            return mkfifo(QFile::encodeName(m_path).constData(), 0600) == 0;
        if (!WriteFileBytes(m_path, bytes))
            return false;
        if (fault == QLatin1String("unreadable")) {
            // Clearing every permission is meant to make the file unreadable; the open below shows
            // whether it is.
            QFile::setPermissions(m_path, {});
            QFile file(m_path);
            return !file.open(QIODevice::ReadOnly); // a superuser reads it all the same
        }
        return true;
    }

private slots:
    void initTestCase() { QApplication::setApplicationName(QStringLiteral("Morvane")); }

    void init()
    {
        // Each row starts with the settings folder present but empty.
        m_path = SettingsLocation::Default().path;
        m_folder = QFileInfo(m_path).path();
        QDir(m_folder).removeRecursively();
        QVERIFY(QDir().mkpath(m_folder));
    }

    void cleanup()
    {
        QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QDir(m_folder).removeRecursively();
    }

    void damagedFileStartsAndCloses_data()
    {
        // The message column is the one expected error report, empty for none. Kind and decimals
        // are combo box indexes, where -1 means nothing selected. Rows with nothing usable expect
        // the designed values: maroon on white, kind 0 and decimals index 2.
        QTest::addColumn<QString>("fault"); // "bytes", or what stands in the file's place
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::addColumn<ColorValue>("background");
        QTest::addColumn<ColorValue>("text");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("decimals");

        const QString none;
        QTest::addRow("random bytes") << "bytes" << RandomBytes(4096, 5) << none << clMaroon << clWhite << 0 << 2;
        // A garbage line before the six lines leaves all six read.
        QTest::addRow("garbage line after [General]")
            << "bytes"
            << "[General]\n\xff\xfe\x01=@,\x80\n" + SixLines << none << Navy << Yellow << 1 << 4;
        QTest::addRow("section line cut short") << "bytes"
                                                << "[General]\n" + SixLines + "[Gen\n"
                                                << none << Navy << Yellow << 1 << 4;
        QTest::addRow("NUL bytes") << "bytes" << QByteArray(1024, '\0') << none << clMaroon << clWhite << 0 << 2;
        // The two literals are split so that "\0" and "35" are not read as the octal escape
        // "\035". Read in the order of Six, the wrong-type Text Color stops the reading:
        // Background keeps navy, and Text Color and the values after it take their designed
        // values.
        QTest::addRow("NULs in a value") << "bytes"
                                         << SixWith("Text Color", QByteArray("655\0\0"
                                                                             "35",
                                                                             7))
                                         << "Invalid data type for 'Text Color'" << Navy << clWhite << 0 << 2;
        // The six lines are there but followed by 10 MB of spaces, and all six take their designed
        // values.
        QTest::addRow("10 MB") << "bytes"
                               << "[General]\n" + SixLines + QByteArray(10 << 20, ' ') << none << clMaroon << clWhite
                               << 0 << 2;
        QTest::addRow("folder in its place") << "folder" << QByteArray() << none << clMaroon << clWhite << 0 << 2;
        QTest::addRow("FIFO in its place") << "fifo" << QByteArray() << none << clMaroon << clWhite << 0 << 2;
        QTest::addRow("unreadable") << "unreadable"
                                    << "[General]\n" + SixLines << none << clMaroon << clWhite << 0 << 2;

        // Out-of-range values give no report. Only that value falls back, to index -1, and the
        // values after it are still read.
        QTest::addRow("Selected Equation 99")
            << "bytes" << SixWith("Selected Equation", "99") << none << Navy << Yellow << -1 << 4;
        QTest::addRow("Selected Equation -5")
            << "bytes" << SixWith("Selected Equation", "-5") << none << Navy << Yellow << -1 << 4;
        QTest::addRow("Decimal Places 11")
            << "bytes" << SixWith("Decimal Places", "11") << none << Navy << Yellow << 1 << -1;
        // 2147483648 is 2^31, one past the largest 32-bit int, so it counts as another type;
        // reading stops and kind and decimals take their designed values.
        QTest::addRow("Selected Equation 2^31")
            << "bytes" << SixWith("Selected Equation", "2147483648") << "Invalid data type for 'Selected Equation'"
            << Navy << Yellow << 0 << 2;
        QTest::addRow("Decimal Places not a number")
            << "bytes" << SixWith("Decimal Places", "four") << "Invalid data type for 'Decimal Places'" << Navy
            << Yellow << 1 << 2;
        // Top is read first, so its bad type leaves every value at its designed one.
        QTest::addRow("Top as a list") << "bytes" << SixWith("Top", "1,2") << "Invalid data type for 'Top'" << clMaroon
                                       << clWhite << 0 << 2;
        // 2130706560 is 0x7F000080, with bits above the low 24. Only this colour falls back, to
        // maroon, with no report, and the later values are read.
        QTest::addRow("Background Color above 24 bits")
            << "bytes" << SixWith("Background Color", "2130706560") << none << clMaroon << Yellow << 1 << 4;
        // Here the out-of-range value is kept as it is, 0xFFFFFFFF, instead of falling back.
        QTest::addRow("Text Color -1") << "bytes" << SixWith("Text Color", "-1") << none << Navy
                                       << ColorValue(0xFFFFFFFF) << 1 << 4;
        // Positions far off the screen or at the 32-bit limit are read without a report, and every
        // value is kept.
        QTest::addRow("Top far off the screen")
            << "bytes" << SixWith("Top", "-100000") << none << Navy << Yellow << 1 << 4;
        QTest::addRow("Left at the end of 32 bits")
            << "bytes" << SixWith("Left", "2147483647") << none << Navy << Yellow << 1 << 4;
    }

    void damagedFileStartsAndCloses()
    {
        QFETCH(QString, fault);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QFETCH(ColorValue, background);
        QFETCH(ColorValue, text);
        QFETCH(int, kind);
        QFETCH(int, decimals);
        // Only the unreadable fault can fail this way, for a user who reads every file.
        if (!makeFault(fault, bytes))
            QSKIP("this user reads every file");
        // Only the bytes faults leave a regular file at the path that can be written over on
        // close.
        const bool writable = fault == QLatin1String("bytes");

        ScriptedDialogs dialogs;
        TfrmMain window;
        // Registered before FormCreate and cleared after close, while the window still lives.
        SetMainForm(&window);
        window.FormCreate();
        window.show();
        // At most one report is expected, given at start.
        QCOMPARE(dialogs.messages.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty()) {
            QCOMPARE(dialogs.messages[0].text, message);
            QVERIFY(dialogs.messages[0].errorReport);
        }
        QCOMPARE(window.BackgroundColor(), background);
        QCOMPARE(window.TextColor(), text);
        QCOMPARE(window.findChild<QComboBox *>(QStringLiteral("cmbListOfEquations"))->currentIndex(), kind);
        QCOMPARE(window.findChild<QComboBox *>(QStringLiteral("cmbDecimalPlaces"))->currentIndex(), decimals);

        // Taken before close, since closing writes these values.
        const MainWindowSettings closing = window.Settings();
        QVERIFY(window.close());
        SetMainForm(nullptr);
        // Closing adds no report, even where the file cannot be written.
        QCOMPARE(dialogs.messages.size(), message.isEmpty() ? 0 : 1);
        const SettingsLocation location = SettingsLocation::IniFile(m_path);
        if (writable) {
            QCOMPARE(StoredSix(location), SixOf(closing));
            // The folder holds only the settings file afterwards, and nothing else is left beside
            // it.
            QCOMPARE(QDir(m_folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                     QStringList{QStringLiteral("Morvane.ini")});
            // What was written is all readable: written again, it stays byte for byte.
            const QByteArray written = FileBytes(m_path);
            SaveMainWindowSettings(closing, location);
            QCOMPARE(FileBytes(m_path), written);
        } else {
            // Without a writable file, the fault stays as it was: a folder stays a folder, the
            // unreadable file stays a file, and the FIFO is neither.
            QCOMPARE(QFileInfo(m_path).isDir(), fault == QLatin1String("folder"));
            QCOMPARE(QFileInfo(m_path).isFile(), fault == QLatin1String("unreadable"));
        }
    }
};

MORVANE_TEST_MAIN(TestDamagedSettings)
#include "TestDamagedSettings.moc"
