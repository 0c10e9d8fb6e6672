// The main window: its bands, selectors and pages, page switching, the focus
// step, colours and window-level shortcuts.

#include "MainWindowFixture.h"
#include "TestMain.h"
#include "app/CommandBand.h"
#include "app/ElidingLabel.h"
#include "app/MainCommands.h"
#include "app/SelectorBox.h"
#include "app/WindowFonts.h"
#include "solvers/KindTable.h"

#include <QAbstractItemView>
#include <QAction>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <optional>

namespace {
// Builds a QString from a UTF-8 view using its explicit length, keeping characters such as "²"
// intact.
QString Utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The field, drawn as it is now, shows its text from the first character: the
// caret at the start, and the first character at the field's left edge.
bool ShowsItsStart(QLineEdit *field)
{
    field->grab(); // drawing settles how far the text is scrolled
    const QPoint leftEdge(field->contentsRect().left(), field->height() / 2);
    // Both conditions are needed: the caret at 0 alone does not prove the text is scrolled back to
    // its start.
    return field->cursorPosition() == 0 && field->cursorPositionAt(leftEdge) == 0;
}

// The labels of the pages, which take the text colour: each page numbers them
// from 1 up to its last result label.
QStringList PageLabelNames()
{
    // For each kind, label names are added from number 1 up to the kind's last result label. A
    // kind whose last result label is its label 9 adds labels 1 to 9. The loop stops only when
    // that name is produced, and at the start of each kind names.last() belongs to the previous
    // kind.
    QStringList names;
    for (const Morvane::KindInfo &info : Morvane::Kinds()) {
        const QString last = Utf8(info.resultLabels.back());
        for (int number = 1; names.isEmpty() || names.last() != last; ++number)
            names.append(Utf8(Morvane::LabelName(info, number)));
    }
    return names;
}
} // namespace

// Each test gets a fresh, shown and active fixture window from init, and cleanup destroys it, so
// no typing, colour or page choice carries over.
class TestMainWindow : public QObject {
    Q_OBJECT

    std::optional<MainWindowFixture> m_main;

    QWidget *focused() const { return QApplication::focusWidget(); }
    bool firstFieldFocusedAndSelected(const QString &name) const
    {
        QLineEdit *field = m_main->field(name);
        // True only when the field has the focus and its whole text is selected; for an empty
        // field both texts are empty, so that case passes too.
        return focused() == field && field->selectedText() == field->text();
    }

private slots:
    void initTestCase() { MainWindowFixture::prepareApplication(); }

    void init()
    {
        m_main.emplace();
        QVERIFY(m_main->showActive());
    }

    void cleanup() { m_main.reset(); }

    void opensWithDefaults()
    {
        TfrmMain &window = m_main->window;
        QCOMPARE(window.windowTitle(), QStringLiteral("Morvane"));
        QCOMPARE(window.size(), QSize(542, 356));
        QCOMPARE(PageIndex(window), 0);
        QCOMPARE(window.CurrentKind(), Morvane::Kind::Quadratic);
        QCOMPARE(window.DecimalPattern(), QStringLiteral("0.00"));
        // ColorValue keeps red in its low byte: 0x00000080 is the maroon page that
        // bandsFollowADarkDesktop reads back as QColor(128, 0, 0).
        QCOMPARE(window.BackgroundColor(), ColorValue(0x00000080));
        QCOMPARE(window.TextColor(), ColorValue(0x00FFFFFF));
        QCOMPARE(focused(), m_main->field(QStringLiteral("edtKVJ1")));
    }

    void pagesHoldTheirNamedControls_data()
    {
        QTest::addColumn<int>("kindIndex");
        for (const Morvane::KindInfo &info : Morvane::Kinds())
            QTest::addRow("%s", info.typeName.data()) << info.kindIndex;
    }

    void pagesHoldTheirNamedControls()
    {
        QFETCH(int, kindIndex);
        // Every kindIndex in the table must map back to a kind; the optional is dereferenced
        // without a check.
        const Morvane::KindInfo &info = Morvane::InfoOf(*Morvane::KindFromKindIndex(kindIndex));
        for (const std::string &name : Morvane::InputFieldNames(info)) {
            QLineEdit *field = m_main->field(Utf8(name));
            // Input fields start empty and editable and are reachable with Tab.
            QVERIFY2(field && !field->isReadOnly() && field->text().isEmpty(), name.c_str());
            QVERIFY(field->focusPolicy() & Qt::TabFocus);
        }
        for (const std::string &name : Morvane::ResultFieldNames(info)) {
            QLineEdit *field = m_main->field(Utf8(name));
            // Result fields are read-only, never take the focus and have a silver base of (192,
            // 192, 192).
            QVERIFY2(field && field->isReadOnly(), name.c_str());
            QCOMPARE(field->focusPolicy(), Qt::NoFocus);
            QCOMPARE(field->palette().color(QPalette::Base), QColor(192, 192, 192));
        }
        // Each designed control shows the caption listed for it in the table.
        for (const auto &[name, caption] : Morvane::DesignedCaptions(info))
            QCOMPARE(m_main->text(Utf8(name)), Utf8(caption));
    }

    void formulaLabelsShowTheirCaptions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        // The captions include superscripts, so this file's literals must be read as UTF-8.
        QTest::addRow("quadratic X²") << "lblKVJ1"
                                      << "X² + ";
        QTest::addRow("quadratic = 0") << "lblKVJ3"
                                       << "= 0";
        QTest::addRow("quadratic subscript 2") << "lblKVJ8"
                                               << "2";
        QTest::addRow("cubic X³") << "lblKBJ1"
                                  << "X³ + ";
        QTest::addRow("cubic subscript 3") << "lblKBJ12"
                                           << "3";
        QTest::addRow("linear X") << "lblLNJ3"
                                  << "X";
        QTest::addRow("system 2 second row Y =") << "lblDSD4"
                                                 << "Y =";
        QTest::addRow("system 3 third row Z =") << "lblTST9"
                                                << "Z =";
        QTest::addRow("system 3 result Z") << "lblTST14"
                                           << "Z";
        QTest::addRow("system 4 fourth row W =") << "lblCSC16"
                                                 << "W =";
        QTest::addRow("system 4 result W") << "lblCSC23"
                                           << "W";
        QTest::addRow("determinant D =") << "lblDETC1"
                                         << "D =";
        QTest::addRow("inverse A =") << "lblMATT1"
                                     << "A =";
    }

    void formulaLabelsShowTheirCaptions()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QCOMPARE(m_main->text(name), caption);
    }

    void pageControlsFitThePage_data()
    {
        QTest::addColumn<int>("kindIndex");
        for (const Morvane::KindInfo &info : Morvane::Kinds())
            QTest::addRow("%s", info.typeName.data()) << info.kindIndex;
    }

    // Every field and label of a page lies inside the page area, none covers
    // another, and the input fields run row by row in number order, the fields
    // of a column one under the other.
    void pageControlsFitThePage()
    {
        QFETCH(int, kindIndex);
        const Morvane::KindInfo &info = Morvane::InfoOf(*Morvane::KindFromKindIndex(kindIndex));
        // Only boxes inside the page's rectangle pass, so a control placed off the page fails even
        // if it is visible elsewhere.
        QWidget *page = m_main->field(Utf8(Morvane::FieldName(info, 1)))->parentWidget();
        QList<QRect> boxes;
        QStringList names;
        // Label names run from 1 to the kind's last result label and are followed by the input
        // fields. Each box is checked against every box before it, so n controls make n(n-1)/2
        // overlap checks.
        for (int number = 1; names.isEmpty() || names.last() != Utf8(info.resultLabels.back()); ++number)
            names.append(Utf8(Morvane::LabelName(info, number)));
        for (const std::string &name : Morvane::InputFieldNames(info))
            names.append(Utf8(name));
        for (const QString &name : names) {
            const QRect box = m_main->control(name)->geometry();
            QVERIFY2(page->rect().contains(box), qPrintable(name));
            for (int other = 0; other < boxes.size(); ++other)
                QVERIFY2(!box.intersects(boxes[other]), qPrintable(name + " covers " + names[other]));
            boxes.append(box);
        }
        // Equation pages spread their fields evenly over the equation rows; matrix pages have
        // order fields per row. A matrix of order 3 thus gives rows 1–3, 4–6 and 7–9.
        const int perRow = info.family == Morvane::Family::Equation ? info.fieldCount / info.equationRows : info.order;
        for (int number = 2; number <= info.fieldCount; ++number) {
            const QRect previous = m_main->field(Utf8(Morvane::FieldName(info, number - 1)))->geometry();
            const QRect box = m_main->field(Utf8(Morvane::FieldName(info, number)))->geometry();
            // With 3 per row, fields 4 and 7 start rows and must lie below the field before them.
            // Fields 2, 3, 5 and the like must lie to its right on the same top.
            const bool rowStarts = (number - 1) % perRow == 0;
            QVERIFY2(rowStarts ? box.top() > previous.bottom()
                               : box.left() > previous.right() && box.top() == previous.top(),
                     qPrintable(QString::number(number)));
            // From the second row on, each field lines up on the left with the field perRow
            // numbers before it, so the columns stay straight.
            if (number > perRow)
                QCOMPARE(box.left(), m_main->field(Utf8(Morvane::FieldName(info, number - perRow)))->geometry().left());
        }
    }

    void bracketLinesFrameTheMatrices_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("suffix"); // of the bar names
        QTest::addColumn<int>("firstField"); // of the framed matrix
        QTest::addColumn<int>("order");
        QTest::addColumn<int>("firstSerif"); // 0: bars without serifs
        // The bar names are "bvl" + prefix + "LeftBracket"/"RightBracket" + suffix, and the serifs
        // are "bvl" + prefix + "Serif" + n for four consecutive n starting at firstSerif. A
        // firstSerif of 0 means the bars have no serifs.
        QTest::addRow("determinant 2x2") << "DETD"
                                         << "" << 1 << 2 << 0;
        QTest::addRow("determinant 4x4") << "DETC"
                                         << "" << 1 << 4 << 0;
        QTest::addRow("inverse 2x2 matrix") << "MATD"
                                            << "1" << 1 << 2 << 1;
        QTest::addRow("inverse 2x2 result") << "MATD"
                                            << "2" << 5 << 2 << 5;
        QTest::addRow("inverse 3x3 result") << "MATT"
                                            << "2" << 10 << 3 << 5;
        QTest::addRow("inverse 4x4 matrix") << "MATC"
                                            << "1" << 1 << 4 << 1;
        QTest::addRow("inverse 4x4 result") << "MATC"
                                            << "2" << 17 << 4 << 5;
    }

    // The bars stand left and right of the matrix over its full height; each
    // serif touches a bar.
    void bracketLinesFrameTheMatrices()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, suffix);
        QFETCH(int, firstField);
        QFETCH(int, order);
        QFETCH(int, firstSerif);
        // Field numbers count from firstField. For the inverse 2x2 result, firstField 5 and order
        // 2 span fields 5 to 8, and the matrix box is the union of the first and the last.
        auto fieldBox = [&](int offset) {
            return m_main->field(QStringLiteral("edt%1%2").arg(prefix).arg(firstField + offset))->geometry();
        };
        const QRect matrix = fieldBox(0).united(fieldBox(order * order - 1));
        const QRect left = m_main->control(QStringLiteral("bvl%1LeftBracket%2").arg(prefix, suffix))->geometry();
        const QRect right = m_main->control(QStringLiteral("bvl%1RightBracket%2").arg(prefix, suffix))->geometry();
        // Each bar must reach above and below the matrix without overlapping any of its fields.
        for (const QRect &bar : {left, right}) {
            QVERIFY(bar.top() < matrix.top() && bar.bottom() > matrix.bottom());
            QVERIFY(!bar.intersects(matrix));
        }
        QVERIFY(left.right() < matrix.left() && right.left() > matrix.right());
        // The firstSerif > 0 condition makes the loop run zero times for the determinant rows.
        for (int serif = firstSerif; firstSerif > 0 && serif < firstSerif + 4; ++serif) {
            const QRect box = m_main->control(QStringLiteral("bvl%1Serif%2").arg(prefix).arg(serif))->geometry();
            QVERIFY2(box.intersects(left) || box.intersects(right), qPrintable(QString::number(serif)));
        }
    }

    void bandControls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QRect>("geometry");
        // The expected rectangles are in window coordinates; bandControls maps each button's
        // origin into the window before comparing.
        QTest::addRow("add") << "spbAddEquation"
                             << ""
                             << "Add equation to the list" << QRect(271, 14, 23, 22);
        QTest::addRow("list") << "btnList"
                              << "&List"
                              << "List of the Equations" << QRect(327, 13, 100, 25);
        QTest::addRow("info") << "btnInfo"
                              << "&Info"
                              << "Information about the program" << QRect(433, 13, 100, 25);
        QTest::addRow("colours") << "spbChangeColors"
                                 << ""
                                 << "Change colors" << QRect(271, 321, 23, 22);
        QTest::addRow("clear") << "btnClearFields"
                               << "&Clear"
                               << "Clear all fields (Ctrl+D)" << QRect(327, 320, 100, 25);
        QTest::addRow("save") << "btnSaveToTXT"
                              << "&Save to TXT"
                              << "Save equation to a text file (Ctrl+S)" << QRect(433, 320, 100, 25);
    }

    void bandControls()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        QFETCH(QRect, geometry);
        auto *button = m_main->control<QAbstractButton>(name);
        QVERIFY(button);
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->toolTip(), hint);
        QCOMPARE(QRect(button->mapTo(&m_main->window, QPoint(0, 0)), button->size()), geometry);
        // The band's buttons never take the focus, so a click leaves typing in the current field.
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    }

    // A band's button runs its command's action, once a click, and follows the
    // action's enabled state.
    void aBandButtonActsThroughItsAction()
    {
        QWidget window;
        // The command's geometry is given in window coordinates, and the band places it relative
        // to itself. Its y of 320, in a band starting at 306, becomes 14.
        CommandBand band(&window, {0, 306, 542, 50});
        QAction action(QStringLiteral("&Clear"));
        action.setToolTip(QStringLiteral("Clear all fields (Ctrl+D)"));
        const MainCommand clear = {.name = "btnClearFields",
                                   .caption = "&Clear",
                                   .hint = "Clear all fields (Ctrl+D)",
                                   .spokenName = "Clear all fields",
                                   .button = CommandButton{.geometry = {327, 320, 100, 25}}};
        QAbstractButton *button = band.AddButton(clear, &action);
        QCOMPARE(button->geometry(), QRect(327, 14, 100, 25));
        QSignalSpy triggered(&action, &QAction::triggered);
        button->click();
        QCOMPARE(triggered.size(), 1);
        // Disabling the action disables the button, and a click on a disabled button does not
        // trigger the action, so the count stays at 1.
        action.setEnabled(false);
        QVERIFY(!button->isEnabled());
        button->click();
        QCOMPARE(triggered.size(), 1);
        action.setEnabled(true);
        QVERIFY(button->isEnabled());
    }

    void selectorsAndBandLabels()
    {
        // The entries are the kinds' type names in the table's order, the kinds as
        // first designed among them in theirs.
        QStringList kinds, typeNames;
        // The selector lists every type name in table order. The eleven designed kinds must also
        // appear among them in this relative order, with any other kinds allowed between them.
        for (int i = 0; i < m_main->kinds()->count(); ++i)
            kinds.append(m_main->kinds()->itemText(i));
        for (const Morvane::KindInfo &info : Morvane::Kinds())
            typeNames.append(Utf8(info.typeName));
        QCOMPARE(kinds, typeNames);
        const QStringList designed = {"Quadratic Equation",
                                      "Cubic Equation",
                                      "Equation with 1 Unknown",
                                      "2 Equations with 2 Unknowns",
                                      "3 Equations with 3 Unknowns",
                                      "Determinant 2x2",
                                      "Determinant 3x3",
                                      "Determinant 4x4",
                                      "Inverse Matrix 2x2",
                                      "Inverse Matrix 3x3",
                                      "Inverse Matrix 4x4"};
        QStringList designedShown;
        for (const QString &kind : kinds) {
            if (designed.contains(kind))
                designedShown.append(kind);
        }
        QCOMPARE(designedShown, designed);
        // Eleven entries give 0 to 10 decimals; the last pattern has ten zeros after the point.
        QCOMPARE(m_main->decimalPlaces()->count(), 11);
        QCOMPARE(m_main->decimalPlaces()->itemText(0), QStringLiteral("0"));
        QCOMPARE(m_main->decimalPlaces()->itemText(10), QStringLiteral("0.0000000000"));
        for (QComboBox *selector : {m_main->kinds(), m_main->decimalPlaces()}) {
            QVERIFY(!selector->isEditable());
            QCOMPARE(selector->focusPolicy(), Qt::NoFocus);
        }
        // Both selectors sit at x 97, one in the top band and one in the bottom band.
        QCOMPARE(m_main->kinds()->mapTo(&m_main->window, QPoint(0, 0)), QPoint(97, 15));
        QCOMPARE(m_main->decimalPlaces()->mapTo(&m_main->window, QPoint(0, 0)), QPoint(97, 322));
        QCOMPARE(m_main->text(QStringLiteral("lblChose")), QStringLiteral("Choose equation:"));
        QCOMPARE(m_main->text(QStringLiteral("lblDecimalPlaces")), QStringLiteral("Decimal places:"));
    }

    // Each window font names one installed family, the one its text is drawn in.
    void windowFontsNameTheFamilyTheyUse()
    {
        // Each font names exactly one family, that family is installed, and QFontInfo resolves to
        // it, so no substitute font draws the text.
        for (const QFont &font : {TahomaFont(11), ArialFont(11)}) {
            QCOMPARE(font.families().size(), 1);
            QVERIFY2(QFontDatabase::families().contains(font.families().first(), Qt::CaseInsensitive),
                     qPrintable(font.families().first()));
            QCOMPARE(QFontInfo(font).family(), font.families().first());
        }
    }

    // A selector's list, first made when it opens, shows the selector's font.
    void aSelectorsListHasTheSelectorsFont()
    {
        for (QComboBox *selector : {m_main->kinds(), m_main->decimalPlaces()}) {
            // No item view exists until view() is called, and the view made then must take the
            // selector's current font. Enlarging the selector's font by 3 pixels afterwards must
            // reach the view as well.
            QCOMPARE(selector->findChild<QAbstractItemView *>(), nullptr);
            QCOMPARE(selector->view()->font().pixelSize(), selector->font().pixelSize());
            QCOMPARE(selector->view()->font().families(), selector->font().families());
            QFont larger = selector->font();
            larger.setPixelSize(larger.pixelSize() + 3);
            selector->setFont(larger);
            QCOMPARE(selector->view()->font().pixelSize(), larger.pixelSize());
        }
    }

    // The selectors' font: the largest size at which the entries fit, found
    // with few sizes tried (each one loads a font).
    void selectorFontSizeIsTheLargestThatFits_data()
    {
        QTest::addColumn<int>("room");
        QTest::addColumn<int>("stepped"); // width grows by this much more at odd sizes (hinting)
        // The rooms straddle the widths of the three sizes (90, 100 and 110 without stepping, with
        // 4 added at 9 and 11 when stepped), so every outcome and the fallback are exercised.
        for (int room : {200, 110, 109, 100, 95, 91, 90, 60, 0})
            for (int stepped : {0, 4})
                QTest::addRow("room %d, step %d", room, stepped) << room << stepped;
    }

    void selectorFontSizeIsTheLargestThatFits()
    {
        QFETCH(int, room);
        QFETCH(int, stepped);
        QList<int> asked;
        // The fake width is 10 per pixel, plus stepped at odd sizes; every call is recorded so the
        // number of sizes tried can be counted.
        const auto widthAt = [&](int pixels) {
            asked.append(pixels);
            return 10 * pixels + (pixels % 2) * stepped;
        };
        // The expected size is found by trying 11, 10 and 9 in turn, falling back to 9 when none
        // fits. Room 110 with step 4 gives 114 at 11, which does not fit, and 100 at 10, so 10.
        // Room 91 with step 4 gives 94 at 9, which also does not fit, and still expects 9.
        int expected = 9;
        for (int pixels = 11; pixels >= 9; --pixels) {
            if (10 * pixels + (pixels % 2) * stepped <= room) {
                expected = pixels;
                break;
            }
        }
        QCOMPARE(LargestFittingPixelSize(11, 9, room, widthAt), expected);
        // At most three width calls are allowed for the range 11 to 9.
        QVERIFY2(asked.size() <= 3, qPrintable(QString::number(asked.size())));
    }

    void choosingAKindTurnsToItsPage_data()
    {
        QTest::addColumn<int>("kindIndex");
        QTest::addColumn<int>("pageIndex");
        QTest::addColumn<QString>("firstField");
        for (const Morvane::KindInfo &info : Morvane::Kinds())
            QTest::addRow("%s", info.typeName.data())
                << info.kindIndex << info.pageIndex << Utf8(Morvane::FieldName(info, 1));
    }

    void choosingAKindTurnsToItsPage()
    {
        QFETCH(int, kindIndex);
        QFETCH(int, pageIndex);
        QFETCH(QString, firstField);
        // Text typed before switching must survive the switch, and field 1 must end up focused
        // with its whole text selected.
        m_main->field(firstField)->setText(QStringLiteral("7"));
        m_main->chooseKind(kindIndex);
        QCOMPARE(PageIndex(m_main->window), pageIndex);
        QVERIFY(m_main->field(firstField)->isVisible());
        QVERIFY(firstFieldFocusedAndSelected(firstField));
    }

    // Pages are built when first wanted: one first reached through the selector
    // shows its controls, in the text colour chosen before, and solves.
    void aPageFirstReachedThroughTheSelectorWorks()
    {
        // In this byte order, 0x0000FFFF is yellow. The Inverse4 page is first built after this
        // call and must still pick the colour up.
        m_main->window.ApplyTextColor(0x0000FFFF);
        m_main->chooseKind(Morvane::Kind::Inverse4);
        for (const char *name : {"edtMATC1", "edtMATC32", "lblMATC2", "bvlMATCLeftBracket2"})
            QVERIFY2(m_main->control(name)->isVisible(), name);
        QCOMPARE(m_main->control<QLabel>(QStringLiteral("lblMATC1"))->palette().color(QPalette::WindowText),
                 QColor(Qt::yellow));
        QVERIFY(firstFieldFocusedAndSelected(QStringLiteral("edtMATC1")));
        // The inverse of the 4x4 identity is the identity, so the first result field, number 17,
        // shows 1.00 with the default pattern.
        const QStringList identity = {"1", "0", "0", "0", "0", "1", "0", "0", "0", "0", "1", "0", "0", "0", "0", "1"};
        m_main->typeAll(QStringLiteral("MATC"), identity);
        QCOMPARE(m_main->text(QStringLiteral("edtMATC17")), QStringLiteral("1.00"));
    }

    void settingTheSelectorFromCodeRunsNoHandler()
    {
        // Setting the index from code leaves page 0 on display. Only ShowSelectedPage turns to
        // Determinant4's page, index 7.
        m_main->kinds()->setCurrentIndex(Morvane::InfoOf(Morvane::Kind::Determinant4).kindIndex);
        QCOMPARE(PageIndex(m_main->window), 0);
        m_main->window.ShowSelectedPage();
        QCOMPARE(PageIndex(m_main->window), 7);
    }

    void pickingTheSameKindOnlyMovesTheFocus()
    {
        // Choosing the kind already shown keeps the page and its texts; only the focus moves to
        // field 1, with its text selected.
        m_main->typeAll(QStringLiteral("KVJ"), {"1", "-3"});
        QCOMPARE(focused(), m_main->field(QStringLiteral("edtKVJ2")));
        m_main->chooseKind(Morvane::Kind::Quadratic);
        QCOMPARE(PageIndex(m_main->window), 0);
        QCOMPARE(m_main->text(QStringLiteral("edtKVJ2")), QStringLiteral("-3"));
        QVERIFY(firstFieldFocusedAndSelected(QStringLiteral("edtKVJ1")));
    }

    void closingAListWithoutAChoiceFocusesFieldOne_data()
    {
        QTest::addColumn<QString>("selector");
        QTest::addRow("kinds") << "cmbListOfEquations";
        QTest::addRow("decimal places") << "cmbDecimalPlaces";
    }

    void closingAListWithoutAChoiceFocusesFieldOne()
    {
        QFETCH(QString, selector);
        m_main->typeAll(QStringLiteral("KVJ"), {"1", "-3"});
        // The fixture is passed -1, the case of a list dropped down and closed with no entry
        // chosen; focus still returns to field 1.
        MainWindowFixture::choose(m_main->control<QComboBox>(selector), -1);
        QVERIFY(firstFieldFocusedAndSelected(QStringLiteral("edtKVJ1")));
    }

    void decimalPlacesReformatOnlyThePageOnDisplay()
    {
        // The quadratic is solved first. The cubic 1, -6, 11, -6 factors as (X-1)(X-2)(X-3), and
        // lblKBJ7 shows its root 3 with the default two decimals.
        m_main->typeAll(QStringLiteral("KVJ"), {"1", "-3", "2"});
        m_main->chooseKind(Morvane::Kind::Cubic);
        m_main->typeAll(QStringLiteral("KBJ"), {"1", "-6", "11", "-6"});
        QCOMPARE(m_main->text(QStringLiteral("lblKBJ7")), QStringLiteral("=3.00"));

        // Index 1 gives one decimal place, and the cubic page on display is reformatted at once.
        MainWindowFixture::choose(m_main->decimalPlaces(), 1);
        QCOMPARE(m_main->text(QStringLiteral("lblKBJ7")), QStringLiteral("=3.0"));
        QCOMPARE(m_main->text(QStringLiteral("lblKBJ13")), QStringLiteral("=2.0"));

        // Back on the quadratic page: its fields and its old format are kept...
        m_main->chooseKind(Morvane::Kind::Quadratic);
        QCOMPARE(m_main->text(QStringLiteral("edtKVJ2")), QStringLiteral("-3"));
        QCOMPARE(m_main->text(QStringLiteral("lblKVJ6")), QStringLiteral("=2.00"));
        // ...until one of its fields changes.
        m_main->type(QStringLiteral("edtKVJ3"), QStringLiteral("\b2"));
        QCOMPARE(m_main->text(QStringLiteral("lblKVJ6")), QStringLiteral("=2.0"));
    }

    void clicksOnThePageAreaFocusFieldOne_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QPoint>("at"); // inside the target; null: its centre
        QTest::addColumn<QString>("expectedFocus");
        // Clicks on labels and on an empty spot send the focus to field 1; a click on another
        // input field focuses that field.
        QTest::addRow("formula label") << "lblKVJ1" << QPoint() << "edtKVJ1";
        QTest::addRow("result label") << "lblKVJ9" << QPoint() << "edtKVJ1";
        QTest::addRow("empty spot") << "ntbMainNotebook" << QPoint(5, 5) << "edtKVJ1";
        QTest::addRow("another field") << "edtKVJ3" << QPoint() << "edtKVJ3";
    }

    void clicksOnThePageAreaFocusFieldOne()
    {
        QFETCH(QString, target);
        QFETCH(QPoint, at);
        QFETCH(QString, expectedFocus);
        m_main->typeAll(QStringLiteral("KVJ"), {"1", "-3"});
        QWidget *widget = m_main->control(target);
        // A null point means the target's centre. The click is sent to the window at window
        // coordinates, so it reaches whatever widget is under that point, as a real click would.
        const QPoint inWindow = widget->mapTo(&m_main->window, at.isNull() ? widget->rect().center() : at);
        QTest::mouseClick(m_main->window.windowHandle(), Qt::LeftButton, {}, inWindow);
        QCOMPARE(focused(), m_main->field(expectedFocus));
        // Field 1 holds "1", so focusing it must select all of that text.
        if (expectedFocus == QLatin1String("edtKVJ1"))
            QCOMPARE(m_main->field(expectedFocus)->selectedText(), QStringLiteral("1"));
    }

    // The inverse pages' result fields never take the focus, not even by a
    // click; the mouse still selects in them.
    void inverseResultFieldsNeverTakeTheFocus()
    {
        m_main->chooseKind(Morvane::Kind::Inverse2);
        // The matrix (1, 2; 3, 4) has determinant -2, so the first entry of its inverse is 4 / -2,
        // shown as -2.00.
        m_main->typeAll(QStringLiteral("MATD"), {"1", "2", "3", "4"});
        QWidget *before = focused();
        QLineEdit *result = m_main->field(QStringLiteral("edtMATD5"));
        QCOMPARE(result->text(), QStringLiteral("-2.00"));
        // A drag across the field selects its text, whatever the machine's speed.
        QWindow *window = m_main->window.windowHandle();
        const int middle = result->height() / 2;
        // The drag runs from 2 pixels inside the left edge to 2 pixels inside the right edge, at
        // mid height.
        QTest::mousePress(window, Qt::LeftButton, {}, result->mapTo(&m_main->window, QPoint(2, middle)));
        QTest::mouseMove(window, result->mapTo(&m_main->window, QPoint(result->width() - 2, middle)));
        QTest::mouseRelease(window, Qt::LeftButton, {},
                            result->mapTo(&m_main->window, QPoint(result->width() - 2, middle)));
        QCOMPARE(focused(), before);
        QVERIFY(result->hasSelectedText());
    }

    // A result wider than its label is drawn shortened with "…"; the caption
    // itself keeps the whole value.
    void aResultTooWideIsShownShortened()
    {
        MainWindowFixture::choose(m_main->decimalPlaces(), 10);
        // X² + 1E34 = 0 has roots ±i·10^17. With ten decimals, the imaginary part becomes 1
        // followed by 17 zeros and then ".0000000000".
        for (const auto &[name, text] :
             {std::pair{"edtKVJ1", "1"}, std::pair{"edtKVJ2", "0"}, std::pair{"edtKVJ3", "1E34"}})
            m_main->field(QLatin1String(name))->setText(QLatin1String(text)); // as pasted: E cannot be typed
        auto *label = dynamic_cast<ElidingLabel *>(m_main->control(QStringLiteral("lblKVJ6")));
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("=0.0000000000+i100000000000000000.0000000000"));
        // The drawn text keeps the start of the value and ends in U+2026, while text() still
        // returns the whole caption.
        const QString shown = label->shownText();
        QVERIFY2(shown.endsWith(QChar(0x2026)) && shown.startsWith(QStringLiteral("=0.0000000000+i1")),
                 qPrintable(shown));
        // The shortened text fits inside the label's contents, and the label ends inside the
        // window.
        QVERIFY(label->fontMetrics().horizontalAdvance(shown) <= label->contentsRect().width());
        QVERIFY(label->geometry().right() < m_main->window.width());
        // A caption that fits is drawn as it is.
        QCOMPARE(dynamic_cast<ElidingLabel *>(m_main->control(QStringLiteral("lblKVJ1")))->shownText(),
                 m_main->text(QStringLiteral("lblKVJ1")));
    }

    // An inverse too wide for its result fields shows each from its first
    // character, so a negative value shows its sign, and keeps doing so while
    // the window turns pages, recolours, resizes and loses the focus.
    void resultFieldsShowTheirStart_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("places");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("wide"); // a field whose value is wider than it
        QTest::addColumn<QString>("value");

        using enum Morvane::Kind;
        // The first entry is prepended to these lists. diagonal3 then gives diag(-123456789, 2,
        // 4), whose first inverse entry is about -8.1E-9, shown as -0.0000000081. diagonal4 gives
        // diag(-3, 1, 1, 1), whose first inverse entry is -0.3333333333.
        const QStringList diagonal3 = {"0", "0", "0", "2", "0", "0", "0", "4"};
        const QStringList diagonal4 = {"0", "0", "0", "0", "1", "0", "0", "0", "0", "1", "0", "0", "0", "0", "1"};
        // (4, 7; 2, 6) has determinant 10, so the second inverse entry, edtMATD6, is -7/10.
        QTest::addRow("2x2, 10 decimals") << int(Inverse2) << 10 << QStringList{"4", "7", "2", "6"} << "edtMATD6"
                                          << "-0.7000000000";
        // The inverse of an entry of -1E-12 is -1E12, thirteen digits with no decimals, which is
        // too wide for the field.
        QTest::addRow("2x2, 0 decimals, a tiny entry")
            << int(Inverse2) << 0 << QStringList{"-0.000000000001", "0", "0", "1"} << "edtMATD5"
            << "-1000000000000";
        QTest::addRow("3x3, 10 decimals, a large entry")
            << int(Inverse3) << 10 << QStringList{"-123456789"} + diagonal3 << "edtMATT10"
            << "-0.0000000081";
        QTest::addRow("4x4, 10 decimals") << int(Inverse4) << 10 << QStringList{"-3"} + diagonal4 << "edtMATC17"
                                          << "-0.3333333333";
        QTest::addRow("4x4, 0 decimals, a tiny entry")
            << int(Inverse4) << 0 << QStringList{"-0.000000000000001"} + diagonal4 << "edtMATC17"
            << "-1000000000000000";
    }

    void resultFieldsShowTheirStart()
    {
        QFETCH(int, kind);
        QFETCH(int, places);
        QFETCH(QStringList, entries);
        QFETCH(QString, wide);
        QFETCH(QString, value);
        const Morvane::KindInfo &info = Morvane::InfoOf(Morvane::Kind(kind));
        m_main->chooseKind(info.kindIndex);
        m_main->typeAll(Utf8(info.prefix), entries);
        MainWindowFixture::choose(m_main->decimalPlaces(), places);
        QLineEdit *field = m_main->field(wide);
        QCOMPARE(field->text(), value);
        // The value must really be wider than the field, or the check below would prove nothing.
        // Only the Windows build skips the row when the font makes the value fit.
        const bool wider = field->fontMetrics().horizontalAdvance(value) > field->contentsRect().width();
#ifdef Q_OS_WIN // Tahoma's digits are narrower than the Linux fonts': some of these values fit there
        if (!wider)
            QSKIP("the value fits its field in this font");
#endif
        QVERIFY(wider);
        // Every result field of the page is checked, not only the wide one. The first one that
        // fails is logged with the character it shows first.
        const auto everyFieldShowsItsStart = [this, &info] {
            for (const std::string &name : Morvane::ResultFieldNames(info)) {
                QLineEdit *result = m_main->field(QString::fromStdString(name));
                if (!ShowsItsStart(result)) {
                    qWarning("%s shows %s from character %d", name.c_str(), qPrintable(result->text()),
                             result->cursorPositionAt(QPoint(result->contentsRect().left(), result->height() / 2)));
                    return false;
                }
            }
            return true;
        };
        QVERIFY(everyFieldShowsItsStart());

        // A turn to another page and back, a recolour, a resize up and back down, and a hide
        // followed by showing and activating again. After all of these, every result field must
        // still show its start.
        m_main->chooseKind(Morvane::Kind::Quadratic);
        m_main->chooseKind(info.kindIndex);
        m_main->window.ApplyTextColor(0x00FF0000);
        field->resize(field->width() + 20, field->height());
        field->resize(field->width() - 20, field->height());
        m_main->window.hide();
        QVERIFY(m_main->showActive());
        QVERIFY(everyFieldShowsItsStart());
        QCOMPARE(field->text(), value);
    }

    // The field's context menu keeps its actions but names none of the Ctrl
    // shortcuts that the field refuses.
    void fieldContextMenuNamesNoRefusedShortcut()
    {
        QLineEdit *field = m_main->field(QStringLiteral("edtKVJ1"));
        // The menu may be created as a child of the field or shown as the active popup, so both
        // are looked for until one appears.
        QContextMenuEvent event(QContextMenuEvent::Mouse, field->rect().center(),
                                field->mapToGlobal(field->rect().center()));
        QApplication::sendEvent(field, &event);
        QMenu *menu = nullptr;
        QTRY_VERIFY((menu = field->findChild<QMenu *>()) ||
                    (menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
        QStringList texts;
        for (const QAction *action : menu->actions())
            if (!action->isSeparator())
                texts.append(action->text());
        QVERIFY2(texts.contains(QStringLiteral("&Copy")) && texts.contains(QStringLiteral("&Paste")),
                 qPrintable(texts.join('|')));
        // The menu must keep Copy and Paste, but no item text may name a Ctrl shortcut.
        QVERIFY2(!texts.join('|').contains(QStringLiteral("Ctrl")), qPrintable(texts.join('|')));
        menu->close();
    }

    void ctrlDClearsBeforeTheFocusedField_data()
    {
        // The modifiers are stored as int in the data column and converted back before the key
        // press.
        QTest::addColumn<int>("modifiers");
        QTest::addRow("Ctrl+D") << int(Qt::ControlModifier);
        QTest::addRow("Ctrl+Shift+D") << int(Qt::ControlModifier | Qt::ShiftModifier);
        QTest::addRow("Ctrl+Alt+D") << int(Qt::ControlModifier | Qt::AltModifier);
    }

    void ctrlDClearsBeforeTheFocusedField()
    {
        QFETCH(int, modifiers);
        m_main->typeAll(QStringLiteral("KVJ"), {"1", "-3", "2"});
        // Pressed in field 3, Ctrl+D clears all three fields even with Shift or Alt held as well.
        // The result label then shows "=?" and the focus returns to field 1.
        QTest::keyClick(m_main->field(QStringLiteral("edtKVJ3")), Qt::Key_D, Qt::KeyboardModifiers(modifiers));
        for (const char *name : {"edtKVJ1", "edtKVJ2", "edtKVJ3"})
            QCOMPARE(m_main->text(QLatin1String(name)), QString());
        QCOMPARE(m_main->text(QStringLiteral("lblKVJ6")), QStringLiteral("=?"));
        QCOMPARE(focused(), m_main->field(QStringLiteral("edtKVJ1")));
    }

    void altAcceleratorClicksTheButton()
    {
        m_main->typeAll(QStringLiteral("KVJ"), {"1", "-3", "2"});
        // Alt+C is the accelerator of "&Clear"; QTRY waits in case the click reaches the fields
        // later.
        QTest::keyClick(m_main->field(QStringLiteral("edtKVJ3")), Qt::Key_C, Qt::AltModifier);
        QTRY_COMPARE(m_main->text(QStringLiteral("edtKVJ1")), QString());
    }

    void pageLabelsTakeTheTextColour()
    {
        const QStringList names = PageLabelNames();
        // In this byte order, 0x00FF0000 is blue, read back as QColor(0, 0, 255).
        const ColorValue blue = 0x00FF0000;
        m_main->window.ApplyTextColor(blue);
        for (const QString &name : names) {
            auto *label = m_main->control<QLabel>(name);
            QVERIFY2(label, qPrintable(name));
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        }
        // Those are all the labels the pages have.
        QStringList pageLabels;
        // Both lists are sorted before comparing, so the labels must match as sets, with no page
        // label missing and none extra. lblChose lies outside the notebook and stays black.
        for (const QLabel *label :
             m_main->window.findChild<QWidget *>(QStringLiteral("ntbMainNotebook"))->findChildren<QLabel *>())
            pageLabels.append(label->objectName());
        pageLabels.sort();
        QStringList sortedNames = names;
        sortedNames.sort();
        QCOMPARE(pageLabels, sortedNames);
        QCOMPARE(m_main->window.TextColor(), blue);
        QCOMPARE(m_main->control<QLabel>(QStringLiteral("lblChose"))->palette().color(QPalette::WindowText),
                 QColor(Qt::black));
    }

    void backgroundColourFillsThePageArea()
    {
        // In this byte order, 0x00008000 is green. The pixel rows sample the page area at y 52,
        // the top band at y 2 and the bottom band at y 353 of the 356-pixel window.
        m_main->window.SetBackgroundColor(0x00008000);
        QCOMPARE(m_main->window.BackgroundColor(), ColorValue(0x00008000));
        const QImage shot = m_main->window.grab().toImage();
        QCOMPARE(shot.pixelColor(2, 52), QColor(0, 128, 0));  // page area
        QCOMPARE(shot.pixelColor(2, 2), QColor(Qt::white));   // top band
        QCOMPARE(shot.pixelColor(2, 353), QColor(Qt::white)); // bottom band
    }

    // The bands are chrome and take a dark desktop palette, also one set while
    // the window is open; the page area keeps the user's colours.
    void bandsFollowADarkDesktop()
    {
        const QPalette light = QApplication::palette();
        // The guard restores the light palette even when a failing QCOMPARE returns from the test
        // early.
        const auto restore = qScopeGuard([&] { QApplication::setPalette(light); });
        QPalette dark(QColor(53, 53, 53));
        dark.setColor(QPalette::Base, QColor(30, 30, 30));
        dark.setColor(QPalette::Text, QColor(230, 230, 230));
        dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
        QApplication::setPalette(dark);

        // A new palette reaches the widgets through the event loop.
        QTRY_COMPARE(m_main->window.grab().toImage().pixelColor(2, 2), QColor(30, 30, 30)); // top band
        const QImage shot = m_main->window.grab().toImage();
        QCOMPARE(shot.pixelColor(2, 353), QColor(30, 30, 30)); // bottom band
        // The page area keeps the maroon default, and the page's labels keep white text.
        QCOMPARE(shot.pixelColor(2, 52), QColor(128, 0, 0));   // page area, maroon
        const auto *chooseLabel = m_main->control<QLabel>(QStringLiteral("lblChose"));
        QCOMPARE(chooseLabel->palette().color(chooseLabel->foregroundRole()), QColor(230, 230, 230));
        for (const char *name : {"btnList", "cmbDecimalPlaces", "spbChangeColors"})
            QCOMPARE(m_main->control(QString::fromUtf8(name))->palette().color(QPalette::Window), QColor(53, 53, 53));
        QCOMPARE(m_main->control<QLabel>(QStringLiteral("lblKVJ1"))->palette().color(QPalette::WindowText),
                 QColor(Qt::white));
        // The silver result fields keep text that reads on silver.
        QCOMPARE(m_main->field(QStringLiteral("edtMATD5"))->palette().color(QPalette::Text), QColor(Qt::black));

        // The light palette is restored explicitly, and the test waits for the top band to turn
        // white again; the guard then sets the same palette once more.
        QApplication::setPalette(light);
        QTRY_COMPARE(m_main->window.grab().toImage().pixelColor(2, 2), QColor(Qt::white));
    }
};

MORVANE_TEST_MAIN(TestMainWindow)
#include "TestMainWindow.moc"
