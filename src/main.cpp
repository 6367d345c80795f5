#include "shell/errorguard.h"
#include "shell/platform.h"
#include "shell/quickwindowmanager.h"
#include "shell/startup.h"

#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(Vantre_HomePlugin)
Q_IMPORT_QML_PLUGIN(Vantre_ShellPlugin)

namespace {
const QString kApplicationTitle = QStringLiteral("Vantre");
}

int main(int argc, char* argv[])
{
    vantre::GuardedApplication app(argc, argv);
    QGuiApplication::setApplicationDisplayName(kApplicationTitle);
    // The application always runs in US English, whatever the system's language.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QQuickStyle::setStyle(QStringLiteral("Material"));

    QQmlApplicationEngine engine;
    engine.setUiLanguage(QStringLiteral("en_US"));
    engine.addImportPath(QStringLiteral("qrc:/"));

    vantre::QuickWindowManager windowManager(engine);
    vantre::setUpDesktopWindow(vantre::currentOperatingSystem(), windowManager, &app);

    vantre::guardEngine(engine);
    engine.setInitialProperties(
        {{QStringLiteral("applicationTitle"), QVariant(kApplicationTitle)}});
    engine.load(QUrl(QStringLiteral("qrc:/Vantre/Shell/MyApp.qml")));
    if (engine.rootObjects().isEmpty()) {
        return EXIT_FAILURE;
    }
    return QGuiApplication::exec();
}
