// SPDX-License-Identifier: GPL-3.0-or-later
// The application-wide settings hold whatever language the system is set to: the test runs
// under a German locale.

#include "shell/appsettings.h"

#include <QGuiApplication>
#include <QLocale>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>

class AppSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void theApplicationRunsInUsEnglishAsVantre()
    {
        QCOMPARE(QLocale::system().language(), QLocale::German);

        QQmlEngine engine;
        vantre::applyApplicationSettings(engine);

        QCOMPARE(QLocale().name(), QStringLiteral("en_US"));
        QCOMPARE(engine.uiLanguage(), QStringLiteral("en_US"));
        QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("Vantre"));
    }

    void qtQuickDrawsInSoftwareUnlessQtIsToldOtherwise_data()
    {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QString>("backend");
        QTest::newRow("nothing set") << QByteArray() << QStringLiteral("software");
        QTest::newRow("QSG_RHI_BACKEND") << QByteArray("QSG_RHI_BACKEND") << QString();
        QTest::newRow("QT_QUICK_BACKEND") << QByteArray("QT_QUICK_BACKEND") << QString();
    }

    void qtQuickDrawsInSoftwareUnlessQtIsToldOtherwise()
    {
        QFETCH(QByteArray, variable);
        QFETCH(QString, backend);
        QQuickWindow::setSceneGraphBackend(QString());
        if (!variable.isEmpty()) {
            qputenv(variable.constData(), "opengl");
        }
        QQmlEngine engine;
        vantre::applyApplicationSettings(engine);
        if (!variable.isEmpty()) {
            qunsetenv(variable.constData());
        }
        // What was asked for; Qt's variables are read when the first window is made.
        QCOMPARE(QQuickWindow::sceneGraphBackend(), backend);
    }
};

QTEST_MAIN(AppSettingsTest)

#include "appsettings_test.moc"
