// SPDX-License-Identifier: GPL-3.0-or-later

#include "TReadout.h"

#include <cmath>

#include "Constants.h"
#include "NumberText.h"

namespace {

// Turns values of the program state into short status texts, reading the state and changing
// nothing. Time and Zoom wrap the bare numbers of Crossings and Magnification in words, so a
// number shown alone and in a sentence is rounded the same way.
std::string Fixed(double value, int decimals) {
  return FormatFixed(value, 15, decimals);
}

}  // namespace

std::string TReadout::Speed(const TProgramState& State) {
  // The sign is dropped and the cap applied before gamma, whose divisor vanishes at beta 1; the
  // capped beta is also the one shown. A beta of -0.6 reads as 0.6, with gamma 1 / 0.8 = 1.25.
  const double beta = std::min(std::fabs(State.Field.Beta), BetaCap);
  const double gamma = 1.0 / std::sqrt(1.0 - beta * beta);
  return "β " + Fixed(beta, 3) + "   γ " + Fixed(gamma, 3);
}

std::string TReadout::Time(const TProgramState& State) {
  return "t " + std::to_string(State.ElapsedTicks) + " ticks = " + Crossings(State) +
         " light crossings";
}

std::string TReadout::Crossings(const TProgramState& State) {
  return Fixed(static_cast<double>(State.ElapsedTicks) * State.Field.TimeStep, 2);
}

std::string TReadout::TimeSi(const TProgramState& State) {
  const double modelTime = static_cast<double>(State.ElapsedTicks) * State.Field.TimeStep;
  return WithPrefix(State.ScaleUnit.TimeS(modelTime), "s");
}

std::string TReadout::UnitLength(const TProgramState& State) {
  return WithPrefix(State.ScaleUnit.MetresPerUnit, "m");
}

std::string TReadout::Model(const TProgramState& State) {
  return std::string(TrajectoryKindName(State.TrajectoryKind)) + ", model " +
         std::to_string(State.PointsPerLine) + " x " + std::to_string(State.LineCount);
}

std::string TReadout::Zoom(double XSpan) {
  const std::string factor = Magnification(XSpan);
  return factor.empty() ? "zoom -" : "zoom x " + factor;
}

std::string TReadout::Magnification(double XSpan) {
  // Written as a negation so that NaN, which fails every comparison, is refused along with zero
  // and negative spans.
  if (!(XSpan > 0.0) || !std::isfinite(XSpan)) return {};
  return Fixed(TProgramState::FieldLineLength / XSpan, 2);
}
