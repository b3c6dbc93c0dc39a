// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

#include "TFieldNode.h"
#include "TFieldSimulation.h"
#include "TPath.h"
#include "TPixelPoint.h"
#include "TPlotFrame.h"
#include "TStroke.h"

// Turns the field grid and the path table into the pixel primitives of one
// chart: field lines, wavefronts, node points and the trajectory.
//
// A pair of nodes whose pixels lie within MaxPiecePx of each other in
// both directions is joined by one straight stroke, left out when it lies
// wholly beyond the bounds grown by the frame's OverhangPx and a few pixels
// (a zoomed view would otherwise hand the raster thousands of strokes it can
// only clip away).
// A pair further apart is drawn by arc interpolation: a chain of at most
// MaxArcPieces pieces whose points are interpolated in polar form about the
// interpolated emission point, so that kinks appear as smooth curves; pieces
// with both ends outside the chart bounds are skipped, even when they cross
// the chart.
//
// Rows are visited in runs of RowRun, and a run none of whose strokes can
// reach the bounds is skipped without reading its nodes (see
// FindShownRowRuns): a node of row r lies at distance r x TimeStep from its
// row's emission point, so a run whose radii are too short or too long to
// reach the bounds from any of its emission points draws nothing there. A
// zoomed view, which shows a small part of the field, reads only the rows
// near the particle, and the main chart skips the outer rows that lie beyond
// its corners. Within a run whose lines pass through nodes emitted inside
// ticks, rows are tested one by one in the same way, and a row that cannot
// reach the bounds is not threaded through those nodes. What is skipped lies
// wholly outside the bounds: the picture does not change.
//
// The builder appends to the caller's vectors and never shrinks them, so a
// caller that keeps its vectors from frame to frame allocates nothing once
// they have grown to the size of a frame.
// Where a pass over the grid's columns puts what it builds; a null layer is
// left out.
struct TColumnLayers {
  std::vector<TStroke>* FieldLines = nullptr;
  std::vector<TStroke>* Wavefronts = nullptr;
  std::vector<TPixelPoint>* NodePoints = nullptr;
};

class TStrokeBuilder {
 public:
  // Cap on the pieces of one interpolated segment per quarter turn of it.
  static constexpr int32_t MaxArcPieces = 20;

  // Rows per run: run k holds the field-line segments that end in rows
  // 1 + k RowRun .. (k + 1) RowRun, and the wavefront gaps of those rows.
  static constexpr int32_t RowRun = 64;

  explicit TStrokeBuilder(const TPlotFrame& Frame);

  const TPlotFrame& Frame() const { return PlotFrame; }

  // Model length (negative on an upright axis) that MaxPiecePx pixels
  // span on the vertical axis; the arc step at radius r is this over r.
  double ResolutionLength() const { return Resolution; }

  // Pixel of a model point: translated by -Origin, then through the axes.
  TPixelPoint Pixel(double X, double Y) const {
    return TPixelPoint{PlotFrame.XAxis.ToPixel(X - PlotFrame.Origin.X),
                       PlotFrame.YAxis.ToPixel(Y - PlotFrame.Origin.Y)};
  }
  TPixelPoint Pixel(TVector2D P) const { return Pixel(P.X, P.Y); }

  // True when the sizes describe the grid the simulation holds and are large
  // enough to draw (PointsPerLine >= 2, LineCount >= 1). The layers draw nothing otherwise.
  static bool GridMatches(const TFieldSimulation& Sim, int32_t PointsPerLine, int32_t LineCount);

  // Field lines: for each column j < LineCount the segments from row 0 to row
  // PointsPerLine - 1, through the nodes emitted inside ticks where there are
  // any, interpolated with the arc step at the outer node's radius, then the
  // segment to the far end (row PointsPerLine, which continues the line's
  // last piece) as one straight stroke, always drawn: the far end does not
  // follow the polar rule.
  void AddFieldLines(const TFieldSimulation& Sim, int32_t PointsPerLine, int32_t LineCount,
                     std::vector<TStroke>& Out) const {
    AddColumns(Sim, PointsPerLine, LineCount, TColumnLayers{&Out, nullptr, nullptr});
  }

  // The field line of one column (0..LineCount - 1) alone, as AddFieldLines
  // draws it: for pictures that tell lines apart, and for tests.
  void AddFieldLine(const TFieldSimulation& Sim, int32_t PointsPerLine, int32_t LineCount,
                    int32_t Column, std::vector<TStroke>& Out) const;

  // Wavefronts: for each marked node of rows 1..PointsPerLine-1, columns 0..LineCount-1,
  // the segment to the node of the next column (column LineCount repeats column 0
  // and closes the circle), interpolated with the arc step at its own radius.
  // Nodes are visited column by column, the order in which the grid is stored;
  // the order does not show, since a layer has one colour.
  void AddWavefronts(const TFieldSimulation& Sim, int32_t PointsPerLine, int32_t LineCount,
                     std::vector<TStroke>& Out) const {
    AddColumns(Sim, PointsPerLine, LineCount, TColumnLayers{nullptr, &Out, nullptr});
  }

  // The same strokes as AddWavefronts, in the order of the wavefronts: row by
  // row, each row from column 0 around to column LineCount, so that the
  // strokes of one wavefront follow one another, each starting at (or within
  // a pixel of, where an arc ends) the end of the one before. Reads the grid
  // across its storage order: for pictures, not for the screen.
  void AddWavefrontRows(const TFieldSimulation& Sim, int32_t PointsPerLine, int32_t LineCount,
                        std::vector<TStroke>& Out) const;

  // Both of the above in one pass over the grid (which is larger than the
  // caches at the largest model sizes); the same strokes as the two calls.
  void AddFieldLinesAndWavefronts(const TFieldSimulation& Sim, int32_t PointsPerLine,
                                  int32_t LineCount, std::vector<TStroke>& FieldLines,
                                  std::vector<TStroke>& Wavefronts) const {
    AddColumns(Sim, PointsPerLine, LineCount, TColumnLayers{&FieldLines, &Wavefronts, nullptr});
  }

  // Grids of at least this many nodes get the second thread
  // (TSecondThread): bench_render's BM_StrokeThreads builds 200 x 40 about
  // 1.5 times faster on two, 2000 x 200 1.6 to 1.8 times. Smaller grids take
  // a tenth of a millisecond or less on one.
  static constexpr int64_t TwoThreadNodes = 4000;

  // True when the grid of PointsPerLine x LineCount is built on two threads.
  static bool UsesTwoThreads(int32_t PointsPerLine, int32_t LineCount) {
    return static_cast<int64_t>(PointsPerLine) * LineCount >= TwoThreadNodes;
  }

  // Field lines, wavefronts and node points (AddFieldLines, AddWavefronts,
  // AddNodePoints; the layers of Out that are not null) in one pass over the
  // columns, built on two threads when TwoThreads: the first half of the
  // columns on this thread into Out, the second half on another into
  // SecondHalf (which the caller keeps from frame to frame, like the layers,
  // and which must have a vector wherever Out has one), then appended.
  // ShownRuns is FindShownRowRuns' result for this grid. Columns are
  // independent and each half keeps the column order, so the output is the
  // same, stroke for stroke and in the same order, as on one thread,
  // wherever the halves meet. FirstShare, when given, is the fraction of the
  // columns the first half takes (kept by the caller from frame to frame,
  // between MinFirstShare and 1 - MinFirstShare); it is moved after each
  // frame towards the split at which both halves take equally long.
  void AddColumnsOnThreads(const TFieldSimulation& Sim, int32_t PointsPerLine, int32_t LineCount,
                           TColumnLayers Out, bool TwoThreads, TColumnLayers SecondHalf,
                           const std::vector<uint8_t>& ShownRuns,
                           double* FirstShare = nullptr) const;
  static constexpr double MinFirstShare = 0.05;

  // Whether each run of rows (see RowRun) may draw within the bounds: Out
  // gets one entry per run of rows 1..PointsPerLine-1, RunHidden where every node of
  // the run, every point an arc between its nodes interpolates and every
  // straight stroke from one of its nodes (MaxPiecePx at most) lies more
  // than the frame's OverhangPx outside the bounds, RunShown or
  // RunShownWithSubNodes otherwise. Undecidable
  // cases (a NaN anywhere) count as shown. Empty when the sizes do not match
  // the grid.
  void FindShownRowRuns(const TFieldSimulation& Sim, int32_t PointsPerLine,
                        std::vector<uint8_t>& Out) const;
  // What FindShownRowRuns says of a run: hidden; shown; shown, and some of
  // its ticks emitted nodes inside them (TFieldSimulation::SubNodes), which
  // its field lines pass through. Runs with such nodes have their emission
  // points' box grown by one tick's travel.
  static constexpr uint8_t RunHidden = 0;
  static constexpr uint8_t RunShown = 1;
  static constexpr uint8_t RunShownWithSubNodes = 2;

  // Node points: the pixel of every marked node of rows 1..PointsPerLine-1, columns
  // 0..LineCount-1, column by column, leaving out runs of rows that cannot
  // show.
  void AddNodePoints(const TFieldSimulation& Sim, int32_t PointsPerLine, int32_t LineCount,
                     std::vector<TPixelPoint>& Out) const {
    AddColumns(Sim, PointsPerLine, LineCount, TColumnLayers{nullptr, nullptr, &Out});
  }

  // Trajectory: the pixels of the playable steps 0..StepCount-2 (of those the
  // table holds); nothing when there are fewer than two steps.
  void AddTrajectory(const TPath& Path, std::vector<TPixelPoint>& Out) const;

  // One segment from NodeA to NodeB: a straight stroke when their pixels are
  // close, otherwise the arc interpolation with the step taken at ArcRadius.
  void AddSegment(const TFieldNode& NodeA, const TFieldNode& NodeB, double ArcRadius,
                  std::vector<TStroke>& Out) const;

  // The arc interpolation from NodeA to NodeB, the chain starting at Start
  // (NodeA's pixel as the caller computed it for the straight test). Appends
  // the pieces k = 0..t that have an end inside the bounds grown by the
  // frame's OverhangPx; piece 0 runs from Start to the polar point of NodeA
  // and so has (about) zero length. Relies on the polar rule of the grid
  // (position = emission point + Radius along Angle) to skip arcs that cannot
  // reach the bounds without interpolating.
  void AddArc(const TFieldNode& NodeA, const TFieldNode& NodeB, double ArcRadius, TPixelPoint Start,
              std::vector<TStroke>& Out) const;

  // Number of pieces t of an arc between two angles (radians) at radius
  // ArcRadius (model units): min(trunc(|ThetaA - ThetaB| / |s|) + 1, cap)
  // with s = ResolutionLength() / ArcRadius, the cap MaxArcPieces for each
  // started quarter turn of |ThetaA - ThetaB| (at most eight quarters).
  int32_t ArcPieceCount(double ThetaA, double ThetaB, double ArcRadius) const;

 private:
  // Reach is passed in (a copy of the member) so that hot loops can keep it
  // in a register while they store strokes.
  static bool IsClose(TPixelPoint A, TPixelPoint B, int32_t Reach) {
    // |d| <= Reach as one unsigned comparison: d + Reach in 0..2 Reach.
    // Pixels are clamped to +-2^28 and Reach to 2^30, so nothing overflows.
    const auto span = static_cast<uint32_t>(2 * Reach);
    return Reach >= 0 && static_cast<uint32_t>(B.X - A.X + Reach) <= span &&
           static_cast<uint32_t>(B.Y - A.Y + Reach) <= span;
  }

  static bool Contains(const TPixelRect& R, TPixelPoint P) {
    return R.Left <= P.X && P.X <= R.Right && R.Top <= P.Y && P.Y <= R.Bottom;  // as PointInRect
  }

  // Whether a straight stroke from P (to a point within Reach of it in each
  // direction) may colour a pixel within the bounds.
  bool MayReachBounds(TPixelPoint P) const { return Contains(NearBounds, P); }

  bool IsInside(TPixelPoint P) const { return Contains(ShownBounds, P); }

  // AddSegment with the pixels of both nodes (A, B) as the caller has them.
  void AddSegmentAt(const TFieldNode& NodeA, TPixelPoint A, const TFieldNode& NodeB, TPixelPoint B,
                    double ArcRadius, std::vector<TStroke>& Out) const;
  // The rest of AddSegmentAt, for pixels further apart than MaxPiecePx: the
  // arc, unless it surely misses the bounds.
  void AddFarSegment(const TFieldNode& NodeA, TPixelPoint A, const TFieldNode& NodeB, TPixelPoint B,
                     double ArcRadius, std::vector<TStroke>& Out) const;

  // True when the arc from NodeA (pixel A) to NodeB (pixel B) certainly lies
  // so far beyond one edge of the bounds that AddArc would skip it whole
  // (from pixels already known, without its box's conversions); false when
  // in doubt.
  bool ArcSurelyMisses(const TFieldNode& NodeA, TPixelPoint A, const TFieldNode& NodeB,
                       TPixelPoint B) const;

  // The field line of Column from row Row - 1 (pixel Inner) to row Row
  // (pixel Outer), through the nodes emitted inside that tick, if any.
  void AddLinePiece(const TFieldSimulation& Sim, int32_t Row, int32_t Column, TPixelPoint Inner,
                    TPixelPoint Outer, std::vector<TStroke>& Out) const;

  // The layers of Out, column by column: all columns, or those of
  // FirstColumn..EndColumn-1; the rows that can show found first.
  void AddColumns(const TFieldSimulation& Sim, int32_t PointsPerLine, int32_t LineCount,
                  TColumnLayers Out, int32_t FirstColumn = 0, int32_t EndColumn = INT32_MAX) const;
  // The same with ShownRuns FindShownRowRuns' result and ShownRows
  // FindShownRows'.
  void AddColumnRange(const TFieldSimulation& Sim, int32_t PointsPerLine, int32_t LineCount,
                      int32_t FirstColumn, int32_t EndColumn, TColumnLayers Out,
                      const std::vector<uint8_t>& ShownRuns,
                      const std::vector<uint8_t>& ShownRows) const;

  // Within the runs that ShownRuns (FindShownRowRuns' result) marks
  // RunShownWithSubNodes, what it says of each row on its own, by row
  // (entries of other rows unused); empty when there is no such run. The
  // field lines do not read the nodes inside the ticks of a hidden row.
  void FindShownRows(const TFieldSimulation& Sim, int32_t PointsPerLine,
                     const std::vector<uint8_t>& ShownRuns, std::vector<uint8_t>& Out) const;

  // What FindShownRowRuns says of the rows First..Last (1 <= First <= Last <
  // PointsPerLine) taken as one run.
  uint8_t RowsCanShow(const TFieldSimulation& Sim, int32_t First, int32_t Last) const;

  // True when the model box (before translation by -Origin) certainly lies
  // outside ShownBounds.
  bool BoxMissesBounds(double Left, double Bottom, double Right, double Top) const;

  TPlotFrame PlotFrame;
  // The bounds grown by the frame's OverhangPx: where an arc piece with an
  // end inside may colour a pixel of the bounds.
  TPixelRect ShownBounds;
  double Resolution = 0.0;  // see ResolutionLength()
  // Pixels per model unit along the axis that has more of them.
  double PixelsPerUnit = 0.0;
  // The bounds grown by MaxPiecePx and a few pixels, in model units before
  // the translation by -Origin: a straight stroke from a node outside it
  // cannot reach the bounds. NaN when an axis cannot be inverted.
  double ReachLeft = 0.0;
  double ReachRight = 0.0;
  double ReachBottom = 0.0;
  double ReachTop = 0.0;
  // MaxPiecePx limited to 2^30, beyond which every pair of (clamped)
  // pixels is close anyway; negative means no pair is.
  int32_t Reach = 0;
  // The bounds grown by Reach, the frame's OverhangPx and four pixels: a
  // straight stroke from a pixel outside it cannot colour the bounds.
  TPixelRect NearBounds;
};
