// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "TFieldNode.h"
#include "TFieldSimulation.h"
#include "TPlotFrame.h"
#include "TVector2D.h"

// The chart used throughout the render tests: 100 pixels per model unit,
// model (0, 0) at pixel (100, 100), y upward. MaxPiecePx 10 pixels spans
// 0.1 model units. The bounds are wide enough to keep every arc piece unless a
// test narrows them.
inline TPlotFrame SimpleFrame(int32_t MaxPiecePx = 10) {
  TPlotFrame frame;
  frame.XAxis = TAxisMap{100.0, 100.0};
  frame.YAxis = TAxisMap{100.0, -100.0};
  frame.Bounds = TPixelRect{-100000, -100000, 100000, 100000};
  frame.MaxPiecePx = MaxPiecePx;
  return frame;
}

// A node that obeys the polar rule: position = emission point + Radius along
// Angle, moving by a tick of 0.01 along it (DX, DY) as the grid's do.
inline TFieldNode PolarNode(double EmitX, double EmitY, double Angle, double Radius) {
  TFieldNode node;
  node.DX = 0.01 * std::cos(Angle);
  node.DY = 0.01 * std::sin(Angle);
  node.EmitX = EmitX;
  node.EmitY = EmitY;
  node.Angle = Angle;
  node.Radius = Radius;
  node.X = EmitX + Radius * std::cos(Angle);
  node.Y = EmitY + Radius * std::sin(Angle);
  return node;
}

// The static field of a charge resting at StartPos: straight radial lines,
// TimeStep = 2 / PointsPerLine, the emission point tracked.
inline TFieldSimulation StaticField(int32_t PointsPerLine, int32_t LineCount, int32_t NodeInterval,
                                    TVector2D StartPos = TVector2D{}) {
  TFieldSimulation sim;
  // A refusal here is a broken fixture, not a result: the test fails with it.
  for (const TStatus& status : {sim.AllocateGrid(PointsPerLine, LineCount, 2.0),
                                sim.Reset(PointsPerLine, LineCount, NodeInterval, 2.0, StartPos,
                                          TVector2D{}, false, true)}) {
    if (!status) throw std::runtime_error(status.Message());
  }
  return sim;
}
