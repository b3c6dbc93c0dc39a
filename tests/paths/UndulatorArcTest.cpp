// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "TUndulatorArc.h"

namespace {

// The orbit in its arc length against the law integrated in the phase u
// instead (ds/du = lambda_u / (2 pi cos psi), Gauss-Legendre on fine pieces):
// its period's arc, the orbit's continuation both ways by whole periods, and
// the troughs and crests every half period. A flat wiggle, the K 2 one at
// beta 0.99, and a steep one (tan phi = sinh(1.5 pi), phi 1.55 rad), on a
// path shrunk by the sampling.
TEST(UndulatorArc, RepeatsItsPeriodBothWaysThroughItsTroughsAndCrests) {
  constexpr double Pi = std::numbers::pi;
  struct TCase {
    double Amplitude, Period;
  };
  for (const TCase c : {TCase{0.00991, 0.2}, TCase{0.0359, 0.2}, TCase{0.15, 0.1}}) {
    SCOPED_TRACE(c.Amplitude);
    const double scale = 0.996;
    const TWigglerLayout layout{-1.0, -0.8, 5, c.Period, c.Amplitude, -0.8 + 5 * c.Period,
                                1.0,  scale};
    const TUndulatorArc arc(layout);
    const double T = std::sinh(Pi * c.Amplitude / c.Period);
    // One period's arc, integrated in u.
    static constexpr double node[4] = {0.1834346424956498, 0.5255324099163290, 0.7966664774136267,
                                       0.9602898564975363};
    static constexpr double weight[4] = {0.3626837833783620, 0.3137066458778873, 0.2223810344533745,
                                         0.1012285362903763};
    const auto perPhase = [&](double u) {
      const double tc = T * std::cos(u);
      return c.Period / (2.0 * Pi) * std::sqrt((1.0 + T * T) / (1.0 + tc * tc));
    };
    const int pieces = 20000;
    double period = 0.0;
    for (int p = 0; p < pieces; ++p) {
      const double half = Pi / pieces, mid = (2 * p + 1) * half;
      for (int i = 0; i < 4; ++i) {
        period +=
            half * weight[i] * (perPhase(mid - half * node[i]) + perPhase(mid + half * node[i]));
      }
    }
    const double P = arc.PeriodArcLength();
    EXPECT_NEAR(P, scale * period, 1e-12 * P);
    EXPECT_NEAR(arc.LeadInLength(), scale * 0.2, 1e-15);
    EXPECT_NEAR(arc.Length(), scale * (0.2 + 5 * period + (1.0 - (-0.8 + 5 * c.Period))),
                1e-12 * arc.Length());

    const double speed = 0.9, peak = speed * speed * 2.0 * Pi / c.Period * (T / std::hypot(1.0, T));
    for (const double s : {-3.3 * P, -P, -0.5 * P, 0.0, 0.1 * P, 0.25 * P, 0.6 * P, 1.7 * P}) {
      SCOPED_TRACE(s / P);
      const TPathStep a = arc.OnOrbit(s, speed), b = arc.OnOrbit(s + P, speed);
      EXPECT_NEAR(b.X - a.X, scale * c.Period, 1e-12);
      EXPECT_NEAR(b.Y, a.Y, 1e-12);
      EXPECT_NEAR(b.DirY, a.DirY, 1e-11);
      EXPECT_NEAR(b.AccelY, a.AccelY, 1e-10 * peak);
      EXPECT_NEAR(b.AccelX, a.AccelX, 1e-10 * peak);
    }
    for (int m = -3; m <= 3; ++m) {
      SCOPED_TRACE(m);
      const TPathStep e = arc.OnOrbit(0.5 * m * P, speed);
      const bool crest = m % 2 != 0;
      EXPECT_NEAR(e.X, scale * (-0.8 + 0.5 * m * c.Period), 1e-12);
      EXPECT_NEAR(e.Y, crest ? scale * c.Amplitude : 0.0, 1e-12);
      EXPECT_NEAR(e.DirY, 0.0, 1e-9);
      // Bent most at a trough (to the left) and at a crest (to the right).
      EXPECT_NEAR(e.AccelY, crest ? -peak / scale : peak / scale, 1e-9 * peak);
    }
    // The table's own reading: the straight lead-in, then the orbit.
    const TPathStep in = arc.At(0.5 * arc.LeadInLength(), speed);
    EXPECT_NEAR(in.X, scale * -0.9, 1e-15);
    EXPECT_EQ(in.AccelY, 0.0);
    const TPathStep crest = arc.At(arc.LeadInLength() + 0.5 * P, speed);
    EXPECT_NEAR(crest.Y, scale * c.Amplitude, 1e-12);
    const TPathStep end = arc.At(arc.Length(), speed);
    EXPECT_NEAR(end.X, scale, 1e-12);
    EXPECT_EQ(end.Y, 0.0);
  }
}

// Wiggles many times taller than their period stand upright over most of
// their height, where the phase u lies within a rounding of pi / 2. Their
// period's arc against the closed form 4 K(sin phi) lambda_u / (2 pi), K
// from the arithmetic-geometric mean; the crest at its height; and the
// charge moving on by its step all along the upright climb.
TEST(UndulatorArc, FollowsWigglesFarTallerThanTheirPeriod) {
  constexpr double Pi = std::numbers::pi;
  for (const double tall : {15.0, 100.0, 215.0}) {
    SCOPED_TRACE(tall);
    const double period = 0.01, amplitude = tall * period, scale = 0.5;
    const TWigglerLayout layout{-1.0, -0.8, 2, period, amplitude, -0.8 + 2 * period, 1.0, scale};
    const TUndulatorArc arc(layout);
    const double T = std::sinh(Pi * tall);
    ASSERT_TRUE(std::isfinite(T));
    double a = 1.0, b = 1.0 / std::hypot(1.0, T);  // AGM(1, cos phi)
    for (int i = 0; i < 64 && a != b; ++i) {
      const double mean = 0.5 * (a + b);
      b = std::sqrt(a * b);
      a = mean;
    }
    const double K = Pi / (2.0 * a);
    const double P = arc.PeriodArcLength();
    EXPECT_NEAR(P, scale * 4.0 * K * period / (2.0 * Pi), 1e-11 * P);
    const TPathStep crest = arc.OnOrbit(0.5 * P, 1.0);
    EXPECT_NEAR(crest.Y, scale * amplitude, 1e-12 * amplitude);
    EXPECT_NEAR(crest.X, scale * (-0.8 + 0.5 * period), 1e-12);
    // Up the first half period in steps of ds: each step moves the charge by
    // ds along its arc, always upwards. The chord falls short of the arc by
    // at most (kappa ds)^2 / 24 of it, kappa = 2 pi / lambda_u at most.
    const int steps = 4000;
    const double ds = 0.5 * P / steps;
    const double bend = 2.0 * Pi / (scale * period) * ds;
    TPathStep previous = arc.OnOrbit(0.0, 1.0);
    for (int k = 1; k <= steps; ++k) {
      const TPathStep e = arc.OnOrbit(k * ds, 1.0);
      const double moved = std::hypot(e.X - previous.X, e.Y - previous.Y);
      ASSERT_LE(moved, ds * (1.0 + 1e-9)) << k;
      ASSERT_GE(moved, ds * (1.0 - bend * bend / 20.0)) << k;
      ASSERT_GE(e.Y, previous.Y) << k;
      previous = e;
    }
  }
}

}  // namespace
