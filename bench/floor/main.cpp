// SPDX-License-Identifier: GPL-3.0-or-later
// A Qt Quick Templates window showing what Vantre shows, and nothing else: the floor that
// Vantre's start-up is measured against.

#include <QGuiApplication>
#include <QQmlApplicationEngine>

// Generated with the module; referred to so that the linker keeps it, as Vantre does.
void qml_register_types_Vantre_Floor();

int main(int argc, char* argv[])
{
    volatile auto registration = &qml_register_types_Vantre_Floor;
    static_cast<void>(registration);
    QGuiApplication app(argc, argv);

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.load(QUrl(QStringLiteral("qrc:/Vantre/Floor/FloorWindow.qml")));
    if (engine.rootObjects().isEmpty()) {
        return EXIT_FAILURE;
    }
    return QGuiApplication::exec();
}
