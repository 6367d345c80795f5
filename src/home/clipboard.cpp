#include "home/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>

#include <memory>

namespace vantre {
namespace {

bool tookText(const QClipboard& clipboard, const QString& text)
{
#if defined(Q_OS_MACOS) || defined(Q_OS_IOS) || defined(Q_OS_ANDROID)
    return clipboard.text(QClipboard::Clipboard) == text;
#else
    Q_UNUSED(text)
    return clipboard.ownsClipboard();
#endif
}

} // namespace

QFuture<void> SystemClipboard::setText(const QString& text)
{
    auto written = std::make_shared<QPromise<void>>();
    written->start();
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(text, QClipboard::Clipboard);
    // Checked on the next turn of the event loop, once the platform has answered the request.
    QTimer::singleShot(0, clipboard, [clipboard, text, written] {
        if (!tookText(*clipboard, text)) {
            written->setException(std::make_exception_ptr(
                ClipboardError("The clipboard did not take the text: another program kept it.")));
        }
        written->finish();
    });
    return written->future();
}

} // namespace vantre
