#pragma once
// The colours dialog: lets the user choose the main window's background colour
// and the text colour of its page labels. It only reports the choice; the main
// window applies it.

#include "output/colors/uColors.h"

#include <QDialog>
#include <optional>

class ColorListBox;
class QPushButton;

struct ColorChoice {
    ColorValue background;
    ColorValue text;
    bool operator==(const ColorChoice &) const = default;
};

class TfrmColor : public QDialog {
    Q_OBJECT

public:
    explicit TfrmColor(QWidget *parent = nullptr);

    // Shows the dialog modally with the lists on the given colours. Returns the
    // two selected colours after OK (or Enter in a list), nothing after Cancel,
    // Escape or the close button.
    std::optional<ColorChoice> Execute(ColorValue background, ColorValue text);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormShow();
    void FormActivate();
    void FormKeyDown(int key);
    bool clbBackgroundColorKeyDown(int key);
    void btnOKClick();
    void btnCancelClick();

    ColorListBox *m_clbBackgroundColor;
    ColorListBox *m_clbTextColor;
    QPushButton *m_btnOK;
    QPushButton *m_btnCancel;

    ColorChoice m_current{clMaroon, clWhite};
    std::optional<ColorChoice> m_choice;
};
