#include "common/DialogSeam.h"

#include "common/uCommon.h"

#include <QApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace {

constexpr int TitleBarExtraWidth = 110;

// Places a dialog centred over the main window, moved right or down where it
// would otherwise start left of or above the desktop.
void centreOverMainWindow(QWidget *dialog)
{
    QWidget *main = MainForm();
    if (!main)
        return;
    CenterOverForm(dialog, main);
    const QRect desktop = main->screen() ? main->screen()->availableVirtualGeometry() : QRect();
    QPoint pos = dialog->pos();
    pos.setX(std::max(pos.x(), desktop.left()));
    pos.setY(std::max(pos.y(), desktop.top()));
    dialog->move(pos);
}

// Centres the dialog once it is about to appear, when its final size is known
// (a message box settles its size only in its own show event).
template <typename Dialog>
class CentredDialog : public Dialog {
public:
    using Dialog::Dialog;

protected:
    void showEvent(QShowEvent *event) override
    {
        Dialog::showEvent(event);
        centreOverMainWindow(this);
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
        MessageBox box(icons[request.type], request.title, request.text, QMessageBox::NoButton, parent);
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
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        return dialog.selectedFiles().constFirst();
    }
};

QtDialogs g_qtDialogs;
DialogProvider *g_provider = nullptr;

} // namespace

DialogProvider &Dialogs() { return g_provider ? *g_provider : g_qtDialogs; }

void SetDialogProvider(DialogProvider *provider) { g_provider = provider; }

ScriptedDialogs::ScriptedDialogs() { SetDialogProvider(this); }

ScriptedDialogs::~ScriptedDialogs()
{
    if (g_provider == this)
        SetDialogProvider(nullptr);
}

int ScriptedDialogs::message(QWidget *, const MessageRequest &request)
{
    messages.append(request);
    if (!m_messageAnswers.isEmpty())
        return m_messageAnswers.takeFirst();
    // A message with only OK needs no answer from the test.
    if (request.buttons == mbOK)
        return mrOK;
    unexpected.append(QStringLiteral("message: ") + request.text);
    return mrCancel;
}

std::optional<QString> ScriptedDialogs::inputText(QWidget *, const InputRequest &request)
{
    inputs.append(request);
    if (!m_inputAnswers.isEmpty())
        return m_inputAnswers.takeFirst();
    unexpected.append(QStringLiteral("input: ") + request.caption);
    return std::nullopt;
}

QString ScriptedDialogs::fileName(QWidget *, const FileRequest &request)
{
    files.append(request);
    if (!m_fileAnswers.isEmpty())
        return m_fileAnswers.takeFirst();
    unexpected.append(QStringLiteral("file: ") + request.title);
    return {};
}
