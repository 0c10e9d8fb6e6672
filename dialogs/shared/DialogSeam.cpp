#include "dialogs/shared/DialogSeam.h"
#include "dialogs/shared/MessageBoxes.h"
#include "dialogs/shared/WindowCentring.h"

#include "dialogs/shared/WhenFramed.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTextLayout>
#include <algorithm>

namespace {

constexpr int TitleBarExtraWidth = 110;
// A message box is at most this wide (or half the screen) unless its text needs
// more; the message's lines are laid out narrower by the room of the icon
// beside them, so that the box wraps them no further.
constexpr int LargestMessageWidth = 500;
constexpr int IconRoom = 100;

QScreen *screenOf(const QWidget *window)
{
    if (QScreen *screen = QGuiApplication::screenAt(window->frameGeometry().center()))
        return screen;
    return window->screen();
}

// Places a dialog centred over its parent's outermost owner (the main window),
// then moves it into its screen.
void placeOnScreen(QWidget *dialog)
{
    if (QWidget *owner = OwnerWindow(dialog->parentWidget()))
        CenterOverForm(dialog, owner);
    // A window's position is that of its frame.
    if (const QScreen *screen = screenOf(dialog))
        dialog->move(KeptOnScreen(dialog->frameGeometry(), screen->availableGeometry()).topLeft());
}

// Places the dialog once it is about to appear, when its final size is known
// (a message box settles its size only in its own show event).
template <typename Dialog>
class CentredDialog : public Dialog {
public:
    using Dialog::Dialog;

protected:
    void showEvent(QShowEvent *event) override
    {
        Dialog::showEvent(event);
        PlaceNowAndWhenFramed(this, [this] { placeOnScreen(this); });
    }
};

class MessageBox : public CentredDialog<QMessageBox> {
public:
    using CentredDialog::CentredDialog;

protected:
    // QMessageBox would count a close by the frame as its Escape button; here
    // it presses no button at all, which answers Cancel.
    void closeEvent(QCloseEvent *event) override { QDialog::closeEvent(event); }
};

class QtDialogs : public DialogProvider {
public:
    int message(QWidget *parent, const MessageRequest &request) override
    {
        static const QMessageBox::Icon icons[] = {QMessageBox::Critical, QMessageBox::Information,
                                                  QMessageBox::Question, QMessageBox::Warning};
        MessageBox box(icons[request.type], request.title, QString(), QMessageBox::NoButton, parent);
        // Outside text (a downloaded version, a file name, a stored name) is never markup.
        box.setTextFormat(Qt::PlainText);
        const QRect screen = box.screen() ? box.screen()->availableGeometry() : QRect(0, 0, 1024, 768);
        const QLabel *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        box.setText(MessageDisplayText(
            request.text, label ? label->font() : box.font(),
            QSize(std::min(screen.width() / 2, LargestMessageWidth) - IconRoom, screen.height() / 2)));
        const TMsgDlgButtons buttons = TMsgDlgButtons::fromInt(request.buttons);
        QPushButton *yes = buttons & mbYes ? box.addButton(QMessageBox::Yes) : nullptr;
        QPushButton *no = buttons & mbNo ? box.addButton(QMessageBox::No) : nullptr;
        QPushButton *ok = buttons & mbOK ? box.addButton(QMessageBox::Ok) : nullptr;
        QPushButton *cancel = buttons & mbCancel ? box.addButton(QMessageBox::Cancel) : nullptr;
        box.setDefaultButton(ok ? ok : yes);
        box.setEscapeButton(cancel ? cancel : no ? no : ok);
        box.exec();
        QAbstractButton *clicked = box.clickedButton();
        if (clicked && clicked == ok)
            return mrOK;
        if (clicked && clicked == yes)
            return mrYes;
        if (clicked && clicked == no)
            return mrNo;
        return mrCancel; // Cancel, or closed by the frame
    }

    std::optional<QString> inputText(QWidget *parent, const InputRequest &request) override
    {
        CentredDialog<QInputDialog> dialog(parent);
        dialog.setWindowTitle(request.caption);
        dialog.setLabelText(request.label);
        if (auto *label = dialog.findChild<QLabel *>())
            label->setTextFormat(Qt::PlainText);
        dialog.setInputMode(QInputDialog::TextInput);
        dialog.setTextValue(QString());
        if (auto *edit = dialog.findChild<QLineEdit *>()) {
            edit->setMaxLength(request.maxLength);
            // Wide enough for the caption beside the title bar's icon and
            // buttons, which the window system does not count for a small dialog.
            QFont titleFont = dialog.font();
            titleFont.setBold(true);
            edit->setMinimumWidth(QFontMetrics(titleFont).horizontalAdvance(request.caption) + TitleBarExtraWidth);
        }
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.textValue();
    }

    QString fileName(QWidget *parent, const FileRequest &request) override
    {
        QFileDialog dialog(parent, request.title);
        dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        dialog.setNameFilter(request.filter);
        dialog.setDefaultSuffix(request.defaultSuffix);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
        dialog.setOption(QFileDialog::ReadOnly, false);
        if (!request.folder.isEmpty())
            dialog.setDirectory(request.folder);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        return dialog.selectedFiles().constFirst();
    }
};

QtDialogs g_qtDialogs;
DialogProvider *g_provider = nullptr;

// The folder of the file last chosen in a file dialog.
struct FolderMemory {
    std::function<QString()> load;
    std::function<void(const QString &)> save;
    std::optional<QString> folder; // unset until loaded
};
FolderMemory g_folderMemory;

} // namespace

QString MessageDisplayText(const QString &text, const QFont &font, QSize bound)
{
    const QFontMetrics metrics(font);
    QString shown;
    qsizetype done = 0;
    static const QRegularExpression unbrokenRun(QStringLiteral("\\S+"));
    for (const QRegularExpressionMatch &run : unbrokenRun.globalMatch(text)) {
        shown += QStringView(text).sliced(done, run.capturedStart() - done);
        const QString word = run.captured();
        shown += metrics.horizontalAdvance(word) > bound.width()
                     ? metrics.elidedText(word, Qt::ElideMiddle, bound.width())
                     : word;
        done = run.capturedEnd();
    }
    shown += QStringView(text).sliced(done);

    const qsizetype lineCount = std::max(1, bound.height() / metrics.lineSpacing());
    QStringList lines;
    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    for (const QString &paragraph : shown.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        layout.setTextOption(wrapping);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(bound.width());
            lines.append(paragraph.mid(line.textStart(), line.textLength()).trimmed());
        }
        layout.endLayout();
    }
    if (lines.size() <= lineCount)
        return shown;
    const qsizetype head = (lineCount - 1) / 2;
    const qsizetype tail = std::max<qsizetype>(lineCount - 1 - head, 1);
    return (lines.first(head) + QStringList{QStringLiteral("\u2026")} + lines.last(tail)).join(QLatin1Char('\n'));
}

QRect KeptOnScreen(QRect frame, const QRect &screen)
{
    frame.moveRight(std::min(frame.right(), screen.right()));
    frame.moveBottom(std::min(frame.bottom(), screen.bottom()));
    frame.moveLeft(std::max(frame.left(), screen.left()));
    frame.moveTop(std::max(frame.top(), screen.top()));
    return frame;
}

DialogProvider &Dialogs()
{
    return g_provider ? *g_provider : g_qtDialogs;
}

QString AskForFileName(QWidget *parent, FileRequest request)
{
    FolderMemory &memory = g_folderMemory;
    if (!memory.folder)
        memory.folder = memory.load ? memory.load() : QString();
    // A kept folder that is gone (or a stored value that is no folder) is not offered.
    if (QFileInfo(*memory.folder).isDir())
        request.folder = *memory.folder;
    const QString path = Dialogs().fileName(parent, request);
    if (!path.isEmpty()) {
        memory.folder = QFileInfo(path).absolutePath();
        if (memory.save)
            memory.save(*memory.folder);
    }
    return path;
}

void SetFolderKeeper(std::function<QString()> load, std::function<void(const QString &)> save)
{
    g_folderMemory = {std::move(load), std::move(save), std::nullopt};
}

void SetDialogProvider(DialogProvider *provider)
{
    g_provider = provider;
}

ScriptedDialogs::ScriptedDialogs()
{
    SetDialogProvider(this);
}

ScriptedDialogs::~ScriptedDialogs()
{
    if (g_provider == this)
        SetDialogProvider(nullptr);
}

int ScriptedDialogs::message(QWidget *parent, const MessageRequest &request)
{
    owners.append(OwnerWindow(parent));
    messages.append(request);
    if (!m_messageAnswers.isEmpty())
        return m_messageAnswers.takeFirst();
    // A message with only OK needs no answer from the test.
    if (request.buttons == mbOK)
        return mrOK;
    unexpected.append(QStringLiteral("message: ") + request.text);
    return mrCancel;
}

std::optional<QString> ScriptedDialogs::inputText(QWidget *parent, const InputRequest &request)
{
    owners.append(OwnerWindow(parent));
    inputs.append(request);
    if (!m_inputAnswers.isEmpty())
        return m_inputAnswers.takeFirst();
    unexpected.append(QStringLiteral("input: ") + request.caption);
    return std::nullopt;
}

QString ScriptedDialogs::fileName(QWidget *parent, const FileRequest &request)
{
    owners.append(OwnerWindow(parent));
    files.append(request);
    if (!m_fileAnswers.isEmpty())
        return m_fileAnswers.takeFirst();
    unexpected.append(QStringLiteral("file: ") + request.title);
    return {};
}
