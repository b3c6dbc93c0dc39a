// SPDX-License-Identifier: GPL-3.0-or-later
//
// What the stroke builder draws, piece by piece, against the exact retarded
// field, for charges near the wave speed: every drawn piece of a field line
// inside the view must point along the exact field, and no two lines may
// cross away from the charge (exact field lines never do).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

#include "PathMotion.h"
#include "TSimulationDriver.h"
#include "TStrokeBuilder.h"
#include "UndulatorRelations.h"

namespace {

constexpr double Pi = 3.141592653589793;

// The view of a 1080-pixel-high chart of the model square [-1, 1]^2, drawn
// Magnify times larger (MaxPiecePx too), so that the pieces are the screen's
// but their ends are rounded to a hundredth of a screen pixel: the angles
// measured are the drawing's, not the pixel grid's.
constexpr double ScreenPxPerUnit = 540.0;
constexpr double Magnify = 100.0;
constexpr double PxPerUnit = ScreenPxPerUnit * Magnify;

TPlotFrame MagnifiedFrame() {
  TPlotFrame frame;
  frame.XAxis = TAxisMap{PxPerUnit, PxPerUnit};
  frame.YAxis = TAxisMap{PxPerUnit, -PxPerUnit};
  const auto edge = static_cast<int32_t>(2.0 * PxPerUnit);
  frame.Bounds = TPixelRect{0, 0, edge, edge};
  frame.MaxPiecePx = static_cast<int32_t>(10 * Magnify);
  return frame;
}

TVector2D ModelOf(int32_t X, int32_t Y) {
  return TVector2D{(X - PxPerUnit) / PxPerUnit, (PxPerUnit - Y) / PxPerUnit};
}

struct TScenario {
  std::string Name;
  TTrajectoryKind Kind;
  double Beta;
  int PointsPerLine;
  int Ticks;
  double MedianBoundDeg;  // of the length-weighted direction error
  double P95BoundDeg;
  double LargestBoundDeg;    // of any piece in the view
  bool StartOnPath = false;  // the reset starts the charge already on its path
};

struct TDrawnPiece {
  TVector2D A, B;
  int Line;
};

// Runs the scenario through the program's own driver and returns its field
// lines as drawn, each piece with its line, and the exact motion.
std::vector<TDrawnPiece> DrawScenario(const TScenario& s, TProgramState& state, double MaxNodeTurn,
                                      TTrajectory& Motion, double& Time) {
  TSimulationDriver driver(state);
  state.Field.MaxNodeTurn = MaxNodeTurn;
  state.Presets.Circle.Velocity = s.Beta;
  state.Presets.Bending.Velocity = s.Beta;
  state.Presets.Undulator.Beta = s.Beta;
  const double gamma = GammaFromBeta(s.Beta);
  state.Presets.Undulator.Amplitude =
      OrbitAmplitude(MaxOrbitAngle(2.0, gamma), state.Presets.Undulator.PeriodLength);
  EXPECT_TRUE(driver.ChangeModelSize(s.PointsPerLine, 40, 10).IsOk());
  EXPECT_TRUE(driver.SelectTrajectory(s.Kind).IsOk());
  state.StartOnPath = s.StartOnPath;
  driver.Reset();
  for (int k = 0; k < s.Ticks; ++k) {
    EXPECT_FALSE(driver.Tick().Restarted) << s.Name << " restarted at tick " << k;
  }
  Time = s.Ticks * state.Field.TimeStep;
  Motion = PathMotion(state.Trajectory.Path, state.Field.TimeStep);

  std::vector<TDrawnPiece> pieces;
  const TStrokeBuilder builder(MagnifiedFrame());
  std::vector<TStroke> strokes;
  for (int j = 0; j < 40; ++j) {
    strokes.clear();
    builder.AddFieldLine(state.Field, s.PointsPerLine, 40, j, strokes);
    for (const TStroke& t : strokes) {
      pieces.push_back(TDrawnPiece{ModelOf(t.X1, t.Y1), ModelOf(t.X2, t.Y2), j});
    }
  }
  return pieces;
}

bool InView(TVector2D P) {
  return std::fabs(P.X) <= 1.0 && std::fabs(P.Y) <= 1.0;
}

double Distance(TVector2D A, TVector2D B) {
  return std::hypot(A.X - B.X, A.Y - B.Y);
}

// Away from the charge: 10 screen pixels, where every line meets.
constexpr double NearCharge = 10.0 / ScreenPxPerUnit;

struct TDirectionErrors {
  double MedianDeg = 0.0;
  double P95Deg = 0.0;
  double LargestDeg = 0.0;
  double LengthInView = 0.0;  // model units
};

// Angle of each piece inside the view against the exact field at its middle,
// the median and the 95th percentile weighted by the drawn length.
TDirectionErrors DirectionErrors(const std::vector<TDrawnPiece>& Pieces, const TTrajectory& Motion,
                                 double T, TVector2D Charge) {
  std::vector<std::pair<double, double>> angleAndLength;
  double total = 0.0;
  for (const TDrawnPiece& p : Pieces) {
    const TVector2D mid{0.5 * (p.A.X + p.B.X), 0.5 * (p.A.Y + p.B.Y)};
    const TVector2D d{p.B.X - p.A.X, p.B.Y - p.A.Y};
    const double length = std::hypot(d.X, d.Y);
    if (!InView(mid) || length == 0.0 || Distance(mid, Charge) < NearCharge) continue;
    const TVector2D e = ExactField(Motion, mid, T);
    const double angle = std::atan2(std::fabs(d.X * e.Y - d.Y * e.X), d.X * e.X + d.Y * e.Y);
    angleAndLength.emplace_back(angle, length);
    total += length;
  }
  std::sort(angleAndLength.begin(), angleAndLength.end());
  TDirectionErrors out;
  if (!angleAndLength.empty()) out.LargestDeg = angleAndLength.back().first * 180.0 / Pi;
  out.LengthInView = total;
  double sum = 0.0;
  bool median = false;
  for (const auto& [angle, length] : angleAndLength) {
    sum += length;
    if (!median && sum >= 0.5 * total) {
      out.MedianDeg = angle * 180.0 / Pi;
      median = true;
    }
    if (sum >= 0.95 * total) {
      out.P95Deg = angle * 180.0 / Pi;
      break;
    }
  }
  return out;
}

// Signed distance of P from the line through the piece (left positive).
double SideOf(const TDrawnPiece& Piece, TVector2D P) {
  const TVector2D d{Piece.B.X - Piece.A.X, Piece.B.Y - Piece.A.Y};
  const double length = std::hypot(d.X, d.Y);
  return (d.X * (P.Y - Piece.A.Y) - d.Y * (P.X - Piece.A.X)) / length;
}

// How far line I's piece's line goes to the Sign side of Other's line,
// walking along its line from the piece in Step direction (-1 towards its
// start, +1 towards its end) for at most Reach model units.
double Excursion(const std::vector<TDrawnPiece>& Pieces, int I, int Step, double Sign,
                 const TDrawnPiece& Other, double Reach) {
  const int line = Pieces[static_cast<size_t>(I)].Line;
  double deepest = 0.0;
  double along = 0.0;
  for (int k = I; k >= 0 && k < static_cast<int>(Pieces.size()) && along < Reach; k += Step) {
    const TDrawnPiece& p = Pieces[static_cast<size_t>(k)];
    if (p.Line != line) break;
    deepest = std::max(deepest, Sign * SideOf(Other, Step < 0 ? p.A : p.B));
    along += Distance(p.A, p.B);
  }
  return deepest;
}

// Crossings between two different lines inside the view and away from the
// charge, each line going at least DepthPx screen pixels to the other's
// far side within 12 pixels of the crossing (lines that touch or graze
// where the field crowds them are not crossings). Pieces are hashed into
// square cells; only pairs sharing a cell are tested.
int CountCrossings(const std::vector<TDrawnPiece>& Pieces, TVector2D Charge, double DepthPx) {
  const double depth = DepthPx / ScreenPxPerUnit;
  const double reach = 12.0 / ScreenPxPerUnit;
  const double cell = 20.0 / ScreenPxPerUnit;
  std::unordered_map<int64_t, std::vector<int>> cells;
  const auto key = [](int64_t X, int64_t Y) { return X * 1000003 + Y; };
  for (int i = 0; i < static_cast<int>(Pieces.size()); ++i) {
    const TDrawnPiece& p = Pieces[static_cast<size_t>(i)];
    if (!InView(p.A) && !InView(p.B)) continue;
    const auto x0 = static_cast<int64_t>(std::floor(std::min(p.A.X, p.B.X) / cell));
    const auto x1 = static_cast<int64_t>(std::floor(std::max(p.A.X, p.B.X) / cell));
    const auto y0 = static_cast<int64_t>(std::floor(std::min(p.A.Y, p.B.Y) / cell));
    const auto y1 = static_cast<int64_t>(std::floor(std::max(p.A.Y, p.B.Y) / cell));
    for (int64_t x = x0; x <= x1; ++x) {
      for (int64_t y = y0; y <= y1; ++y) cells[key(x, y)].push_back(i);
    }
  }
  std::vector<std::pair<int, int>> seen;
  int crossings = 0;
  for (const auto& [k, members] : cells) {
    for (size_t m = 0; m < members.size(); ++m) {
      for (size_t n = m + 1; n < members.size(); ++n) {
        const int i = std::min(members[m], members[n]);
        const int j = std::max(members[m], members[n]);
        const TDrawnPiece& a = Pieces[static_cast<size_t>(i)];
        const TDrawnPiece& b = Pieces[static_cast<size_t>(j)];
        if (a.Line == b.Line) continue;
        const TVector2D r{a.B.X - a.A.X, a.B.Y - a.A.Y};
        const TVector2D q{b.B.X - b.A.X, b.B.Y - b.A.Y};
        const double den = r.X * q.Y - r.Y * q.X;
        if (den == 0.0) continue;
        const TVector2D w{b.A.X - a.A.X, b.A.Y - a.A.Y};
        const double t = (w.X * q.Y - w.Y * q.X) / den;
        const double u = (w.X * r.Y - w.Y * r.X) / den;
        if (t <= 0.0 || t >= 1.0 || u <= 0.0 || u >= 1.0) continue;
        const TVector2D x{a.A.X + t * r.X, a.A.Y + t * r.Y};
        if (!InView(x) || Distance(x, Charge) < NearCharge) continue;
        // Each line must reach DepthPx into the other's far side on both
        // sides of the crossing.
        const double sa = SideOf(b, a.A) < 0.0 ? -1.0 : 1.0;
        const double sb = SideOf(a, b.A) < 0.0 ? -1.0 : 1.0;
        if (Excursion(Pieces, i, -1, sa, b, reach) < depth ||
            Excursion(Pieces, i, +1, -sa, b, reach) < depth ||
            Excursion(Pieces, j, -1, sb, a, reach) < depth ||
            Excursion(Pieces, j, +1, -sb, a, reach) < depth) {
          continue;
        }
        // A pair spanning several cells is met once per shared cell.
        if (std::find(seen.begin(), seen.end(), std::make_pair(i, j)) != seen.end()) continue;
        seen.emplace_back(i, j);
        ++crossings;
      }
    }
  }
  return crossings;
}

class DrawnField : public ::testing::TestWithParam<TScenario> {};

TEST_P(DrawnField, PiecesFollowTheExactFieldAndLinesNeverCross) {
  const TScenario s = GetParam();
  TProgramState state;
  TTrajectory motion;
  double t = 0.0;
  const std::vector<TDrawnPiece> pieces = DrawScenario(s, state, 0.1, motion, t);
  const TVector2D charge = state.Field.Pos;
  const TDirectionErrors e = DirectionErrors(pieces, motion, t, charge);
  const int crossings = CountCrossings(pieces, charge, 2.0);
  std::printf(
      "%-22s %zu pieces, %.2f model units in view: median %.4f p95 %.3f largest %.2f deg, %d "
      "crossings\n",
      s.Name.c_str(), pieces.size(), e.LengthInView, e.MedianDeg, e.P95Deg, e.LargestDeg,
      crossings);
  ASSERT_GT(e.LengthInView, 5.0) << s.Name;
  EXPECT_LT(e.MedianDeg, s.MedianBoundDeg) << s.Name;
  EXPECT_LT(e.P95Deg, s.P95BoundDeg) << s.Name;
  EXPECT_LT(e.LargestDeg, s.LargestBoundDeg) << s.Name;
  EXPECT_EQ(crossings, 0) << s.Name;
}

// The circle and the racetrack have gone round several times; the bending
// magnet's charge is on its arc and the undulator's in its last periods,
// both before their paths end.
// On the circle at 0.9 no piece is more than 5 degrees off anywhere in the
// view. The racetrack's acceleration jumps where its arcs meet its straights,
// which leaves shells as thin as the line's stop, and near the wave speed
// the forward pulse is thinner than a piece is long (a piece's middle can
// fall on a later wavefront): there only the weighted figures are bounded.
const TScenario Scenarios[] = {
    {"circle_0_9", TTrajectoryKind::Circle, 0.9, 200, 437, 0.2, 1.0, 5.0},
    {"racetrack_0_9", TTrajectoryKind::Racetrack, 0.9, 200, 1237, 0.2, 1.0, 180.1},
    {"circle_0_99", TTrajectoryKind::Circle, 0.99, 200, 437, 0.1, 0.5, 180.1},
    {"circle_0_999_large", TTrajectoryKind::Circle, 0.999, 400, 837, 0.1, 0.5, 180.1},
    {"bending_0_999", TTrajectoryKind::Bending, 0.999, 200, 260, 0.1, 0.5, 180.1},
    {"undulator_K2_0_99", TTrajectoryKind::Undulator, 0.99, 200, 180, 0.1, 0.5, 180.1},
    // Started on the path: the first frame, held to the bounds of the runs.
    {"steady_circle_0_9", TTrajectoryKind::Circle, 0.9, 200, 0, 0.2, 1.0, 5.0, true},
    {"steady_circle_0_99", TTrajectoryKind::Circle, 0.99, 200, 0, 0.1, 0.5, 180.1, true},
};

INSTANTIATE_TEST_SUITE_P(NearTheWaveSpeed, DrawnField, ::testing::ValuesIn(Scenarios),
                         [](const ::testing::TestParamInfo<TScenario>& info) {
                           return info.param.Name;
                         });

// Behind a charge circling at 0.999 the gap between two neighbouring lines of
// one emission reaches several radians: every wavefront, as drawn, must
// still go once round its circle, counter-clockwise, each piece on it.
TEST(DrawnWavefronts, GoOnceRoundTheirCircleEvenWhereTheLinesAreFarApart) {
  const TScenario s{"circle_0_999_large", TTrajectoryKind::Circle, 0.999, 400, 837, 0, 0, 0};
  TProgramState state;
  TTrajectory motion;
  double t = 0.0;
  DrawScenario(s, state, 0.1, motion, t);
  const TFieldSimulation& sim = state.Field;
  // Bounds round the whole field, so that no piece is left out as unseen.
  TPlotFrame frame = MagnifiedFrame();
  frame.Bounds = TPixelRect{-(1 << 27), -(1 << 27), 1 << 27, 1 << 27};
  const TStrokeBuilder builder(frame);
  double widest = 0.0;
  for (int r = 10; r < 400; r += 10) {
    std::vector<TStroke> pieces;
    for (int j = 0; j < 40; ++j) {
      const TFieldNode a = sim.Node(r, j);
      widest = std::max(widest, sim.Node(r, j + 1).Angle - a.Angle);
      builder.AddSegment(a, sim.Node(r, j + 1), a.Radius, pieces);
    }
    const TVector2D centre = sim.EmissionPoint(r);
    const double radius = r * sim.TimeStep;
    double swept = 0.0;
    for (const TStroke& p : pieces) {
      const TVector2D a = ModelOf(p.X1, p.Y1), b = ModelOf(p.X2, p.Y2);
      EXPECT_NEAR(Distance(b, centre), radius, 2.0 / PxPerUnit) << "row " << r;
      const double from = std::atan2(a.Y - centre.Y, a.X - centre.X);
      const double to = std::atan2(b.Y - centre.Y, b.X - centre.X);
      swept += std::remainder(to - from, 2 * Pi);  // each piece is short
    }
    EXPECT_NEAR(swept, 2 * Pi, 1e-3) << "row " << r;
  }
  // The case the test is about: gaps wider than half a turn occurred.
  EXPECT_GT(widest, Pi);
}

}  // namespace
