#pragma once
// What assistive technology is told about the pages: every input and result
// control is named from the kind table; a result label shows its caption as
// its value and its text, and its details (the tooltip's lines) as its
// description; a result that changes is announced as a change of the same
// control; and every input field carries the page's results in words as its
// description, so that a screen reader, which follows the focused field only,
// hears them change while the user types.

#include "solvers/KindTable.h"

#include <QString>
#include <functional>

struct PageControls;
class QAccessibleEvent;
class QWidget;

// Names a page by its kind, also before its controls are built.
void NamePage(QWidget *page, Morvane::Kind kind);

// Names the page's input and result controls, and tells its results in its fields.
void NamePageControls(const PageControls &page);

// Where a result control's description comes from, worked out when asked
// (by the control's name): its details, which may take exact work that is
// not done while typing. Without it, the description is its tooltip.
void DescribeResultsWith(const PageControls &page, std::function<QString(const QString &control)> details);

// Tells assistive technology that the details of the page's result labels
// have changed: their exact forms are ready.
void AnnounceNewDetails(const PageControls &page);

// Shows `text` in a result label or result field, a field from its first
// character; when that changes what it showed, tells assistive technology of
// the new value.
void ShowResultText(QWidget *control, const QString &text);

// Puts the page's results, as its result controls show them now, into the
// description of each of its input fields ("X1 = 2.00, X2 = 1.00"); a change
// is announced as a new description of the field.
void TellResultsInFields(const PageControls &page);

// Where the value changes of results, and the changes of their details, go:
// QAccessible::updateAccessibility, unless replaced. Qt drops every event before its own update handler while
// no platform accessibility is active (the offscreen platform has none), so
// tests see the announcements here. Returns the handler replaced.
using ResultChangeHandler = void (*)(QAccessibleEvent *event);
ResultChangeHandler InstallResultChangeHandler(ResultChangeHandler handler);
