// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/givenclipboarddata.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QMimeData>
#include <QPointer>
#include <QVersionNumber>

namespace vantre {
namespace {

// The data last given, for as long as it lives.
QPointer<QMimeData> given;

bool onWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// Qt 6.4's Wayland clipboard lets go of the source that serves a write once another write
// replaces it, and never deletes the data it served; later releases delete it then themselves.
bool waylandKeepsReplacedData()
{
    return onWayland() && QLibraryInfo::version() < QVersionNumber(6, 5);
}

} // namespace

void giveToClipboard(QMimeData* data)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    static const bool watching = [clipboard] {
        // The selection taken by another client: Qt serves the data no more, but keeps it.
        QObject::connect(clipboard, &QClipboard::dataChanged, clipboard, [clipboard] {
            if (given && onWayland() && !clipboard->ownsClipboard()) {
                given->clear();
            }
        });
        return true;
    }();
    Q_UNUSED(watching);

    // Watched before it is given: another owner in this process can replace it, and so have it
    // deleted, before the write returns.
    QPointer<QMimeData> earlier = given;
    given = data;
    clipboard->setMimeData(data, QClipboard::Clipboard);
    if (!earlier) {
        return;
    }
    earlier->clear();
    if (waylandKeepsReplacedData() && clipboard->mimeData() != earlier) {
        delete earlier;
    }
}

} // namespace vantre
