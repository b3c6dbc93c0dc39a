// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "BezierGeometry.h"
#include "TPathGeneration.h"
#include "TPresetInputs.h"
#include "TPresetPath.h"
#include "TTrajectoryKind.h"
#include "TUndulatorChange.h"
#include "UndulatorOrbit.h"

namespace {

TPresetInputs DefaultParams() {
  TPresetInputs P;
  P.TimeStep = 0.01;
  return P;
}

TEST(PresetPath, EachModePlaysAtItsOwnSpeed) {
  TPresetInputs P;
  P.Line.Velocity = 0.51;
  P.Dipole.Velocity = 0.52;
  P.Circle.Velocity = 0.53;
  P.Racetrack.Velocity = 0.54;
  P.Undulator.Beta = 0.55;
  P.Bending.Velocity = 0.56;
  struct TCase {
    TTrajectoryKind Mode;
    double Speed;
  };
  for (const TCase& c :
       {TCase{TTrajectoryKind::Line, 0.51}, TCase{TTrajectoryKind::Dipole, 0.52},
        TCase{TTrajectoryKind::Circle, 0.53}, TCase{TTrajectoryKind::Racetrack, 0.54},
        TCase{TTrajectoryKind::Undulator, 0.55}, TCase{TTrajectoryKind::Bending, 0.56},
        TCase{TTrajectoryKind::Mouse, 0.0}}) {
    SCOPED_TRACE(TrajectoryKindName(c.Mode));
    EXPECT_EQ(PresetSpeed(c.Mode, P), c.Speed);
    if (!IsPresetKind(c.Mode)) continue;
    // The table is stepped with Ds = speed x TimeStep and carries the speed.
    P.TimeStep = 0.02;
    TPathGeneration G;
    ASSERT_TRUE(BuildPresetPath(G, c.Mode, P, P.TimeStep));
    const TPathStep& A = G.Path.Steps[1];
    const TPathStep& B = G.Path.Steps[2];
    if (c.Mode != TTrajectoryKind::Dipole) {
      EXPECT_NEAR(std::hypot(B.X - A.X, B.Y - A.Y), c.Speed * 0.02, 0.03 * c.Speed * 0.02);
      EXPECT_EQ(B.Speed, c.Speed);
    }
  }
}

TEST(PresetPath, ModesBuildTheirOwnShapes) {
  struct TCase {
    TTrajectoryKind Mode;
    TTrajectoryKind PathKind;
    bool Closed;
    int32_t Segments;
  };
  for (const TCase& c : {TCase{TTrajectoryKind::Line, TTrajectoryKind::Line, false, 1},
                         TCase{TTrajectoryKind::Dipole, TTrajectoryKind::Circle, true, 4},
                         TCase{TTrajectoryKind::Circle, TTrajectoryKind::Circle, true, 4},
                         TCase{TTrajectoryKind::Racetrack, TTrajectoryKind::Racetrack, true, 6},
                         TCase{TTrajectoryKind::Undulator, TTrajectoryKind::Undulator, false,
                               2 * 5 * WigglePiecesPerHalfPeriod + 2},
                         TCase{TTrajectoryKind::Bending, TTrajectoryKind::Bending, false, 3}}) {
    SCOPED_TRACE(TrajectoryKindName(c.Mode));
    TPathGeneration G;
    ASSERT_TRUE(BuildPresetPath(G, c.Mode, DefaultParams(), 0.01));
    EXPECT_EQ(G.Path.PathKind, c.PathKind);
    EXPECT_EQ(G.Path.Closed, c.Closed);
    EXPECT_EQ(G.Path.SegmentCount, c.Segments);
    EXPECT_GE(G.Path.StepCount, 2);
  }
  // The dipole is the only one projected onto the y axis.
  TPathGeneration Circle;
  ASSERT_TRUE(BuildPresetPath(Circle, TTrajectoryKind::Circle, DefaultParams(), 0.01));
  EXPECT_NE(Circle.Path.Steps[0].X, 0.0);
}

TEST(PresetPath, ASuccessfulBuildReplacesTheWholePath) {
  TPathGeneration G;
  ASSERT_TRUE(BuildPresetPath(G, TTrajectoryKind::Bending, DefaultParams(), 0.01));
  ASSERT_TRUE(BuildPresetPath(G, TTrajectoryKind::Circle, DefaultParams(), 0.01));
  EXPECT_EQ(G.Path.PathKind, TTrajectoryKind::Circle);
  EXPECT_EQ(G.Path.SegmentCount, 4);
  EXPECT_EQ(G.Path.Segments.size(), 4u);
  EXPECT_EQ(G.Path.StepCount, 140);
  EXPECT_EQ(G.Path.Steps.size(), 140u);
}

}  // namespace

namespace {

// The direction angle of a table entry, radians.
double AngleOf(const TPathStep& S) {
  return std::atan2(S.DirY, S.DirX);
}

// The undulator of speed Beta and parameter K, its other values worked out
// as the calculator does.
void SetUndulator(TUndulatorParams& und, double Beta, double K) {
  und.Beta = Beta;
  und.K = K;
  ASSERT_TRUE(UndulatorBetaChanged(und).Status);
  ASSERT_TRUE(UndulatorKChanged(und).Status);
}

// The undulator that the calculator builds from K is a planar undulator: the
// direction of every entry of the sampled table follows
// sin psi = sin(K / gamma) sin(2 pi z / lambda_u) at the entry's z, its
// height is the integral of tan psi (Simpson's rule here, independently of
// the path's own formulas), the wiggle is as high as the calculator says,
// and the steepest angle of a finely sampled table is K / gamma itself (a
// sinusoid in x of that slope at its steepest, the orbit before, was
// atan(K / gamma): 2.5 % short at K 2 and beta 0.99).
TEST(PresetPath, TheUndulatorFollowsThePlanarUndulatorsAngleLaw) {
  struct TCase {
    double Beta, K;
  };
  for (const TCase c : {TCase{0.95, TUndulatorParams().K}, TCase{0.95, 1.0}, TCase{0.99, 2.0},
                        TCase{0.999, 2.0}, TCase{0.7, 1.0}}) {
    SCOPED_TRACE(std::to_string(c.Beta) + " K " + std::to_string(c.K));
    TTrajectoryParams params;
    TUndulatorParams& und = params.Undulator;
    ASSERT_NO_FATAL_FAILURE(SetUndulator(und, c.Beta, c.K));
    const double phi = c.K / und.Gamma;
    EXPECT_NEAR(und.MaxAngle, phi, 1e-15);
    const double period = und.PeriodLength, k = 2.0 * std::numbers::pi / period;
    const auto law = [&](double z) { return std::asin(std::sin(phi) * std::sin(k * z)); };
    // y(z) = integral of tan psi from the trough, Simpson's rule.
    const auto height = [&](double z) {
      const int n = 400;
      const double h = z / n;
      double sum = 0.0;
      for (int i = 0; i <= n; ++i) {
        const double w = (i == 0 || i == n) ? 1.0 : (i % 2 == 1 ? 4.0 : 2.0);
        sum += w * std::tan(law(i * h));
      }
      return sum * h / 3.0;
    };

    for (const double timeStep : {0.01, 0.0002}) {
      TPathGeneration built;
      ASSERT_TRUE(BuildPresetPath(built, TTrajectoryKind::Undulator, params, timeStep));
      const TPath& path = built.Path;
      const double scale = -path.Segments[0].P0.X;  // the sampling's shrink
      const double wiggle = und.PeriodCount * period;
      double steepest = 0.0, low = 1.0, high = -1.0, worstAngle = 0.0, worstHeight = 0.0;
      int inside = 0;
      for (int i = 0; i + 1 < path.StepCount; ++i) {
        const TPathStep& s = path.Steps[static_cast<size_t>(i)];
        const double z = s.X / scale + 0.8, y = s.Y / scale;
        steepest = std::max(steepest, std::fabs(AngleOf(s)));
        low = std::min(low, y);
        high = std::max(high, y);
        if (z < 0.0 || z > wiggle) {
          EXPECT_LT(std::fabs(AngleOf(s)), 1e-9);
          continue;
        }
        ++inside;
        worstAngle = std::max(worstAngle, std::fabs(AngleOf(s) - law(z)));
        if (timeStep == 0.01) {
          worstHeight = std::max(worstHeight, std::fabs(y - height(std::fmod(z, period))));
        }
      }
      ASSERT_GT(inside, 50);
      std::printf(
          "undulator beta %.3f K %.3f dt %.4f: K/gamma %.6f, steepest sampled %.6f, "
          "worst angle error %.2e of K/gamma, worst height error %.1e of the wiggle\n",
          c.Beta, c.K, timeStep, phi, steepest, worstAngle / phi, worstHeight / und.Amplitude);
      // The table's directions are the law's own, to rounding.
      EXPECT_LT(worstAngle, 1e-9 * phi);
      EXPECT_LT(worstHeight, 1e-4 * und.Amplitude);
      // Only the fine table comes near enough to the crests and the steepest
      // points.
      if (timeStep < 0.01) {
        EXPECT_NEAR(high - low, und.Amplitude, 1e-4 * und.Amplitude);
        EXPECT_NEAR(steepest, phi, 2e-4 * phi);
      }
      EXPECT_LE(steepest, phi * (1.0 + 2e-4));
    }
  }
}

// The table's acceleration is the speed squared times the curvature of the
// undulator's law, turning left as the angle grows:
//   d psi / ds = (d psi / dz) (dz / ds) = k sin(K / gamma) cos(k z) / cos psi x cos psi,
// k = 2 pi / lambda_u; and consecutive entries lie one step apart along the
// law's arc, its length integrated here in z (the integral of 1 / cos psi,
// Gauss-Legendre) rather than in s as the path does. Both to 1e-9: a table
// sampled from the Bezier chain that approximates the orbit has its curvature only
// within 3e-3 to 6e-3 of the largest.
TEST(PresetPath, TheUndulatorsAccelerationIsTheLawsCurvature) {
  struct TCase {
    double Beta, K;
  };
  // The start-up undulator, strong ones near the wave speed, and a steep
  // one (K / gamma 1.29 rad).
  for (const TCase c :
       {TCase{0.95, TUndulatorParams().K}, TCase{0.99, 2.0}, TCase{0.999, 2.0}, TCase{0.7, 1.8}}) {
    SCOPED_TRACE(std::to_string(c.Beta) + " K " + std::to_string(c.K));
    TTrajectoryParams params;
    TUndulatorParams& und = params.Undulator;
    ASSERT_NO_FATAL_FAILURE(SetUndulator(und, c.Beta, c.K));
    const double sinPhi = std::sin(und.MaxAngle);
    const double k = 2.0 * std::numbers::pi / und.PeriodLength;
    const double timeStep = 0.01, ds = c.Beta * timeStep;
    TPathGeneration built;
    ASSERT_TRUE(BuildPresetPath(built, TTrajectoryKind::Undulator, params, timeStep));
    const TPath& path = built.Path;
    const double scale = -path.Segments[0].P0.X;  // the sampling's shrink
    const double wiggle = und.PeriodCount * und.PeriodLength;
    const double peak = k * sinPhi / scale;  // the largest curvature of the shrunk orbit
    // Arc length of the shrunk orbit from z0 to z1, eight-point Gauss-Legendre
    // on four pieces.
    const auto arc = [&](double z0, double z1) {
      static constexpr double node[4] = {0.1834346424956498, 0.5255324099163290, 0.7966664774136267,
                                         0.9602898564975363};
      static constexpr double weight[4] = {0.3626837833783620, 0.3137066458778873,
                                           0.2223810344533745, 0.1012285362903763};
      const auto perZ = [&](double z) {
        const double s = sinPhi * std::sin(k * z);
        return 1.0 / std::sqrt(1.0 - s * s);
      };
      double sum = 0.0;
      for (int p = 0; p < 4; ++p) {
        const double a = z0 + (z1 - z0) * p / 4.0, b = z0 + (z1 - z0) * (p + 1) / 4.0;
        const double mid = 0.5 * (a + b), half = 0.5 * (b - a);
        for (int i = 0; i < 4; ++i) {
          sum += half * weight[i] * (perZ(mid - half * node[i]) + perZ(mid + half * node[i]));
        }
      }
      return scale * sum;
    };
    double worstCurvature = 0.0, worstAcross = 0.0, worstArc = 0.0;
    int inside = 0;
    for (int i = 0; i + 1 < path.StepCount; ++i) {
      const TPathStep& s = path.Steps[static_cast<size_t>(i)];
      const double z = s.X / scale + 0.8;
      if (z <= 0.0 || z >= wiggle) continue;
      ++inside;
      const double along = s.DirX * s.AccelX + s.DirY * s.AccelY;
      const double turning = (s.DirX * s.AccelY - s.DirY * s.AccelX) / (s.Speed * s.Speed);
      worstAcross = std::max(worstAcross, std::fabs(along) / (s.Speed * s.Speed));
      worstCurvature =
          std::max(worstCurvature, std::fabs(turning - k * sinPhi * std::cos(k * z) / scale));
      const TPathStep& next = path.Steps[static_cast<size_t>(i + 1)];
      const double zNext = next.X / scale + 0.8;
      if (i + 2 < path.StepCount && zNext < wiggle) {
        worstArc = std::max(worstArc, std::fabs(arc(z, zNext) - ds));
      }
    }
    std::printf(
        "undulator beta %.3f K %.3f: curvature within %.1e of the largest, arc between entries "
        "within %.1e of a step\n",
        c.Beta, c.K, worstCurvature / peak, worstArc / ds);
    ASSERT_GT(inside, 100);
    EXPECT_LT(worstCurvature, 1e-9 * peak);
    EXPECT_LT(worstAcross, 1e-12 * peak);
    EXPECT_LT(worstArc, 1e-9 * ds);
  }
}

}  // namespace
