/*
 * Wraps a maker function in a QIcon whose engine runs it the first time the icon is drawn,
 * measured or asked for its sizes; every such request goes through made() and is answered by the
 * icon made.
 */
#include "dialogs/info/DeferredIcon.h"

#include <QIconEngine>

namespace {

class DeferredIconEngine : public QIconEngine {
public:
    explicit DeferredIconEngine(std::function<QIcon()> make) : m_make(std::move(make)) {}

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return made().pixmap(size, mode, state);
    }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        made().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return made().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return made().availableSizes(mode, state);
    }
    // A clone taken before the icon is made carries its own copy of the maker and runs it
    // separately; one taken after copies the made icon.
    QIconEngine *clone() const override { return new DeferredIconEngine(*this); }

private:
    const QIcon &made()
    {
        if (m_make) {
            m_icon = m_make();
            m_make = nullptr;
        }
        return m_icon;
    }

    std::function<QIcon()> m_make; // empty once the icon is made
    QIcon m_icon;
};

} // namespace

QIcon DeferredIcon(std::function<QIcon()> make)
{
    return QIcon(new DeferredIconEngine(std::move(make)));
}
