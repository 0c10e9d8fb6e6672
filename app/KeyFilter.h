#pragma once
// The key filter of the coefficient fields: which typed character may enter a
// field. Pure logic, so every rule can be tested without a window.

#include <QChar>
#include <QString>

// Whether the typed character `typed` may go into a field holding `text`, where
// `caret` is the start of the selection (or the caret when nothing is selected).
// Admitted are backspace, the digits, the minus sign (once, and only at the very
// beginning) and the decimal separator (once).
bool AdmitsTypedCharacter(QChar typed, const QString &text, int caret, QChar separator);
