// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the tests assume of the app's look, read off its pictures: sizes in logical pixels,
// colours as 0xRRGGBB. tests/support/look.sh holds the same for the shell tests, and the page's
// Quick test compares both with the theme and the page.
namespace vantre::look {

// The window's start-up size
inline constexpr int kWidth = 385;
inline constexpr int kHeight = 835;
// The app bar's height, the floating action button's size, and the keyline: the margin of the
// button from the page's corner and of the app bar's title from its left edge
inline constexpr int kBarHeight = 56;
inline constexpr int kButtonSize = 56;
inline constexpr int kKeyline = 16;
// The app bar and the button's disc; the page; the confirmation
inline constexpr unsigned kPrimary = 0x2196F3;
inline constexpr unsigned kBackground = 0xFAFAFA;
inline constexpr unsigned kSnackbar = 0x323232;

} // namespace vantre::look
