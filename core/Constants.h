// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <numbers>

// Angles are in radians unless a name says otherwise.
inline constexpr double Pi = std::numbers::pi;
inline constexpr double TwoPi = 2.0 * std::numbers::pi;
inline constexpr double HalfPi = 0.5 * std::numbers::pi;
inline constexpr double DegPerRad = 180.0 / std::numbers::pi;

// The fastest speed, as a fraction of the wave speed, that the emission and
// the power pattern work with. At the wave speed itself the aberration sends
// every direction forward and gamma is infinite; faster speeds have no field
// of this kind at all.
inline constexpr double BetaCap = 0.9999;
