// SPDX-License-Identifier: GPL-3.0-or-later

#include "TUndulatorArc.h"

#include <algorithm>
#include <cmath>

#include "Constants.h"
#include "UndulatorOrbit.h"

namespace {

// Lattice spacing of sigma = k s: 1024 steps over the half period of a flat
// orbit (sigma from 0 to pi), more for a steep one. The Runge-Kutta error
// over a half period is then below 1e-13 rad.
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
  // sigma of a half period lies between pi (a flat orbit) and about
  // 2 asinh(T) + pi (a steep one, which stands upright over most of it).
  Phase.reserve(static_cast<std::size_t>((2.0 * std::asinh(std::fabs(Tangent)) + Pi) / SigmaStep) +
                2);
  double u = 0.0;
  Phase.push_back(u);
  for (;;) {
    const double next = Advance(u, SigmaStep);
    if (next >= Pi) break;
    u = next;
    Phase.push_back(u);
  }
  // The rest of the half period: the step from the last lattice point that
  // ends on u = pi (the crest), by Newton's method; there du/dsigma = 1.
  double rest = (Pi - u) / Rate(u);
  for (int i = 0; i < 8; ++i) {
    const double miss = Advance(u, rest) - Pi;
    rest -= miss;
    if (std::fabs(miss) <= 1e-16) break;
  }
  HalfSigma = static_cast<double>(Phase.size() - 1) * SigmaStep + rest;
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

double TUndulatorArc::Rate(double u) const {
  return std::hypot(CosMax, SinMax * std::cos(u));
}

double TUndulatorArc::Advance(double u, double Dsigma) const {
  const double k1 = Rate(u);
  const double k2 = Rate(u + 0.5 * Dsigma * k1);
  const double k3 = Rate(u + 0.5 * Dsigma * k2);
  const double k4 = Rate(u + Dsigma * k3);
  return u + Dsigma / 6.0 * (k1 + 2.0 * k2 + 2.0 * k3 + k4);
}

TPathStep TUndulatorArc::Orbit(double s, double Speed) const {
  // Half period m (counted from the first trough), and the phase within it.
  const double sigma = Wave * s;
  const double m = std::floor(sigma / HalfSigma);
  const double within = std::max(0.0, sigma - m * HalfSigma);
  const auto i = std::min(static_cast<std::size_t>(within / SigmaStep), Phase.size() - 1);
  const double u = Advance(Phase[i], within - static_cast<double>(i) * SigmaStep);
  // Every other half period falls: the phase u + pi.
  const double flip = std::fmod(m, 2.0) == 0.0 ? 1.0 : -1.0;
  const double cosU = flip * std::cos(u), sinU = flip * std::sin(u);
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
