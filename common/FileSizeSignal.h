#pragma once
// Every program calls this first: a file-size limit (ulimit -f) then fails the
// write that reaches it with "File too large", which the program reports and
// survives, instead of ending it with SIGXFSZ and no word. Plain C++, header
// only, so that morvane-cli, which links no Qt, shares it.

#include <csignal>

namespace Morvane {

inline void IgnoreFileSizeSignal()
{
#ifdef SIGXFSZ // Windows has no such limit and no such signal
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

} // namespace Morvane
