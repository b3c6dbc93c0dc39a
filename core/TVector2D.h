// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cmath>
#include <cstdint>

// A point or a vector of the model plane. Lengths are in model units: the main
// plot spans x from -1 to +1.
struct TVector2D {
  double X = 0.0;
  double Y = 0.0;
};

// Euclidean length of a vector.
inline double VecLength(TVector2D V) {
  return std::sqrt(V.X * V.X + V.Y * V.Y);
}

// Linear interpolation between A (I = 0) and B (I = N): t = I / N in floating
// point, result (1 - t) A + t B, so the ends are reproduced exactly.
inline double Lerp(int32_t I, int32_t N, double A, double B) {
  const double t = static_cast<double>(I) / static_cast<double>(N);
  return (1.0 - t) * A + t * B;
}

// True when (X, Y) lies inside the rectangle; all four edges count as inside.
inline bool PointInRect(int32_t X, int32_t Y, int32_t Left, int32_t Top, int32_t Right,
                        int32_t Bottom) {
  return Left <= X && X <= Right && Top <= Y && Y <= Bottom;
}
