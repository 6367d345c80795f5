# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash disable=SC2034 # read by the tests that source it
# What the end-to-end tests assume of the app's look, read off the screen: sizes in logical
# pixels, colours as RRGGBB. tests/support/look.h holds the same for C++, and the page's Quick
# test compares both with the theme and the page.

# The window's start-up size
look_width=385
look_height=835
# The app bar's height, the floating action button's size, and the keyline: the margin of the
# button from the page's corner and of the app bar's title from its left edge
look_bar_height=56
look_button_size=56
look_keyline=16
# The app bar and the button's disc; the page; the confirmation
look_primary=2196F3
look_background=FAFAFA
look_snackbar=323232
