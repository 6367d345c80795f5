// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/shellloader.h"

#include "shell/appsettings.h"
#include "shell/startup.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>

namespace vantre {

QQuickWindow* loadShell(QQmlApplicationEngine& engine)
{
    applyApplicationSettings(engine);
    engine.addImportPath(QStringLiteral("qrc:/"));
    // At the start-up size from the first frame: the window manager's resize, once the window is
    // on screen, then only has to change it where the screen is too small for it.
    engine.setInitialProperties({{QStringLiteral("applicationTitle"), kApplicationTitle},
                                 {QStringLiteral("width"), kInitialWindowSize.width()},
                                 {QStringLiteral("height"), kInitialWindowSize.height()}});
    engine.load(QUrl(QStringLiteral("qrc:/Vantre/Shell/MyApp.qml")));
    return qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
}

} // namespace vantre
