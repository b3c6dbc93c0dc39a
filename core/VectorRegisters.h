// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// On x86-64 processors with AVX, the processor tracks whether the upper
// halves of the 256-bit vector registers hold data. While they do, every
// SSE instruction (all of our double arithmetic, built for the plain x86-64
// baseline) also depends on the upper half and has it merged in: on the
// developers' Xeons the stroke building then runs about three times slower.
// Qt's AVX2 fills and blends return with the halves in use, so the thread
// that paints carries that state into whatever it runs next.
//
// Clears the upper halves (VZEROUPPER) where the processor has them; does
// nothing elsewhere. Costs about a cycle: the heavy entry points of the core
// and the stroke builder call it first. The lower halves, where our values
// live, are kept, and no caller keeps data in the upper ones (they are not
// preserved across calls), so it can be called anywhere.
void ClearUpperVectorHalves();

// Whether the processor reports if the upper halves are in use (XGETBV with
// ECX = 1). For tests.
bool UpperVectorStateReported();

// Whether the upper halves are in use now, where that is reported; false
// elsewhere. For tests.
bool UpperVectorHalvesInUse();

// Sets the upper halves to data, where the processor has them, as Qt's AVX2
// routines leave them. For tests.
void FillUpperVectorHalves();
