#pragma once
// Watches an X display for top-level windows being mapped, to time a program
// from its start to its window on screen from outside: the one way that works
// for any program, ours or not. With a window manager, the top-level window
// mapped is the manager's frame around the program's window, mapped once the
// program's window is placed in it, just before the program is asked to paint.

#include <string>
#include <xcb/xcb.h>

class MapWatcher {
public:
    MapWatcher(); // on the display named by DISPLAY
    ~MapWatcher();
    MapWatcher(const MapWatcher &) = delete;
    MapWatcher &operator=(const MapWatcher &) = delete;

    bool Connected() const;
    // The name the display's window manager gives itself, waiting up to
    // `milliseconds` for one to start; empty when there is none.
    std::string WindowManager(int milliseconds);
    // Drops the events so far, so that the next wait sees only what follows.
    void Forget();
    // When (MonotonicNanoseconds) the next top-level window other than a
    // pop-up is mapped; -1 when none is within `milliseconds`.
    long long WaitForMap(int milliseconds);

private:
    xcb_atom_t Atom(const char *name);
    std::string Property(xcb_window_t window, xcb_atom_t property, xcb_atom_t type);

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = 0;
};
