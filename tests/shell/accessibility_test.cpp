// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology meets in the running window: the roles, names and descriptions of
// the home screen's controls as Qt's accessibility layer reports them, their press actions, and
// what a screen reader is asked to speak: the copy confirmation and each new phrase.

#include "linkedqmlmodule.h"
#include "shell/shellloader.h"
#include "support/in_process_clipboard_rival.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <private/qguiapplication_p.h>

VANTRE_LINK_QML_MODULE(Vantre_Home)
VANTRE_LINK_QML_MODULE(Vantre_Services)
VANTRE_LINK_QML_MODULE(Vantre_Shell)
VANTRE_LINK_QML_MODULE(Vantre_Style)

namespace {

struct Shown {
    QAccessible::Role role;
    QString name;
};

// Every object shown to assistive technology since the last clear().
QList<Shown> shownObjects;
// What a screen reader was asked to speak since the last clear(): the messages of announcements
// (Qt 6.8 and later) and the names of notifications shown (the screen readers' own rule before).
QStringList spoken;

void recordEvent(QAccessibleEvent* event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement) {
        spoken.append(static_cast<QAccessibleAnnouncementEvent*>(event)->message());
        return;
    }
#endif
    if (event->type() != QAccessible::ObjectShow) {
        return;
    }
    if (QAccessibleInterface* shown = event->accessibleInterface()) {
        shownObjects.append({shown->role(), shown->text(QAccessible::Name)});
        if (shown->role() == QAccessible::Notification) {
            spoken.append(shown->text(QAccessible::Name));
        }
    }
}

// The roles of `control` and everything below it.
QList<QAccessible::Role> rolesBelow(QAccessibleInterface* control)
{
    QList<QAccessible::Role> roles{control->role()};
    for (int i = 0; i < control->childCount(); ++i) {
        if (QAccessibleInterface* child = control->child(i)) {
            roles.append(rolesBelow(child));
        }
    }
    return roles;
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

    // A screen reader announces a tab on the way into one: the one page is not presented as such.
    void nothingReadsAsATab()
    {
        const QList<QAccessible::Role> roles =
            rolesBelow(QAccessible::queryAccessibleInterface(m_window));
        QVERIFY(roles.contains(QAccessible::Button));
        QVERIFY(!roles.contains(QAccessible::PageTab));
        QVERIFY(!roles.contains(QAccessible::PageTabList));
    }

    // After the add button's press action the new phrase is spoken and names the row, its words
    // apart so that speech pauses between them; the row's press action copies the phrase as
    // shown, and the confirmation is spoken once and shown as an alert.
    void pressActionsWorkAndTheirOutcomesAreSpoken()
    {
        QAccessibleInterface* row = accessibleItem(QStringLiteral("phraseRow"));
        QVERIFY(row);
        spoken.clear();
        press(accessibleItem(QStringLiteral("addButton")));
        if (QTest::currentTestFailed()) {
            return;
        }
        QTRY_VERIFY(!row->object()->property("phrase").toString().isEmpty());
        const QString phrase = row->object()->property("phrase").toString();
        QVERIFY(
            QRegularExpression(QStringLiteral("^[a-z]+(,[a-z]+){11}$")).match(phrase).hasMatch());
        const QString heard = QString(phrase).replace(',', QStringLiteral(", "));
        QCOMPARE(row->text(QAccessible::Name), heard);
        QCOMPARE(spoken, QStringList{heard});

        shownObjects.clear();
        spoken.clear();
        press(row);
        QTRY_VERIFY(std::ranges::any_of(shownObjects, [](const Shown& shown) {
            return shown.role == QAccessible::AlertMessage && shown.name == "Text Copied!";
        }));
        QCOMPARE(QGuiApplication::clipboard()->text(), phrase);
        QCOMPARE(spoken, QStringList{QStringLiteral("Text Copied!")});
    }

    // A copy the clipboard refused is neither shown nor spoken as done.
    void aRefusedCopyIsNotSpoken()
    {
        QAccessibleInterface* row = accessibleItem(QStringLiteral("phraseRow"));
        QVERIFY(row);
        const InProcessClipboardRival rival;
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("The clipboard did not take")));
        shownObjects.clear();
        spoken.clear();
        press(row);
        QCOMPARE(QGuiApplication::clipboard()->text(), InProcessClipboardRival::kText);
        QVERIFY(spoken.isEmpty());
        QVERIFY(shownObjects.isEmpty());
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
