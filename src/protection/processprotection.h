// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace vantre {

/// Keeps other processes of the same user, and crash collectors, away from this one's memory, for
/// as long as it runs; to be called first in main(), before the process holds any secret and
/// before any library is loaded at run time.
///
/// Linux: no core file (a core limit of 0, the hard limit too, so no one of the user can raise it)
/// and not dumpable, so that no process of the user but root attaches to it or reads its memory,
/// environment or open files through /proc; a debugger that started the program stays attached.
/// Windows: DLLs loaded by name are searched only in the program's folder and System32, never
/// the current one; the process's access list lets processes of the user only wait for it, end
/// it and ask its name, not read or write its memory, start threads in it or copy its handles.
///
/// Returns one line for each protection the system refused; the others hold all the same.
[[nodiscard]] std::vector<std::string> protectProcess();

} // namespace vantre
