// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QClipboard>
#include <QGuiApplication>
#include <QLatin1String>
#include <QObject>

/// Another writer in this process: while it lives, it replaces any other text written to the
/// system clipboard the moment it is written, so that every write of the app's is refused.
class InProcessClipboardRival : public QObject {
public:
    static constexpr QLatin1String kText{"rival"};

    InProcessClipboardRival()
    {
        connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [] {
            if (QGuiApplication::clipboard()->text() != kText) {
                QGuiApplication::clipboard()->setText(kText);
            }
        });
    }
};
