// SPDX-License-Identifier: GPL-3.0-or-later

#include "TProbeCsv.h"

#include "TCsvNumber.h"
#include "TRetardedField.h"

// Writes the probe table in two steps: the comment lines and header, then one row per call.
// Nothing is kept between calls and columns are told apart only by position, so each row needs the
// same probes in the same order as the header.
void TProbeCsv::WriteHeader(std::ostream& Out, const std::vector<TVector2D>& Probes) {
  Out << "# The electric field of a unit charge at the probes (c = 1; lengths in model units, "
         "time in model units of one tick each TimeStep long)\n";
  for (size_t k = 0; k < Probes.size(); ++k) {
    Out << "# probe " << k + 1 << " at (" << TCsvNumber(Probes[k].X) << ", "
        << TCsvNumber(Probes[k].Y) << ")\n";
  }
  Out << "# empty cells: the field there was sent before the start of the history\n";
  Out << "tick,time";
  // Counts from 1, so that p1 is the "probe 1" of the comment lines.
  for (size_t k = 1; k <= Probes.size(); ++k) {
    Out << ",p" << k << "_ex,p" << k << "_ey,p" << k << "_rad_ex,p" << k << "_rad_ey,p" << k
        << "_retarded_tick";
  }
  Out << '\n';
}

void TProbeCsv::WriteRow(std::ostream& Out, int64_t Tick, const TFieldSimulation& Field,
                         const std::vector<TVector2D>& Probes) {
  const TRetardedField field(Field);
  // + 0.0 writes a zero as "0", never "-0".
  const auto cell = [](double Value) { return TCsvNumber(Value + 0.0); };
  Out << Tick << ',' << TCsvNumber(static_cast<double>(Tick) * Field.TimeStep);
  for (const TVector2D p : Probes) {
    const TFieldValue v = field.At(p);
    if (v.Known != TFieldKnown::Yes) {
      // Five separators hold the place of five cells; with fewer, every later probe would slip
      // into the wrong columns.
      Out << ",,,,,";
      continue;
    }
    // The last cell is the sending instant: at tick 100, a delay of 12.25 ticks gives 87.75.
    Out << ',' << cell(v.Total.X) << ',' << cell(v.Total.Y) << ',' << cell(v.Radiation.X) << ','
        << cell(v.Radiation.Y) << ',' << cell(static_cast<double>(Tick) - v.DelayTicks);
  }
  Out << '\n';
}
