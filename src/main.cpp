#include "shell/appsettings.h"
#include "shell/errorguard.h"
#include "shell/nodisplay.h"
#include "shell/platform.h"
#include "shell/quickwindowmanager.h"
#include "shell/startup.h"

#include <QQmlApplicationEngine>
#include <QtQml/QQmlExtensionPlugin>

#include <memory>

Q_IMPORT_QML_PLUGIN(Vantre_HomePlugin)
Q_IMPORT_QML_PLUGIN(Vantre_ShellPlugin)

int main(int argc, char* argv[])
{
    auto noDisplay = std::make_unique<vantre::NoDisplayExit>();
    vantre::GuardedApplication app(argc, argv);
    noDisplay.reset();

    QQmlApplicationEngine engine;
    vantre::applyApplicationSettings(engine);
    engine.addImportPath(QStringLiteral("qrc:/"));

    vantre::QuickWindowManager windowManager(engine);
    vantre::setUpDesktopWindow(vantre::currentOperatingSystem(), windowManager, &app);

    vantre::guardEngine(engine);
    // Shown at the start-up size from its first frame; the window manager's resize, once the
    // window is on screen, only has to change it where the screen is too small for it.
    engine.setInitialProperties(
        {{QStringLiteral("applicationTitle"), QVariant(vantre::kApplicationTitle)},
         {QStringLiteral("width"), vantre::kInitialWindowSize.width()},
         {QStringLiteral("height"), vantre::kInitialWindowSize.height()}});
    engine.load(QUrl(QStringLiteral("qrc:/Vantre/Shell/MyApp.qml")));
    if (engine.rootObjects().isEmpty()) {
        return EXIT_FAILURE;
    }
    return QGuiApplication::exec();
}
