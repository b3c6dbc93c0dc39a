// SPDX-License-Identifier: GPL-3.0-or-later

#include "VectorRegisters.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <cpuid.h>

namespace {

// AVX usable: the processor has it and the system saves the 256-bit
// registers (libgcc's check reads both CPUID and XCR0).
bool HasAvx() {
  static const bool avx = __builtin_cpu_supports("avx");
  return avx;
}

}  // namespace

// XGETBV with ECX = 1 returns which state components are in use.
bool UpperVectorStateReported() {
  static const bool reports = [] {
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (!HasAvx() || __get_cpuid_max(0, nullptr) < 0xD) return false;
    __cpuid_count(0xD, 1, a, b, c, d);
    return (a & (1u << 2)) != 0;
  }();
  return reports;
}

void ClearUpperVectorHalves() {
  // Assembled as is: the compiler may not emit AVX instructions for the
  // baseline it builds for, and must not move the instruction away.
  if (HasAvx()) asm volatile("vzeroupper");
}

bool UpperVectorHalvesInUse() {
  if (!UpperVectorStateReported()) return false;
  unsigned low = 0, high = 0;
  asm volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(1u));
  return (low & (1u << 2)) != 0;  // bit 2: the upper halves of YMM0-15
}

void FillUpperVectorHalves() {
  // All ones in the upper half of YMM15 (AVX1 instructions only).
  if (HasAvx()) {
    asm volatile(
        "vpcmpeqd %%xmm15, %%xmm15, %%xmm15\n\t"
        "vinsertf128 $1, %%xmm15, %%ymm15, %%ymm15" ::
            : "xmm15");
  }
}

#else

void ClearUpperVectorHalves() {}
bool UpperVectorStateReported() {
  return false;
}
bool UpperVectorHalvesInUse() {
  return false;
}
void FillUpperVectorHalves() {}

#endif
