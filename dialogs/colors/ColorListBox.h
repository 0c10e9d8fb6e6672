#pragma once
// A drop-down list of the sixteen standard colours, each shown as a swatch and
// its name. A colour that is not among them is shown as one more entry,
// "Custom", so that selecting and reading back any colour keeps it unchanged.

#include "output/colors/uColors.h"

#include <QComboBox>

class ColorListBox : public QComboBox {
    Q_OBJECT

public:
    explicit ColorListBox(QWidget *parent = nullptr);

    void SetSelected(ColorValue color);
    ColorValue Selected() const;

    static constexpr int StandardCount = 16;

private:
    void addColor(const QString &name, ColorValue color);
};
