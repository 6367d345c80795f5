// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology meets in the running window: the roles, names and descriptions of
// the home screen's controls as Qt's accessibility layer reports them, their press actions, and
// the announcement of the copy confirmation.

#include "shell/appsettings.h"

#include <QAccessible>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <private/qguiapplication_p.h>

Q_IMPORT_QML_PLUGIN(Vantre_HomePlugin)
Q_IMPORT_QML_PLUGIN(Vantre_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Vantre_StylePlugin)

namespace {

struct Shown {
    QAccessible::Role role;
    QString name;
};

// Every object shown to assistive technology since the last clear().
QList<Shown> shownObjects;

void recordEvent(QAccessibleEvent* event)
{
    if (event->type() != QAccessible::ObjectShow) {
        return;
    }
    if (QAccessibleInterface* shown = event->accessibleInterface()) {
        shownObjects.append({shown->role(), shown->text(QAccessible::Name)});
    }
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // As when a screen reader is running: items then report their changes.
        QAccessible::installUpdateHandler(recordEvent);
        QPlatformAccessibility* platform =
            QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY(platform);
        platform->setActive(true);

        m_window = vantre::loadShell(m_engine);
        QVERIFY(m_window);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }

    void controlsReadAsWhatTheyAre_data()
    {
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");

        const QString instruction = QStringLiteral("Tap the text to copy");
        QTest::newRow("add button") << "addButton" << QAccessible::Button << "Increment"
                                    << "";
        QTest::newRow("empty phrase row")
            << "phraseRow" << QAccessible::Button << "No phrase yet" << instruction;
        QTest::newRow("caption") << "caption" << QAccessible::StaticText << instruction << "";
        QTest::newRow("app bar title") << "appBarTitle" << QAccessible::StaticText << "Vantre"
                                       << "";
    }

    void controlsReadAsWhatTheyAre()
    {
        QFETCH(QString, objectName);
        QAccessibleInterface* control = accessibleItem(objectName);
        QVERIFY(control);
        QTEST(control->role(), "role");
        QTEST(control->text(QAccessible::Name), "name");
        QTEST(control->text(QAccessible::Description), "description");
    }

    void windowIsNamedAfterTheApplication()
    {
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(m_window);
        QVERIFY(window);
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Vantre"));
    }

    // After the add button's press action the row is named by the phrase it shows, and the
    // row's press action copies it, which is announced.
    void pressActionsWorkAndTheConfirmationIsAnnounced()
    {
        QAccessibleInterface* row = accessibleItem(QStringLiteral("phraseRow"));
        QVERIFY(row);
        press(accessibleItem(QStringLiteral("addButton")));
        if (QTest::currentTestFailed()) {
            return;
        }
        QTRY_VERIFY(!row->object()->property("phrase").toString().isEmpty());
        const QString phrase = row->object()->property("phrase").toString();
        QVERIFY(
            QRegularExpression(QStringLiteral("^[a-z]+(,[a-z]+){11}$")).match(phrase).hasMatch());
        QCOMPARE(row->text(QAccessible::Name), phrase);

        shownObjects.clear();
        press(row);
        QTRY_VERIFY(std::ranges::any_of(shownObjects, [](const Shown& shown) {
            return shown.role == QAccessible::AlertMessage && shown.name == "Text Copied!";
        }));
    }

private:
    QAccessibleInterface* accessibleItem(const QString& objectName) const
    {
        auto* item = m_window->findChild<QQuickItem*>(objectName);
        return item != nullptr ? QAccessible::queryAccessibleInterface(item) : nullptr;
    }

    static void press(QAccessibleInterface* control)
    {
        QVERIFY(control && control->actionInterface());
        QVERIFY(control->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
        control->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }

    QQmlApplicationEngine m_engine;
    QQuickWindow* m_window = nullptr;
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
