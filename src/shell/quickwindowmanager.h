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
    [[nodiscard]] QFuture<void> waitUntilReadyToShow() override;
    QFuture<void> setSize(QSize size) override;

private:
    void adopt(QObject* root);

    QQmlApplicationEngine& m_engine;
    QPointer<QQuickWindow> m_window;
    QPromise<void> m_ready;
};

} // namespace vantre
