#pragma once
// A drop-down list that reports when its list closes. The report comes after
// the choice made in the list has been handled (Qt closes the list before it
// announces the choice), so a handler of the close sees the new choice.

#include <QComboBox>
#include <functional>

// The largest pixel size, from `designed` down to `smallest`, at which
// widthAt(size) <= room; `smallest` when none fits. Asks about few sizes.
int LargestFittingPixelSize(int designed, int smallest, int room, const std::function<int(int)> &widthAt);

class SelectorBox : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    void hidePopup() override;

    // Makes the font as much smaller as needed for the widest entry to fit the box
    // at its present width, but not below 9 pixels (a substitute font may be
    // wider than the designed one): the largest such size is chosen.
    void ShrinkFontToFitEntries();

signals:
    void closedUp();

protected:
    void changeEvent(QEvent *event) override;
};
