#pragma once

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
