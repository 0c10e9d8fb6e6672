#pragma once
// What the HTML and RTF exports do with stored characters that no reader
// shows: control characters other than tab and line ends (NUL, bell, escape,
// DEL and the C1 controls) are written as U+FFFD, the replacement character.

#include <QString>

QString WithControlsReplaced(const QString &text);
