// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "TColourScheme.h"
#include "TDisplayList.h"
#include "TFieldSimulation.h"
#include "TFieldStrength.h"
#include "TPlotFrame.h"
#include "TRetardedField.h"

// The field's strength over the chart as a layer of colours under the lines,
// and its colour bar.
//
// The field is evaluated from the grid's rows (TRetardedField) at a lattice
// of points, one every StepPx pixels, coarser than the screen: the lattice
// is scaled up bilinearly when painted (TLayerKind::Image). Along a lattice
// row each point starts its search for the retarded row at its neighbour's,
// a row or two away, so a point costs a few distances and the solution
// inside one tick. The two halves of the lattice are evaluated on two
// threads when asked. Points whose field was sent before the grid's oldest
// emission, and the charge's own place, stay transparent.
//
// Scales (unit charge, c = 1, docs/GLOSSARY.md). Total: log10 |E| from
// TotalLow to TotalHigh on viridis. Radiation: the signed transverse
// component on the diverging scale, logarithmic in its size from
// RadiationKnee to RadiationHigh and linear below the knee, so that the
// faint wave far out and the strong forward beam both show their crests
// (red, counter-clockwise about the retarded position) and troughs (blue).
class TFieldStrengthMap {
 public:
  // The lattice: at most MaxSamplesAcross points across the chart, never
  // closer than MinStepPx pixels.
  static constexpr int32_t MaxSamplesAcross = 96;
  static constexpr int32_t MinStepPx = 4;
  static int32_t StepPx(int32_t ChartWidthPx);

  static constexpr double TotalLow = 0.1;
  static constexpr double TotalHigh = 1000.0;
  static constexpr double RadiationKnee = 0.1;
  static constexpr double RadiationHigh = 1000.0;
  // The scale's colour is laid this strongly over the chart's background,
  // so that the lines drawn over it keep their contrast.
  static constexpr double Opacity = 0.85;

  // Where a value lies on its scale: 0..1 for the total field's magnitude,
  // -1..1 for the radiation field's signed transverse component (0 at 0).
  static double TotalPosition(double Magnitude);
  static double RadiationPosition(double Transverse);
  // The opaque colour (0xFFRRGGBB) of a scale position in a scheme: the
  // exact colour of the nearest of ScaleSteps positions a unit, from a
  // table (within a level of ExactColourAt in every channel). Positions
  // beyond the scale take its ends, NaN its zero.
  static constexpr int32_t ScaleSteps = 2048;
  static uint32_t ColourAt(TFieldStrength Kind, TColourScheme Scheme, double Position);
  // The colour computed from the scale's stops, laid over the background.
  static uint32_t ExactColourAt(TFieldStrength Kind, TColourScheme Scheme, double Position);
  // The sample colour of one field value: 0 (transparent) unless Known is Yes.
  static uint32_t SampleColour(TFieldStrength Kind, TColourScheme Scheme, const TFieldValue& Value);

  // The lattice over a frame's bounds: Columns x Rows points StepPx apart
  // from its top left corner, the last ones on or beyond its far edges.
  struct TLattice {
    int32_t StepPx = 1;
    int32_t Columns = 0;
    int32_t Rows = 0;
  };
  static TLattice LatticeOf(const TPlotFrame& Frame);
  // The model point of lattice point (I, J).
  static TVector2D PointOf(const TPlotFrame& Frame, const TLattice& Lattice, int32_t I, int32_t J);
  // The field at lattice rows First .. End - 1, point by point along each
  // row, handed to Visit. Each search starts at the point's own row in Rows
  // when there are Rows (Columns x Rows of them, row by row; -1: none),
  // which it updates, otherwise at its neighbour's row; the values are the
  // same either way.
  using TVisit = std::function<void(int32_t I, int32_t J, const TFieldValue& Value)>;
  static void EvaluateRows(const TRetardedField& Field, const TPlotFrame& Frame,
                           const TLattice& Lattice, int32_t First, int32_t End, const TVisit& Visit,
                           int32_t* Rows = nullptr);

  // Fills Layer, begun as TLayerKind::Image, with the lattice over
  // Frame.Bounds. Kind Off leaves it empty. Rows, when given, keeps the
  // points' retarded rows from one call to the next (EvaluateRows): a
  // window's map of the next tick then finds most rows at their first or
  // second try. It is made to fit a changed lattice.
  static void AddMap(const TFieldSimulation& Sim, const TPlotFrame& Frame, TFieldStrength Kind,
                     TColourScheme Scheme, TDrawLayer& Layer, bool TwoThreads,
                     std::vector<int32_t>* Rows = nullptr);

  // The colour bar at the chart's right edge: the scale as an image layer,
  // its outline and ticks, and labels (the quantity above, values beside).
  static constexpr int32_t BarWidthPx = 14;
  static constexpr int32_t BarRightMarginPx = 64;
  static constexpr int32_t BarTopMarginPx = 36;
  static void AddColourBar(const TPlotFrame& Frame, TFieldStrength Kind, TColourScheme Scheme,
                           TDisplayList& Out);
};
