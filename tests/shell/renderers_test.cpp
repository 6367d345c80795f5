// SPDX-License-Identifier: GPL-3.0-or-later
// The app looks the same whichever scene graph renderer draws it, and on every Qt it is built
// with. The test renders states of the real window (the first frame, a phrase shown, the pointer
// over the phrase, the phrase just tapped with the pointer still on it, the confirmation showing,
// the add button's tooltip) once with Qt Quick's software renderer and once through OpenGL, each
// in a process of its own (a process has one renderer), and compares the pictures pixel by
// pixel. The pictures stay in the build folder; a build given another build's pictures
// (VANTRE_REFERENCE_PICTURES, drawn by another Qt) compares its own with them too.

#include "linkedqmlmodule.h"
#include "shell/shellloader.h"
#include "support/look.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

VANTRE_LINK_QML_MODULE(Vantre_Home)
VANTRE_LINK_QML_MODULE(Vantre_Services)
VANTRE_LINK_QML_MODULE(Vantre_Shell)
VANTRE_LINK_QML_MODULE(Vantre_Style)

namespace {

const QStringList kStates{QStringLiteral("first-frame"),  QStringLiteral("phrase"),
                          QStringLiteral("row-hovered"),  QStringLiteral("row-tapped"),
                          QStringLiteral("confirmation"), QStringLiteral("tooltip")};
const QStringList kRenderers{QStringLiteral("software"), QStringLiteral("opengl")};
// The longest phrase there is: three lines in the row.
const QString kPhrase = QStringLiteral("abstract,accident,airplane,aluminum,ancestor,announce,"
                                       "bachelor,calendar,carefree,champion,children,daughter");
// A pixel differs when one of its channels is off by more than this (fine enough to see a light
// tint on the page); a picture matches when at most kMostDifferentPixels of its pixels differ
// (glyph edges are rasterised a little differently by the two renderers). The same holds between
// Qt versions, whose FreeType may also rasterise glyph edges a little differently (with the same
// fonts, Qt 6.4.2, 6.8.2 and 6.11.2 drew every state pixel for pixel alike).
constexpr int kChannelTolerance = 8;
constexpr double kMostDifferentPixels = 0.005;
// The add button's tooltip: its right end this far from the window's edge, its bottom this far
// above the button (the theme's toolTipMargin and toolTipOffset), and its dark grey at 90 % over
// the page.
constexpr int kToolTipMargin = 12;
constexpr int kToolTipOffset = 24;
constexpr unsigned kToolTipOverPage = 0x707070;

// Whether `object`'s `property` comes to hold `value` within five seconds.
bool settles(const QObject* object, const char* property, const QVariant& value)
{
    return QTest::qWaitFor([&] { return object->property(property) == value; }, 5000);
}

// Renders the states into `folder` as PNGs: run in a child process, with the renderer chosen.
// Each picture is taken once what it shows has settled: grabWindow() draws the scene as it is.
int renderStates(const QString& folder)
{
    QQmlApplicationEngine engine;
    QQuickWindow* window = vantre::loadShell(engine);
    if (!window || !QTest::qWaitForWindowExposed(window)) {
        return 1;
    }
    const auto save = [&](const QString& state) {
        return window->grabWindow().save(QDir(folder).filePath(state + ".png"));
    };
    auto* row = window->findChild<QQuickItem*>(QStringLiteral("phraseRow"));
    auto* button = window->findChild<QQuickItem*>(QStringLiteral("addButton"));
    QObject* messenger = window->findChild<QObject*>(QStringLiteral("messenger"));
    bool saved = save(kStates[0]);

    row->setProperty("phrase", kPhrase);
    saved = saved && save(kStates[1]);

    const QPoint onRow = row->mapToScene(QPointF(row->width() / 2, row->height() / 2)).toPoint();
    QTest::mouseMove(window, onRow);
    saved = saved && settles(row, "pointerOver", true) && save(kStates[2]);

    // The confirmation has come and gone; the pointer is still on the row. Its snackbar is made
    // when it is first asked for.
    QTest::mouseClick(window, Qt::LeftButton, {}, onRow);
    auto* snackbar = messenger->property("snackbar").value<QObject*>();
    saved = saved && snackbar && settles(snackbar, "visible", true) &&
            settles(snackbar, "visible", false) && settles(row, "down", false) && save(kStates[3]);

    QTest::mouseMove(window, QPoint(2, vantre::look::kHeight / 2));
    QMetaObject::invokeMethod(messenger, "showSnackbar", Q_ARG(QString, "Text Copied!"),
                              Q_ARG(int, 60000));
    saved = saved && settles(row, "pointerOver", false) && settles(snackbar, "opened", true) &&
            save(kStates[4]);

    // The confirmation gone (the add button then moves back to its corner), the pointer on the
    // add button, its tooltip fully shown after its delay and fade.
    QMetaObject::invokeMethod(messenger, "showSnackbar", Q_ARG(QString, "Text Copied!"),
                              Q_ARG(int, 1));
    saved = saved && settles(snackbar, "visible", false);
    QTest::mouseMove(window, button->mapToScene(button->boundingRect().center()).toPoint());
    // The tooltip is made when it is first wanted.
    QObject* toolTip = nullptr;
    saved = saved && QTest::qWaitFor([&] {
                return (toolTip = button->property("toolTip").value<QObject*>()) != nullptr;
            });
    return saved && settles(toolTip, "opened", true) && save(kStates[5]) ? 0 : 1;
}

double differentShare(const QImage& a, const QImage& b)
{
    qsizetype different = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int channel =
                std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q))});
            different += channel > kChannelTolerance ? 1 : 0;
        }
    }
    return double(different) / double(a.width() * a.height());
}

} // namespace

class RenderersTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QStringList variables{QStringLiteral("QT_QUICK_BACKEND=software"),
                                    QStringLiteral("QSG_RHI_BACKEND=opengl")};
        for (qsizetype i = 0; i < kRenderers.size(); ++i) {
            const QString folder = QDir(QStringLiteral(VANTRE_PICTURES)).filePath(kRenderers[i]);
            QDir(folder).removeRecursively();
            QVERIFY(QDir().mkpath(folder));
            QProcess child;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(variables[i].section('=', 0, 0), variables[i].section('=', 1));
            child.setProcessEnvironment(environment);
            child.setProcessChannelMode(QProcess::ForwardedChannels);
            child.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--render"), folder});
            QVERIFY(child.waitForFinished(30000));
            QCOMPARE(child.exitCode(), 0);
        }
    }

    void bothRenderersDrawTheSamePicture_data()
    {
        QTest::addColumn<QString>("state");
        for (const QString& state : kStates) {
            QTest::newRow(qPrintable(state)) << state;
        }
    }

    void bothRenderersDrawTheSamePicture()
    {
        QFETCH(QString, state);
        const QImage software(picture(VANTRE_PICTURES, QStringLiteral("software"), state));
        const QImage opengl(picture(VANTRE_PICTURES, QStringLiteral("opengl"), state));
        using namespace vantre::look;
        QCOMPARE(software.size(), QSize(kWidth, kHeight));
        QCOMPARE(opengl.size(), software.size());
        const double share = differentShare(software, opengl);
        QVERIFY2(share <= kMostDifferentPixels,
                 qPrintable(QStringLiteral("%1% of the pixels differ").arg(share * 100)));

        // On both, exactly: the app bar's Material blue and the light page; then the add
        // button's disc in the same blue, or the confirmation's dark grey where it shows (the
        // button is then above it), or the tooltip's grey, right of its text.
        const QPoint bar(300, 20);
        const QPoint page(8, 300);
        const int buttonCentre = kKeyline + kButtonSize / 2;
        const QPoint disc(kWidth - buttonCentre + 16, kHeight - buttonCentre - 16);
        const QPoint confirmation(20, kHeight - 8);
        const QPoint tooltip(kWidth - kToolTipMargin - 4,
                             kHeight - kKeyline - kButtonSize - kToolTipOffset - 16);
        for (const QImage& image : {software, opengl}) {
            QCOMPARE(QColor(image.pixel(bar)), QColor(kPrimary));
            QCOMPARE(QColor(image.pixel(page)), QColor(kBackground));
            if (state == QLatin1String("confirmation")) {
                QCOMPARE(QColor(image.pixel(confirmation)), QColor(kSnackbar));
            } else if (state == QLatin1String("tooltip")) {
                QCOMPARE(QColor(image.pixel(tooltip)), QColor(kToolTipOverPage));
            } else {
                QCOMPARE(QColor(image.pixel(disc)), QColor(kPrimary));
            }
        }
    }

#if defined(VANTRE_REFERENCE_PICTURES)
    void sameAsOnTheReferenceQt_data()
    {
        bothRenderersDrawTheSamePicture_data();
    }

    // What the app shows as shipped (the software renderer), against the other Qt's pictures.
    void sameAsOnTheReferenceQt()
    {
        QFETCH(QString, state);
        const QImage reference(
            picture(VANTRE_REFERENCE_PICTURES, QStringLiteral("software"), state));
        QVERIFY2(!reference.isNull(),
                 "no reference picture: run the tests on the reference Qt first");
        const QImage own(picture(VANTRE_PICTURES, QStringLiteral("software"), state));
        QCOMPARE(own.size(), reference.size());
        const double share = differentShare(own, reference);
        qInfo("%s: %.3f%% of the pixels differ from the reference Qt's", qPrintable(state),
              share * 100);
        QVERIFY2(share <= kMostDifferentPixels,
                 qPrintable(QStringLiteral("%1% of the pixels differ").arg(share * 100)));
    }
#endif

private:
    static QImage picture(const char* folder, const QString& renderer, const QString& state)
    {
        return QImage(QDir(QString::fromUtf8(folder)).filePath(renderer + "/" + state + ".png"))
            .convertToFormat(QImage::Format_RGB32);
    }
};

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--render") {
        return renderStates(QString::fromLocal8Bit(argv[2]));
    }
    RenderersTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "renderers_test.moc"
