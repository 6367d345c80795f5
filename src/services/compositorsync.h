// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vantre {

/// Returns once the Wayland compositor has handled every request made so far, with the events it
/// sent back delivered. Only for the Wayland platform.
void waitForCompositor();

} // namespace vantre
