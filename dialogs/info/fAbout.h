#pragma once
// The About box: the program's icon, name, version, copyright and the maker's
// web and e-mail links. Created once and shown modally, centred over the main window.

#include <QDialog>

class QKeyEvent;
class QPushButton;
class QShowEvent;

class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPushButton *m_btnOK;
};
