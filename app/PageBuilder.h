#pragma once
// Lays out one page from its row of the kind table: labels, input fields,
// result controls and bracket lines, each named as the program names them.
// Positions follow the fonts' real widths, so a substitute for Tahoma still fits.

#include "app/PageControls.h"

inline constexpr int PageWidth = 542;
inline constexpr int PageHeight = 256;

// Builds the page's controls as children of `page` (PageWidth x PageHeight).
PageControls BuildPage(Morvane::Kind kind, QWidget *page);
