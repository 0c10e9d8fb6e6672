/*
 * Tests how the main window's six kept values (position, two colours, equation selector and
 * decimal places) pass between a MainWindowSettings and a settings store. Each test fills settings
 * with unloaded(), as a window would before loading. It then runs the load or the save through
 * loadAll or saveAll, which turn a thrown error into its text. Last, it checks the stored values
 * or, through appliedBy, which fields the load changed. init gives every test a fresh INI path in
 * a temporary folder; one test swaps in a store format that refuses writes on demand, steered by
 * the shared s_refusedName.
 */
#include "FileBytes.h"
#include "KeptSettings.h"
#include "TestMain.h"
#include "ThrownMessage.h"

#include "common/settings/MainWindowSettings.h"
#include "common/settings/SettingsStore.h"

#include <QDataStream>
#include <limits>

using namespace Morvane;

namespace {
// Named so that expected texts such as "background 8388608" (0x800000) and "text 65535" (0x00FFFF)
// can be traced back to them.
constexpr ColorValue Navy = 0x800000;
constexpr ColorValue Yellow = 0x00FFFF;
// The smallest int marks a field the load left alone; no test stores it, so any difference from it
// in appliedBy means the load wrote that field.
constexpr int Unset = std::numeric_limits<int>::min();
// The colour marker for the same purpose; it differs from every colour the tests store.
constexpr ColorValue UnsetColor = 0xFFFFFFFF;

// Settings as a window fills them before the load: the sizes it is placed by,
// and kept values that no test stores, so that what the load set is what changed.
MainWindowSettings unloaded(QSize screen = {1366, 768}, QSize outer = {551, 385})
{
    MainWindowSettings settings;
    // A chained assignment: all four int fields start at the Unset marker.
    settings.top = settings.left = settings.selectedEquation = settings.decimalPlaces = Unset;
    settings.background = settings.text = UnsetColor;
    settings.outerSize = outer;
    settings.screenSize = screen;
    // One screen area covering the whole screen, so the load's visibility check has exactly the
    // screen to test against.
    settings.screenAreas = {QRect(QPoint(0, 0), screen)};
    // A stored top must leave at least this many pixels on screen, as unreachablePositionIsCentred
    // checks.
    settings.titleBarHeight = 30;
    return settings;
}

// What the load set, in the order of the values.
QStringList appliedBy(const MainWindowSettings &loaded)
{
    // Rebuilt with the loaded sizes, so that before differs from loaded only in what the load
    // wrote.
    const MainWindowSettings before = unloaded(loaded.screenSize, loaded.outerSize);
    // qint64 holds both the int fields and ColorValue values up to 0xFFFFFFFF without a change of
    // sign, so comparison and printed number stay exact.
    const std::pair<const char *, std::pair<qint64, qint64>> values[] = {
        {"top", {before.top, loaded.top}},
        {"left", {before.left, loaded.left}},
        {"background", {before.background, loaded.background}},
        {"text", {before.text, loaded.text}},
        {"kind", {before.selectedEquation, loaded.selectedEquation}},
        {"decimals", {before.decimalPlaces, loaded.decimalPlaces}},
    };
    QStringList set;
    for (const auto &[what, change] : values) {
        // Unchanged fields are left out, so an expected list names only the fields the load set,
        // in this fixed order.
        if (change.first != change.second)
            set << QStringLiteral("%1 %2").arg(what).arg(change.second);
    }
    return set;
}

// A file store that cannot be written while it would hold the value named here.
QString s_refusedName;

QSettings::Format RefusingFormat()
{
    // A function-local static, so the format is registered with QSettings only on the first call,
    // and later calls return the same handle.
    static const QSettings::Format format = QSettings::registerFormat(
        QStringLiteral("store"),
        [](QIODevice &device, QSettings::SettingsMap &map) {
            QDataStream in(&device);
            in >> map;
            // The whole map is read as one QDataStream value, and any stream error makes the read
            // report failure.
            return in.status() == QDataStream::Ok;
        },
        [](QIODevice &device, const QSettings::SettingsMap &map) {
            // Refusing the whole write while the named key is in the map makes QSettings fail to
            // write the file, which the store reports as "Failed to set data for" that key.
            if (map.contains(s_refusedName))
                return false;
            QDataStream out(&device);
            out << map;
            return out.status() == QDataStream::Ok;
        });
    return format;
}

} // namespace

class TestMainWindowSettings : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Reset by init before each test; writeErrorEndsSavingAndALaterCloseTriesAgain replaces it
    // with the refusing format.
    SettingsLocation m_location;

    // As the main window does while it is created and when it closes; an
    // error ends the operation. Returns the error's text.
    QString loadAll(MainWindowSettings &settings)
    {
        return ThrownMessage([&] { LoadMainWindowSettings(settings, m_location); });
    }

    QString saveAll(const MainWindowSettings &settings)
    {
        return ThrownMessage([&] { SaveMainWindowSettings(settings, m_location); });
    }

    // Top 10, left 20, navy background, yellow text, selector 4 and five places; all distinct, so
    // each field's source shows in a result.
    static MainWindowSettings navyOnYellowWindow() { return KeptSettings(10, 20, Navy, Yellow, 4, 5); }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        // The Morvane subfolder does not exist yet, so the first save must create it and a load
        // must cope without it.
        m_location = SettingsLocation::IniFile(m_dir->filePath(QStringLiteral("Morvane/Morvane.ini")));
    }

    void firstStartCentresAndKeepsTheSelectors_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("outer");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("left");
        // Centring halves the free space with integer division: top (768 - 385) / 2 = 383 / 2 =
        // 191, left (1366 - 551) / 2 = 815 / 2 = 407.
        QTest::addRow("odd differences drop the half") << QSize(1366, 768) << QSize(551, 385) << 191 << 407;
        QTest::addRow("even differences") << QSize(1920, 1080) << QSize(550, 384) << 348 << 685;
        // Here the free space is negative and the division truncates toward zero: (480 - 501) / 2
        // = -21 / 2 = -10, and (640 - 701) / 2 = -61 / 2 = -30.
        QTest::addRow("window larger than the screen") << QSize(640, 480) << QSize(701, 501) << -10 << -30;
    }

    void firstStartCentresAndKeepsTheSelectors()
    {
        QFETCH(QSize, screen);
        QFETCH(QSize, outer);
        QFETCH(int, top);
        QFETCH(int, left);
        MainWindowSettings window = unloaded(screen, outer);
        QCOMPARE(loadAll(window), QString());
        // With no store, the colours take 128 and 16777215, while kind and decimals stay at the
        // Unset marker.
        QCOMPARE(appliedBy(window), QStringList({QStringLiteral("top %1").arg(top), QStringLiteral("left %1").arg(left),
                                                 "background 128", "text 16777215"}));
        // A load only reads; it creates neither the folder nor the file.
        QVERIFY(!QFileInfo::exists(m_location.path));
    }

    void missingValuesTakeTheirDefaults()
    {
        {
            // The block ends the writing store before the load opens the location on its own.
            const auto store = SettingsStore::OpenForWriting(m_location);
            store->WriteInteger("Left", 7);
            store->WriteInteger("Text Color", 255);
        }
        MainWindowSettings window = unloaded();
        QCOMPARE(loadAll(window), QString());
        // The missing Top falls back to centring (191), Background Color takes 128, and the two
        // selectors stay at the Unset marker.
        QCOMPARE(appliedBy(window), QStringList({"top 191", "left 7", "background 128", "text 255"}));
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
        QTest::addRow("colours outside the sixteen")
            << 0 << 0 << ColorValue(0x123456) << ColorValue(0xFEDCBA) << 0 << 0;
        QTest::addRow("selectors showing no entry") << 1 << 2 << Navy << Yellow << -1 << -1;
        // Indexes are stored and restored as given; neither save nor load checks them against any
        // range.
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
        const MainWindowSettings closing = KeptSettings(top, left, background, text, kind, decimals);
        QCOMPARE(saveAll(closing), QString());

        const auto store = SettingsStore::OpenReadOnly(m_location);
        QVERIFY(store);
        // Colours are compared as qint32, because ReadInteger gives a qint32.
        const QList<QPair<const char *, qint32>> stored{{"Top", top},
                                                        {"Left", left},
                                                        {"Background Color", qint32(background)},
                                                        {"Text Color", qint32(text)},
                                                        {"Selected Equation", kind},
                                                        {"Decimal Places", decimals}};
        for (const auto &[name, value] : stored)
            QCOMPARE(store->ReadInteger(name), value);

        MainWindowSettings starting = unloaded();
        QCOMPARE(loadAll(starting), QString());
        QCOMPARE(appliedBy(starting),
                 QStringList({QStringLiteral("top %1").arg(top), QStringLiteral("left %1").arg(left),
                              QStringLiteral("background %1").arg(background), QStringLiteral("text %1").arg(text),
                              QStringLiteral("kind %1").arg(kind), QStringLiteral("decimals %1").arg(decimals)}));
    }

    // A stored position that would leave less than a title bar's height and
    // 100 px of width on the screen (1366x768 here) is centred as on a first start.
    void unreachablePositionIsCentred_data()
    {
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("left");
        QTest::addColumn<QPoint>("placed");
        // With the 551x385 window from unloaded(), centring gives (407, 191), as in the
        // first-start test.
        QTest::addRow("far up and left") << -5000 << -5000 << QPoint(407, 191);
        QTest::addRow("far right") << 10 << 90000 << QPoint(407, 191);
        // Only -452 + 551 = 99 px of the width would be on screen, one short of the 100 px needed.
        QTest::addRow("99 px at the left edge") << 10 << -452 << QPoint(407, 191);
        QTest::addRow("100 px at the left edge, kept") << 10 << -451 << QPoint(-451, 10);
        // Only 768 - 739 = 29 px would be on screen, one short of the 30 px title bar height.
        QTest::addRow("29 px at the bottom") << 739 << 20 << QPoint(407, 191);
        QTest::addRow("30 px at the bottom, kept") << 738 << 20 << QPoint(20, 738);
        // The window spans -100 to 285 vertically, so enough of it stays on screen and the
        // position is kept.
        QTest::addRow("title bar above the screen, body shows, kept") << -100 << 20 << QPoint(20, -100);
    }

    void unreachablePositionIsCentred()
    {
        QFETCH(int, top);
        QFETCH(int, left);
        QFETCH(QPoint, placed);
        QCOMPARE(saveAll(KeptSettings(top, left, Navy, Yellow, 0, 2)), QString());
        MainWindowSettings window = unloaded();
        QCOMPARE(loadAll(window), QString());
        QCOMPARE(QPoint(window.left, window.top), placed);
    }

    void wrongTypedValueEndsLoadingThere_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QStringList>("applied");
        // What the load applies from navyOnYellowWindow; each row keeps the part read before the
        // damaged key, which fixes the order Top, Left, Background Color, Text Color, Selected
        // Equation, Decimal Places.
        const QStringList window{"top 10", "left 20", "background 8388608", "text 65535"};
        QTest::addRow("Top as text") << "Top" << QVariant("ten") << QStringList();
        // 4294967296 is 2^32, which no qint32 holds, so it is rejected although it is a whole
        // number.
        QTest::addRow("Left beyond 32 bits") << "Left" << QVariant("4294967296") << window.mid(0, 1);
        QTest::addRow("Background Color as a list")
            << "Background Color" << QVariant(QStringList{"128", "0"}) << window.mid(0, 2);
        QTest::addRow("Text Color as a fraction") << "Text Color" << QVariant("1.5") << window.mid(0, 3);
        QTest::addRow("Selected Equation as text") << "Selected Equation" << QVariant("Cubic") << window;
        // -2147483649 is one below INT_MIN; the five earlier values, kind 4 included, are already
        // applied when the load stops.
        QTest::addRow("Decimal Places below 32 bits")
            << "Decimal Places" << QVariant("-2147483649") << window + QStringList{"kind 4"};
    }

    void wrongTypedValueEndsLoadingThere()
    {
        QFETCH(QString, name);
        QFETCH(QVariant, stored);
        QFETCH(QStringList, applied);
        QCOMPARE(saveAll(navyOnYellowWindow()), QString());
        // Overwrites one key with QSettings directly, in a type other than an integer; the
        // temporary is destroyed at the end of the statement, which writes the file before the
        // load.
        QSettings(m_location.path, m_location.format).setValue(name, stored);

        MainWindowSettings window = unloaded();
        // The load throws, naming the key, and centres or defaults none of the values after it.
        QCOMPARE(loadAll(window), QStringLiteral("Invalid data type for '%1'").arg(name));
        QCOMPARE(appliedBy(window), applied);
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
        if (readOnlyFile) {
            QCOMPARE(saveAll(navyOnYellowWindow()), QString());
            // With both the file and its folder read-only, the file can be neither rewritten in
            // place nor replaced.
            QFile::setPermissions(m_location.path, QFileDevice::ReadOwner);
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            // Some users, such as a superuser on POSIX, can write regardless of permissions, so
            // the test is skipped rather than failing.
            if (QFile file(m_location.path); file.open(QIODevice::ReadWrite))
                QSKIP("this user may write read-only files");
        } else {
            // A plain file where the Morvane folder belongs stops the folder from ever being made.
            QVERIFY(WriteFileBytes(folder));
        }
        const QByteArray before = FileBytes(m_location.path);

        // A store that cannot be opened for writing makes the save do nothing and report no error,
        // unlike a write that fails after opening.
        QCOMPARE(saveAll(unloaded()), QString());
        QCOMPARE(FileBytes(m_location.path), before);
        // Gives the folder back its write permission, so that QTemporaryDir can delete what it
        // holds.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    // The store turns unwritable part-way through a save: "Top" is written, "Left" is not.
    void writeErrorEndsSavingAndALaterCloseTriesAgain()
    {
        m_location = {m_dir->filePath(QStringLiteral("refusing.store")), RefusingFormat()};
        MainWindowSettings window = navyOnYellowWindow();
        // selectedEquation 6 is written after Left, so it can reach the store only through the
        // second save.
        window.top = 11;
        window.selectedEquation = 6;
        s_refusedName = QStringLiteral("Left");
        QCOMPARE(saveAll(window), QStringLiteral("Failed to set data for 'Left'"));

        // With nothing refused, the same window saves completely, as a later close would.
        s_refusedName.clear();
        QCOMPARE(saveAll(window), QString());
        MainWindowSettings restarted = unloaded();
        QCOMPARE(loadAll(restarted), QString());
        QCOMPARE(restarted.top, 11);
        QCOMPARE(restarted.selectedEquation, 6);
    }
};

MORVANE_CORE_TEST_MAIN(TestMainWindowSettings)
#include "TestMainWindowSettings.moc"
