// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <ostream>

#include "TFieldSimulation.h"

// The node grid as comma-separated text, for analysis outside the program.
class TGridCsv {
 public:
  static constexpr const char* Header = "row,column,X,Y,Angle,Radius,EmitX,EmitY,IsNodePoint";

  // The header, then one line per node of the allocated grid, rows 0..PointsPerLine
  // (row PointsPerLine is the far end of every line) and, within a row, columns
  // 0..LineCount. Lengths in model units, Angle in radians, IsNodePoint 0 or 1.
  // Numbers are written in the shortest form that reads back to the same
  // double, so nothing of the simulation's precision is lost.
  static void Write(std::ostream& Out, const TFieldSimulation& Sim);
};
