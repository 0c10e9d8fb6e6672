#pragma once
// A drop-down list that reports when its list closes. The report comes after
// the choice made in the list has been handled (Qt closes the list before it
// announces the choice), so a handler of the close sees the new choice.

#include <QComboBox>

class SelectorBox : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    void hidePopup() override;

    // Makes the font smaller, a pixel at a time, until the widest entry fits the
    // box at its present width (a substitute font may be wider than the designed one).
    void ShrinkFontToFitEntries();

signals:
    void closedUp();
};
