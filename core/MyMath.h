#pragma once

#include <cstdint>

#include "TVector2D.h"

// Linear interpolation between A (I = 0) and B (I = N): t = I / N in floating
// point, result (1 - t) A + t B, so the ends are reproduced exactly.
double Lerp(int32_t I, int32_t N, double A, double B);

// True when (X, Y) lies inside the rectangle; all four edges count as inside.
bool PointInRect(int32_t X, int32_t Y, int32_t Left, int32_t Top, int32_t Right, int32_t Bottom);

// Euclidean length of a vector.
double VecLength(TVector2D V);
