/*
 * A modal text window: the constructor builds a read-only monospace editor above a Copy and a
 * Close button, SetWorking fills it, and Copy puts WorkingText, exactly what is shown, on the
 * clipboard.
 */
#include "dialogs/working/fShowWorking.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmShowWorking::TfrmShowWorking(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmShowWorking"));
    setWindowTitle(QStringLiteral("Working"));
    resize(640, 400);

    m_memWorking = new QPlainTextEdit(this);
    m_memWorking->setObjectName(QStringLiteral("memWorking"));
    m_memWorking->setReadOnly(true);
    // Read-only, but the keys still move through it and select, line by line,
    // which a screen reader reads out.
    m_memWorking->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_memWorking->setAccessibleName(QStringLiteral("Working"));
    // No wrapping and a fixed-width font keep each working line on one row, with its characters in
    // aligned columns.
    m_memWorking->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_memWorking->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    auto *buttons = new QDialogButtonBox(this);
    m_btnCopy = buttons->addButton(QStringLiteral("&Copy"), QDialogButtonBox::ActionRole);
    m_btnCopy->setObjectName(QStringLiteral("btnCopy"));
    // RejectRole ties Close to the box's rejected signal, so it ends the dialog as reject() does;
    // Copy's ActionRole leaves the dialog open.
    m_btnClose = buttons->addButton(QStringLiteral("Close"), QDialogButtonBox::RejectRole);
    m_btnClose->setObjectName(QStringLiteral("btnClose"));
    // The default button, so Enter closes the window rather than copying.
    m_btnClose->setDefault(true);
    connect(m_btnCopy, &QPushButton::clicked, this, &TfrmShowWorking::btnCopyClick);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_memWorking);
    layout->addWidget(buttons);
}

void TfrmShowWorking::SetWorking(const QStringList &lines)
{
    // Lines are joined with line feeds; an empty list clears the text.
    m_memWorking->setPlainText(lines.join(QLatin1Char('\n')));
}

QString TfrmShowWorking::WorkingText() const
{
    return m_memWorking->toPlainText();
}

void TfrmShowWorking::btnCopyClick()
{
    QGuiApplication::clipboard()->setText(WorkingText());
}
