#pragma once
// What assistive technology is told about the pages: every input and result
// control is named from the kind table, a result label reports its caption as
// its value, and a result that changes is announced as a value change of the
// same control.

#include <QString>

struct PageControls;
class QAccessibleEvent;
class QWidget;

// Names the page and its input and result controls.
void NamePageControls(const PageControls &page);

// Shows `text` in a result label or result field, a field from its first
// character; when that changes what it showed, tells assistive technology of
// the new value.
void ShowResultText(QWidget *control, const QString &text);

// Where the value changes of results go: QAccessible::updateAccessibility,
// unless replaced. Qt drops every event before its own update handler while
// no platform accessibility is active (the offscreen platform has none), so
// tests see the announcements here. Returns the handler replaced.
using ResultChangeHandler = void (*)(QAccessibleEvent *event);
ResultChangeHandler InstallResultChangeHandler(ResultChangeHandler handler);
