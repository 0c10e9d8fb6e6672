#pragma once
// A main window shown and active for one test, with helpers that act as the
// user does: choosing from the selectors through their lists and typing keys
// into the fields.

#include "app/fMain.h"
#include "dialogs/shared/WindowCentring.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QtTest/QtTest>

class MainWindowFixture {
public:
    MainWindowFixture() { SetMainForm(&window); }

    // Once per test program: the application title as the program sets it, and
    // the decimal point "." whatever the machine's regional settings.
    static void prepareApplication()
    {
        QApplication::setApplicationName(QStringLiteral("Morvane"));
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    ~MainWindowFixture() { SetMainForm(nullptr); }

    bool showActive()
    {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }

    template <typename Control = QWidget>
    Control *control(const QString &name) const
    {
        QWidget *pageControl = window.PageControl(name);
        auto *found = pageControl ? qobject_cast<Control *>(pageControl) : window.findChild<Control *>(name);
        if (!found)
            qWarning("no control %s", qPrintable(name));
        return found;
    }

    QLineEdit *field(const QString &name) const { return control<QLineEdit>(name); }
    QString text(const QString &name) const { return window.ControlText(name); }
    QComboBox *kinds() const { return control<QComboBox>(QStringLiteral("cmbListOfEquations")); }
    QComboBox *decimalPlaces() const { return control<QComboBox>(QStringLiteral("cmbDecimalPlaces")); }

    // Opens the selector's list and presses Enter on the entry, or Escape for index -1.
    static void choose(QComboBox *selector, int index)
    {
        selector->showPopup();
        if (index >= 0)
            selector->view()->setCurrentIndex(selector->model()->index(index, 0));
        QTest::keyClick(selector->view(), index >= 0 ? Qt::Key_Return : Qt::Key_Escape);
        QCoreApplication::processEvents(); // the list's close is reported after the choice
        // The offscreen platform keeps the closed list as the active window; a
        // desktop gives the activation back to the main window and its focus.
        selector->window()->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), selector->window());
    }

    void chooseKind(int kindIndex) { choose(kinds(), kindIndex); }
    void chooseKind(Morvane::Kind kind) { choose(kinds(), Morvane::InfoOf(kind).kindIndex); }

    // Clicks into the field, puts the caret at its end and types the keys.
    void type(const QString &name, const QString &keys)
    {
        QLineEdit *target = field(name);
        target->setFocus();
        target->end(false);
        QTest::keyClicks(target, keys);
    }

    // Types the values into the fields edt<prefix>1, edt<prefix>2, ...
    void typeAll(const QString &prefix, const QStringList &values)
    {
        for (int i = 0; i < values.size(); ++i)
            type(QStringLiteral("edt%1%2").arg(prefix).arg(i + 1), values[i]);
    }

    TfrmMain window;
};
