#include "app/PageAccessibility.h"
#include "dialogs/shared/AnnouncedDescription.h"
#include "dialogs/shared/ShownText.h"

#include "app/CoefficientEdit.h"
#include "app/PageControls.h"
#include "solvers/SpokenResults.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>
#include <optional>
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

// Held by a page: where its result controls' descriptions come from.
class ResultDetails : public QObject {
public:
    ResultDetails(QWidget *page, std::function<QString(const QString &)> details)
        : QObject(page), m_details(std::move(details))
    {
    }

    // The details of the control, or nothing when its page gives none.
    static std::optional<QString> Of(const QWidget *control)
    {
        if (!control->parentWidget())
            return std::nullopt;
        for (QObject *child : control->parentWidget()->children()) {
            if (auto *details = dynamic_cast<ResultDetails *>(child))
                return details->m_details(control->objectName());
        }
        return std::nullopt;
    }

private:
    std::function<QString(const QString &)> m_details;
};

// A result label: named for what it shows ("X1, first root"), with the caption
// it shows as its value and as its text, which is what reaches a screen reader
// (the AT-SPI bridge carries no value of a label). Its description is its
// details: the full-precision value, the exact form and the checks.
class ResultLabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ResultLabelAccessible(QLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return caption();
        if (t == QAccessible::Description) {
            if (const std::optional<QString> details = ResultDetails::Of(widget()))
                return *details;
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }

    // The caption as text: read whole, never edited; no caret and no selection.
    QString text(int startOffset, int endOffset) const override
    {
        const QString shown = caption();
        if (endOffset < 0 || endOffset > shown.size())
            endOffset = int(shown.size());
        startOffset = qBound(0, startOffset, endOffset);
        return shown.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(caption().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    int selectionCount() const override { return 0; }
    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

private:
    QString caption() const { return SpokenCaption(static_cast<const QLabel *>(widget())->text()); }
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

void NamePage(QWidget *page, Morvane::Kind kind)
{
    const std::string_view name = Morvane::InfoOf(kind).typeName;
    page->setAccessibleName(QString::fromUtf8(name.data(), qsizetype(name.size())));
}

void NamePageControls(const PageControls &page)
{
    const Morvane::KindInfo &info = Morvane::InfoOf(page.kind);
    for (const auto &[name, words] : Morvane::SpokenNames(info)) {
        auto *control = page.page->findChild<QWidget *>(QString::fromStdString(name));
        if (!control)
            continue;
        control->setAccessibleName(QString::fromStdString(words));
        if (auto *label = qobject_cast<QLabel *>(control))
            MarkResultLabel(label);
    }
    TellResultsInFields(page);
}

void DescribeResultsWith(const PageControls &page, std::function<QString(const QString &control)> details)
{
    new ResultDetails(page.page, std::move(details));
}

void AnnounceNewDetails(const PageControls &page)
{
    for (const std::string &name : Morvane::InfoOf(page.kind).resultLabels) {
        if (auto *label = page.page->findChild<QLabel *>(QString::fromStdString(name))) {
            QAccessibleEvent event(label, QAccessible::DescriptionChanged);
            g_resultChangeHandler(&event);
        }
    }
}

void ShowResultText(QWidget *control, const QString &text)
{
    QString shown;
    auto *label = qobject_cast<QLabel *>(control);
    if (label) {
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
    // The label's text changed as well, for whoever reads it as text.
    if (label) {
        QAccessibleTextUpdateEvent textEvent(label, 0, SpokenCaption(shown), SpokenCaption(text));
        QAccessible::updateAccessibility(&textEvent);
    }
}

void TellResultsInFields(const PageControls &page)
{
    const QString results =
        QString::fromStdString(Morvane::SpokenResults(Morvane::InfoOf(page.kind), [&page](std::string_view name) {
            const auto *control = page.page->findChild<QWidget *>(
                QString::fromUtf8(name.data(), qsizetype(name.size())), Qt::FindDirectChildrenOnly);
            return ShownText(control).toStdString();
        }));
    for (CoefficientEdit *field : page.inputs)
        SetAnnouncedDescription(field, results);
}

ResultChangeHandler InstallResultChangeHandler(ResultChangeHandler handler)
{
    return std::exchange(g_resultChangeHandler, handler ? handler : &QAccessible::updateAccessibility);
}
