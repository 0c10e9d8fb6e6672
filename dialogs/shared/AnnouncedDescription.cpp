#include "dialogs/shared/AnnouncedDescription.h"

#include <QAccessible>
#include <QWidget>

#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0) && defined(Q_OS_LINUX)
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>

namespace {

// The event as the AT-SPI bridge would send it with the new text as its data:
// from the object's path on the bridge's connection (by the name the bridge
// gives it), so that clients take it for the bridge's own.
void SendDescriptionChange(QWidget *widget, const QString &description)
{
    if (!QAccessible::isActive())
        return;
    QDBusConnection bridge(QStringLiteral("a11y"));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    if (!bridge.isConnected() || !accessible)
        return;
    QDBusMessage change = QDBusMessage::createSignal(
        QStringLiteral("/org/a11y/atspi/accessible/") + QString::number(QAccessible::uniqueId(accessible)),
        QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("PropertyChange"));
    change << QStringLiteral("accessible-description") << 0 << 0 << QVariant::fromValue(QDBusVariant(description))
           << QVariantMap();
    bridge.send(change);
}

} // namespace
#endif

void SetAnnouncedDescription(QWidget *widget, const QString &description)
{
    if (widget->accessibleDescription() == description)
        return;
    widget->setAccessibleDescription(description);
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0) && defined(Q_OS_LINUX)
    SendDescriptionChange(widget, description);
#endif
}
