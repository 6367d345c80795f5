// SPDX-License-Identifier: GPL-3.0-or-later
#include "home/phrasecopier.h"

#include "home/scriptcall.h"
#include "services/clipboard.h"

namespace vantre {

// Gates copied() on runForScript(): a throwing write either returns false or, for C++ callers,
// propagates past the emit.
void PhraseCopier::copy(const QString& phrase)
{
    if (runForScript(*this, [&phrase] { setClipboardText(phrase); })) {
        emit copied();
    }
}

} // namespace vantre
