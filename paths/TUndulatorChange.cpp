// SPDX-License-Identifier: GPL-3.0-or-later

#include "TUndulatorChange.h"

#include <cmath>
#include <string>

#include "UndulatorRelations.h"
#include "ValueText.h"

namespace {

constexpr double MeVPerEv = 1e-6;
constexpr double CmPerM = 100.0;
constexpr double KgPerT = 10.0;

// Stores a computed quantity, unless it is inf or nan.
TStatus Store(double Value, double& Field, const char* Quantity) {
  if (!std::isfinite(Value)) {
    return TStatus::Error(std::string("The ") + Quantity +
                          " cannot be computed from these values: it must be a finite number "
                          "(got " +
                          ValueText(Value) + ").");
  }
  Field = Value;
  return TStatus::Ok();
}

// gamma from the kinetic energy. A negative energy would give gamma < 1, a
// speed that has no meaning (and no beta from it).
TStatus StoreGammaFromEnergy(TUndulatorParams& Und) {
  const double E = Und.Energy;
  if (!(E >= 0.0)) {
    return TStatus::Error("The electron energy must be 0 MeV or more (got " +
                          ValueText(E * MeVPerEv) + " MeV).");
  }
  return Store(GammaFromEnergy(E), Und.Gamma, "relativistic factor gamma");
}

// lambda_rad, phi and a from lambda_u, K and gamma.
TStatus StoreOrbit(TUndulatorParams& Und) {
  TStatus S = Store(RadiationWavelengthOf(Und.PeriodLength, Und.Gamma, Und.K),
                    Und.RadiationWavelength, "radiation wavelength");
  if (!S) return S;
  S = Store(MaxOrbitAngle(Und.K, Und.Gamma), Und.MaxAngle, "maximum orbit angle");
  if (!S) return S;
  return Store(OrbitAmplitude(Und.MaxAngle, Und.PeriodLength), Und.Amplitude,
               "oscillation amplitude");
}

TUndulatorChange Refused(TStatus Status) {
  TUndulatorChange Change;
  Change.Status = Status;
  return Change;
}

TUndulatorChange Rewrite(TUndulatorChange::TQuantity Changed, double Value) {
  TUndulatorChange Change;
  Change.Changed = Changed;
  Change.Value = Value;
  return Change;
}

}  // namespace

TUndulatorChange UndulatorBetaChanged(TUndulatorParams& Und) {
  const double Beta = Und.Beta;
  if (!(Beta >= 0.0 && Beta < 1.0)) {
    return Refused(
        TStatus::Error("The electron speed beta must be at least 0 and less than 1 (got " +
                       ValueText(Beta) + ")."));
  }
  TStatus S = Store(GammaFromBeta(Beta), Und.Gamma, "relativistic factor gamma");
  if (S) S = Store(EnergyFromGamma(Und.Gamma), Und.Energy, "electron energy");
  if (S) S = StoreOrbit(Und);
  if (!S) return Refused(S);
  return Rewrite(TUndulatorChange::Energy, Und.Energy * MeVPerEv);
}

TUndulatorChange UndulatorEnergyChanged(TUndulatorParams& Und) {
  TStatus S = StoreGammaFromEnergy(Und);
  if (S) S = Store(BetaFromGamma(Und.Gamma), Und.Beta, "electron speed beta");
  if (S) S = StoreOrbit(Und);
  if (!S) return Refused(S);
  return Rewrite(TUndulatorChange::Beta, Und.Beta);
}

TUndulatorChange UndulatorPeriodChanged(TUndulatorParams& Und) {
  TStatus S = Store(KFromPeakField(Und.PeakField, Und.PeriodLength), Und.K, "K parameter");
  if (S) S = StoreGammaFromEnergy(Und);
  if (S) S = StoreOrbit(Und);
  if (!S) return Refused(S);
  return Rewrite(TUndulatorChange::K, Und.K);
}

TUndulatorChange UndulatorKChanged(TUndulatorParams& Und) {
  const double Period = Und.PeriodLength;
  if (!(Period > 0.0)) {
    return Refused(TStatus::Error("The undulator period must be greater than 0 cm (got " +
                                  ValueText(Period * CmPerM) + " cm)."));
  }
  TStatus S = Store(PeakFieldFromK(Und.K, Period), Und.PeakField, "peak magnetic field");
  if (S) S = StoreGammaFromEnergy(Und);
  if (S) S = StoreOrbit(Und);
  if (!S) return Refused(S);
  return Rewrite(TUndulatorChange::PeakField, Und.PeakField * KgPerT);
}

// A new field keeps the period and changes K: the same computation as a
// new period with the field held.
TUndulatorChange UndulatorPeakFieldChanged(TUndulatorParams& Und) {
  return UndulatorPeriodChanged(Und);
}

TUndulatorChange UndulatorAmplitudeGiven(TUndulatorParams& Und) {
  const double Beta = Und.Beta;
  if (!(Beta >= 0.0 && Beta < 1.0)) {
    return Refused(
        TStatus::Error("The electron speed beta must be at least 0 and less than 1 (got " +
                       ValueText(Beta) + ")."));
  }
  const double Period = Und.PeriodLength;
  if (!(Period > 0.0)) {
    return Refused(TStatus::Error("The undulator period must be greater than 0 cm (got " +
                                  ValueText(Period * CmPerM) + " cm)."));
  }
  TStatus S = Store(GammaFromBeta(Beta), Und.Gamma, "relativistic factor gamma");
  if (S) S = Store(EnergyFromGamma(Und.Gamma), Und.Energy, "electron energy");
  if (S) S = Store(KFromOrbitAmplitude(Und.Amplitude, Period, Und.Gamma), Und.K, "K parameter");
  if (S) S = Store(PeakFieldFromK(Und.K, Period), Und.PeakField, "peak magnetic field");
  if (S) {
    S = Store(RadiationWavelengthOf(Period, Und.Gamma, Und.K), Und.RadiationWavelength,
              "radiation wavelength");
  }
  if (S) S = Store(MaxOrbitAngle(Und.K, Und.Gamma), Und.MaxAngle, "maximum orbit angle");
  if (!S) return Refused(S);
  return Rewrite(TUndulatorChange::K, Und.K);
}
