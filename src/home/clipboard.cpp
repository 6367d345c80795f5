#include "home/clipboard.h"

#include "home/compositorsync.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPromise>

namespace vantre {
namespace {

// How a platform lets a write be confirmed: QClipboard::setMimeData() reports nothing.
enum class Confirmation {
    // X11: the server is asked who owns the selection. ownsClipboard() is no use there: Qt
    // records a write as owned even when the server refused it.
    SelectionOwner,
    // Wayland: ownership of a data source the compositor has not cancelled, once it has
    // answered.
    CompositorOwner,
    // Windows: the system's own answer.
    SystemOwner,
    // Everywhere else, including Qt's in-process clipboard, where ownership cannot be known:
    // the text read back.
    TextReadBack,
};

Confirmation confirmationOn(const QString& platform)
{
    if (platform == QLatin1String("xcb")) {
        return Confirmation::SelectionOwner;
    }
    if (platform.startsWith(QLatin1String("wayland"))) {
        return Confirmation::CompositorOwner;
    }
    if (platform == QLatin1String("windows")) {
        return Confirmation::SystemOwner;
    }
    return Confirmation::TextReadBack;
}

bool took(const QClipboard& clipboard, const QMimeData* written, const QString& text)
{
    switch (confirmationOn(QGuiApplication::platformName())) {
    case Confirmation::SelectionOwner:
        // Qt hands back what it was given only while the server names this client the owner.
        return clipboard.mimeData(QClipboard::Clipboard) == written;
    case Confirmation::CompositorOwner:
        waitForCompositor();
        return clipboard.ownsClipboard();
    case Confirmation::SystemOwner:
        return clipboard.ownsClipboard();
    case Confirmation::TextReadBack:
        return clipboard.text(QClipboard::Clipboard) == text;
    }
    return false;
}

} // namespace

QFuture<void> SystemClipboard::setText(const QString& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    auto* data = new QMimeData;
    data->setText(text);
    clipboard->setMimeData(data, QClipboard::Clipboard);

    // Checked at once: the later the check, the likelier a clipboard manager that takes the
    // selection over once it has read it makes a good write look refused.
    QPromise<void> written;
    written.start();
    if (!took(*clipboard, data, text)) {
        written.setException(std::make_exception_ptr(
            ClipboardError("The clipboard did not take the text: another program kept it.")));
    }
    written.finish();
    return written.future();
}

} // namespace vantre
