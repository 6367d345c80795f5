#pragma once

namespace vantre {

/// On Wayland, returns once the compositor has handled every request made so far, with the
/// events it sent back delivered; elsewhere it returns at once.
void waitForCompositor();

} // namespace vantre
