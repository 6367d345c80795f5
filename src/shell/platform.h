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

/// Whether the program runs in a desktop window: on Windows, Linux (Android, which is also Linux,
/// is told apart above) and macOS.
[[nodiscard]] constexpr bool isDesktop(OperatingSystem system) noexcept
{
    return system == OperatingSystem::Windows || system == OperatingSystem::Linux ||
           system == OperatingSystem::Macos;
}

} // namespace vantre
