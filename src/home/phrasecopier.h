#pragma once

#include "home/clipboard.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vantre {

/// The copy action: puts a phrase on the clipboard and tells when it is there. A write that
/// fails goes to the error guard, and no copied() follows it.
class PhraseCopier : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit PhraseCopier(QObject* parent = nullptr);

    /// Copies `phrase` as it is. Every call gets its own copied() once its write is done.
    Q_INVOKABLE void copy(const QString& phrase);

    /// Makes every copier write to `clipboard` instead of the system's; nullptr restores it.
    static void useClipboard(Clipboard* clipboard);

signals:
    void copied();
};

} // namespace vantre
