// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the QML tests of the style's controls, with the style's QML module linked in.

#include "linkedqmlmodule.h"

#include <QQmlEngine>
#include <QtQuickTest>

VANTRE_LINK_QML_MODULE(Vantre_Style)

namespace {

class Setup : public QObject {
    Q_OBJECT

public slots:
    // The module's files are in the program's resources, where the app finds them too.
    void qmlEngineAvailable(QQmlEngine* engine) { engine->addImportPath(QStringLiteral("qrc:/")); }
};

} // namespace

QUICK_TEST_MAIN_WITH_SETUP(style, Setup)

#include "quick_test_main.moc"
