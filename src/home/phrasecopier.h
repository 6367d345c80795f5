// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vantre {

/// The copy action: puts a phrase on the system clipboard and tells when it is there. A write
/// the clipboard did not take is printed as its error's text (see runForScript()), and no
/// copied() follows it.
class PhraseCopier : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    /// Copies `phrase` as it is; copied() follows once the clipboard has it.
    Q_INVOKABLE void copy(const QString& phrase);

signals:
    void copied();
};

} // namespace vantre
