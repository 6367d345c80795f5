// SPDX-License-Identifier: GPL-3.0-or-later
#include "linkedqmlmodule.h"
#include "protection/earlystart.h"
#include "protection/freedmemory.h"
#include "protection/processprotection.h"
#include "shell/errorguard.h"
#include "shell/nodisplay.h"
#include "shell/platform.h"
#include "shell/quickwindowmanager.h"
#include "shell/shellloader.h"
#include "shell/startup.h"

#include <QQmlApplicationEngine>

#include <cstdio>
#include <memory>

VANTRE_LINK_QML_MODULE(Vantre_Home)
VANTRE_LINK_QML_MODULE(Vantre_Services)
VANTRE_LINK_QML_MODULE(Vantre_Shell)
VANTRE_LINK_QML_MODULE(Vantre_Style)

int main(int argc, char* argv[])
{
#if !defined(VANTRE_PROTECTED_BEFORE_MAIN)
    // First, before a phrase exists or Qt loads a plugin; what the system refuses is said and
    // the app goes on, as it would without these protections.
    for (const std::string& refused : vantre::protectProcess()) {
        std::fprintf(stderr, "%s\n", refused.c_str());
    }
#endif
    if (const auto unwiped = vantre::whyFreedMemoryIsNotWiped()) {
        std::fprintf(stderr, "%s\n", unwiped->c_str());
    }
    // Nothing here takes text input, so no input method is loaded. Qt 6.4's Wayland one crashes
    // when it is asked the writing direction of an empty text (the blank phrase, the confirmation)
    // on a compositor with no seat.
    qputenv("QT_IM_MODULE", QByteArrayLiteral("none"));
    auto noDisplay = std::make_unique<vantre::NoDisplayExit>();
    vantre::GuardedApplication app(argc, argv);
    noDisplay.reset();

    QQmlApplicationEngine engine;
    vantre::QuickWindowManager windowManager(engine);
    vantre::setUpDesktopWindow(vantre::currentOperatingSystem(), windowManager, &app);

    if (!vantre::loadShell(engine)) {
        return EXIT_FAILURE;
    }
    return QGuiApplication::exec();
}
