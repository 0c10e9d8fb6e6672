/*
 * Builds the fixed-size About dialog by hand at absolute pixel positions: two coloured bands, the
 * icon, plain-text labels, an OK button and two link labels that follow OK in the Tab order.
 * showEvent centres it over its owner and focuses OK on every opening, and keyPressEvent closes on
 * Escape and opens the focused link on Enter or Space.
 */
#include "dialogs/info/fAbout.h"
#include "dialogs/shared/AccessibleTree.h"
#include "dialogs/shared/CloseOnEscape.h"
#include "dialogs/shared/ShellOpen.h"
#include "dialogs/shared/WindowCentring.h"

#include "MakerSettings.h"
#include "dialogs/info/LinkLabel.h"
#include "dialogs/info/MorvaneIcon.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

// Makes a child that only shows a solid colour: with autoFillBackground set it paints its own
// palette's Window colour over the given rectangle.
QWidget *band(const char *name, const QColor &colour, const QRect &geometry, QWidget *parent)
{
    auto *shape = new QWidget(parent);
    shape->setObjectName(QString::fromLatin1(name));
    shape->setGeometry(geometry);
    shape->setAutoFillBackground(true);
    QPalette palette = shape->palette();
    palette.setColor(QPalette::Window, colour);
    shape->setPalette(palette);
    MarkDecorative(shape);
    return shape;
}

// Sizes the label to its text at the font it has now; a caller that changes the font later must
// call adjustSize again, as the program name does below.
QLabel *label(const char *name, const QString &text, QPoint at, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    // The version and copyright come from the build's settings: shown as written, never as markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->move(at);
    label->adjustSize();
    return label;
}

} // namespace

TfrmAbout::TfrmAbout(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Program"));
    setFixedSize(321, 182);
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPixelSize(11);
    setFont(tahoma);

    // The white bar covers the full width and rows 0 to 49; the green rule lies right below it at
    // rows 50 to 54.
    band("shpTopBar", Qt::white, QRect(0, 0, 321, 50), this);
    band("shpSeparator", QColor(0, 128, 0), QRect(0, 50, 321, 5), this);

    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("imgIcon"));
    icon->setGeometry(10, 9, 32, 32);
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(MorvaneIcon().pixmap(32, 32));

    QLabel *programName = label("lblProgramName", QStringLiteral("Morvane"), {52, 16}, this);
    QFont bold = tahoma;
    bold.setPixelSize(16);
    bold.setBold(true);
    programName->setFont(bold);
    programName->adjustSize();

    label("lblProgramVersion", QStringLiteral("Version ") + QString::fromUtf8(Maker::ProgramVersion), {10, 70}, this);
    label("lblCopyright", QString::fromUtf8(Maker::CopyrightText), {10, 85}, this);
    label("lblWebsajt", QStringLiteral("Website:"), {10, 115}, this);
    label("lblEmail", QStringLiteral("Email:"), {10, 130}, this);

    const QString website = QString::fromUtf8(Maker::WebsiteAddress);
    const QString email = QString::fromUtf8(Maker::EmailAddress);
    // Each link's top matches its caption label's row, 115 or 130, and its shown text may differ
    // from the target handed to the shell.
    struct Link {
        const char *name;
        QString text;
        const char *hint;
        QString target;
        int top;
    };
    m_btnOK = new QPushButton(QStringLiteral("&OK"), this);
    m_btnOK->setObjectName(QStringLiteral("btnOK"));
    m_btnOK->setGeometry(239, 151, 76, 25);
    m_btnOK->setDefault(true);
    connect(m_btnOK, &QPushButton::clicked, this, &QDialog::accept);

    // The links come after OK in the Tab order and open with Enter or Space;
    // the link that has the focus is drawn as selected text is.
    QWidget *previous = m_btnOK;
    // The email link shows the bare address but opens it with a mailto: prefix.
    for (const Link &link : {Link{"lblWebsajtLink", website, "Visit website", website, 115},
                             Link{"lblEmailLink", email, "Email address", QStringLiteral("mailto:") + email, 130}}) {
        auto *linkLabel = new LinkLabel(link.text, QString::fromLatin1(link.hint), link.target, this);
        linkLabel->setObjectName(QString::fromLatin1(link.name));
        linkLabel->move(60, link.top);
        linkLabel->adjustSize();
        linkLabel->setFocusPolicy(Qt::TabFocus);
        linkLabel->setAccessibleName(QStringLiteral("%1: %2").arg(QString::fromLatin1(link.hint), link.text));
        linkLabel->setStyleSheet(
            QStringLiteral("LinkLabel:focus { background: palette(highlight); color: palette(highlighted-text); }"));
        // Chaining from OK gives the Tab order OK, website link, email link.
        setTabOrder(previous, linkLabel);
        previous = linkLabel;
    }
}

void TfrmAbout::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    CenterOverOwner(this);
    // Every opening starts on OK, also after a link had the focus.
    m_btnOK->setFocus();
}

void TfrmAbout::keyPressEvent(QKeyEvent *event)
{
    // Enter, Return or Space open a target only while a LinkLabel has the focus; otherwise they,
    // like any key but Escape, go to QDialog.
    const bool opens = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space;
    if (event->key() == Qt::Key_Escape)
        CloseOnEscape(this, event->key());
    else if (auto *link = qobject_cast<LinkLabel *>(focusWidget()); link && opens)
        ShellOpen(link->target());
    else
        QDialog::keyPressEvent(event);
}
