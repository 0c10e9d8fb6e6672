#pragma once
// What the tests of the settings read an error by: the settings end a load or
// a save by throwing, and the window's handler shows the message.

#include <QString>
#include <functional>
#include <stdexcept>

// The message of the std::runtime_error that `action` throws; empty when none.
inline QString ThrownMessage(const std::function<void()> &action)
{
    try {
        action();
    } catch (const std::runtime_error &error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}
