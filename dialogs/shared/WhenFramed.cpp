#include "dialogs/shared/WhenFramed.h"

#include <QEvent>
#include <QWidget>

namespace {

bool hasFrame(const QWidget *window)
{
    return window->frameGeometry().size() != window->size();
}

// Watches the window for the frame's arrival, then places it and goes.
class FrameWatcher : public QObject {
public:
    FrameWatcher(QWidget *window, std::function<void()> place)
        : QObject(window), m_window(window), m_place(std::move(place))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Some window systems frame a window without moving it, so its first
        // paint, after the window manager has taken it, counts as well.
        const QEvent::Type type = event->type();
        const bool framed =
            (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Paint) && hasFrame(m_window);
        if (framed || type == QEvent::Hide) {
            m_window->removeEventFilter(this);
            deleteLater();
            if (framed)
                m_place();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *m_window;
    std::function<void()> m_place;
};

} // namespace

void PlaceNowAndWhenFramed(QWidget *window, std::function<void()> place)
{
    place();
    if (!hasFrame(window))
        new FrameWatcher(window, std::move(place));
}
