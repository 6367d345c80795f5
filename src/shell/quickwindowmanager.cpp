// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/quickwindowmanager.h"

#include "shell/windowfit.h"

#include <QQmlApplicationEngine>
#include <QScreen>

namespace vantre {
namespace {

// A request that is done already. (Qt's own helper for this changed its name in Qt 6.6.)
QFuture<void> completedRequest()
{
    QPromise<void> request;
    request.start();
    request.finish();
    return request.future();
}

} // namespace

QuickWindowManager::QuickWindowManager(QQmlApplicationEngine& engine, QObject* parent)
    : QObject(parent)
    , m_engine(engine)
{
    m_ready.start();
}

QFuture<void> QuickWindowManager::initialise()
{
    connect(&m_engine, &QQmlApplicationEngine::objectCreated, this,
            [this](QObject* root) { adopt(root); });
    return completedRequest();
}

QFuture<void> QuickWindowManager::waitUntilReadyToShow()
{
    return m_ready.future();
}

void QuickWindowManager::adopt(QObject* root)
{
    auto* window = qobject_cast<QQuickWindow*>(root);
    if (m_window || !window) {
        return;
    }
    m_window = window;
    window->installEventFilter(this);
    settle();
}

void QuickWindowManager::settle()
{
    if (!m_window || m_ready.future().isFinished()) {
        return;
    }
    // The state is asked for again each time the window reports another: the X11 platform can
    // report back a state it was given before the last request.
    if (m_window->windowStates() != Qt::WindowNoState) {
        m_window->setWindowStates(Qt::WindowNoState);
        return;
    }
    // On screen, in normal state, its frame is known (a window manager frames it first).
    if (m_window->isExposed()) {
        m_window->removeEventFilter(this);
        m_ready.finish();
    }
}

bool QuickWindowManager::eventFilter(QObject* watched, QEvent* event)
{
    const bool stateOrExposure =
        event->type() == QEvent::Expose || event->type() == QEvent::WindowStateChange;
    if (watched == m_window && stateOrExposure) {
        // After the window has handled the event: its state and exposure are then current.
        QMetaObject::invokeMethod(this, &QuickWindowManager::settle, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void QuickWindowManager::setSize(QSize size)
{
    if (!m_window) {
        return;
    }
    // QWindow takes device-independent (logical) pixels, and so does the screen's geometry.
    const QRect room = m_window->screen()->availableGeometry();
    const QMargins frame = m_window->frameMargins();
    const QRect placed = fitInto(room, frame, m_window->position(), size);
    if (placed.topLeft() != m_window->position()) {
        m_window->setPosition(placed.topLeft());
    }
    m_window->resize(placed.size());
}

} // namespace vantre
