// The main window as assistive technology sees it through Qt's accessibility
// interfaces: the names of the fields, results, selectors and buttons, the
// results' values and their change announcements, and the keys that reach
// the controls that take no focus.

#include "MainWindowFixture.h"
#include "TestMain.h"
#include "app/PageAccessibility.h"
#include "solvers/KindTable.h"

#include <QAbstractButton>
#include <QAccessible>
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
    void initTestCase() { MainWindowFixture::prepareApplication(); }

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
        QTest::addColumn<int>("kindIndex");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("announced");
        QTest::addRow("quadratic") << 0 << QStringList{"1", "-3", "2"}
                                   << QStringList{"lblKVJ6: =2.00", "lblKVJ9: =1.00"};
        QTest::addRow("determinant 2x2") << 5 << QStringList{"1", "2", "3", "4"} << QStringList{"lblDETD2: D=-2.00"};
        QTest::addRow("inverse 2x2") << 8 << QStringList{"2", "0", "0", "4"}
                                     << QStringList{"edtMATD5: 0.50", "edtMATD6: 0.00", "edtMATD7: 0.00",
                                                    "edtMATD8: 0.25"};
        QTest::addRow("singular 2x2")
            << 8 << QStringList{"1", "2", "2", "4"}
            << QStringList{"lblMATD2: A\u02C9\u00B9 = The matrix is singular. It does not have an inverse."};
    }

    // Only the keystroke that completes the page changes a result, and each
    // change is told as a new value of the control already known.
    void resultsAnnounceTheirNewValue()
    {
        QFETCH(int, kindIndex);
        QFETCH(QStringList, values);
        QFETCH(QStringList, announced);
        const Morvane::KindInfo &info = Morvane::InfoOf(*Morvane::KindFromKindIndex(kindIndex));
        m_main->chooseKind(kindIndex);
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
