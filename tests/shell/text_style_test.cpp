// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the window shows is in the theme's typeface (its family, and the weight Material
// gives that text) and the theme's colour for that text, in each state that shows text: the first
// frame, a phrase shown, the confirmation, the add button's tooltip. The test runs with Material's
// Roboto installed beside DejaVu Sans (tests/support/fonts/roboto.conf), so a text that does not
// take the theme's font is drawn in DejaVu Sans and named here; a text whose colour was left to
// Qt's default (opaque black) is too.

#include "linkedqmlmodule.h"
#include "shell/shellloader.h"

#include <QFontInfo>
#include <QHash>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

VANTRE_LINK_QML_MODULE(Vantre_Home)
VANTRE_LINK_QML_MODULE(Vantre_Services)
VANTRE_LINK_QML_MODULE(Vantre_Shell)
VANTRE_LINK_QML_MODULE(Vantre_Style)

namespace {

// Whether `object`'s `property` comes to hold `value` within five seconds.
bool settles(const QObject* object, const char* property, const QVariant& value)
{
    return QTest::qWaitFor([&] { return object->property(property) == value; }, 5000);
}

void collectShownTexts(QQuickItem* item, QList<QQuickItem*>& texts)
{
    if (!item->isVisible() || item->opacity() == 0) {
        return;
    }
    if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty()) {
        texts << item;
    }
    for (QQuickItem* child : item->childItems()) {
        collectShownTexts(child, texts);
    }
}

} // namespace

class TextStyleTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_window = vantre::loadShell(m_engine);
        QVERIFY(m_window);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));

        // What the theme holds, read as the app's QML reads it.
        QQmlComponent theme(&m_engine);
        theme.setData("import QtQuick\nimport Vantre.Style\nQtObject {\n"
                      "    readonly property string family: Theme.bodyFont.family\n"
                      "    readonly property color text: Theme.text\n"
                      "    readonly property color textOnPrimary: Theme.textOnPrimary\n"
                      "    readonly property color textOnSnackbar: Theme.textOnSnackbar\n"
                      "    readonly property color textOnToolTip: Theme.textOnToolTip\n}",
                      QUrl());
        std::unique_ptr<QObject> values(theme.create());
        QVERIFY2(values, qPrintable(theme.errorString()));
        m_family = values->property("family").toString();
        QCOMPARE(m_family, QStringLiteral("Roboto"));
        // Each text's own colour: the title on the app bar, "Text Copied!" on the snackbar, the
        // tooltip's text on it, and the caption and the phrase on the page.
        const auto colour = [&](const char* name) {
            return values->property(name).value<QColor>();
        };
        m_colours = {{QStringLiteral("Vantre"), colour("textOnPrimary")},
                     {QStringLiteral("Text Copied!"), colour("textOnSnackbar")},
                     {QStringLiteral("Increment"), colour("textOnToolTip")},
                     {QStringLiteral("Tap the text to copy"), colour("text")}};
        m_phraseColour = colour("text");
    }

    void everyTextIsInTheThemesTypefaceAndColours()
    {
        auto* row = m_window->findChild<QQuickItem*>(QStringLiteral("phraseRow"));
        auto* button = m_window->findChild<QQuickItem*>(QStringLiteral("addButton"));
        QObject* messenger = m_window->findChild<QObject*>(QStringLiteral("messenger"));
        QVERIFY(row && button && messenger);
        QStringList faults;
        int checked = 0;
        const auto check = [&](const QString& state) {
            QList<QQuickItem*> texts;
            collectShownTexts(m_window->contentItem(), texts);
            for (QQuickItem* text : texts) {
                const QFontInfo font(text->property("font").value<QFont>());
                const auto colour = text->property("color").value<QColor>();
                const QString content = text->property("text").toString();
                const QString shown = state + ": \"" + content + "\"";
                if (font.family() != m_family) {
                    faults << shown + " is drawn in " + font.family();
                }
                // Material sets the app bar's title and the tooltip in medium, the rest regular.
                const bool medium =
                    content == QLatin1String("Vantre") || content == QLatin1String("Increment");
                if (font.weight() != (medium ? QFont::Medium : QFont::Normal)) {
                    faults << shown + " is drawn at weight " + QString::number(font.weight());
                }
                const QColor expected = m_colours.value(content, m_phraseColour);
                if (colour != expected) {
                    faults << shown + " is drawn in " + colour.name(QColor::HexArgb) + ", not " +
                                  expected.name(QColor::HexArgb);
                }
            }
            checked += int(texts.size());
        };

        check(QStringLiteral("first frame"));
        row->setProperty("phrase", QStringLiteral("abandon,ability,able"));
        check(QStringLiteral("a phrase"));
        QMetaObject::invokeMethod(messenger, "showSnackbar", Q_ARG(QString, "Text Copied!"),
                                  Q_ARG(int, 60000));
        // The snackbar is made when it is first asked for.
        auto* snackbar = messenger->property("snackbar").value<QObject*>();
        QVERIFY(snackbar);
        QVERIFY(settles(snackbar, "opened", true));
        check(QStringLiteral("the confirmation"));
        QMetaObject::invokeMethod(messenger, "showSnackbar", Q_ARG(QString, "Text Copied!"),
                                  Q_ARG(int, 1));
        QVERIFY(settles(snackbar, "visible", false));
        QTest::mouseMove(m_window, button->mapToScene(button->boundingRect().center()).toPoint());
        // The tooltip is made when it is first wanted.
        QObject* toolTip = nullptr;
        QVERIFY(QTest::qWaitFor(
            [&] { return (toolTip = button->property("toolTip").value<QObject*>()) != nullptr; }));
        QVERIFY(settles(toolTip, "opened", true));
        check(QStringLiteral("the tooltip"));

        // The title and the caption (an empty row draws nothing); with the phrase; with the
        // confirmation; with the tooltip.
        QCOMPARE(checked, 2 + 3 + 4 + 4);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

private:
    QQmlApplicationEngine m_engine;
    QQuickWindow* m_window = nullptr;
    QString m_family;
    // The theme's colour for each text but the phrase, and the phrase's.
    QHash<QString, QColor> m_colours;
    QColor m_phraseColour;
};

QTEST_MAIN(TextStyleTest)
#include "text_style_test.moc"
