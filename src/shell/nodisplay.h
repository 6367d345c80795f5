#pragma once

#include <QtGlobal>

namespace vantre {

/// While it lives, a platform that cannot be brought up (no display, or one that cannot be
/// reached) ends the program with one line naming the display that was tried and exit status 1,
/// instead of Qt's abort. Qt's messages on the way there are held back, and passed on as usual
/// once the platform is up. Create it before the application object, and let it go right after.
class NoDisplayExit {
public:
    NoDisplayExit();
    ~NoDisplayExit();

    NoDisplayExit(const NoDisplayExit&) = delete;
    NoDisplayExit& operator=(const NoDisplayExit&) = delete;
};

} // namespace vantre
