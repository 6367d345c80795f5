# SPDX-License-Identifier: GPL-3.0-or-later
# A stand-in for a Qt 6 older than the project supports: it is found, with any components asked
# for, and provides nothing else.
set(Qt6_FOUND TRUE)
