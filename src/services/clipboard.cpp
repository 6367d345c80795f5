// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/clipboard.h"

#include "services/compositorsync.h"
#include "services/givenclipboarddata.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace vantre {
namespace {

// Why `clipboard` does not hold `written`, the data just given to it for `text`, in what
// `platform` lets the program observe; nothing when it does hold it.
const char* refusal(const QString& platform, const QClipboard& clipboard, const QMimeData* written,
                    const QString& text)
{
    if (platform == QLatin1String("xcb")) {
        // Qt hands back what it was given only while the X server names this client the owner.
        // ownsClipboard() is no use there: Qt records a write as owned even when the server
        // refused it.
        return clipboard.mimeData(QClipboard::Clipboard) == written
                   ? nullptr
                   : "another X client owns the selection";
    }
    if (platform.startsWith(QLatin1String("wayland"))) {
        // Owned while the compositor has not cancelled the data source, once it has answered.
        waitForCompositor();
        return clipboard.ownsClipboard() ? nullptr : "the compositor cancelled the offer";
    }
    if (platform == QLatin1String("windows")) {
        return clipboard.ownsClipboard() ? nullptr : "another program owns the clipboard";
    }
    // Elsewhere, including Qt's in-process clipboard, ownership cannot be known.
    return clipboard.text(QClipboard::Clipboard) == text ? nullptr : "it holds other text";
}

} // namespace

void setClipboardText(const QString& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    auto* data = new QMimeData;
    data->setText(text);
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"))) {
        // Password managers' hint, which clipboard managers on X11 and Wayland honour: the phrase
        // is a secret, to be pasted but kept out of any history.
        data->setData(QStringLiteral("x-kde-passwordManagerHint"), QByteArrayLiteral("secret"));
    } else if (platform == QLatin1String("windows")) {
        // The formats password managers add on Windows, which keep a copy out of the clipboard
        // history and the cloud clipboard. Qt puts a format of this form on the clipboard under
        // the quoted name, its data as it is: here a DWORD 0 (the first takes any data).
        const QByteArray no(sizeof(quint32), '\0');
        for (const char* format : {"ExcludeClipboardContentFromMonitorProcessing",
                                   "CanIncludeInClipboardHistory", "CanUploadToCloudClipboard"}) {
            data->setData(QStringLiteral("application/x-qt-windows-mime;value=\"%1\"")
                              .arg(QLatin1String(format)),
                          no);
        }
    }
    giveToClipboard(data);

    // Checked at once: the later the check, the likelier a clipboard manager that takes the
    // selection over once it has read it makes a good write look refused.
    if (const char* reason = refusal(platform, *clipboard, data, text)) {
        throw ClipboardError(std::string("The clipboard did not take the text: ") + reason + '.');
    }
}

} // namespace vantre
