// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

#include "TPath.h"
#include "TPathStep.h"
#include "TStatus.h"

// The motion a path's periodic part stands for before the path begins: the
// period repeated backwards for ever, each copy shifted back by the drift of
// one period (the undulator's orbit continued back in time). A charge that
// has always been on that orbit is at StartEntry now, the first entry of
// the table that lies on the periodic part, and Before holds where it was
// the Count ticks before, oldest first, one step of arc length Ds apart, as
// the table's own sampler places them: the last one Ds of arc before
// StartEntry.
struct TPeriodicHistory {
  int32_t StartEntry = 0;
  std::vector<TPathStep> Before;
};

// Refuses a path without a periodic part (PeriodSegmentCount 0), one whose
// periodic part no playable entry reaches, and a Count below 1.
TStatus PeriodicHistory(const TPath& Path, double Ds, double Speed, int32_t Count,
                        TPeriodicHistory& Out);
