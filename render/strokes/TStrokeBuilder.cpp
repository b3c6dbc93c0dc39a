// SPDX-License-Identifier: GPL-3.0-or-later

#include "TStrokeBuilder.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "Constants.h"

TStrokeBuilder::TStrokeBuilder(const TPlotFrame& Frame)
    : PlotFrame(Frame),
      Resolution(Frame.YAxis.ToValue(static_cast<double>(Frame.MaxPiecePx)) -
                 Frame.YAxis.ToValue(0.0)),
      Reach(std::min(Frame.MaxPiecePx, int32_t{1} << 30)) {}

bool TStrokeBuilder::GridMatches(const TFieldSimulation& Sim, int32_t PointsPerLine,
                                 int32_t LineCount) {
  return PointsPerLine >= 2 && LineCount >= 1 && Sim.GridPointsPerLine() == PointsPerLine &&
         Sim.GridLineCount() == LineCount;
}

void TStrokeBuilder::UnwrapAngles(double& ThetaA, double& ThetaB) {
  if (ThetaB - ThetaA > Pi) ThetaA += TwoPi;
  if (ThetaA - ThetaB > Pi) ThetaB += TwoPi;
}

int32_t TStrokeBuilder::ArcPieceCount(double ThetaA, double ThetaB, double ArcRadius) const {
  const double step = Resolution / ArcRadius;
  const double steps = std::fabs(ThetaA - ThetaB) / std::fabs(step);
  // trunc(steps) + 1 stays below the cap exactly when steps < MaxArcPieces.
  // The comparison also settles the degenerate cases without dividing again:
  // a zero radius makes the step infinite and steps 0, so one piece, which is
  // right for an arc of no length; a zero ResolutionLength (MaxPiecePx 0)
  // makes steps infinite and a zero radius with it makes them NaN (0 / 0):
  // both fail the comparison and take the cap, the finest division allowed.
  if (steps < static_cast<double>(MaxArcPieces)) return static_cast<int32_t>(steps) + 1;
  return MaxArcPieces;
}

bool TStrokeBuilder::BoxMissesBounds(double Left, double Bottom, double Right, double Top) const {
  // Pixels are monotonic in values; two pixels of margin absorb rounding.
  // NaN anywhere fails every comparison, and nothing is culled.
  const TPixelPoint p1 = Pixel(Left, Bottom);
  const TPixelPoint p2 = Pixel(Right, Top);
  const TPixelRect& r = PlotFrame.Bounds;
  constexpr int32_t margin = 2;
  return std::max(p1.X, p2.X) + margin < r.Left || std::min(p1.X, p2.X) - margin > r.Right ||
         std::max(p1.Y, p2.Y) + margin < r.Top || std::min(p1.Y, p2.Y) - margin > r.Bottom;
}

void TStrokeBuilder::AddArc(const TFieldNode& NodeA, const TFieldNode& NodeB, double ArcRadius,
                            TPixelPoint Start, std::vector<TStroke>& Out) const {
  double thetaA = NodeA.Angle;
  double thetaB = NodeB.Angle;
  UnwrapAngles(thetaA, thetaB);

  // A piece with both ends outside is skipped even if it crosses the chart:
  // that keeps a zoomed view, where most of the field lies outside, cheap.
  // Cheaper still, an arc that cannot reach the chart is not interpolated.
  // The chain point at fraction t differs from the point at t on the chord
  // from the first to the last by (1 - t) rA (u(theta) - uA) + t rB (u(theta)
  // - uB), u the unit vector of an angle; since |u(theta) - uA| <= t |dTheta|
  // and |u(theta) - uB| <= (1 - t) |dTheta|, by at most |dTheta| (|rA| + |rB|)
  // / 4. The first and last points are the nodes themselves by the polar
  // rule, which holds to far better than the 1e-5 relative slack added here
  // (the emission angle is snapped to +-pi/2 within 1e-6 of the y axis).
  bool previousInside = IsInside(Start);
  if (!previousInside) {
    const double radii = std::fabs(NodeA.Radius) + std::fabs(NodeB.Radius);
    const double bulge = (std::fabs(thetaA - thetaB) * 0.25 + 1e-5) * radii;
    if (BoxMissesBounds(std::min(NodeA.X, NodeB.X) - bulge, std::min(NodeA.Y, NodeB.Y) - bulge,
                        std::max(NodeA.X, NodeB.X) + bulge, std::max(NodeA.Y, NodeB.Y) + bulge)) {
      return;
    }
  }

  const int32_t pieces = ArcPieceCount(thetaA, thetaB, ArcRadius);
  TPixelPoint previous = Start;
  for (int32_t k = 0; k <= pieces; ++k) {
    // Lerp (k, pieces, ., .) of angle, emission point and radius, with the
    // fraction computed once for the four: the same arithmetic, the same points.
    const double t = static_cast<double>(k) / static_cast<double>(pieces);
    const double theta = (1.0 - t) * thetaA + t * thetaB;
    const double emitX = (1.0 - t) * NodeA.EmitX + t * NodeB.EmitX;
    const double emitY = (1.0 - t) * NodeA.EmitY + t * NodeB.EmitY;
    const double rho = (1.0 - t) * NodeA.Radius + t * NodeB.Radius;
    const TPixelPoint q = Pixel(emitX + rho * std::cos(theta), emitY + rho * std::sin(theta));
    const bool inside = IsInside(q);
    if (previousInside || inside) Out.push_back(TStroke{previous.X, previous.Y, q.X, q.Y});
    previous = q;
    previousInside = inside;
  }
}

void TStrokeBuilder::AddSegment(const TFieldNode& NodeA, const TFieldNode& NodeB, double ArcRadius,
                                std::vector<TStroke>& Out) const {
  const TPixelPoint a = Pixel(NodeA.X, NodeA.Y);
  const TPixelPoint b = Pixel(NodeB.X, NodeB.Y);
  if (IsClose(a, b, Reach)) {
    Out.push_back(TStroke{a.X, a.Y, b.X, b.Y});
  } else {
    AddArc(NodeA, NodeB, ArcRadius, a, Out);
  }
}

// The grid is read a run of rows at a time into small arrays on the stack:
// one tight loop over the column's storage (positions and marks together when
// both layers are wanted), then the strokes are made from the arrays.
namespace {
constexpr int32_t RowRun = 256;
}  // namespace

void TStrokeBuilder::AddColumnRange(const TFieldSimulation& Sim, int32_t PointsPerLine,
                                    int32_t LineCount, int32_t FirstColumn, int32_t EndColumn,
                                    std::vector<TStroke>* FieldLines,
                                    std::vector<TStroke>* Wavefronts) const {
  if (!GridMatches(Sim, PointsPerLine, LineCount)) return;
  TPixelPoint pixels[RowRun];
  int32_t marked[RowRun];
  const int32_t reach = Reach;
  for (int32_t j = std::max(FirstColumn, 0); j < std::min(EndColumn, LineCount); ++j) {
    TPixelPoint a = Pixel(Sim.NodePos(0, j));
    for (int32_t first = 1; first < PointsPerLine; first += RowRun) {
      const int32_t count = std::min(RowRun, PointsPerLine - first);
      int32_t found = 0;
      if (FieldLines != nullptr && Wavefronts != nullptr) {
        for (int32_t k = 0; k < count; ++k) {
          // Both reads before any store, so that the slot is located once.
          const TVector2D position = Sim.NodePos(first + k, j);
          const bool mark = Sim.IsNodePoint(first + k, j);
          pixels[k] = Pixel(position);
          marked[found] = first + k;
          found += mark ? 1 : 0;
        }
      } else if (FieldLines != nullptr) {
        for (int32_t k = 0; k < count; ++k) pixels[k] = Pixel(Sim.NodePos(first + k, j));
      } else {
        for (int32_t k = 0; k < count; ++k) {
          marked[found] = first + k;
          found += Sim.IsNodePoint(first + k, j) ? 1 : 0;
        }
      }

      if (FieldLines != nullptr) {
        // Most segments are short and need only the positions; the full node
        // records are fetched for the few that are interpolated.
        for (int32_t k = 0; k < count; ++k) {
          const TPixelPoint b = pixels[k];
          if (IsClose(a, b, reach)) {
            FieldLines->push_back(TStroke{a.X, a.Y, b.X, b.Y});
          } else {
            const TFieldNode outer = Sim.Node(first + k, j);
            AddArc(Sim.Node(first + k - 1, j), outer, outer.Radius, a, *FieldLines);
          }
          a = b;
        }
      }

      // Wavefront gaps to the next column (column LineCount repeats column 0).
      for (int32_t k = 0; k < found; ++k) {
        const TFieldNode node = Sim.Node(marked[k], j);
        AddSegment(node, Sim.Node(marked[k], j + 1), node.Radius, *Wavefronts);
      }
    }
    if (FieldLines != nullptr) {
      const TPixelPoint farEnd = Pixel(Sim.NodePos(PointsPerLine, j));
      FieldLines->push_back(TStroke{a.X, a.Y, farEnd.X, farEnd.Y});
    }
  }
}

void TStrokeBuilder::AddColumnsOnThreads(const TFieldSimulation& Sim, int32_t PointsPerLine,
                                         int32_t LineCount, std::vector<TStroke>* FieldLines,
                                         std::vector<TStroke>* Wavefronts, bool TwoThreads,
                                         std::vector<TStroke>& SecondLines,
                                         std::vector<TStroke>& SecondFronts) const {
  if (!TwoThreads || LineCount < 2) {
    AddColumns(Sim, PointsPerLine, LineCount, FieldLines, Wavefronts);
    return;
  }
  // The builder and the grid are only read; each thread writes its own
  // vectors.
  const int32_t middle = LineCount / 2;
  SecondLines.clear();
  SecondFronts.clear();
  std::vector<TStroke>* secondLines = FieldLines != nullptr ? &SecondLines : nullptr;
  std::vector<TStroke>* secondFronts = Wavefronts != nullptr ? &SecondFronts : nullptr;
  std::thread second([&] {
    AddColumnRange(Sim, PointsPerLine, LineCount, middle, LineCount, secondLines, secondFronts);
  });
  AddColumnRange(Sim, PointsPerLine, LineCount, 0, middle, FieldLines, Wavefronts);
  second.join();
  if (FieldLines != nullptr) {
    FieldLines->insert(FieldLines->end(), SecondLines.begin(), SecondLines.end());
  }
  if (Wavefronts != nullptr) {
    Wavefronts->insert(Wavefronts->end(), SecondFronts.begin(), SecondFronts.end());
  }
}

void TStrokeBuilder::AddWavefrontRows(const TFieldSimulation& Sim, int32_t PointsPerLine,
                                      int32_t LineCount, std::vector<TStroke>& Out) const {
  if (!GridMatches(Sim, PointsPerLine, LineCount)) return;
  for (int32_t i = 1; i < PointsPerLine; ++i) {
    for (int32_t j = 0; j < LineCount; ++j) {
      if (!Sim.IsNodePoint(i, j)) continue;
      const TFieldNode node = Sim.Node(i, j);
      AddSegment(node, Sim.Node(i, j + 1), node.Radius, Out);
    }
  }
}

void TStrokeBuilder::AddNodePoints(const TFieldSimulation& Sim, int32_t PointsPerLine,
                                   int32_t LineCount, std::vector<TPixelPoint>& Out) const {
  if (!GridMatches(Sim, PointsPerLine, LineCount)) return;
  for (int32_t j = 0; j < LineCount; ++j) {
    for (int32_t i = 1; i < PointsPerLine; ++i) {
      if (Sim.IsNodePoint(i, j)) Out.push_back(Pixel(Sim.NodePos(i, j)));
    }
  }
}

void TStrokeBuilder::AddTrajectory(const TPath& Path, std::vector<TPixelPoint>& Out) const {
  // Entry StepCount - 1 is never played, so it is not drawn either.
  const int64_t playable = std::min<int64_t>(static_cast<int64_t>(Path.StepCount) - 1,
                                             static_cast<int64_t>(Path.Steps.size()));
  for (int64_t i = 0; i < playable; ++i) {
    const TPathStep& step = Path.Steps[static_cast<size_t>(i)];
    Out.push_back(Pixel(step.X, step.Y));
  }
}
