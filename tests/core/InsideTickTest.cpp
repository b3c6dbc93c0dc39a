// SPDX-License-Identifier: GPL-3.0-or-later
//
// The nodes a tick emits inside it: the store that keeps them beside the
// ring of rows, the charge's motion within a tick, and the far end that
// continues every line.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "DriveAlong.h"
#include "ExactField.h"
#include "TFieldSimulation.h"
#include "TSubEmissionRing.h"
#include "TTickMotion.h"
#include "ThomasPrecession.h"

namespace {

constexpr double Pi = 3.141592653589793;

TSubEmission Record(int32_t Column, double Fraction, double Tag) {
  TSubEmission s;
  s.Column = Column;
  s.Fraction = Fraction;
  s.EmitX = Tag;
  return s;
}

TEST(SubEmissionRing, KeepsEachSlotsNodesByColumnWhileSlotsAreReusedAndTheBufferGrows) {
  // Five slots reused in ring order, as the grid reuses its rows, each tick
  // emitting a different number of nodes (up to 700 in one slot, so that the
  // buffer doubles while older slots still hold theirs).
  constexpr int32_t slots = 5;
  TSubEmissionRing ring;
  ring.Clear(slots, 100);
  std::vector<std::vector<TSubEmission>> expected(slots);
  int32_t slot = 0;
  for (int tick = 0; tick < 200; ++tick) {
    slot = slot == 0 ? slots - 1 : slot - 1;
    ring.BeginSlot(slot);
    expected[static_cast<size_t>(slot)].clear();
    const int count = (tick * 37) % 700;
    for (int k = 0; k < count; ++k) {
      const TSubEmission s = Record(k / 7, (k % 7) / 7.0, tick * 1000.0 + k);
      ring.Add(s);
      expected[static_cast<size_t>(slot)].push_back(s);
    }
    uint64_t kept = 0;
    for (int32_t s = 0; s < slots; ++s) {
      const std::vector<TSubEmission>& e = expected[static_cast<size_t>(s)];
      kept += e.size();
      EXPECT_EQ(ring.SlotHasAny(s), !e.empty());
      // Every column's range holds exactly its records, in order.
      for (int32_t column = 0; column <= 100; ++column) {
        const auto [first, end] = ring.ColumnRange(s, column);
        std::vector<double> got, want;
        for (uint64_t p = first; p != end; ++p) got.push_back(ring.At(p).EmitX);
        for (const TSubEmission& r : e) {
          if (r.Column == column) want.push_back(r.EmitX);
        }
        ASSERT_EQ(got, want) << "tick " << tick << " slot " << s << " column " << column;
      }
    }
    EXPECT_EQ(ring.Size(), kept) << "tick " << tick;
  }
  ring.Clear(slots, 100);
  EXPECT_EQ(ring.Size(), 0u);
  EXPECT_FALSE(ring.SlotHasAny(0));
}

TEST(TickMotion, FollowsACircleWithinTheTick) {
  // beta 0.99 on a circle of radius 0.2, a tick of 0.01: position, velocity
  // and Thomas angle at instants inside the tick against the circle.
  const double beta = 0.99, radius = 0.2, dt = 0.01;
  const TTrajectory circle = CircleMotion(radius, beta, 0.3);
  const double gamma = 1.0 / std::sqrt(1.0 - beta * beta);
  const double turn = beta / radius * dt;
  const TMotion m0 = circle(0.0), m1 = circle(dt);
  const TChargeState start{m0.Pos, m0.Beta, 2.0};
  const TChargeState end{m1.Pos, m1.Beta, 2.0 + ThomasTurn(m0.Beta, m1.Beta)};
  const TTickMotion motion(start, end, dt, TVelocityChange::Turning, true);
  for (const double f : {0.0, 0.1, 0.37, 0.5, 0.93, 1.0}) {
    const TMotion m = circle(f * dt);
    const TChargeState s = motion.At(f);
    EXPECT_NEAR(s.Pos.X, m.Pos.X, 1e-8) << f;
    EXPECT_NEAR(s.Pos.Y, m.Pos.Y, 1e-8) << f;
    EXPECT_NEAR(s.Velocity.X, m.Beta.X, 1e-14) << f;
    EXPECT_NEAR(s.Velocity.Y, m.Beta.Y, 1e-14) << f;
    // The rest frame precesses by -(gamma - 1) times the orbit's turn.
    EXPECT_NEAR(s.ThomasWinding, 2.0 - (gamma - 1.0) * turn * f, 1e-12) << f;
  }
}

TEST(TickMotion, ADraggedChargeChangesItsVelocityEvenly) {
  // The drag's rule: the velocity changes evenly, so the charge covers the
  // mean velocity over the tick.
  const double dt = 0.01;
  const TVector2D v0{0.5, 0.1}, v1{-0.2, 0.6};
  const TVector2D p0{0.1, -0.3};
  const TVector2D p1{p0.X + 0.5 * (v0.X + v1.X) * dt, p0.Y + 0.5 * (v0.Y + v1.Y) * dt};
  const TTickMotion motion({p0, v0, 0.0}, {p1, v1, 0.0}, dt, TVelocityChange::Even, false);
  for (const double f : {0.25, 0.5, 0.8}) {
    const TChargeState s = motion.At(f);
    EXPECT_NEAR(s.Velocity.X, v0.X + f * (v1.X - v0.X), 1e-15);
    EXPECT_NEAR(s.Velocity.Y, v0.Y + f * (v1.Y - v0.Y), 1e-15);
    EXPECT_NEAR(s.Pos.X, p0.X + (v0.X * f + 0.5 * (v1.X - v0.X) * f * f) * dt, 1e-15);
    EXPECT_NEAR(s.Pos.Y, p0.Y + (v0.Y * f + 0.5 * (v1.Y - v0.Y) * f * f) * dt, 1e-15);
    EXPECT_EQ(s.ThomasWinding, 0.0);
  }
}

// A charge driven along Motion tick by tick, arriving with its start velocity.
void Drive(TFieldSimulation& f, int Points, int Lines, const TTrajectory& Motion, int Ticks) {
  DriveAlong(f, Points, Lines, Motion, Ticks, true, Motion(0.0).Beta);
}

TEST(InsideTick, SplitLinesTurnByAtMostTheBoundBetweenNodesAndOrdinaryMotionIsNotSplit) {
  struct Case {
    double Beta;
    bool ExpectInner;
  };
  // At 0.9 the lines turn by at most 0.40 rad a tick: no split.
  for (const Case c : {Case{0.5, false}, Case{0.9, false}, Case{0.99, true}, Case{0.999, true}}) {
    TFieldSimulation f;
    Drive(f, 200, 40, CircleMotion(0.2, c.Beta, 0.0), 517);
    EXPECT_EQ(f.SubNodeCount() > 0, c.ExpectInner) << c.Beta;
    double largest = 0.0;       // between consecutive nodes of a split tick
    double largestWhole = 0.0;  // over a tick that was not split
    for (int j = 0; j <= 40; ++j) {
      for (int r = 1; r < 200; ++r) {
        double previous = f.Node(r - 1, j).Angle;
        const auto [first, end] = f.SubNodes(r, j);
        if (first == end) {
          largestWhole = std::max(largestWhole, std::fabs(f.Node(r, j).Angle - previous));
          continue;
        }
        for (uint64_t p = end; p-- > first;) {
          const TFieldNode n = f.SubNode(r, p);
          largest = std::max(largest, std::fabs(n.Angle - previous));
          // Inside the tick: between the two rows' radii, on its direction.
          EXPECT_GT(n.Radius, (r - 1) * f.TimeStep);
          EXPECT_LT(n.Radius, r * f.TimeStep);
          EXPECT_NEAR(std::remainder(std::atan2(n.Y - n.EmitY, n.X - n.EmitX) - n.Angle, 2 * Pi),
                      0.0, 1e-9);
          previous = n.Angle;
        }
        largest = std::max(largest, std::fabs(f.Node(r, j).Angle - previous));
      }
    }
    EXPECT_LE(largest, f.MaxNodeTurn) << c.Beta;
    EXPECT_LE(largestWhole, TFieldSimulation::SplitTurn) << c.Beta;
  }
}

TEST(InsideTick, WholeGridChordsFollowTheExactFieldNearTheWaveSpeed) {
  // The circle of radius 0.2 after two line lengths: every chord of every
  // line, through the nodes inside the ticks, against the exact field; and
  // the same grid without them, which turns its arcs round the wrong side.
  struct Case {
    double Beta;
    int Points;
    double P95BoundDeg;
  };
  for (const Case c : {Case{0.99, 200, 1.0}, Case{0.999, 400, 2.0}}) {
    const TTrajectory circle = CircleMotion(0.2, c.Beta, 0.0);
    const int ticks = 2 * c.Points + 17;
    TFieldSimulation f;
    Drive(f, c.Points, 40, circle, ticks);
    const TAngleStats with = StatsOf(LineChordAngles(f, circle, ticks * f.TimeStep, c.Points, 100));
    TFieldSimulation g;
    g.MaxNodeTurn = std::numeric_limits<double>::infinity();
    Drive(g, c.Points, 40, circle, ticks);
    const TAngleStats without =
        StatsOf(LineChordAngles(g, circle, ticks * g.TimeStep, c.Points, 100));
    std::printf(
        "circle beta %.3f, %d points: chords p95 %.3f deg median %.4f (%llu inner nodes); "
        "without inner nodes p95 %.1f deg\n",
        c.Beta, c.Points, with.P95Deg, with.MedianDeg,
        static_cast<unsigned long long>(f.SubNodeCount()), without.P95Deg);
    EXPECT_LT(with.P95Deg, c.P95BoundDeg) << c.Beta;
    EXPECT_GT(without.P95Deg, 5.0) << c.Beta;
  }
}

TEST(FarEnd, ContinuesEachLinesLastPieceWhereverTheChargeHasGone) {
  // After the charge has circled for longer than a line length, the last
  // stroke of every line runs on from its oldest node along its last piece,
  // twice the line length, instead of back to where the reset put it.
  TFieldSimulation f;
  Drive(f, 200, 40, CircleMotion(0.2, 0.9, 0.0), 650);
  for (int j = 0; j <= 40; ++j) {
    // The last piece ends at row 199 and starts at row 198, or at the node
    // nearest to row 199 that the tick between them emitted.
    const TVector2D last = f.NodePos(199, j);
    TVector2D before = f.NodePos(198, j);
    if (const auto [first, end] = f.SubNodes(199, j); first != end) {
      before = TVector2D{f.SubNode(199, first).X, f.SubNode(199, first).Y};
    }
    const TVector2D far = f.NodePos(200, j);
    const TVector2D piece{last.X - before.X, last.Y - before.Y};
    const TVector2D tail{far.X - last.X, far.Y - last.Y};
    EXPECT_NEAR(VecLength(tail), 4.0, 1e-9) << j;
    EXPECT_NEAR(piece.X * tail.Y - piece.Y * tail.X, 0.0, 1e-9 * VecLength(piece)) << j;
    EXPECT_GT(piece.X * tail.X + piece.Y * tail.Y, 0.0) << j;
  }
}

}  // namespace
