// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

// The length of one model unit in metres, and the model's quantities in SI
// units. The model sets c = 1: lengths and times share the model unit (a
// time of 1 is the time light needs to cross one unit), and the field is
// that of a unit charge, Coulomb part (n - beta)(1 - beta^2) / (kappa^3 R^2).
// With one unit = L metres:
//   length  x_SI = x L                      (m)
//   time    t_SI = t L / c                  (s)
//   field   E_SI = E e / (4 pi eps0 L^2)    (V/m, one elementary charge)
// Both parts of the Lienard-Wiechert field scale as 1/L^2: the radiation
// part's 1/R times the acceleration (1/L per unit of model time squared over
// c^2) gives the same power of L as the Coulomb part's 1/R^2.
struct TScaleUnit {
  static constexpr double DefaultM = 1.0;
  // The accepted lengths: from a femtometre (the size of a nucleus) to a
  // billion kilometres (a few light hours), far beyond what a lecture needs
  // and well inside what a double resolves after the conversions.
  static constexpr double MinM = 1e-15;
  static constexpr double MaxM = 1e12;
  static constexpr double LightSpeedMPerS = 299792458.0;
  // e / (4 pi eps0), V m: the field of one elementary charge at 1 m is this
  // many V/m (CODATA 2018).
  static constexpr double ElementaryCoulombVM = 1.4399645478e-9;

  double MetresPerUnit = DefaultM;

  double LengthM(double Units) const { return Units * MetresPerUnit; }
  double TimeS(double ModelTime) const { return ModelTime * MetresPerUnit / LightSpeedMPerS; }
  double FieldVPerM(double ModelField) const {
    return ModelField * ElementaryCoulombVM / (MetresPerUnit * MetresPerUnit);
  }

  // True for a length the program accepts: finite, within MinM..MaxM.
  static bool Accepts(double Metres) { return Metres >= MinM && Metres <= MaxM; }

  // A length as a person writes it, in metres: a number with a point
  // (never a comma: command lines and set-up files read the same in every
  // locale), then optionally blanks and a unit: km, m, cm, mm, um or µm,
  // nm, pm or fm. A number alone is metres. No value for anything else; the
  // range is not checked here (Accepts).
  static std::optional<double> Parse(const std::string& Text);

  // Metres as Parse reads them back exactly, for set-up files: "0.025m".
  static std::string ExactText(double Metres);

  // A unit of length: Metres for a unit of a metre or more, Per units to
  // the metre below it, so that a length is converted by one multiplication
  // or division by a number a double holds exactly (2.5 cm is 2.5 / 100 m,
  // correctly rounded, where 2.5 x 0.01 is not).
  struct TUnit {
    const char* Word;
    double Metres;
    double Per;
    double ToMetres(double Value) const { return Per > 1.0 ? Value / Per : Value * Metres; }
  };
  // The units the scale dialog offers, largest first; the words are those
  // Parse reads.
  static const TUnit* Units(int& Count);
  // The unit of Units() in which Metres reads most naturally (a number
  // from 1 to below 1000, or the nearest unit at the ends), by index.
  static int NaturalUnit(double Metres);
};

// Value with an SI prefix from femto to giga and Digits significant digits,
// a point whatever the locale: "3.34 ns", "25 mm", "1.44 nV/m", "0 s".
// Beyond the prefixes, scientific notation: "1.2e-18 s".
std::string WithPrefix(double Value, const std::string& Unit, int Digits = 3);
