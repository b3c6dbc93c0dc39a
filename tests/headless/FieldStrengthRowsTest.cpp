// SPDX-License-Identifier: GPL-3.0-or-later
//
// The window's field-strength map keeps its lattice points' retarded rows
// from one frame to the next (TDisplayList::MapRows) and starts each point's
// search at its own row of the last frame. What would leave those rows stale
// must not change the map: every frame composed with the kept rows is the
// map evaluated afresh, and the kept rows are the rows of the values.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "TFieldStrengthMap.h"
#include "TFrameComposer.h"
#include "TRetardedField.h"
#include "TSimulationDriver.h"

namespace {

// A chart WidthPx x HeightPx showing UnitsAcross model units across around
// Centre, y upward.
TPlotFrame ChartFrame(int32_t WidthPx, int32_t HeightPx, TVector2D Centre, double UnitsAcross) {
  const double scale = WidthPx / UnitsAcross;
  TPlotFrame frame;
  frame.XAxis = TAxisMap{WidthPx / 2.0 - Centre.X * scale, scale};
  frame.YAxis = TAxisMap{HeightPx / 2.0 + Centre.Y * scale, -scale};
  frame.Bounds = TPixelRect{0, 0, WidthPx - 1, HeightPx - 1};
  return frame;
}

struct TWindowMap {
  TProgramState State;
  TSimulationDriver Driver{State};
  TDisplayList Kept;  // the window's list, composed frame after frame
  TLayerSwitches Switches;
  TColourScheme Scheme = TColourScheme::Light;

  TWindowMap() {
    Switches.FieldStrength = TFieldStrength::Radiation;
    Switches.ShowEFieldLines = false;
  }

  // Composes Frame into the kept list and compares its map with one
  // evaluated without kept rows, and the kept rows with the values' rows.
  // Returns the number of points with a value.
  int Compare(const TPlotFrame& Frame, const std::string& Step) {
    SCOPED_TRACE(Step);
    const TFieldSimulation& field = State.Field;
    TFrameComposer::ComposeMainFrame(field, State.Trajectory.Path, State.PointsPerLine,
                                     State.LineCount, Frame, Switches, Kept, TFrameLook{Scheme});
    TDrawLayer fresh;
    TFieldStrengthMap::AddMap(field, Frame, Switches.FieldStrength, Scheme, fresh, false);
    EXPECT_FALSE(Kept.Layers.empty());
    if (Kept.Layers.empty()) return 0;
    const TDrawLayer& map = Kept.Layers.front();
    EXPECT_EQ(map.Kind, TLayerKind::Image);
    EXPECT_EQ(map.SamplesWidth, fresh.SamplesWidth);
    EXPECT_EQ(map.SamplesHeight, fresh.SamplesHeight);
    EXPECT_EQ(map.Points, fresh.Points);
    EXPECT_TRUE(map.Samples == fresh.Samples);

    const TFieldStrengthMap::TLattice lattice = TFieldStrengthMap::LatticeOf(Frame);
    EXPECT_EQ(Kept.MapRows.size(), static_cast<size_t>(lattice.Columns) * lattice.Rows);
    if (Kept.MapRows.size() != static_cast<size_t>(lattice.Columns) * lattice.Rows) return 0;
    const TRetardedField evaluator(field);
    int known = 0;
    int rowsOff = 0;
    for (int32_t j = 0; j < lattice.Rows; ++j) {
      for (int32_t i = 0; i < lattice.Columns; ++i) {
        const TFieldValue v = evaluator.At(TFieldStrengthMap::PointOf(Frame, lattice, i, j));
        if (v.Known != TFieldKnown::Yes) continue;
        ++known;
        if (Kept.MapRows[static_cast<size_t>(j * lattice.Columns + i)] != v.Row) ++rowsOff;
      }
    }
    EXPECT_EQ(rowsOff, 0);
    return known;
  }
};

TEST(FieldStrengthRows, KeptRowsGiveTheFreshMapThroughWhateverMovesThem) {
  TWindowMap w;
  ASSERT_TRUE(w.Driver.ChangeModelSize(200, 40, 5).IsOk());
  w.State.Presets.Circle.Velocity = 0.9;
  ASSERT_TRUE(w.Driver.SelectTrajectory(TTrajectoryKind::Circle).IsOk());
  w.Driver.Reset();
  for (int k = 0; k < 250; ++k) w.Driver.Tick();
  const TPlotFrame full = ChartFrame(640, 360, TVector2D{}, 2.0);
  // Tick by tick: each point's row moves by up to nine rows a tick along
  // the beam of the charge at 0.9 of the wave speed.
  for (int k = 0; k < 6; ++k) {
    w.Driver.Tick();
    EXPECT_GT(w.Compare(full, "tick " + std::to_string(k)), 2000);
  }
  // Paused: the same frame again, and the rows the same.
  w.Compare(full, "paused");
  w.Compare(full, "paused again");
  // Pan and zoom keep the lattice and move its points; a resized chart
  // changes the lattice.
  w.Compare(ChartFrame(640, 360, TVector2D{0.7, -0.4}, 2.0), "panned");
  w.Compare(ChartFrame(640, 360, TVector2D{0.7, -0.4}, 0.5), "zoomed in");
  w.Compare(ChartFrame(640, 360, TVector2D{0.0, 0.0}, 6.0), "zoomed out");
  w.Compare(ChartFrame(1000, 700, TVector2D{}, 2.0), "resized");
  // The other quantity and scheme read the same rows.
  w.Switches.FieldStrength = TFieldStrength::Total;
  w.Scheme = TColourScheme::Dark;
  w.Compare(full, "total field");
  // A reset: the history starts anew, most points have no value yet.
  w.Driver.Reset();
  w.Compare(full, "reset");
  for (int k = 0; k < 40; ++k) w.Driver.Tick();
  w.Compare(full, "after the reset");
  // Fewer rows (kept rows beyond the grid), then more.
  ASSERT_TRUE(w.Driver.ChangeModelSize(50, 40, 5).IsOk());
  w.Driver.Reset();
  for (int k = 0; k < 60; ++k) w.Driver.Tick();
  EXPECT_GT(w.Compare(full, "50 rows"), 100);
  ASSERT_TRUE(w.Driver.ChangeModelSize(400, 40, 5).IsOk());
  w.Driver.Reset();
  for (int k = 0; k < 450; ++k) w.Driver.Tick();
  EXPECT_GT(w.Compare(full, "400 rows"), 2000);
  w.Driver.Tick();
  w.Compare(full, "400 rows, a tick on");
}

}  // namespace
