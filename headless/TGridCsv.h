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
  // 0..LineCount. Lengths in model units, IsNodePoint 0 or 1. Angle, in
  // radians, is the emission direction counted on continuously: along a line
  // it changes by the turn the line made between two rows (several radians
  // behind a charge circling near the wave speed), along a row by the gap to
  // the next line; it is not folded into +-pi. The nodes a tick emits inside
  // it, where a line turns fast, are not written: the rows are the grid.
  // Numbers are written in the shortest form that reads back to the same
  // double, so nothing of the simulation's precision is lost.
  static void Write(std::ostream& Out, const TFieldSimulation& Sim);
};
