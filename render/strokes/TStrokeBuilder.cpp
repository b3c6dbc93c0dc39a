// SPDX-License-Identifier: GPL-3.0-or-later

#include "TStrokeBuilder.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include "Constants.h"
#include "TSecondThread.h"

TStrokeBuilder::TStrokeBuilder(const TPlotFrame& Frame)
    : PlotFrame(Frame),
      Resolution(Frame.YAxis.ToValue(static_cast<double>(Frame.MaxPiecePx)) -
                 Frame.YAxis.ToValue(0.0)),
      PixelsPerUnit(std::max(std::fabs(Frame.XAxis.Scale), std::fabs(Frame.YAxis.Scale))),
      Reach(std::min(Frame.MaxPiecePx, int32_t{1} << 30)) {
  // A wide pen colours OverhangPx beyond the line's path; arc pieces are
  // kept when an end lies within the bounds grown by that.
  const int64_t overhang = std::clamp<int64_t>(Frame.OverhangPx, 0, int64_t{1} << 30);
  const auto grown = [](int32_t Edge, int64_t By) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(static_cast<int64_t>(Edge) + By, INT32_MIN, INT32_MAX));
  };
  const TPixelRect& r = Frame.Bounds;
  const auto grownBy = [&](int64_t By) {
    return TPixelRect{grown(r.Left, -By), grown(r.Top, -By), grown(r.Right, By),
                      grown(r.Bottom, By)};
  };
  ShownBounds = grownBy(overhang);
  // A pixel holds the values within half a pixel of its centre; a straight
  // stroke spans at most Reach pixels in each direction; four more absorb
  // the rounding of node positions. A straight stroke whose start lies more
  // than grow pixels beyond an edge ends more than OverhangPx + 4 beyond it,
  // and so does everything between.
  const int64_t grow = static_cast<int64_t>(std::max(Reach, int32_t{0})) + 4 + overhang;
  NearBounds = grownBy(grow);
  const double margin = static_cast<double>(grow) + 0.5;
  const double x1 = Frame.XAxis.ToValue(r.Left - margin) + Frame.Origin.X;
  const double x2 = Frame.XAxis.ToValue(r.Right + margin) + Frame.Origin.X;
  const double y1 = Frame.YAxis.ToValue(r.Top - margin) + Frame.Origin.Y;
  const double y2 = Frame.YAxis.ToValue(r.Bottom + margin) + Frame.Origin.Y;
  // std::min/max would drop a NaN; these keep it, so that no run is skipped.
  ReachLeft = x1 < x2 ? x1 : x2;
  ReachRight = x1 < x2 ? x2 : x1;
  ReachBottom = y1 < y2 ? y1 : y2;
  ReachTop = y1 < y2 ? y2 : y1;
  if (std::isnan(x1) || std::isnan(x2)) ReachLeft = ReachRight = std::nan("");
  if (std::isnan(y1) || std::isnan(y2)) ReachBottom = ReachTop = std::nan("");
}

bool TStrokeBuilder::GridMatches(const TFieldSimulation& Sim, int32_t PointsPerLine,
                                 int32_t LineCount) {
  return PointsPerLine >= 2 && LineCount >= 1 && Sim.GridPointsPerLine() == PointsPerLine &&
         Sim.GridLineCount() == LineCount;
}

int32_t TStrokeBuilder::ArcPieceCount(double ThetaA, double ThetaB, double ArcRadius) const {
  const double turn = std::fabs(ThetaA - ThetaB);
  const double step = Resolution / ArcRadius;
  const double steps = turn / std::fabs(step);
  // MaxArcPieces for every started quarter turn, up to two whole turns (a
  // line turns by less than one between two nodes): a long arc is divided
  // as finely as a short one. A NaN turn takes one quarter's cap.
  int32_t quarters = 1;
  if (turn >= 4.0 * Pi) {
    quarters = 8;
  } else if (turn > 0.0) {
    quarters = 1 + static_cast<int32_t>(turn / HalfPi);
  }
  const int32_t cap = MaxArcPieces * quarters;
  // trunc(steps) + 1 stays below the cap exactly when steps < cap.
  // The comparison also settles the degenerate cases without dividing again:
  // a zero radius makes the step infinite and steps 0, so one piece, which is
  // right for an arc of no length; a zero ResolutionLength (MaxPiecePx 0)
  // makes steps infinite and a zero radius with it makes them NaN (0 / 0):
  // both fail the comparison and take the cap, the finest division allowed.
  if (steps < static_cast<double>(cap)) return static_cast<int32_t>(steps) + 1;
  return cap;
}

bool TStrokeBuilder::BoxMissesBounds(double Left, double Bottom, double Right, double Top) const {
  // Pixels are monotonic in values; two pixels of margin absorb rounding.
  // NaN anywhere fails every comparison, and nothing is culled.
  const TPixelPoint p1 = Pixel(Left, Bottom);
  const TPixelPoint p2 = Pixel(Right, Top);
  const TPixelRect& r = ShownBounds;
  constexpr int32_t margin = 2;
  return std::max(p1.X, p2.X) + margin < r.Left || std::min(p1.X, p2.X) - margin > r.Right ||
         std::max(p1.Y, p2.Y) + margin < r.Top || std::min(p1.Y, p2.Y) - margin > r.Bottom;
}

void TStrokeBuilder::AddArc(const TFieldNode& NodeA, const TFieldNode& NodeB, double ArcRadius,
                            TPixelPoint Start, std::vector<TStroke>& Out) const {
  // The grid's angles are continuous (TFieldSimulation): the difference is
  // the turn the line or the wavefront really makes, whatever its size.
  const double thetaA = NodeA.Angle;
  const double thetaB = NodeB.Angle;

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
  // The angle grows by the same step from point to point, so the direction
  // is turned by that step's rotation instead of being evaluated: two sine
  // and cosine pairs per arc instead of one per point. Over at most
  // eight times MaxArcPieces turns the rounding stays near 1e-14 of the radius, a
  // millionth of a pixel at any zoom the axes allow.
  const double step = (thetaB - thetaA) / static_cast<double>(pieces);
  double cosStep = 0.0;
  double sinStep = 0.0;
  if (std::fabs(step) < 0.1) {
    // The usual step, a resolution over a radius: the series to the terms
    // in step^8 and step^9, whose successors stay below 3e-17 here, at half
    // the cost of the library's pair. Products with the reciprocals instead
    // of quotients (a fast charge draws thousands of short arcs a frame, and
    // a division's latency is several products'); they differ in the last
    // bit at most.
    const double s2 = step * step;
    constexpr double c2 = 1.0 / 2.0, c12 = 1.0 / 12.0, c30 = 1.0 / 30.0, c56 = 1.0 / 56.0;
    constexpr double c6 = 1.0 / 6.0, c20 = 1.0 / 20.0, c42 = 1.0 / 42.0, c72 = 1.0 / 72.0;
    cosStep = 1.0 - s2 * c2 * (1.0 - s2 * c12 * (1.0 - s2 * c30 * (1.0 - s2 * c56)));
    sinStep = step * (1.0 - s2 * c6 * (1.0 - s2 * c20 * (1.0 - s2 * c42 * (1.0 - s2 * c72))));
  } else {
    cosStep = std::cos(step);
    sinStep = std::sin(step);
  }
  // The first point's direction is NodeA's emission direction, which its
  // displacement per tick carries (the polar rule places the node along
  // it): a square root and a division instead of a sine and a cosine, some
  // 40 cycles a fast charge's thousands of short arcs would spend. A node
  // without a displacement (none, or a NaN) takes its angle's.
  double cosTheta = 0.0;
  double sinTheta = 0.0;
  const double travelSq = NodeA.DX * NodeA.DX + NodeA.DY * NodeA.DY;
  if (travelSq > 0.0 && travelSq < std::numeric_limits<double>::infinity()) {
    const double perTravel = 1.0 / std::sqrt(travelSq);
    cosTheta = NodeA.DX * perTravel;
    sinTheta = NodeA.DY * perTravel;
  } else {
    cosTheta = std::cos(thetaA);
    sinTheta = std::sin(thetaA);
  }
  // Emission point and radius move linearly along the chain; both are taken
  // to pixels once per arc (translated by -Origin, scaled, offset, and moved
  // on by the half pixel of ToPixel's rounding), so that a point costs its
  // steps and the products with the direction. The sums differ from the
  // point-by-point conversion by rounding, some 1e-13 of a pixel.
  const TAxisMap& xAxis = PlotFrame.XAxis;
  const TAxisMap& yAxis = PlotFrame.YAxis;
  const double perPiece = 1.0 / static_cast<double>(pieces);
  const double emitX = xAxis.Offset + xAxis.Scale * (NodeA.EmitX - PlotFrame.Origin.X) + 0.5;
  const double emitY = yAxis.Offset + yAxis.Scale * (NodeA.EmitY - PlotFrame.Origin.Y) + 0.5;
  const double emitStepX = xAxis.Scale * (NodeB.EmitX - NodeA.EmitX) * perPiece;
  const double emitStepY = yAxis.Scale * (NodeB.EmitY - NodeA.EmitY) * perPiece;
  const double radiusX = xAxis.Scale * NodeA.Radius;
  const double radiusY = yAxis.Scale * NodeA.Radius;
  const double radiusStep = (NodeB.Radius - NodeA.Radius) * perPiece;
  const double radiusStepX = xAxis.Scale * radiusStep;
  const double radiusStepY = yAxis.Scale * radiusStep;
  const TPixelRect shown = ShownBounds;
  TPixelPoint previous = Start;
  for (int32_t k = 0; k <= pieces; ++k) {
    const double at = static_cast<double>(k);
    const TPixelPoint q{
        TAxisMap::FloorPixel(emitX + at * emitStepX + (radiusX + at * radiusStepX) * cosTheta),
        TAxisMap::FloorPixel(emitY + at * emitStepY + (radiusY + at * radiusStepY) * sinTheta)};
    const bool inside = Contains(shown, q);
    if (previousInside || inside) Out.push_back(TStroke{previous.X, previous.Y, q.X, q.Y});
    previous = q;
    previousInside = inside;
    const double turnedCos = cosTheta * cosStep - sinTheta * sinStep;
    sinTheta = sinTheta * cosStep + cosTheta * sinStep;
    cosTheta = turnedCos;
  }
}

void TStrokeBuilder::AddSegment(const TFieldNode& NodeA, const TFieldNode& NodeB, double ArcRadius,
                                std::vector<TStroke>& Out) const {
  AddSegmentAt(NodeA, Pixel(NodeA.X, NodeA.Y), NodeB, Pixel(NodeB.X, NodeB.Y), ArcRadius, Out);
}

bool TStrokeBuilder::ArcSurelyMisses(const TFieldNode& NodeA, TPixelPoint A,
                                     const TFieldNode& NodeB, TPixelPoint B) const {
  // AddArc's box about the two nodes (see there), here in pixels about the
  // nodes' pixels: the bulge in pixels, plus one pixel for the rounding of
  // each box corner against the node's own pixel, plus AddArc's margin of
  // two, plus two to spare. Whatever this culls, AddArc's own test culls
  // too, so the strokes are the same; it only spares the conversions of the
  // box and the call, for the many pieces of a fast charge's lines beyond
  // the chart.
  const double radii = std::fabs(NodeA.Radius) + std::fabs(NodeB.Radius);
  const double bulge = (std::fabs(NodeA.Angle - NodeB.Angle) * 0.25 + 1e-5) * radii * PixelsPerUnit;
  if (!(bulge < static_cast<double>(int32_t{1} << 26)))
    return false;  // NaN or huge: AddArc decides
  const int32_t grow = static_cast<int32_t>(bulge) + 6;
  const TPixelRect& r = ShownBounds;
  return std::max(A.X, B.X) + grow < r.Left || std::min(A.X, B.X) - grow > r.Right ||
         std::max(A.Y, B.Y) + grow < r.Top || std::min(A.Y, B.Y) - grow > r.Bottom;
}

void TStrokeBuilder::AddSegmentAt(const TFieldNode& NodeA, TPixelPoint A, const TFieldNode& NodeB,
                                  TPixelPoint B, double ArcRadius,
                                  std::vector<TStroke>& Out) const {
  if (IsClose(A, B, Reach)) {
    if (MayReachBounds(A)) Out.push_back(TStroke{A.X, A.Y, B.X, B.Y});
  } else {
    AddFarSegment(NodeA, A, NodeB, B, ArcRadius, Out);
  }
}

void TStrokeBuilder::AddFarSegment(const TFieldNode& NodeA, TPixelPoint A, const TFieldNode& NodeB,
                                   TPixelPoint B, double ArcRadius,
                                   std::vector<TStroke>& Out) const {
  if (IsInside(A) || !ArcSurelyMisses(NodeA, A, NodeB, B)) AddArc(NodeA, NodeB, ArcRadius, A, Out);
}

uint8_t TStrokeBuilder::RowsCanShow(const TFieldSimulation& Sim, int32_t First,
                                    int32_t Last) const {
  const double timeStep = Sim.TimeStep;
  // The strokes of rows First..Last start or end at nodes of rows First - 1
  // .. Last; an arc interpolates between the emission points and radii of
  // two of them.
  const TVector2D start = Sim.EmissionPoint(First - 1);
  double left = start.X;
  double right = left;
  double bottom = start.Y;
  double top = bottom;
  bool inside = false;
  for (int32_t r = First; r <= Last; ++r) {
    const TVector2D e = Sim.EmissionPoint(r);
    left = std::min(left, e.X);
    right = std::max(right, e.X);
    bottom = std::min(bottom, e.Y);
    top = std::max(top, e.Y);
    inside = inside || Sim.RowHasSubNodes(r);
  }
  if (inside) {
    // A node emitted inside a tick was emitted where the charge then was:
    // within a tick's travel, shorter than TimeStep, of both rows' points.
    left -= timeStep;
    right += timeStep;
    bottom -= timeStep;
    top += timeStep;
  }
  // Nearest and farthest distance from an emission point of the rows to a
  // point of the grown bounds: between them lie the radii that can reach.
  const double nearX = std::max({0.0, ReachLeft - right, left - ReachRight});
  const double nearY = std::max({0.0, ReachBottom - top, bottom - ReachTop});
  const double farX = std::max(right - ReachLeft, ReachRight - left);
  const double farY = std::max(top - ReachBottom, ReachTop - bottom);
  const double radiusMin = static_cast<double>(First - 1) * timeStep;
  const double radiusMax = static_cast<double>(Last) * timeStep;
  // A NaN fails both comparisons: the rows are shown.
  const bool hidden = radiusMax < std::hypot(nearX, nearY) || radiusMin > std::hypot(farX, farY);
  return hidden ? RunHidden : (inside ? RunShownWithSubNodes : RunShown);
}

void TStrokeBuilder::FindShownRowRuns(const TFieldSimulation& Sim, int32_t PointsPerLine,
                                      std::vector<uint8_t>& Out) const {
  Out.clear();
  if (!GridMatches(Sim, PointsPerLine, Sim.GridLineCount())) return;
  for (int32_t first = 1; first < PointsPerLine; first += RowRun) {
    Out.push_back(RowsCanShow(Sim, first, std::min(first + RowRun, PointsPerLine) - 1));
  }
}

void TStrokeBuilder::FindShownRows(const TFieldSimulation& Sim, int32_t PointsPerLine,
                                   const std::vector<uint8_t>& ShownRuns,
                                   std::vector<uint8_t>& Out) const {
  // A fast charge puts dozens of nodes into a tick, and the outer rows of a
  // run that reaches the bounds often cannot, by their own radii.
  Out.clear();
  for (size_t run = 0; run < ShownRuns.size(); ++run) {
    if (ShownRuns[run] != RunShownWithSubNodes) continue;
    Out.resize(static_cast<size_t>(PointsPerLine), RunShownWithSubNodes);
    const int32_t first = 1 + static_cast<int32_t>(run) * RowRun;
    for (int32_t r = first; r < std::min(first + RowRun, PointsPerLine); ++r) {
      Out[static_cast<size_t>(r)] = RowsCanShow(Sim, r, r);
    }
  }
}

void TStrokeBuilder::AddColumns(const TFieldSimulation& Sim, int32_t PointsPerLine,
                                int32_t LineCount, TColumnLayers Out, int32_t FirstColumn,
                                int32_t EndColumn) const {
  std::vector<uint8_t> shown;
  FindShownRowRuns(Sim, PointsPerLine, shown);
  std::vector<uint8_t> rows;
  FindShownRows(Sim, PointsPerLine, shown, rows);
  AddColumnRange(Sim, PointsPerLine, LineCount, FirstColumn, EndColumn, Out, shown, rows);
}

void TStrokeBuilder::AddFieldLine(const TFieldSimulation& Sim, int32_t PointsPerLine,
                                  int32_t LineCount, int32_t Column,
                                  std::vector<TStroke>& Out) const {
  AddColumns(Sim, PointsPerLine, LineCount, TColumnLayers{&Out, nullptr, nullptr}, Column,
             Column + 1);
}

// The grid is read a run of rows at a time into small arrays on the stack:
// one tight loop over the column's storage (positions and marks together when
// both layers are wanted), then the strokes are made from the arrays.
void TStrokeBuilder::AddColumnRange(const TFieldSimulation& Sim, int32_t PointsPerLine,
                                    int32_t LineCount, int32_t FirstColumn, int32_t EndColumn,
                                    TColumnLayers Out, const std::vector<uint8_t>& ShownRuns,
                                    const std::vector<uint8_t>& ShownRows) const {
  if (!GridMatches(Sim, PointsPerLine, LineCount)) return;
  std::vector<TStroke>* const fieldLines = Out.FieldLines;
  std::vector<TStroke>* const wavefronts = Out.Wavefronts;
  std::vector<TPixelPoint>* const nodePoints = Out.NodePoints;
  const bool wantMarks = wavefronts != nullptr || nodePoints != nullptr;
  if (fieldLines == nullptr && !wantMarks) return;
  TPixelPoint pixels[RowRun];
  int32_t marked[RowRun];
  const int32_t reach = Reach;
  for (int32_t j = std::max(FirstColumn, 0); j < std::min(EndColumn, LineCount); ++j) {
    // a is the pixel of row aRow, where the next segment starts.
    int32_t aRow = 0;
    TPixelPoint a = Pixel(Sim.NodePos(0, j));
    for (int32_t first = 1; first < PointsPerLine; first += RowRun) {
      const int32_t count = std::min(RowRun, PointsPerLine - first);
      const auto run = static_cast<size_t>((first - 1) / RowRun);
      const uint8_t shown = run < ShownRuns.size() ? ShownRuns[run] : RunShownWithSubNodes;
      if (shown == RunHidden) continue;
      if (aRow != first - 1) a = Pixel(Sim.NodePos(first - 1, j));
      aRow = first + count - 1;
      const bool subNodes = shown == RunShownWithSubNodes && fieldLines != nullptr;
      int32_t found = 0;
      if (fieldLines != nullptr && wantMarks) {
        for (int32_t k = 0; k < count; ++k) {
          // Both reads before any store, so that the slot is located once.
          const TVector2D position = Sim.NodePos(first + k, j);
          const bool mark = Sim.IsNodePoint(first + k, j);
          pixels[k] = Pixel(position);
          marked[found] = first + k;
          found += mark ? 1 : 0;
        }
      } else if (fieldLines != nullptr) {
        for (int32_t k = 0; k < count; ++k) pixels[k] = Pixel(Sim.NodePos(first + k, j));
      } else {
        for (int32_t k = 0; k < count; ++k) {
          marked[found] = first + k;
          found += Sim.IsNodePoint(first + k, j) ? 1 : 0;
        }
      }

      if (subNodes) {
        for (int32_t k = 0; k < count; ++k) {
          // A row that cannot reach the bounds by its own radii (see
          // FindShownRows) adds no stroke: its chain is not read.
          const auto row = static_cast<size_t>(first + k);
          if (row >= ShownRows.size() || ShownRows[row] != RunHidden) {
            AddLinePiece(Sim, first + k, j, a, pixels[k], *fieldLines);
          }
          a = pixels[k];
        }
      } else if (fieldLines != nullptr) {
        // Most segments are short and need only the positions; the full node
        // records are fetched for the few that are interpolated.
        for (int32_t k = 0; k < count; ++k) {
          const TPixelPoint b = pixels[k];
          if (IsClose(a, b, reach)) {
            if (MayReachBounds(a)) fieldLines->push_back(TStroke{a.X, a.Y, b.X, b.Y});
          } else {
            const TFieldNode outer = Sim.Node(first + k, j);
            AddFarSegment(Sim.Node(first + k - 1, j), a, outer, b, outer.Radius, *fieldLines);
          }
          a = b;
        }
      }

      if (nodePoints != nullptr) {
        for (int32_t k = 0; k < found; ++k) {
          nodePoints->push_back(fieldLines != nullptr ? pixels[marked[k] - first]
                                                      : Pixel(Sim.NodePos(marked[k], j)));
        }
      }

      // Wavefront gaps to the next column (column LineCount repeats column 0).
      if (wavefronts != nullptr) {
        for (int32_t k = 0; k < found; ++k) {
          const TFieldNode node = Sim.Node(marked[k], j);
          AddSegment(node, Sim.Node(marked[k], j + 1), node.Radius, *wavefronts);
        }
      }
    }
    if (fieldLines != nullptr) {
      // The far end does not follow the polar rule: its stroke is always made.
      if (aRow != PointsPerLine - 1) a = Pixel(Sim.NodePos(PointsPerLine - 1, j));
      const TPixelPoint farEnd = Pixel(Sim.NodePos(PointsPerLine, j));
      fieldLines->push_back(TStroke{a.X, a.Y, farEnd.X, farEnd.Y});
    }
  }
}

void TStrokeBuilder::AddLinePiece(const TFieldSimulation& Sim, int32_t Row, int32_t Column,
                                  TPixelPoint Inner, TPixelPoint Outer,
                                  std::vector<TStroke>& Out) const {
  const auto [first, end] = Sim.SubNodes(Row, Column);
  if (first == end) {
    if (IsClose(Inner, Outer, Reach)) {
      if (MayReachBounds(Inner)) Out.push_back(TStroke{Inner.X, Inner.Y, Outer.X, Outer.Y});
    } else {
      const TFieldNode outer = Sim.Node(Row, Column);
      AddFarSegment(Sim.Node(Row - 1, Column), Inner, outer, Outer, outer.Radius, Out);
    }
    return;
  }
  // Outward from the newer row through the nodes inside the tick, newest
  // first, each piece interpolated at its own outer radius. Near the charge
  // many of them fall on one pixel: a node on the pixel of the last one
  // drawn adds nothing, and the next piece starts from that last one (the
  // turn between them stays a fraction of a radian, drawn as any other).
  // The two latest nodes take turns in two slots instead of being copied.
  TFieldNode nodes[2] = {Sim.Node(Row - 1, Column), TFieldNode{}};
  size_t previous = 0;
  TPixelPoint previousPixel = Inner;
  for (uint64_t p = end; p-- > first;) {
    TFieldNode& node = nodes[previous ^ 1];
    node = Sim.SubNode(Row, p);
    const TPixelPoint pixel = Pixel(node.X, node.Y);
    if (pixel.X == previousPixel.X && pixel.Y == previousPixel.Y) continue;
    // AddSegmentAt, with its common case here: a fast charge's chains have
    // tens of thousands of segments a frame.
    if (IsClose(previousPixel, pixel, Reach)) {
      if (MayReachBounds(previousPixel)) {
        Out.push_back(TStroke{previousPixel.X, previousPixel.Y, pixel.X, pixel.Y});
      }
    } else {
      AddFarSegment(nodes[previous], previousPixel, node, pixel, node.Radius, Out);
    }
    previous ^= 1;
    previousPixel = pixel;
  }
  const TFieldNode outer = Sim.Node(Row, Column);
  AddSegmentAt(nodes[previous], previousPixel, outer, Outer, outer.Radius, Out);
}

namespace {

// Appends From to To when both are there.
template <typename T>
void Append(std::vector<T>* To, const std::vector<T>* From) {
  if (To != nullptr && From != nullptr) To->insert(To->end(), From->begin(), From->end());
}

}  // namespace

void TStrokeBuilder::AddColumnsOnThreads(const TFieldSimulation& Sim, int32_t PointsPerLine,
                                         int32_t LineCount, TColumnLayers Out, bool TwoThreads,
                                         TColumnLayers SecondHalf,
                                         const std::vector<uint8_t>& ShownRuns,
                                         double* FirstShare) const {
  std::vector<uint8_t> rows;
  if (Out.FieldLines != nullptr) FindShownRows(Sim, PointsPerLine, ShownRuns, rows);
  if (!TwoThreads || LineCount < 2) {
    AddColumnRange(Sim, PointsPerLine, LineCount, 0, LineCount, Out, ShownRuns, rows);
    return;
  }
  // The builder and the grid are only read; each thread writes its own
  // vectors. The second half goes only to the layers Out has.
  const double share = FirstShare != nullptr && std::isfinite(*FirstShare)
                           ? std::clamp(*FirstShare, MinFirstShare, 1.0 - MinFirstShare)
                           : 0.5;
  const int32_t middle = std::clamp(
      static_cast<int32_t>(std::lround(share * static_cast<double>(LineCount))), 1, LineCount - 1);
  const TColumnLayers second{Out.FieldLines != nullptr ? SecondHalf.FieldLines : nullptr,
                             Out.Wavefronts != nullptr ? SecondHalf.Wavefronts : nullptr,
                             Out.NodePoints != nullptr ? SecondHalf.NodePoints : nullptr};
  for (std::vector<TStroke>* v : {second.FieldLines, second.Wavefronts}) {
    if (v != nullptr) v->clear();
  }
  if (second.NodePoints != nullptr) second.NodePoints->clear();
  using TClock = std::chrono::steady_clock;
  TClock::duration firstTime{};
  TClock::duration secondTime{};
  TSecondThread::Shared().RunBoth(
      [&] {
        const TClock::time_point start = TClock::now();
        AddColumnRange(Sim, PointsPerLine, LineCount, 0, middle, Out, ShownRuns, rows);
        firstTime = TClock::now() - start;
      },
      [&] {
        const TClock::time_point start = TClock::now();
        AddColumnRange(Sim, PointsPerLine, LineCount, middle, LineCount, second, ShownRuns, rows);
        secondTime = TClock::now() - start;
      });
  Append(Out.FieldLines, second.FieldLines);
  Append(Out.Wavefronts, second.Wavefronts);
  Append(Out.NodePoints, second.NodePoints);
  if (FirstShare != nullptr && firstTime.count() > 0 && secondTime.count() > 0) {
    // Columns differ in cost (a moving charge crowds its arcs to one side,
    // a zoomed view shows a few columns only), so the split moves towards
    // the one at which both halves, at this frame's cost per column, take
    // equally long; half way, so that one noisy frame does not swing it.
    const double firstRate = static_cast<double>(middle) / static_cast<double>(firstTime.count());
    const double secondRate =
        static_cast<double>(LineCount - middle) / static_cast<double>(secondTime.count());
    const double balanced = firstRate / (firstRate + secondRate);
    *FirstShare = std::clamp(0.5 * (share + balanced), MinFirstShare, 1.0 - MinFirstShare);
  }
}

void TStrokeBuilder::AddWavefrontRows(const TFieldSimulation& Sim, int32_t PointsPerLine,
                                      int32_t LineCount, std::vector<TStroke>& Out) const {
  if (!GridMatches(Sim, PointsPerLine, LineCount)) return;
  std::vector<uint8_t> shown;
  FindShownRowRuns(Sim, PointsPerLine, shown);
  for (int32_t i = 1; i < PointsPerLine; ++i) {
    const auto run = static_cast<size_t>((i - 1) / RowRun);
    if (run < shown.size() && shown[run] == RunHidden) continue;
    for (int32_t j = 0; j < LineCount; ++j) {
      if (!Sim.IsNodePoint(i, j)) continue;
      const TFieldNode node = Sim.Node(i, j);
      AddSegment(node, Sim.Node(i, j + 1), node.Radius, Out);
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
