/*
 * Connects to the X display and asks for substructure-notify events on the root window of the
 * screen named by DISPLAY, so each top-level map on that screen arrives as an event. Connected
 * reports whether that set-up reached the root, and WindowManager polls the root's properties
 * until a manager names itself. Before each start a caller runs Forget to drain what is queued,
 * then WaitForMap, which returns the time of the first map that is not a pop-up. Times come from
 * MonotonicNanoseconds, the clock the caller uses for the start.
 */
#include "MapWatcher.h"

#include "MonotonicClock.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <thread>

MapWatcher::MapWatcher()
{
    int screenNumber = 0;
    m_connection = xcb_connect(nullptr, &screenNumber);
    // On a failed connection m_root stays 0, which makes Connected return false.
    if (xcb_connection_has_error(m_connection))
        return;
    xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
    // The screen number comes from DISPLAY: ":0.1" gives 1, so the iterator advances once.
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screen);
    m_root = screen.data->root;
    // Substructure notify on the root reports maps of its children only, that is top-level windows
    // or a manager's frames.
    const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &events);
    xcb_flush(m_connection);
}

MapWatcher::~MapWatcher()
{
    xcb_disconnect(m_connection);
}

bool MapWatcher::Connected() const
{
    return m_root != 0;
}

xcb_atom_t MapWatcher::Atom(const char *name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(m_connection, xcb_intern_atom(m_connection, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

std::string MapWatcher::Property(xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, property, type, 0, 256), nullptr);
    std::string value;
    if (reply)
        value.assign(static_cast<const char *>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
    std::free(reply);
    return value;
}

std::string MapWatcher::WindowManager(int milliseconds)
{
    // A window manager that follows the freedesktop.org conventions names a
    // window of its own on the root window, and its name on that window.
    const xcb_atom_t check = Atom("_NET_SUPPORTING_WM_CHECK");
    const xcb_atom_t name = Atom("_NET_WM_NAME");
    const xcb_atom_t utf8 = Atom("UTF8_STRING");
    const long long deadline = MonotonicNanoseconds() + milliseconds * 1'000'000LL;
    while (true) {
        const std::string window = Property(m_root, check, XCB_ATOM_WINDOW);
        // The property holds one window id; any other length means no manager has set it yet, so
        // the loop retries every 50 ms until the deadline.
        if (window.size() == sizeof(xcb_window_t)) {
            xcb_window_t id = 0;
            std::memcpy(&id, window.data(), sizeof id);
            const std::string manager = Property(id, name, utf8);
            if (!manager.empty())
                return manager;
        }
        if (MonotonicNanoseconds() > deadline)
            return {};
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

void MapWatcher::Forget()
{
    // A round trip makes sure that every event caused so far has arrived.
    std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection))
        std::free(event);
}

long long MapWatcher::WaitForMap(int milliseconds)
{
    const long long deadline = MonotonicNanoseconds() + milliseconds * 1'000'000LL;
    while (true) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
            // The time is taken when the event is read, so it includes any delay before this loop
            // polls.
            const long long now = MonotonicNanoseconds();
            // The mask drops the bit that marks events sent by another client. Override-redirect
            // windows, such as menus and tooltips, are skipped.
            const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY &&
                                !reinterpret_cast<xcb_map_notify_event_t *>(event)->override_redirect;
            std::free(event);
            if (mapped)
                return now;
        }
        const long long left = deadline - MonotonicNanoseconds();
        if (left <= 0 || xcb_connection_has_error(m_connection))
            return -1;
        pollfd display{xcb_get_file_descriptor(m_connection), POLLIN, 0};
        // The extra millisecond keeps a remainder under 1 ms from becoming a zero timeout, which
        // would spin. The poll only wakes the loop; the events are read at its top.
        poll(&display, 1, int(left / 1'000'000) + 1);
    }
}
