// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/windowmanager.h"

#include <QObject>
#include <QPointer>
#include <QPromise>
#include <QQuickWindow>

class QQmlApplicationEngine;

namespace vantre {

/// The window manager for the window that an engine's root object is: the first QQuickWindow
/// the engine creates after initialise().
class QuickWindowManager final : public QObject, public WindowManager {
    Q_OBJECT

public:
    explicit QuickWindowManager(QQmlApplicationEngine& engine, QObject* parent = nullptr);

    [[nodiscard]] QFuture<void> initialise() override;
    /// Completes once the window, shown and brought into normal state, is on screen for the
    /// first time: its frame is known then.
    [[nodiscard]] QFuture<void> waitUntilReadyToShow() override;
    void setSize(QSize size) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void adopt(QObject* root);
    void settle();

    QQmlApplicationEngine& m_engine;
    QPointer<QQuickWindow> m_window;
    QPromise<void> m_ready;
};

} // namespace vantre
