/*
 * Fixed document information strings. The HTML export writes the title, author and creator into
 * its head.
 */
#pragma once
// The document information every export writes.

namespace ReportMetadata {
inline constexpr const char *Title = "Morvane - Report";
inline constexpr const char *Author = "Morvane";
inline constexpr const char *Subject = "Morvane - Report";
inline constexpr const char *Keywords = "equation, determinant, matrix";
inline constexpr const char *Creator = "Morvane";
inline constexpr const char *Producer = "Morvane";
} // namespace ReportMetadata
