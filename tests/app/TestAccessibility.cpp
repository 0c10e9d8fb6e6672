// The main window as assistive technology sees it through Qt's accessibility
// interfaces: the names of the fields, results, selectors and buttons, the
// results' values, texts and details and their change announcements, the
// results told in the fields, the tree without decorations and with the open
// context menu, and the keys that reach the controls that take no focus.

#include "MainWindowFixture.h"
#include "TestMain.h"
#include "app/PageAccessibility.h"
#include "dialogs/shared/AccessibleTree.h"
#include "solvers/KindTable.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QMenu>
#include <optional>
#include <set>

namespace {
QString Utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QAccessibleInterface *Accessible(QWidget *control)
{
    return control ? QAccessible::queryAccessibleInterface(control) : nullptr;
}

// The value changes of results, as "control: value", while an instance lives.
class ResultChanges {
public:
    ResultChanges() { m_previous = InstallResultChangeHandler(&ResultChanges::record); }
    ~ResultChanges()
    {
        InstallResultChangeHandler(m_previous);
        s_seen.clear();
    }
    QStringList seen() const { return s_seen; }

private:
    static void record(QAccessibleEvent *event)
    {
        const QString value = event->type() == QAccessible::ValueChanged
                                  ? static_cast<QAccessibleValueChangeEvent *>(event)->value().toString()
                                  : QStringLiteral("event %1").arg(int(event->type()));
        s_seen.append(event->object()->objectName() + QStringLiteral(": ") + value);
    }
    static inline QStringList s_seen;
    ResultChangeHandler m_previous = nullptr;
};
} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

    std::optional<MainWindowFixture> m_main;

private slots:
    void initTestCase()
    {
        MainWindowFixture::prepareApplication();
        ShapeAccessibleTree();
    }

    void init()
    {
        m_main.emplace();
        QVERIFY(m_main->showActive());
    }

    void cleanup() { m_main.reset(); }

    void everyFieldAndResultHasANameOfItsOwn_data()
    {
        QTest::addColumn<int>("kindIndex");
        for (const Morvane::KindInfo &info : Morvane::Kinds())
            QTest::addRow("%s", info.typeName.data()) << info.kindIndex;
    }

    // The names come from the kind table; a result reports what it shows as its value.
    void everyFieldAndResultHasANameOfItsOwn()
    {
        QFETCH(int, kindIndex);
        const Morvane::KindInfo &info = Morvane::InfoOf(*Morvane::KindFromKindIndex(kindIndex));
        std::set<QString> names;
        for (const auto &[control, spoken] : Morvane::SpokenNames(info)) {
            QWidget *widget = m_main->control(Utf8(control));
            QAccessibleInterface *accessible = Accessible(widget);
            QVERIFY2(accessible, control.c_str());
            const QString name = accessible->text(QAccessible::Name);
            QCOMPARE(name, Utf8(spoken));
            QVERIFY2(names.insert(name).second, qPrintable(name));
        }
        for (const auto &[control, caption] : Morvane::DesignedCaptions(info)) {
            QAccessibleInterface *accessible = Accessible(m_main->control(Utf8(control)));
            QCOMPARE(accessible->text(QAccessible::Value), Utf8(caption));
            QVERIFY(accessible->state().readOnly);
        }
        QCOMPARE(
            Accessible(m_main->control(Utf8(Morvane::FieldName(info, 1)))->parentWidget())->text(QAccessible::Name),
            Utf8(info.typeName));
    }

    void bandControlsAreNamed_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description"); // empty: the hint
        QTest::addRow("add") << "spbAddEquation"
                             << "Add equation to the list"
                             << "Add equation to the list (Alt+A)";
        QTest::addRow("list") << "btnList"
                              << "List of equations"
                              << "";
        QTest::addRow("info") << "btnInfo"
                              << "Information about the program"
                              << "";
        QTest::addRow("colours") << "spbChangeColors"
                                 << "Change colors"
                                 << "Change colors (Alt+O)";
        QTest::addRow("clear") << "btnClearFields"
                               << "Clear all fields"
                               << "";
        QTest::addRow("save") << "btnSaveToTXT"
                              << "Save to TXT file"
                              << "";
    }

    void bandControlsAreNamed()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, description);
        auto *button = m_main->control<QAbstractButton>(control);
        QAccessibleInterface *accessible = Accessible(button);
        QCOMPARE(accessible->role(), QAccessible::Button);
        QCOMPARE(accessible->text(QAccessible::Name), name);
        QCOMPARE(accessible->text(QAccessible::Description), description.isEmpty() ? button->toolTip() : description);
    }

    void selectorsAreNamedAndLabelled_data()
    {
        QTest::addColumn<QString>("selector");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("label");
        QTest::addRow("problem kind") << "cmbListOfEquations"
                                      << "Problem kind"
                                      << "Choose equation:";
        QTest::addRow("decimal places") << "cmbDecimalPlaces"
                                        << "Decimal places"
                                        << "Decimal places:";
    }

    // Qt names a drop-down list by its accessible name on Windows and by the
    // label it relates to on Linux, so both are set.
    void selectorsAreNamedAndLabelled()
    {
        QFETCH(QString, selector);
        QFETCH(QString, name);
        QFETCH(QString, label);
        QWidget *widget = m_main->control(selector);
        QCOMPARE(widget->accessibleName(), name);
        QStringList labels;
        for (const auto &[related, relation] : Accessible(widget)->relations(QAccessible::Label))
            labels.append(related->text(QAccessible::Name));
        QCOMPARE(labels, QStringList{label});
    }

    void resultsAnnounceTheirNewValue_data()
    {
        QTest::addColumn<Morvane::Kind>("kind");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("announced");
        QTest::addRow("quadratic") << Morvane::Kind::Quadratic << QStringList{"1", "-3", "2"}
                                   << QStringList{"lblKVJ6: =2.00", "lblKVJ9: =1.00"};
        QTest::addRow("determinant 2x2") << Morvane::Kind::Determinant2 << QStringList{"1", "2", "3", "4"}
                                         << QStringList{"lblDETD2: D=-2.00"};
        QTest::addRow("inverse 2x2") << Morvane::Kind::Inverse2 << QStringList{"2", "0", "0", "4"}
                                     << QStringList{"edtMATD5: 0.50", "edtMATD6: 0.00", "edtMATD7: 0.00",
                                                    "edtMATD8: 0.25"};
        QTest::addRow("singular 2x2")
            << Morvane::Kind::Inverse2 << QStringList{"1", "2", "2", "4"}
            << QStringList{"lblMATD2: A\u02C9\u00B9 = The matrix is singular. It does not have an inverse."};
    }

    // Only the keystroke that completes the page changes a result, and each
    // change is told as a new value of the control already known.
    void resultsAnnounceTheirNewValue()
    {
        QFETCH(Morvane::Kind, kind);
        QFETCH(QStringList, values);
        QFETCH(QStringList, announced);
        const Morvane::KindInfo &info = Morvane::InfoOf(kind);
        m_main->chooseKind(kind);
        std::vector<std::pair<QWidget *, QAccessibleInterface *>> known;
        for (const auto &[control, caption] : Morvane::DesignedCaptions(info)) {
            QWidget *widget = m_main->control(Utf8(control));
            known.emplace_back(widget, Accessible(widget));
        }

        ResultChanges changes;
        m_main->typeAll(Utf8(info.prefix), values);

        QCOMPARE(changes.seen(), announced);
        for (const auto &[widget, accessible] : known) {
            QCOMPARE(Accessible(widget), accessible);
            QCOMPARE(accessible->text(QAccessible::Value), m_main->text(widget->objectName()).simplified());
        }
    }

    void clearAnnouncesTheEmptyResults()
    {
        m_main->typeAll("KVJ", {"1", "-3", "2"});
        ResultChanges changes;
        m_main->window.btnClearFieldsClick();
        QCOMPARE(changes.seen(), (QStringList{"lblKVJ6: =?", "lblKVJ9: =?"}));
    }

    void fieldsTellThePageResults_data()
    {
        QTest::addColumn<Morvane::Kind>("kind");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("told");
        QTest::addRow("quadratic, incomplete")
            << Morvane::Kind::Quadratic << QStringList{"1", "-3"} << "X1 = ?, X2 = ?";
        QTest::addRow("quadratic") << Morvane::Kind::Quadratic << QStringList{"1", "-3", "2"} << "X1 = 2.00, X2 = 1.00";
        QTest::addRow("division by zero")
            << Morvane::Kind::Linear << QStringList{"0", "2"} << "X = Error! (Division by zero)";
        QTest::addRow("system of two") << Morvane::Kind::System2 << QStringList{"1", "1", "3", "1", "-1", "1"}
                                       << "X = 2.00, Y = 1.00";
        QTest::addRow("determinant 2x2") << Morvane::Kind::Determinant2 << QStringList{"1", "2", "3", "4"}
                                         << "Determinant = -2.00";
        QTest::addRow("inverse 2x2") << Morvane::Kind::Inverse2 << QStringList{"2", "0", "0", "4"}
                                     << "Inverse matrix = row 1: 0.50, 0.00; row 2: 0.00, 0.25";
        QTest::addRow("singular 2x2") << Morvane::Kind::Inverse2 << QStringList{"1", "2", "2", "4"}
                                      << "Inverse matrix = The matrix is singular. It does not have an inverse.";
    }

    // Every input field of the page carries its results in words, so that the
    // focused one tells a screen reader of each change.
    void fieldsTellThePageResults()
    {
        QFETCH(Morvane::Kind, kind);
        QFETCH(QStringList, values);
        QFETCH(QString, told);
        const Morvane::KindInfo &info = Morvane::InfoOf(kind);
        m_main->chooseKind(kind);
        m_main->typeAll(Utf8(info.prefix), values);
        for (const std::string &field : Morvane::InputFieldNames(info))
            QCOMPARE(Accessible(m_main->control(Utf8(field)))->text(QAccessible::Description), told);
    }

    // Clear puts the inverse page's caption back after the recalculations; the fields say so.
    void clearTellsTheRestoredInverse()
    {
        m_main->chooseKind(Morvane::Kind::Inverse2);
        m_main->typeAll("MATD", {"1", "2", "2", "4"});
        m_main->window.btnClearFieldsClick();
        QCOMPARE(Accessible(m_main->control("edtMATD1"))->text(QAccessible::Description), "Inverse matrix = ?");
    }

    // A result label reads its caption through the text interface, which is
    // what reaches a screen reader, and its details, the exact line with
    // them, as its description.
    void resultLabelsReadAsTextWithTheirDetails()
    {
        m_main->typeAll("KVJ", {"1", "-1", "-1"});
        QAccessibleInterface *label = Accessible(m_main->control("lblKVJ6"));
        QAccessibleTextInterface *text = label->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()), "=1.62");
        QCOMPARE(text->text(1, -1), "1.62");
        // The exact form is worked out off the window's thread, at the first asking.
        QTRY_VERIFY(!label->text(QAccessible::Description).contains("working"));
        const QStringList details = label->text(QAccessible::Description).split('\n');
        QCOMPARE(details.value(0), "X1 = 1.61803398874989485");
        QCOMPARE(details.value(1), "Exact: 1/2 + \u221A5/2");
    }

    // Brackets and serifs are drawn, not told: the page's children leave them
    // out, and every child it tells of has a name.
    void decorationsAreLeftOutOfThePage()
    {
        m_main->chooseKind(Morvane::Kind::Inverse2);
        QAccessibleInterface *page = Accessible(m_main->control("edtMATD1")->parentWidget());
        QVERIFY(page->childCount() > 0);
        for (int index = 0; index < page->childCount(); ++index) {
            QAccessibleInterface *child = page->child(index);
            QVERIFY2(!child->object()->objectName().startsWith("bvl"), qPrintable(child->object()->objectName()));
            QVERIFY2(!child->text(QAccessible::Name).isEmpty(), qPrintable(child->object()->objectName()));
            QCOMPARE(page->indexOfChild(child), index);
        }
        QCOMPARE(page->role(), QAccessible::Client);
        QCOMPARE(Accessible(&m_main->window)->role(), QAccessible::Window);
    }

    // Qt leaves pop-ups out of the application's children; the open context
    // menu is there, and only while it is open.
    void theOpenContextMenuIsAChildOfTheApplication()
    {
        auto *menu = m_main->window.findChild<QMenu *>("pumResultInsight");
        QAccessibleInterface *application = QAccessible::queryAccessibleInterface(qApp);
        const int windows = application->childCount();
        menu->popup(m_main->window.mapToGlobal(QPoint(10, 10)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QAccessibleInterface *shown = Accessible(menu);
        QCOMPARE(application->childCount(), windows + 1);
        QCOMPARE(application->child(application->indexOfChild(shown)), shown);
        QCOMPARE(shown->child(0)->text(QAccessible::Name), "Copy problem and solution");
        menu->close();
        QCOMPARE(application->childCount(), windows);
        QCOMPARE(application->indexOfChild(shown), -1);
    }

    void keysOpenTheSelectorsLists_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("selector");
        QTest::addColumn<QString>("chosen");
        QTest::addRow("Alt+E, problem kind") << int(Qt::Key_E) << "cmbListOfEquations"
                                             << "Cubic Equation";
        QTest::addRow("Alt+D, decimal places") << int(Qt::Key_D) << "cmbDecimalPlaces"
                                               << "0.000";
    }

    // The selectors take no focus; their key opens the list, Down and Enter
    // choose, and the focus goes back to field 1 of the page on display.
    void keysOpenTheSelectorsLists()
    {
        QFETCH(int, key);
        QFETCH(QString, selector);
        QFETCH(QString, chosen);
        auto *list = m_main->control<QComboBox>(selector);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::AltModifier);
        QTRY_VERIFY(list->view()->isVisible());
        QTest::keyClick(list->view(), Qt::Key_Down);
        QTest::keyClick(list->view(), Qt::Key_Return);
        QCOMPARE(list->currentText(), chosen);
        QCoreApplication::processEvents(); // the list's close is reported after the choice
        m_main->window.activateWindow();
        QTRY_COMPARE(QApplication::focusWidget(),
                     m_main->control(Utf8(Morvane::FieldName(Morvane::InfoOf(m_main->window.CurrentKind()), 1))));
    }
};

MORVANE_TEST_MAIN(TestAccessibility)
#include "TestAccessibility.moc"
