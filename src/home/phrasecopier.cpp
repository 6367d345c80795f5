// SPDX-License-Identifier: GPL-3.0-or-later
#include "home/phrasecopier.h"

#include "home/clipboard.h"
#include "home/scriptcall.h"

namespace vantre {

void PhraseCopier::copy(const QString& phrase)
{
    if (runForScript(*this, [&phrase] { setClipboardText(phrase); })) {
        emit copied();
    }
}

} // namespace vantre
