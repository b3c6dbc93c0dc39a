// SPDX-License-Identifier: GPL-3.0-or-later

#include "TGridCsv.h"

#include "TCsvNumber.h"

void TGridCsv::Write(std::ostream& Out, const TFieldSimulation& Sim) {
  Out << Header << '\n';
  // A state whose grid is not allocated yet has no nodes to write.
  if (Sim.GridPointsPerLine() < 2) return;
  for (int32_t r = 0; r <= Sim.GridPointsPerLine(); ++r) {
    for (int32_t j = 0; j <= Sim.GridLineCount(); ++j) {
      const TFieldNode n = Sim.Node(r, j);
      Out << r << ',' << j << ',' << TCsvNumber(n.X) << ',' << TCsvNumber(n.Y) << ','
          << TCsvNumber(n.Angle) << ',' << TCsvNumber(n.Radius) << ',' << TCsvNumber(n.EmitX) << ','
          << TCsvNumber(n.EmitY) << ',' << (n.IsNodePoint ? 1 : 0) << '\n';
    }
  }
}
