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
    vantre::QuickWindowManager windowManager(engine);
    vantre::setUpDesktopWindow(vantre::currentOperatingSystem(), windowManager, &app);

    vantre::guardEngine(engine);
    if (!vantre::loadShell(engine)) {
        return EXIT_FAILURE;
    }
    return QGuiApplication::exec();
}
