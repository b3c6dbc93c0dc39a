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
TStatus StoreGammaFromEnergy(TFieldSimulation& Sim) {
  const double E = Sim.UndulatorEnergy;
  if (!(E >= 0.0)) {
    return TStatus::Error("The electron energy must be 0 MeV or more (got " +
                          ValueText(E * MeVPerEv) + " MeV).");
  }
  return Store(GammaFromEnergy(E), Sim.UndulatorGamma, "relativistic factor gamma");
}

// lambda_rad, phi and a from lambda_u, K and gamma.
TStatus StoreOrbit(TFieldSimulation& Sim) {
  TStatus S =
      Store(RadiationWavelengthOf(Sim.UndulatorPeriodLength, Sim.UndulatorGamma, Sim.UndulatorK),
            Sim.RadiationWavelength, "radiation wavelength");
  if (!S) return S;
  S = Store(MaxOrbitAngle(Sim.UndulatorK, Sim.UndulatorGamma), Sim.UndulatorMaxAngle,
            "maximum orbit angle");
  if (!S) return S;
  return Store(OrbitAmplitude(Sim.UndulatorMaxAngle, Sim.UndulatorPeriodLength),
               Sim.UndulatorAmplitude, "oscillation amplitude");
}

TUndulatorChange Refused(TStatus Status) {
  TUndulatorChange Change;
  Change.Status = Status;
  return Change;
}

TUndulatorChange Rewrite(TUndulatorChange::TCombo Combo, double Value) {
  TUndulatorChange Change;
  Change.Combo = Combo;
  Change.ComboValue = Value;
  return Change;
}

}  // namespace

TUndulatorChange UndulatorBetaChanged(TFieldSimulation& Sim) {
  const double Beta = Sim.UndulatorBeta;
  if (!(Beta >= 0.0 && Beta < 1.0)) {
    return Refused(
        TStatus::Error("The electron speed beta must be at least 0 and less than 1 (got " +
                       ValueText(Beta) + ")."));
  }
  TStatus S = Store(GammaFromBeta(Beta), Sim.UndulatorGamma, "relativistic factor gamma");
  if (S) S = Store(EnergyFromGamma(Sim.UndulatorGamma), Sim.UndulatorEnergy, "electron energy");
  if (S) S = StoreOrbit(Sim);
  if (!S) return Refused(S);
  return Rewrite(TUndulatorChange::Energy, Sim.UndulatorEnergy * MeVPerEv);
}

TUndulatorChange UndulatorEnergyChanged(TFieldSimulation& Sim) {
  TStatus S = StoreGammaFromEnergy(Sim);
  if (S) S = Store(BetaFromGamma(Sim.UndulatorGamma), Sim.UndulatorBeta, "electron speed beta");
  if (S) S = StoreOrbit(Sim);
  if (!S) return Refused(S);
  return Rewrite(TUndulatorChange::Beta, Sim.UndulatorBeta);
}

TUndulatorChange UndulatorPeriodChanged(TFieldSimulation& Sim) {
  TStatus S = Store(KFromPeakField(Sim.UndulatorPeakField, Sim.UndulatorPeriodLength),
                    Sim.UndulatorK, "K parameter");
  if (S) S = StoreGammaFromEnergy(Sim);
  if (S) S = StoreOrbit(Sim);
  if (!S) return Refused(S);
  return Rewrite(TUndulatorChange::K, Sim.UndulatorK);
}

TUndulatorChange UndulatorKChanged(TFieldSimulation& Sim) {
  const double Period = Sim.UndulatorPeriodLength;
  if (!(Period > 0.0)) {
    return Refused(TStatus::Error("The undulator period must be greater than 0 cm (got " +
                                  ValueText(Period * CmPerM) + " cm)."));
  }
  TStatus S =
      Store(PeakFieldFromK(Sim.UndulatorK, Period), Sim.UndulatorPeakField, "peak magnetic field");
  if (S) S = StoreGammaFromEnergy(Sim);
  if (S) S = StoreOrbit(Sim);
  if (!S) return Refused(S);
  return Rewrite(TUndulatorChange::PeakField, Sim.UndulatorPeakField * KgPerT);
}

// A new field keeps the period and changes K: the same computation as a
// new period with the field held.
TUndulatorChange UndulatorPeakFieldChanged(TFieldSimulation& Sim) {
  return UndulatorPeriodChanged(Sim);
}
