#pragma once
// A page's caption: a QLabel whose text, when a line of it is wider than the
// label, is drawn shortened with "…" at its end. The text itself (and so every
// copy, tooltip and saved file made from it) keeps the whole value.

#include <QLabel>

class ElidingLabel : public QLabel {
public:
    using QLabel::QLabel;

    // What the label draws: its text, each line shortened to the label's width.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
