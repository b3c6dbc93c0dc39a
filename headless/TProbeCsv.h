// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <ostream>
#include <vector>

#include "TFieldSimulation.h"
#include "TVector2D.h"

// What the probes receive, as comma-separated text: lines starting with #
// describe the probes and the units, then a header and one line per tick.
//
// Per probe: the field Ex, Ey of a unit charge (c = 1, lengths in model
// units, docs/GLOSSARY.md), its radiation part's Ex, Ey, and the tick at
// which the charge sent it (with its fraction: the retarded instant). Where
// the field was sent before the start of the grid's history (or the probe
// sits on the charge, where it is infinite) the probe's five cells are empty. Numbers are written
// in the shortest form that reads back exactly, with a decimal point in every locale.
class TProbeCsv {
 public:
  // The comment lines and the header for these probes.
  static void WriteHeader(std::ostream& Out, const std::vector<TVector2D>& Probes);

  // One line: the field at every probe after tick Tick (ticks since the
  // reset), time Tick x TimeStep.
  static void WriteRow(std::ostream& Out, int64_t Tick, const TFieldSimulation& Field,
                       const std::vector<TVector2D>& Probes);
};
