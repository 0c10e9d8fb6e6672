#include "dialogs/colors/fColor.h"
#include "dialogs/shared/CloseOnEscape.h"
#include "dialogs/shared/WindowCentring.h"

#include "dialogs/colors/ColorListBox.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <utility>

namespace {
template <typename Control>
Control *place(Control *control, const char *name, int left, int top)
{
    control->setObjectName(QString::fromLatin1(name));
    control->move(left, top);
    return control;
}

QPushButton *button(QWidget *parent, const char *name, const char *caption, int left)
{
    auto *result = place(new QPushButton(QString::fromLatin1(caption), parent), name, left, 102);
    result->resize(75, 25);
    return result;
}

ColorListBox *colorList(QWidget *parent, const char *name, int top)
{
    auto *result = place(new ColorListBox(parent), name, 9, top);
    result->resize(154, 22);
    return result;
}
} // namespace

TfrmColor::TfrmColor(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmColor"));
    setWindowTitle(QStringLiteral("Colors"));
    QFont windowFont(QStringLiteral("Tahoma"));
    windowFont.setPixelSize(11);
    setFont(windowFont);
    setFixedSize(171, 134);

    auto *backgroundLabel = place(new QLabel(QStringLiteral("Background color"), this), "lbl1", 8, 8);
    m_clbBackgroundColor = colorList(this, "clbBackgroundColor", 27);
    auto *textLabel = place(new QLabel(QStringLiteral("Text color"), this), "lbl2", 8, 55);
    m_clbTextColor = colorList(this, "clbTextColor", 74);
    // Each list is named by the label above it: Qt reads a drop-down list's
    // name from its label on Linux and from its accessible name elsewhere.
    for (const auto &[label, list] :
         {std::pair{backgroundLabel, m_clbBackgroundColor}, std::pair{textLabel, m_clbTextColor}}) {
        label->setBuddy(list);
        list->setAccessibleName(label->text());
    }
    m_btnOK = button(this, "btnOK", "&OK", 8);
    m_btnCancel = button(this, "btnCancel", "&Cancel", 88);
    m_btnOK->setDefault(true);

    const QList<QWidget *> focusOrder{m_btnOK, m_btnCancel, m_clbBackgroundColor, m_clbTextColor};
    for (qsizetype i = 0; i + 1 < focusOrder.size(); ++i)
        setTabOrder(focusOrder[i], focusOrder[i + 1]);
    // Key preview: the dialog sees every key before the focused control.
    for (QWidget *control : focusOrder)
        control->installEventFilter(this);

    connect(m_btnOK, &QPushButton::clicked, this, &TfrmColor::btnOKClick);
    connect(m_btnCancel, &QPushButton::clicked, this, &TfrmColor::btnCancelClick);
}

std::optional<ColorChoice> TfrmColor::Execute(ColorValue background, ColorValue text)
{
    m_current = {background, text};
    m_choice.reset();
    exec();
    return m_choice;
}

void TfrmColor::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
    FormActivate();
}

bool TfrmColor::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    FormKeyDown(key);
    if (!isVisible())
        return true;
    if (watched == m_clbBackgroundColor || watched == m_clbTextColor)
        return clbBackgroundColorKeyDown(key);
    return false;
}

void TfrmColor::FormShow()
{
    CenterOverOwner(this);
}

// Every opening shows the main window's colours again: the lists keep no
// choice of their own.
void TfrmColor::FormActivate()
{
    m_clbBackgroundColor->SetSelected(m_current.background);
    m_clbTextColor->SetSelected(m_current.text);
    m_btnOK->setFocus();
}

void TfrmColor::FormKeyDown(int key)
{
    CloseOnEscape(this, key);
}

// Serves both colour lists. Enter on an open list only picks the entry: the
// list's popup takes that key, so it never reaches here.
bool TfrmColor::clbBackgroundColorKeyDown(int key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    m_btnOK->click();
    return true;
}

void TfrmColor::btnOKClick()
{
    m_choice = ColorChoice{m_clbBackgroundColor->Selected(), m_clbTextColor->Selected()};
    accept();
}

void TfrmColor::btnCancelClick()
{
    reject();
}
