/*
 * Stateless helpers for interpolation, hit testing and vector length.
 */
#include "MyMath.h"

#include <cmath>

double Lerp(int32_t I, int32_t N, double A, double B) {
  // N must not be 0: 0 / 0 here gives NaN.
  const double t = static_cast<double>(I) / static_cast<double>(N);
  return (1.0 - t) * A + t * B;
}

bool PointInRect(int32_t X, int32_t Y, int32_t Left, int32_t Top, int32_t Right, int32_t Bottom) {
  return Left <= X && X <= Right && Top <= Y && Y <= Bottom;
}

double VecLength(TVector2D V) {
  return std::sqrt(V.X * V.X + V.Y * V.Y);
}
