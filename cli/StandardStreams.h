#pragma once
// The command-line programs' standard streams carry bytes as they are, so that
// their output is the same on every system: on Windows the C runtime would
// otherwise turn each line feed into CR LF (and read CR LF as a line feed).

#include <cstdio>
#ifdef _WIN32
#include <fcntl.h>
#include <initializer_list>
#include <io.h>
#endif

namespace Morvane {

/// Call first thing in main, before anything is read or written.
inline void UseBinaryStandardStreams()
{
#ifdef _WIN32
    for (std::FILE *stream : {stdin, stdout, stderr})
        _setmode(_fileno(stream), _O_BINARY);
#endif
}

} // namespace Morvane
