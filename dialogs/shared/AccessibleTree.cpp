#include "dialogs/shared/AccessibleTree.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <algorithm>

namespace {

const char *const DecorativeProperty = "morvaneDecorative";

bool IsDecorative(const QAccessibleInterface *accessible)
{
    return accessible && accessible->object() && accessible->object()->property(DecorativeProperty).toBool();
}

bool HoldsDecoration(const QWidget *widget)
{
    const QObjectList &children = widget->children();
    return std::any_of(children.begin(), children.end(),
                       [](const QObject *child) { return child->property(DecorativeProperty).toBool(); });
}

// The interface of a plain widget or a dialog whose children leave out the
// decorative ones. A plain widget is a frame while it is a window (a page is
// one until its stack takes it), else a client as Qt has it.
class UndecoratedWidgetAccessible : public QAccessibleWidget {
public:
    UndecoratedWidgetAccessible(QWidget *widget, bool dialog) : QAccessibleWidget(widget), m_dialog(dialog) {}

    QAccessible::Role role() const override
    {
        if (m_dialog)
            return QAccessible::Dialog;
        return widget()->isWindow() ? QAccessible::Window : QAccessible::Client;
    }

    int childCount() const override { return int(shownChildren().size()); }
    QAccessibleInterface *child(int index) const override { return shownChildren().value(index); }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return int(shownChildren().indexOf(const_cast<QAccessibleInterface *>(child)));
    }

private:
    QList<QAccessibleInterface *> shownChildren() const
    {
        QList<QAccessibleInterface *> shown;
        for (int index = 0, count = QAccessibleWidget::childCount(); index < count; ++index) {
            QAccessibleInterface *child = QAccessibleWidget::child(index);
            if (child && !IsDecorative(child))
                shown.append(child);
        }
        return shown;
    }

    bool m_dialog;
};

// The application's windows, and after them the pop-up menus that are open.
class ApplicationAccessible : public QAccessibleApplication {
public:
    int childCount() const override { return QAccessibleApplication::childCount() + int(openMenus().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const int windows = QAccessibleApplication::childCount();
        return index < windows ? QAccessibleApplication::child(index) : openMenus().value(index - windows);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const int window = QAccessibleApplication::indexOfChild(child);
        if (window >= 0)
            return window;
        const qsizetype menu = openMenus().indexOf(const_cast<QAccessibleInterface *>(child));
        return menu < 0 ? -1 : QAccessibleApplication::childCount() + int(menu);
    }

private:
    static QList<QAccessibleInterface *> openMenus()
    {
        QList<QAccessibleInterface *> menus;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (qobject_cast<QMenu *>(window) && window->isVisible())
                menus.append(QAccessible::queryAccessibleInterface(window));
        }
        return menus;
    }
};

QAccessibleInterface *TreeFactory(const QString &className, QObject *object)
{
    if (object == qApp)
        return new ApplicationAccessible;
    if (!object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    // Asked for QWidget itself when no interface came for a class derived from
    // it: Qt would make a client.
    if (className == QLatin1String("QWidget") && widget->isWindow())
        return new UndecoratedWidgetAccessible(widget, false);
    if (!HoldsDecoration(widget))
        return nullptr;
    return new UndecoratedWidgetAccessible(widget, qobject_cast<QDialog *>(widget) != nullptr);
}

// Drops the interface Qt made and keeps for the object before the factory
// could make its own; the next query makes the factory's.
void ForgetInterface(QObject *object)
{
    if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(object);
        made && !dynamic_cast<ApplicationAccessible *>(made) && !dynamic_cast<UndecoratedWidgetAccessible *>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace

void ShapeAccessibleTree()
{
    QAccessible::installFactory(TreeFactory); // a factory already there is not added again
    if (qApp)
        ForgetInterface(qApp);
}

void MarkDecorative(QWidget *control)
{
    ShapeAccessibleTree();
    control->setProperty(DecorativeProperty, true);
    if (QWidget *parent = control->parentWidget())
        ForgetInterface(parent);
}
