// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace vantre {

/// While it lives, a platform that cannot be brought up ends the program with one line and exit
/// status 1, instead of Qt's abort: the display that was tried where none could be reached, or
/// Qt's reason and the platform plugins it has where the plugin itself is unknown or fails. Qt's
/// messages on the way there are held back, and passed on as usual once the platform is up. Create
/// it before the application object, and let it go right after.
class NoDisplayExit {
public:
    NoDisplayExit();
    ~NoDisplayExit();

    NoDisplayExit(const NoDisplayExit&) = delete;
    NoDisplayExit& operator=(const NoDisplayExit&) = delete;
};

} // namespace vantre
