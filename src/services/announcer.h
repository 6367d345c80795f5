// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace vantre {

/// Has a running screen reader speak a message without moving the focus. Qt 6.8 and later carry
/// it as an announcement, politely, after whatever the reader is saying. Older Qt has no such
/// event: there the item shows itself anew to assistive technology, and its QML gives it the
/// notification role, whose showing Orca speaks. The item has no size and draws nothing.
class Announcer : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)

public:
    explicit Announcer(QQuickItem* parent = nullptr);

    /// The last message announced.
    [[nodiscard]] QString message() const { return m_message; }

    Q_INVOKABLE void announce(const QString& message);

signals:
    void messageChanged();

private:
    QString m_message;
};

} // namespace vantre
