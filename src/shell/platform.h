// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace vantre {

enum class OperatingSystem { Android, Ios, Windows, Linux, Macos, Other };

/// The system this program was built for.
[[nodiscard]] constexpr OperatingSystem currentOperatingSystem() noexcept
{
#if defined(Q_OS_ANDROID)
    return OperatingSystem::Android;
#elif defined(Q_OS_IOS)
    return OperatingSystem::Ios;
#elif defined(Q_OS_WIN)
    return OperatingSystem::Windows;
#elif defined(Q_OS_LINUX)
    return OperatingSystem::Linux;
#elif defined(Q_OS_MACOS)
    return OperatingSystem::Macos;
#else
    return OperatingSystem::Other;
#endif
}

/// Whether the program runs in a desktop window: phones first (Android is also Linux), then
/// the three desktop systems; anything else is not a desktop.
[[nodiscard]] constexpr bool isDesktop(OperatingSystem system) noexcept
{
    if (system == OperatingSystem::Android || system == OperatingSystem::Ios) {
        return false;
    }
    return system == OperatingSystem::Windows || system == OperatingSystem::Linux ||
           system == OperatingSystem::Macos;
}

} // namespace vantre
