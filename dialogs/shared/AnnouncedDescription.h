#pragma once
// A widget's accessible description that a screen reader hears change. Qt
// tells assistive technology of every new description, but the AT-SPI bridge
// of Qt 6.4 sends the object itself as the event's data, where Orca looks for
// the new text; with that Qt, the event goes out once more, with the text,
// over the bridge's own connection to the accessibility bus.

class QString;
class QWidget;

// Sets the description when it differs from the one the widget has.
void SetAnnouncedDescription(QWidget *widget, const QString &description);
