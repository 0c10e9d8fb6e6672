#pragma once
// The failure that stops reading a number or computing with it, with the message
// the error report shows.

#include <stdexcept>
#include <string>

namespace Morvane {

/// A conversion or arithmetic failure that stops a computation; message() is the
/// message without the full stop that the error report adds. A field text quoted in
/// it may hold NUL characters, so read message(): what() ends at the first one.
class SolveFailure : public std::runtime_error {
public:
    explicit SolveFailure(const std::string &message) : std::runtime_error(message), m_message(message) {}

    const std::string &message() const { return m_message; }

private:
    std::string m_message;
};

} // namespace Morvane
