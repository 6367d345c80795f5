#include "home/phrasecopier.h"

#include "shell/errorguard.h"

#include <QFutureWatcher>

namespace vantre {
namespace {

Clipboard* replacementClipboard = nullptr;

Clipboard& clipboard()
{
    static SystemClipboard system;
    return replacementClipboard ? *replacementClipboard : system;
}

} // namespace

PhraseCopier::PhraseCopier(QObject* parent)
    : QObject(parent)
{
}

void PhraseCopier::useClipboard(Clipboard* clipboard)
{
    replacementClipboard = clipboard;
}

void PhraseCopier::copy(const QString& phrase)
{
    // The watcher goes with the copier: a write still pending then reports to no one.
    // (A continuation with this copier as its context would assert once the copier is gone.)
    auto* watcher = new QFutureWatcher<void>(this);
    connect(watcher, &QFutureWatcher<void>::finished, this, [this, watcher] {
        watcher->deleteLater();
        try {
            watcher->waitForFinished();
        } catch (const std::exception& error) {
            reportUncaughtError(QString::fromUtf8(error.what()));
            return;
        }
        emit copied();
    });
    watcher->setFuture(clipboard().setText(phrase));
}

} // namespace vantre
