#pragma once
// Every modal dialog the program asks a question with (messages, the name
// prompt, file dialogs) goes through one provider. The program uses the real Qt
// dialogs; tests install a ScriptedDialogs provider that records each request
// and answers from a queue, so no test ever waits on a modal dialog. The real
// dialogs show every text as plain text, never as rich text or links, and keep
// a long text within the screen.

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

class QFont;
class QWidget;

struct MessageRequest {
    QString title; // "Error", "Information", "Confirm", "Warning" or the application title
    QString text;
    int type = 0;             // TMsgDlgType as int
    int buttons = 0;          // TMsgDlgButtons as int
    bool errorReport = false; // the general error report
};

struct InputRequest {
    QString caption;
    QString label;
    int maxLength = 255;
};

struct FileRequest {
    QString title;
    QString filter;        // Qt filter text, e.g. "Text File (*.txt)"
    QString defaultSuffix; // without the dot
    bool confirmOverwrite = true;
    bool save = true;    // false: an open dialog
    QString folder = {}; // where the dialog opens; empty: the working folder
};

class DialogProvider {
public:
    virtual ~DialogProvider() = default;
    virtual int message(QWidget *parent, const MessageRequest &request) = 0;                    // returns ModalResult
    virtual std::optional<QString> inputText(QWidget *parent, const InputRequest &request) = 0; // nullopt: cancelled
    virtual QString fileName(QWidget *parent, const FileRequest &request) = 0;                  // empty: cancelled
};

// The provider in use (the real dialogs unless a test installed another).
DialogProvider &Dialogs();
// Installs a provider (ownership stays with the caller); nullptr restores the real dialogs.
void SetDialogProvider(DialogProvider *provider);

// Asks for a file name through the provider in use. The dialog opens in the
// folder of the file last chosen in one, and a chosen file's folder is kept
// for the next: for this run, and between runs through the keeper below.
QString AskForFileName(QWidget *parent, FileRequest request);

// Where that folder is kept between runs (the program's settings): load is
// asked once, at the first file dialog; save at every choice. Unset, the folder
// is kept for this run only.
void SetFolderKeeper(std::function<QString()> load, std::function<void(const QString &)> save);

// What the real message box shows of text, written in font, within bound: an
// unbroken run wider than bound.width() is shortened in its middle with "…";
// a text that would wrap at that width into more lines than bound.height()
// holds keeps its first and last lines with a line "…" between them. Any other
// text is shown as it is.
QString MessageDisplayText(const QString &text, const QFont &font, QSize bound);

// frame moved into screen: where it is larger, its top and left edges stay
// inside, so that the title bar can be reached.
QRect KeptOnScreen(QRect frame, const QRect &screen);

// For tests: answers from queues and records every request, and the window it
// was asked over. A request with no queued answer is recorded as unexpected and
// answered with Cancel / nothing.
class ScriptedDialogs : public DialogProvider {
public:
    ScriptedDialogs();           // installs itself
    ~ScriptedDialogs() override; // restores the real dialogs

    void answerMessage(int result) { m_messageAnswers.append(result); }
    void answerInput(std::optional<QString> text) { m_inputAnswers.append(text); }
    void answerFile(const QString &path) { m_fileAnswers.append(path); }

    QList<MessageRequest> messages;
    QList<InputRequest> inputs;
    QList<FileRequest> files;
    QStringList unexpected; // requests that found no queued answer
    // Of every request in the order asked, the outermost owner of its parent:
    // the window it is centred over (nullptr: asked over no window).
    QList<QWidget *> owners;

    int message(QWidget *parent, const MessageRequest &request) override;
    std::optional<QString> inputText(QWidget *parent, const InputRequest &request) override;
    QString fileName(QWidget *parent, const FileRequest &request) override;

private:
    QList<int> m_messageAnswers;
    QList<std::optional<QString>> m_inputAnswers;
    QStringList m_fileAnswers;
};
