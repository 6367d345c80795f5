// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/announcer.h"

#include <QAccessible>

namespace vantre {

Announcer::Announcer(QQuickItem* parent)
    : QQuickItem(parent)
{
    setVisible(false);
}

void Announcer::announce(const QString& message)
{
    if (message != m_message) {
        m_message = message;
        emit messageChanged();
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(this, message);
    QAccessible::updateAccessibility(&announcement);
#else
    // Shown anew, and left showing, with no size: a reader that has not yet handled the showing
    // drops it once it sees a later hiding of the same item.
    setVisible(false);
    setVisible(true);
#endif
}

} // namespace vantre
