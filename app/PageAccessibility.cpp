#include "app/PageAccessibility.h"

#include "app/PageControls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>
#include <utility>

namespace {

// Marks the labels that show a result, for the interface factory.
const char *const ResultLabelProperty = "morvaneResultLabel";

ResultChangeHandler g_resultChangeHandler = &QAccessible::updateAccessibility;

// A result caption keeps its line breaks and padding for the eye; read aloud it is one line.
QString SpokenCaption(const QString &caption)
{
    return caption.simplified();
}

// A result label: named for what it shows ("X1, first root"), with the caption
// it shows as its value. Its description stays the tooltip (the full-precision
// value and its checks).
class ResultLabelAccessible : public QAccessibleWidget {
public:
    explicit ResultLabelAccessible(QLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return SpokenCaption(static_cast<const QLabel *>(widget())->text());
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }
};

QAccessibleInterface *ResultLabelFactory(const QString &, QObject *object)
{
    auto *label = qobject_cast<QLabel *>(object);
    return label && label->property(ResultLabelProperty).toBool() ? new ResultLabelAccessible(label) : nullptr;
}

void MarkResultLabel(QLabel *label)
{
    QAccessible::installFactory(ResultLabelFactory); // once: a factory already there is not added again
    label->setProperty(ResultLabelProperty, true);
    // Setting its first caption made Qt make and keep a plain label interface
    // for it; the next query makes the result label's.
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(label);
    if (made && !dynamic_cast<ResultLabelAccessible *>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace

void NamePageControls(const PageControls &page)
{
    const Morvane::KindInfo &info = Morvane::InfoOf(page.kind);
    page.page->setAccessibleName(QString::fromUtf8(info.typeName.data(), qsizetype(info.typeName.size())));
    for (const auto &[name, words] : Morvane::SpokenNames(info)) {
        auto *control = page.page->findChild<QWidget *>(QString::fromStdString(name));
        if (!control)
            continue;
        control->setAccessibleName(QString::fromStdString(words));
        if (auto *label = qobject_cast<QLabel *>(control))
            MarkResultLabel(label);
    }
}

void ShowResultText(QWidget *control, const QString &text)
{
    QString shown;
    if (auto *label = qobject_cast<QLabel *>(control)) {
        shown = label->text();
        label->setText(text);
    } else if (auto *field = qobject_cast<QLineEdit *>(control)) {
        shown = field->text();
        field->setText(text);
        // setText leaves the caret at the end, and a value wider than the field
        // would show its end and hide its sign: the field shows its start.
        field->setCursorPosition(0);
    } else {
        return;
    }
    if (shown == text)
        return;
    QAccessibleValueChangeEvent event(control, SpokenCaption(text));
    g_resultChangeHandler(&event);
}

ResultChangeHandler InstallResultChangeHandler(ResultChangeHandler handler)
{
    return std::exchange(g_resultChangeHandler, handler ? handler : &QAccessible::updateAccessibility);
}
