// The application-wide settings hold whatever language the system is set to: the test runs
// under a German locale.

#include "shell/appsettings.h"

#include <QGuiApplication>
#include <QLocale>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QTest>

class AppSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void theApplicationRunsInUsEnglishAsVantreInTheMaterialStyle()
    {
        QCOMPARE(QLocale::system().language(), QLocale::German);

        QQmlEngine engine;
        vantre::applyApplicationSettings(engine);

        QCOMPARE(QLocale().name(), QStringLiteral("en_US"));
        QCOMPARE(engine.uiLanguage(), QStringLiteral("en_US"));
        QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("Vantre"));
        QCOMPARE(QQuickStyle::name(), QStringLiteral("Material"));
    }
};

QTEST_MAIN(AppSettingsTest)

#include "appsettings_test.moc"
