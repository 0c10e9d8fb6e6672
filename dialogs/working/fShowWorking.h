#pragma once
// The modal, read-only window that shows how a page's result was reached, in a
// monospace text that can be copied.

#include <QDialog>
#include <QStringList>

class QPlainTextEdit;
class QPushButton;

class TfrmShowWorking : public QDialog {
    Q_OBJECT

public:
    explicit TfrmShowWorking(QWidget *parent = nullptr);

    void SetWorking(const QStringList &lines);
    QString WorkingText() const;

    // The working to the clipboard.
    void btnCopyClick();

private:
    QPlainTextEdit *m_memWorking = nullptr;
    QPushButton *m_btnCopy = nullptr;
    QPushButton *m_btnClose = nullptr;
};
