/*
 * Checks how main-window settings are loaded into and saved from a window, using a fake window
 * that records each value applied to it and an INI file in a fresh temporary folder for every
 * test. loadAll and saveAll run the three load or save steps inside ThrownMessage, so the first
 * thrown error stops the remaining steps and its text comes back; an empty string means nothing
 * was thrown. The tests cover centring on a first start and for unreachable positions, defaults
 * for missing keys, a wrongly typed key ending the load at that key, and how failures to write are
 * handled.
 */
#include "TestMain.h"
#include "ThrownMessage.h"

#include "app/settings/MainWindowSettings.h"
#include "app/settings/SettingsStore.h"

#include <functional>

using namespace Morvane;

namespace {
// Logged as 8388608 in the applied list; Yellow below is logged as 65535.
constexpr ColorValue Navy = 0x800000;
constexpr ColorValue Yellow = 0x00FFFF;

// A main window that starts with its designed values and logs what is applied to it.
class FakeWindow : public MainWindowSettingsTarget {
public:
    // With the 1366x768 screen this size centres at top (768-385)/2 = 191 and left (1366-551)/2 =
    // 407, the halves dropped, which several tests expect.
    QSize outer{551, 385};
    QSize screen{1366, 768};
    int topEdge = 0;
    int leftEdge = 0;
    ColorValue backgroundColor = DefaultBackground;
    ColorValue labelColor = DefaultTextColor;
    // Loading with nothing stored never calls the selector setters, so these starting values are
    // what the window keeps.
    int kind = 0;
    int decimals = 2;
    // Each setter appends "name value" in call order, and tests compare the whole list, so both
    // the set of setters called and their order are checked.
    QStringList applied;
    // Runs inside Left() before the value is returned, so a test can change the disk between the
    // save of Top and the save of Left.
    std::function<void()> beforeLeftIsRead = [] {};

    QSize OuterSize() const override { return outer; }
    QSize ScreenSize() const override { return screen; }
    // A single area covering the whole screen from the origin, so reachability is judged against
    // 1366x768 unless a test changes the screen.
    QList<QRect> ScreenAreas() const override { return {QRect(QPoint(0, 0), screen)}; }
    // The 30 px minimum that the bottom-edge rows of unreachablePositionIsCentred test against.
    int TitleBarHeight() const override { return 30; }
    int Top() const override { return topEdge; }
    void SetTop(int top) override { log("top", topEdge = top); }
    int Left() const override
    {
        beforeLeftIsRead();
        return leftEdge;
    }
    void SetLeft(int left) override { log("left", leftEdge = left); }
    ColorValue BackgroundColor() const override { return backgroundColor; }
    void SetBackgroundColor(ColorValue color) override { log("background", backgroundColor = color); }
    ColorValue TextColor() const override { return labelColor; }
    void ApplyTextColor(ColorValue color) override { log("text", labelColor = color); }
    int SelectedEquation() const override { return kind; }
    void SetSelectedEquation(int index) override { log("kind", kind = index); }
    int DecimalPlaces() const override { return decimals; }
    void SetDecimalPlaces(int index) override { log("decimals", decimals = index); }

private:
    // Takes qint64 so that both int and ColorValue values print as plain decimals.
    void log(const char *what, qint64 value) { applied << QStringLiteral("%1 %2").arg(what).arg(value); }
};

} // namespace

class TestMainWindowSettings : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Rebuilt by init before each test function, so every test starts with no settings file.
    SettingsLocation m_location;

    // As the main window does while it is created and when it closes: the
    // three steps in one handler, which an error ends. Returns the error's text.
    QString loadAll(FakeWindow &window)
    {
        return ThrownMessage([&] {
            // The window step comes first, so its four values lead the applied list and the two
            // selector values follow.
            LoadWindowSettings(window, m_location);
            LoadSelectedEquation(window, m_location);
            LoadDecimalPlaces(window, m_location);
        });
    }

    QString saveAll(const FakeWindow &window)
    {
        // Saving reads Top before Left, which writeErrorEndsSavingAndALaterCloseTriesAgain relies
        // on.
        return ThrownMessage([&] {
            SaveWindowSettings(window, m_location);
            SaveSelectedEquation(window, m_location);
            SaveDecimalPlaces(window, m_location);
        });
    }

    // Only fields are assigned, no setters are called, so the returned window's applied list is
    // empty.
    static FakeWindow windowWith(int top, int left, ColorValue background, ColorValue text, int kind, int decimals)
    {
        FakeWindow window;
        window.topEdge = top;
        window.leftEdge = left;
        window.backgroundColor = background;
        window.labelColor = text;
        window.kind = kind;
        window.decimals = decimals;
        return window;
    }

    // Gives the "top 10", "left 20", "kind 4" and decimals 5 values that the wrong-type rows
    // expect in the log.
    static FakeWindow navyOnYellowWindow() { return windowWith(10, 20, Navy, Yellow, 4, 5); }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        // The INI file lies in a "Morvane" subfolder that does not exist yet, so a save has to
        // create it; one unwritable-store row puts a file at that path.
        m_location = SettingsLocation::IniFile(m_dir->filePath(QStringLiteral("Morvane/Morvane.ini")));
    }

    void firstStartCentresAndKeepsTheSelectors_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("outer");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("left");
        // 815 and 383 are odd, so 407.5 and 191.5 become 407 and 191.
        QTest::addRow("odd differences drop the half") << QSize(1366, 768) << QSize(551, 385) << 191 << 407;
        QTest::addRow("even differences") << QSize(1920, 1080) << QSize(550, 384) << 348 << 685;
        // Negative halves are cut toward zero: (640-701)/2 = -30.5 gives -30 and (480-501)/2 =
        // -10.5 gives -10.
        QTest::addRow("window larger than the screen") << QSize(640, 480) << QSize(701, 501) << -10 << -30;
    }

    void firstStartCentresAndKeepsTheSelectors()
    {
        QFETCH(QSize, screen);
        QFETCH(QSize, outer);
        QFETCH(int, top);
        QFETCH(int, left);
        FakeWindow window;
        window.screen = screen;
        window.outer = outer;
        QCOMPARE(loadAll(window), QString());
        // Only the four window values are applied; the selectors keep their own values.
        QCOMPARE(window.applied, QStringList({QStringLiteral("top %1").arg(top), QStringLiteral("left %1").arg(left),
                                              "background 128", "text 16777215"}));
        // Loading with no file must not create one.
        QVERIFY(!QFileInfo::exists(m_location.path));
    }

    void missingValuesTakeTheirDefaults()
    {
        {
            // The inner block ends the store's lifetime before loadAll reads the file.
            const auto store = SettingsStore::OpenForWriting(m_location);
            store->WriteInteger("Left", 7);
            store->WriteInteger("Text Color", 255);
        }
        FakeWindow window;
        QCOMPARE(loadAll(window), QString());
        // Top is missing, so it is centred to 191, while the stored Left of 7 is used as it is.
        QCOMPARE(window.applied, QStringList({"top 191", "left 7", "background 128", "text 255"}));
    }

    void closeWritesAllSixAndStartRestoresThem_data()
    {
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("left");
        QTest::addColumn<ColorValue>("background");
        QTest::addColumn<ColorValue>("text");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("decimals");
        QTest::addRow("navy and yellow, 3x3 system, five places") << 10 << 20 << Navy << Yellow << 4 << 5;
        QTest::addRow("defaults") << 191 << 407 << DefaultBackground << DefaultTextColor << 0 << 2;
        // Colours are stored as any 32-bit value, not only from a fixed set.
        QTest::addRow("colours outside the sixteen") << 0 << 0 << ColorValue(0x123456) << ColorValue(0xFEDCBA) << 0 << 0;
        // An index of -1 round-trips like any other.
        QTest::addRow("selectors showing no entry") << 1 << 2 << Navy << Yellow << -1 << -1;
        // Indexes are stored and restored as they are, with no range check on either side.
        QTest::addRow("indexes out of range, unchecked") << 1 << 2 << Navy << Yellow << 11 << 99;
    }

    void closeWritesAllSixAndStartRestoresThem()
    {
        QFETCH(int, top);
        QFETCH(int, left);
        QFETCH(ColorValue, background);
        QFETCH(ColorValue, text);
        QFETCH(int, kind);
        QFETCH(int, decimals);
        const FakeWindow closing = windowWith(top, left, background, text, kind, decimals);
        QCOMPARE(saveAll(closing), QString());

        const auto store = SettingsStore::OpenReadOnly(m_location);
        QVERIFY(store);
        // The six key names and the 32-bit integers expected under them; colours are compared
        // after conversion to qint32.
        const QList<QPair<const char *, qint32>> stored{{"Top", top},
                                                        {"Left", left},
                                                        {"Background Color", qint32(background)},
                                                        {"Text Color", qint32(text)},
                                                        {"Selected Equation", kind},
                                                        {"Decimal Places", decimals}};
        for (const auto &[name, value] : stored)
            QCOMPARE(store->ReadInteger(name), value);

        FakeWindow starting;
        QCOMPARE(loadAll(starting), QString());
        // With every key present, the load also applies the selected equation and decimal places,
        // after the four window values.
        QCOMPARE(starting.applied, QStringList({QStringLiteral("top %1").arg(top), QStringLiteral("left %1").arg(left),
                                                QStringLiteral("background %1").arg(background),
                                                QStringLiteral("text %1").arg(text), QStringLiteral("kind %1").arg(kind),
                                                QStringLiteral("decimals %1").arg(decimals)}));
    }

    // A stored position that would leave less than a title bar's height and
    // 100 px of width on the screen (1366x768 here) is centred as on a first start.
    void unreachablePositionIsCentred_data()
    {
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("left");
        QTest::addColumn<QPoint>("placed");
        // Numbers use the 551x385 window: left -452 leaves 551-452 = 99 px on screen, under 100,
        // so it is centred; -451 leaves 100 and is kept.
        QTest::addRow("far up and left") << -5000 << -5000 << QPoint(407, 191);
        QTest::addRow("far right") << 10 << 90000 << QPoint(407, 191);
        QTest::addRow("99 px at the left edge") << 10 << -452 << QPoint(407, 191);
        QTest::addRow("100 px at the left edge, kept") << 10 << -451 << QPoint(-451, 10);
        // Top 739 leaves 768-739 = 29 px, less than the 30 px title bar, so it is centred; 738
        // leaves 30 and is kept.
        QTest::addRow("29 px at the bottom") << 739 << 20 << QPoint(407, 191);
        QTest::addRow("30 px at the bottom, kept") << 738 << 20 << QPoint(20, 738);
        // Only the visible amount counts, not the title bar itself: 285 px of the body stay on
        // screen.
        QTest::addRow("title bar above the screen, body shows, kept") << -100 << 20 << QPoint(20, -100);
    }

    void unreachablePositionIsCentred()
    {
        QFETCH(int, top);
        QFETCH(int, left);
        QFETCH(QPoint, placed);
        QCOMPARE(saveAll(windowWith(top, left, Navy, Yellow, 0, 2)), QString());
        FakeWindow window;
        QCOMPARE(loadAll(window), QString());
        // placed is given as (left, top).
        QCOMPARE(QPoint(window.leftEdge, window.topEdge), placed);
    }

    void wrongTypedValueEndsLoadingThere_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QStringList>("applied");
        // The log of navyOnYellowWindow's four window values, in the order they are applied.
        const QStringList window{"top 10", "left 20", "background 8388608", "text 65535"};
        // Every value before the bad key is applied, and neither the bad key nor anything after it
        // is; Top is first, so nothing is applied.
        QTest::addRow("Top as text") << "Top" << QVariant("ten") << QStringList();
        // 4294967296 is 2^32, one past what 32 bits hold.
        QTest::addRow("Left beyond 32 bits") << "Left" << QVariant("4294967296") << window.mid(0, 1);
        QTest::addRow("Background Color as a list") << "Background Color" << QVariant(QStringList{"128", "0"}) << window.mid(0, 2);
        QTest::addRow("Text Color as a fraction") << "Text Color" << QVariant("1.5") << window.mid(0, 3);
        QTest::addRow("Selected Equation as text") << "Selected Equation" << QVariant("Cubic") << window;
        // -2147483649 is one below the smallest 32-bit int; the selected equation was applied
        // before it.
        QTest::addRow("Decimal Places below 32 bits") << "Decimal Places" << QVariant("-2147483649") << window + QStringList{"kind 4"};
    }

    void wrongTypedValueEndsLoadingThere()
    {
        QFETCH(QString, name);
        QFETCH(QVariant, stored);
        QFETCH(QStringList, applied);
        QCOMPARE(saveAll(navyOnYellowWindow()), QString());
        // Overwrites one key straight through QSettings with the same path and format, leaving the
        // other five as saved.
        QSettings(m_location.path, m_location.format).setValue(name, stored);

        FakeWindow window;
        // The error text names the key whose value had the wrong type.
        QCOMPARE(loadAll(window), QStringLiteral("Invalid data type for '%1'").arg(name));
        QCOMPARE(window.applied, applied);
    }

    void unwritableStoreKeepsOldValuesSilently_data()
    {
        QTest::addColumn<bool>("readOnlyFile"); // else: a file where the folder should be
        QTest::addRow("read-only file") << true;
        QTest::addRow("folder cannot be made") << false;
    }

    void unwritableStoreKeepsOldValuesSilently()
    {
        QFETCH(bool, readOnlyFile);
        const QString folder = QFileInfo(m_location.path).path();
        // Saves once, then makes the file and its folder read-only.
        if (readOnlyFile) {
            QCOMPARE(saveAll(navyOnYellowWindow()), QString());
            QFile::setPermissions(m_location.path, QFileDevice::ReadOwner);
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            // When the file still opens for writing, as it can for a privileged user, the failure
            // cannot be staged, so the row is skipped.
            if (QFile file(m_location.path); file.open(QIODevice::ReadWrite))
                QSKIP("this user may write read-only files");
        } else {
            // A plain file at the folder's path stops the folder from being created.
            QFile file(folder);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QByteArray before = QFile(m_location.path).exists() ? readAll(m_location.path) : QByteArray();

        // A store that cannot be opened for writing raises no error, and the file stays byte for
        // byte as before.
        QCOMPARE(saveAll(FakeWindow()), QString());
        QCOMPARE(QFile(m_location.path).exists() ? readAll(m_location.path) : QByteArray(), before);
        // Gives the folder back its write permission so the temporary directory can be removed.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    // Unlike a store that cannot be opened, a write that fails after the store is open is
    // reported, and the next save writes everything again.
    void writeErrorEndsSavingAndALaterCloseTriesAgain()
    {
        FakeWindow window = navyOnYellowWindow();
        QCOMPARE(saveAll(window), QString());
        // New values, so the later restart can show that the retry stored them.
        window.topEdge = 11;
        window.kind = 6;
        // The store turns unwritable after it was opened and "Top" was written.
        window.beforeLeftIsRead = [this] {
            // Swaps the file for a directory of the same name, so the write of Left fails.
            QFile::remove(m_location.path);
            QDir().mkpath(m_location.path);
        };
        // Saving stops at Left, and the message names that key.
        QCOMPARE(saveAll(window), QStringLiteral("Failed to set data for 'Left'"));

        // Removes the directory so the next save can create the file again.
        QDir(m_location.path).removeRecursively();
        window.beforeLeftIsRead = [] {};
        QCOMPARE(saveAll(window), QString());
        FakeWindow restarted;
        QCOMPARE(loadAll(restarted), QString());
        QCOMPARE(restarted.topEdge, 11);
        QCOMPARE(restarted.kind, 6);
    }

private:
    static QByteArray readAll(const QString &path)
    {
        QFile file(path);
        // Returns an empty array when the file cannot be opened.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

MORVANE_CORE_TEST_MAIN(TestMainWindowSettings)
#include "TestMainWindowSettings.moc"
