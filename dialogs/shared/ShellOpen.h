#pragma once
// Handing a file or address to the desktop shell.

#include <QString>
#include <functional>

// Hands a file path, web address or "mailto:" address to the desktop shell.
// The shell's answer is not examined.
void ShellOpen(const QString &target);
// For tests: receives ShellOpen's target instead of the desktop shell (empty restores it).
void SetShellOpenHandler(std::function<void(const QString &)> handler);
