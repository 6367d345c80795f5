#include "shell/quickwindowmanager.h"

#include <QQmlApplicationEngine>

#include <memory>

namespace vantre {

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
    return QtFuture::makeReadyFuture();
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
    if (window->windowStates() != Qt::WindowNoState) {
        window->setWindowStates(Qt::WindowNoState);
    }
    m_ready.finish();
}

QFuture<void> QuickWindowManager::setSize(QSize size)
{
    if (!m_window) {
        return QtFuture::makeReadyFuture();
    }
    // QWindow takes device-independent (logical) pixels; resize() keeps the position.
    m_window->resize(size);
    if (m_window->size() == size) {
        return QtFuture::makeReadyFuture();
    }
    // The platform may apply the size a little later: complete once the window reports it.
    auto applied = std::make_shared<QPromise<void>>();
    applied->start();
    auto* watch = new QObject(this);
    const auto check = [window = m_window, size, applied, watch] {
        // Width and height each report the change: finish on the first that sees it whole.
        if (window && window->size() == size && !applied->future().isFinished()) {
            applied->finish();
            watch->deleteLater();
        }
    };
    connect(m_window, &QWindow::widthChanged, watch, check);
    connect(m_window, &QWindow::heightChanged, watch, check);
    return applied->future();
}

} // namespace vantre
