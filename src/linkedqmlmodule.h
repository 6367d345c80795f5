// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// VANTRE_LINK_QML_MODULE(Vantre_Style), at namespace scope, links the QML module Vantre.Style
// into the program that names it so: its types are registered with the engine as a file first
// imports it. The modules are static libraries without plugins, and the code that registers a
// module's types is taken by the linker only where something refers to it; this refers to it
// without calling it, as Qt's own plugin class for the module would. A plugin would cost more
// than its link: Qt reads the metadata of every static plugin in the program each time it looks
// a plugin up, for each QML import and each item's accessibility interface.
#define VANTRE_LINK_QML_MODULE(NAME)                                                               \
    void qml_register_types_##NAME();                                                              \
    namespace {                                                                                    \
    const struct NAME##Linked {                                                                    \
        NAME##Linked()                                                                             \
        {                                                                                          \
            volatile auto registration = &qml_register_types_##NAME;                               \
            static_cast<void>(registration);                                                       \
        }                                                                                          \
    } NAME##linked;                                                                                \
    }
