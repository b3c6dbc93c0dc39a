// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// Hands memory freed after a large piece of work (an export, a larger model
// left for a smaller one) back to the system. The C library otherwise keeps
// it for later, and the window would hold that peak for the rest of the
// lecture.
inline void ReturnFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}
