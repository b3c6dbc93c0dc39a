// SPDX-License-Identifier: GPL-3.0-or-later

#include "TReadout.h"

#include <cmath>

#include "Constants.h"
#include "NumberText.h"

namespace {

std::string Fixed(double value, int decimals) {
  return FormatFixed(value, 15, decimals);
}

}  // namespace

std::string TReadout::Speed(const TProgramState& State) {
  // The cap is applied before gamma is formed, because the root below would be zero at beta 1. A
  // beta of 0.6 gives 1 / 0.8 = 1.250.
  const double beta = std::min(std::fabs(State.Field.Beta), BetaCap);
  const double gamma = 1.0 / std::sqrt(1.0 - beta * beta);
  return "β " + Fixed(beta, 3) + "   γ " + Fixed(gamma, 3);
}

std::string TReadout::Time(const TProgramState& State) {
  // 150 ticks of 0.01 each give 1.50.
  const double crossings = static_cast<double>(State.ElapsedTicks) * State.Field.TimeStep;
  return "t " + std::to_string(State.ElapsedTicks) + " ticks = " + Fixed(crossings, 2) +
         " light crossings";
}

std::string TReadout::Model(const TProgramState& State) {
  return std::string(TrajectoryKindName(State.TrajectoryKind)) + ", model " +
         std::to_string(State.PointsPerLine) + " x " + std::to_string(State.LineCount);
}

std::string TReadout::Zoom(double XSpan) {
  // Written as a negated comparison so that NaN is caught along with zero and negative spans.
  if (!(XSpan > 0.0) || !std::isfinite(XSpan)) return "zoom -";
  // A span of 0.5 shows as 2.0 / 0.5 = 4.00.
  return "zoom x " + Fixed(TProgramState::FieldLineLength / XSpan, 2);
}
