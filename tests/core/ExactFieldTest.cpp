// SPDX-License-Identifier: GPL-3.0-or-later
//
// The independent evaluator of the exact retarded field, and the core's field
// lines against it for charges driven along analytic trajectories.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "DriveAlong.h"
#include "ExactField.h"
#include "TFieldSimulation.h"

namespace {

constexpr double Pi = std::numbers::pi;
constexpr int Lines = 40;

double Angle(TVector2D a, TVector2D b) {
  return std::atan2(std::fabs(a.X * b.Y - a.Y * b.X), a.X * b.X + a.Y * b.Y);
}

double Drive(TFieldSimulation& f, int PointsPerLine, const TTrajectory& Motion, int Ticks,
             bool Precession, TVector2D StartVel = {}) {
  return DriveAlong(f, PointsPerLine, Lines, Motion, Ticks, Precession, StartVel);
}

// Chord errors of a charge on a circle of radius 0.2 after two line lengths
// of circling, over every chord of every line.
TAngleStats CircleErrors(double Beta, int PointsPerLine, bool Precession) {
  TFieldSimulation f;
  const TTrajectory circle = CircleMotion(0.2, Beta, 0.0);
  const double t = Drive(f, PointsPerLine, circle, 2 * PointsPerLine + 17, Precession);
  return StatsOf(ChordAngles(f, circle, t, PointsPerLine, 100.0));
}

TEST(ExactField, AChargeAtRestHasTheCoulombField) {
  const TTrajectory still = LineWithStop({0.1, -0.2}, {0, 0}, 0.0);
  const TVector2D e = ExactField(still, {0.4, 0.2}, 3.0);
  EXPECT_NEAR(e.X, 0.3 / std::pow(0.5, 3), 1e-12);
  EXPECT_NEAR(e.Y, 0.4 / std::pow(0.5, 3), 1e-12);
  EXPECT_NEAR(RetardedTime(still, {0.4, 0.2}, 3.0), 2.5, 1e-14);
}

TEST(ExactField, AUniformlyMovingChargePointsFromWhereItIsNow) {
  const double beta = 0.9;
  const TTrajectory moving = LineWithStop({-1.0, 0.0}, {beta, 0.0}, 100.0);
  const double t = 1.0;  // the charge is at (-0.1, 0) now
  for (const TVector2D x : {TVector2D{0.5, 0.3}, TVector2D{-0.6, -0.2}, TVector2D{-0.1, 0.7}}) {
    const TVector2D e = ExactField(moving, x, t);
    const TVector2D r{x.X + 0.1, x.Y};
    EXPECT_LT(Angle(e, r), 1e-12);
    // Heaviside: |E| = (1 - b^2) / (R^2 (1 - b^2 sin^2 psi)^(3/2)).
    const double R = VecLength(r), sin2 = (r.Y * r.Y) / (R * R);
    EXPECT_NEAR(VecLength(e), (1 - beta * beta) / (R * R * std::pow(1 - beta * beta * sin2, 1.5)),
                1e-10);
    const double tau = RetardedTime(moving, x, t);
    EXPECT_NEAR(t - tau, VecLength({x.X - moving(tau).Pos.X, x.Y - moving(tau).Pos.Y}), 1e-14);
  }
}

TEST(ExactField, UniformMotionAndAStopAreDrawnExactly) {
  // Uniform motion at 0.8 (the pre-filled field goes on), a stop at tick 60,
  // and the field 50 ticks later: outside the stop's shell the field of the
  // moving charge, inside the static one; chords across the shell are the
  // kink, which the exact field has as an infinitely thin layer.
  TFieldSimulation f;
  const int points = 200, stopTick = 60, ticks = 110;
  const TVector2D v{0.8, 0.0};
  const double dt = 2.0 / points;
  const TTrajectory motion = LineWithStop({-0.5, 0.1}, v, stopTick * dt);
  const double t = Drive(f, points, motion, ticks, true, v);
  const int shellRow = ticks - stopTick;  // the row emitted at the stop
  const auto straddles = [shellRow](int r) { return r == shellRow; };
  const std::vector<double> angles = ChordAngles(f, motion, t, points - 1, 100.0, straddles);
  ASSERT_GT(angles.size(), 7000u);
  for (const double a : angles) ASSERT_LT(a, 1e-9);
}

TEST(ExactField, CircleLinesFollowTheExactFieldWithThePrecessionAndNotWithout) {
  for (const double beta : {0.5, 0.9}) {
    const TAngleStats on = CircleErrors(beta, 200, true);
    const TAngleStats fine = CircleErrors(beta, 800, true);
    const TAngleStats off = CircleErrors(beta, 200, false);
    std::printf(
        "circle beta %.2f: precession on median %.4f p95 %.3f deg, at 800 points %.4f / "
        "%.3f; off %.3f / %.2f\n",
        beta, on.MedianDeg, on.P95Deg, fine.MedianDeg, fine.P95Deg, off.MedianDeg, off.P95Deg);
    EXPECT_LT(on.MedianDeg, 0.1) << beta;
    EXPECT_LT(on.P95Deg, 1.0) << beta;
    // A finer model converges: the errors fall by more than the square of the
    // refinement would need.
    EXPECT_LT(fine.MedianDeg, 0.25 * on.MedianDeg) << beta;
    EXPECT_LT(fine.P95Deg, 0.25 * on.P95Deg) << beta;
    // The fixed rest directions are wrong on a curve, and stay wrong.
    EXPECT_GT(off.MedianDeg, 5.0) << beta;
    EXPECT_GT(CircleErrors(beta, 800, false).MedianDeg, 5.0) << beta;
  }
}

TEST(ExactField, AHarmonicOscillationIsDrawnExactlyWithOrWithoutThePrecession) {
  // Acceleration along the velocity: the Thomas angle never moves.
  for (const bool precession : {true, false}) {
    TFieldSimulation f;
    const double amplitude = 0.05, beta = 0.9;
    const TTrajectory swing = SinusoidMotion({0, 0}, {0, 0}, {0, amplitude}, beta / amplitude);
    const double t = Drive(f, 200, swing, 417, precession);
    EXPECT_EQ(f.ThomasAngle, 0.0);
    const TAngleStats s = StatsOf(ChordAngles(f, swing, t, 200, 100.0));
    EXPECT_LT(s.MedianDeg, 0.3) << precession;
  }
}

TEST(ExactField, AWiggleCarriedAlongNeedsThePrecession) {
  const TTrajectory wiggle = SinusoidMotion({-0.5, 0}, {0.8, 0}, {0, 0.01}, 2.0 * Pi / 0.2 * 0.8);
  const auto errors = [&wiggle](bool precession) {
    TFieldSimulation f;
    const double t = Drive(f, 200, wiggle, 150, precession, wiggle(0.0).Beta);
    return StatsOf(ChordAngles(f, wiggle, t, 150, 100.0));
  };
  const TAngleStats on = errors(true), off = errors(false);
  std::printf("wiggle: precession on median %.4f p95 %.3f deg, off %.4f / %.3f\n", on.MedianDeg,
              on.P95Deg, off.MedianDeg, off.P95Deg);
  EXPECT_LT(on.MedianDeg, 0.3);
  EXPECT_LT(on.P95Deg, off.P95Deg);
}

}  // namespace
