// SPDX-License-Identifier: GPL-3.0-or-later

#include "TUndulatorArc.h"

#include <algorithm>
#include <cmath>

#include "Constants.h"
#include "UndulatorOrbit.h"

namespace {

// Lattice spacing of sigma = k s: 512 steps over the quarter period of a
// flat orbit (sigma from 0 to pi / 2), more for a steep one. The
// Runge-Kutta error over a half period is then below 1e-13 rad.
constexpr double SigmaStep = Pi / 1024.0;

}  // namespace

TUndulatorArc::TUndulatorArc(const TWigglerLayout& Layout)
    : L(Layout),
      Tangent(TUndulatorOrbit(Layout.Amplitude, Layout.PeriodLength).SteepestTangent()),
      CosMax(1.0 / std::hypot(1.0, Tangent)),
      SinMax(Tangent * CosMax),
      Wave(TwoPi / Layout.PeriodLength) {
  LeadIn = L.WigglerStartX - L.LeadInStartX;
  LeadOut = L.LeadOutEndX - L.LeadOutStartX;
  if (L.PeriodCount <= 0 || !(std::isfinite(Tangent) && std::isfinite(Wave))) return;
  // sigma of a quarter period lies between pi / 2 (a flat orbit) and about
  // asinh(T) + pi / 2 (a steep one, which stands upright over most of it).
  Phase.reserve(static_cast<std::size_t>((std::asinh(std::fabs(Tangent)) + 0.5 * Pi) / SigmaStep) +
                2);
  // v falls from pi / 2 at the trough towards 0 where the orbit stands
  // upright, at a rate of at least cos phi: it gets there.
  double v = 0.5 * Pi;
  Phase.push_back(v);
  for (;;) {
    const double next = Advance(v, SigmaStep);
    if (next <= 0.0) break;
    v = next;
    Phase.push_back(v);
  }
  // The rest of the quarter period: the step from the last lattice point
  // that ends on v = 0, by Newton's method; there dv/dsigma = -cos phi.
  double rest = v / Rate(v);
  for (int i = 0; i < 8; ++i) {
    const double miss = Advance(v, rest);
    const double correction = miss / CosMax;
    rest += correction;
    if (!(std::fabs(correction) > 1e-16 * rest)) break;
  }
  QuarterSigma = static_cast<double>(Phase.size() - 1) * SigmaStep + rest;
  HalfSigma = 2.0 * QuarterSigma;
  Wiggle = 2.0 * static_cast<double>(L.PeriodCount) * HalfSigma / Wave;
}

double TUndulatorArc::Length() const {
  return L.Scale * (LeadIn + Wiggle + LeadOut);
}

double TUndulatorArc::LeadInLength() const {
  return L.Scale * LeadIn;
}

double TUndulatorArc::PeriodArcLength() const {
  return L.Scale * 2.0 * HalfSigma / Wave;
}

double TUndulatorArc::Rate(double v) const {
  return std::hypot(CosMax, SinMax * std::sin(v));
}

double TUndulatorArc::Advance(double v, double Dsigma) const {
  const double k1 = Rate(v);
  const double k2 = Rate(v - 0.5 * Dsigma * k1);
  const double k3 = Rate(v - 0.5 * Dsigma * k2);
  const double k4 = Rate(v - Dsigma * k3);
  return v - Dsigma / 6.0 * (k1 + 2.0 * k2 + 2.0 * k3 + k4);
}

double TUndulatorArc::QuarterPhase(double Sigma) const {
  const auto i =
      std::min(static_cast<std::size_t>(std::max(Sigma, 0.0) / SigmaStep), Phase.size() - 1);
  return Advance(Phase[i], Sigma - static_cast<double>(i) * SigmaStep);
}

TPathStep TUndulatorArc::Orbit(double s, double Speed) const {
  // Half period m (counted from the first trough), and the phase within it:
  // u = pi / 2 - v over its first quarter, u = pi / 2 + v over its second,
  // which mirrors the first.
  const double sigma = Wave * s;
  const double m = std::floor(sigma / HalfSigma);
  const double within = std::max(0.0, sigma - m * HalfSigma);
  const bool rising = within <= QuarterSigma;
  const double v = QuarterPhase(rising ? within : HalfSigma - within);
  const double u = rising ? 0.5 * Pi - v : 0.5 * Pi + v;
  // Every other half period falls: the phase u + pi.
  const double flip = std::fmod(m, 2.0) == 0.0 ? 1.0 : -1.0;
  const double cosU = flip * (rising ? std::sin(v) : -std::sin(v));
  const double sinU = flip * std::cos(v);
  const double z = m * 0.5 * L.PeriodLength + u / Wave;
  const double y = (std::asinh(Tangent) - std::asinh(Tangent * cosU)) / Wave;
  const double dirX = std::hypot(CosMax, SinMax * cosU), dirY = SinMax * sinU;
  const double norm = std::hypot(dirX, dirY);
  const double curvature = Wave * SinMax * cosU / L.Scale;  // of the scaled path
  const double a = Speed * Speed * curvature;
  TPathStep e;
  e.X = L.Scale * (L.WigglerStartX + z);
  e.Y = L.Scale * y;
  e.DirX = dirX / norm;
  e.DirY = dirY / norm;
  e.Speed = Speed;
  e.AccelX = -a * e.DirY;
  e.AccelY = a * e.DirX;
  return e;
}

TPathStep TUndulatorArc::OnOrbit(double s, double Speed) const {
  if (Phase.empty()) return TPathStep{};
  return Orbit(s / L.Scale, Speed);
}

TPathStep TUndulatorArc::At(double s, double Speed) const {
  const double along = s / L.Scale;
  if (along >= LeadIn && along <= LeadIn + Wiggle && !Phase.empty()) {
    return Orbit(along - LeadIn, Speed);
  }
  // The straights, along the axis.
  const double x =
      along < LeadIn ? L.LeadInStartX + along : L.LeadOutStartX + (along - LeadIn - Wiggle);
  return TPathStep{L.Scale * x, 0.0, 1.0, 0.0, Speed, 0.0, 0.0};
}
