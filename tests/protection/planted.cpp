// SPDX-License-Identifier: GPL-3.0-or-later
// A library planted in the folder a program is started from, under a name it may ask for.
extern "C" __declspec(dllexport) int vantrePlanted()
{
    return 1;
}
