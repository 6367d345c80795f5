// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// On Linux the program protects itself before any library's constructor runs, and draws its
// window in a child it makes once that holds (earlystart.cpp, part of the app); elsewhere main()
// calls protectProcess() first.
#if defined(__linux__)
#define VANTRE_PROTECTED_BEFORE_MAIN 1
#endif
