// SPDX-License-Identifier: GPL-3.0-or-later

#include "TUndulatorChange.h"

#include <cmath>
#include <string>

#include "Constants.h"
#include "SpeedLimit.h"
#include "UndulatorRelations.h"
#include "ValueText.h"

namespace {

// Keeps the undulator calculator's quantities consistent after one of them is edited. Each public
// function starts from the inputs it holds fixed, derives the others in an order where every
// formula reads values already stored, and returns the one coupled input to show again, converted
// to its displayed unit. Results go through Store, which lets only finite numbers into the
// parameters, and the first failed status stops the chain. The beta and amplitude functions take
// gamma from the speed; the others take it from the energy.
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
  // Written as a negation so that a NaN energy is refused here as well.
  if (!(E >= 0.0)) {
    return TStatus::Error("The electron energy must be 0 MeV or more (got " +
                          ValueText(E * MeVPerEv) + " MeV).");
  }
  return Store(GammaFromEnergy(E), Und.Gamma, "relativistic factor gamma");
}

// phi = K / gamma, refused at 90 degrees or more: the electron would turn
// back (a real undulator reflects it once K / (gamma beta) reaches 1).
TStatus StoreMaxAngle(TUndulatorParams& Und) {
  const double Phi = MaxOrbitAngle(Und.K, Und.Gamma);
  // A phi that is not finite skips this message and is refused by Store below. The magnitude is
  // tested, so a negative K is held to the same limit.
  if (std::isfinite(Phi) && !(std::fabs(Phi) < HalfPi)) {
    return TStatus::Error(
        "The maximum orbit angle K / gamma must be less than 90 degrees (" + ValueText(HalfPi) +
        " rad; got " + ValueText(Phi) +
        " rad): no orbit runs along the undulator. Choose a smaller K (a lower wiggle) or "
        "a higher energy.");
  }
  return Store(Phi, Und.MaxAngle, "maximum orbit angle");
}

// lambda_rad (m), phi and a (model units) from lambda_u, K and gamma.
TStatus StoreOrbit(TUndulatorParams& Und, double MetresPerUnit) {
  // The period goes in as metres because the wavelength is kept in metres: 0.2 units at 0.01 m per
  // unit is 0.002 m. The amplitude below stays in model units and takes the period unconverted.
  TStatus S = Store(RadiationWavelengthOf(Und.PeriodLength * MetresPerUnit, Und.Gamma, Und.K),
                    Und.RadiationWavelength, "radiation wavelength");
  if (!S) return S;
  // MaxAngle must be stored before the amplitude is computed from it. If the angle is refused,
  // Amplitude keeps its old value although the wavelength is already new.
  S = StoreMaxAngle(Und);
  if (!S) return S;
  return Store(OrbitAmplitude(Und.MaxAngle, Und.PeriodLength), Und.Amplitude,
               "oscillation amplitude");
}

TUndulatorChange Refused(TStatus Status) {
  TUndulatorChange Change;
  Change.Status = Status;
  return Change;
}

// The speed rule (SpeedLimit.h), with the energy that asked for the speed
// when there was one.
TUndulatorChange SpeedRefused(double Beta, const std::string& EnergyMeV = "") {
  std::string Message = SpeedRefusal(ExactValueText(Beta));
  if (!EnergyMeV.empty()) {
    // Removes the message's last character so that the energy clause continues the same sentence.
    Message.pop_back();
    Message += " from the electron energy " + EnergyMeV + " MeV: the energy must be at most " +
               ValueText(MaxElectronEnergyMeV()) + " MeV.";
  }
  TUndulatorChange Change = Refused(TStatus::Error(Message));
  Change.SpeedRefused = true;
  Change.RefusedBeta = Beta;
  return Change;
}

// A NaN fails the first comparison. Zero passes, so the calculator accepts a particle at rest,
// while BuildPresetPath refuses that speed.
bool IsAllowedBeta(double Beta) {
  return Beta >= 0.0 && WithinSpeedLimit(Beta);
}

TUndulatorChange Rewrite(TUndulatorChange::TQuantity Changed, double Value) {
  TUndulatorChange Change;
  Change.Changed = Changed;
  Change.Value = Value;
  return Change;
}

}  // namespace

TUndulatorChange UndulatorBetaChanged(TUndulatorParams& Und, double MetresPerUnit) {
  const double Beta = Und.Beta;
  if (!IsAllowedBeta(Beta)) return SpeedRefused(Beta);
  TStatus S = Store(GammaFromBeta(Beta), Und.Gamma, "relativistic factor gamma");
  if (S) S = Store(EnergyFromGamma(Und.Gamma), Und.Energy, "electron energy");
  if (S) S = StoreOrbit(Und, MetresPerUnit);
  if (!S) return Refused(S);
  return Rewrite(TUndulatorChange::Energy, Und.Energy * MeVPerEv);
}

TUndulatorChange UndulatorEnergyChanged(TUndulatorParams& Und, double MetresPerUnit) {
  // The speed is tested on a local value, before Gamma or Beta is overwritten. A negative or NaN
  // energy skips this block and gets its own message from StoreGammaFromEnergy.
  if (Und.Energy >= 0.0) {
    const double Beta = BetaFromGamma(GammaFromEnergy(Und.Energy));
    if (!WithinSpeedLimit(Beta)) return SpeedRefused(Beta, ValueText(Und.Energy * MeVPerEv));
  }
  TStatus S = StoreGammaFromEnergy(Und);
  if (S) S = Store(BetaFromGamma(Und.Gamma), Und.Beta, "electron speed beta");
  if (S) S = StoreOrbit(Und, MetresPerUnit);
  if (!S) return Refused(S);
  return Rewrite(TUndulatorChange::Beta, Und.Beta);
}

TUndulatorChange UndulatorPeriodChanged(TUndulatorParams& Und, double MetresPerUnit) {
  TStatus S =
      Store(KFromPeakField(Und.PeakField, Und.PeriodLength * MetresPerUnit), Und.K, "K parameter");
  // Gamma is derived again from Energy, the stored input, so a stale Gamma cannot reach the orbit.
  // Beta is neither read nor written here.
  if (S) S = StoreGammaFromEnergy(Und);
  if (S) S = StoreOrbit(Und, MetresPerUnit);
  if (!S) return Refused(S);
  return Rewrite(TUndulatorChange::K, Und.K);
}

TUndulatorChange UndulatorKChanged(TUndulatorParams& Und, double MetresPerUnit) {
  const double PeriodM = Und.PeriodLength * MetresPerUnit;
  // The field follows from K divided by the period, so a zero period has no answer. The check
  // comes before the first Store, so this refusal changes nothing.
  if (!(PeriodM > 0.0)) {
    return Refused(TStatus::Error("The undulator period must be greater than 0 cm (got " +
                                  ValueText(PeriodM * CmPerM) + " cm)."));
  }
  TStatus S = Store(PeakFieldFromK(Und.K, PeriodM), Und.PeakField, "peak magnetic field");
  if (S) S = StoreGammaFromEnergy(Und);
  if (S) S = StoreOrbit(Und, MetresPerUnit);
  if (!S) return Refused(S);
  // The field is stored in tesla and shown in kilogauss: 1.5 T is returned as 15.
  return Rewrite(TUndulatorChange::PeakField, Und.PeakField * KgPerT);
}

// A new field keeps the period and changes K: the same computation as a
// new period with the field held.
TUndulatorChange UndulatorPeakFieldChanged(TUndulatorParams& Und, double MetresPerUnit) {
  // This works because the shared function reads both PeakField and PeriodLength afresh and does
  // not need to know which one was edited.
  return UndulatorPeriodChanged(Und, MetresPerUnit);
}

TUndulatorChange UndulatorAmplitudeGiven(TUndulatorParams& Und, double MetresPerUnit) {
  const double Beta = Und.Beta;
  if (!IsAllowedBeta(Beta)) return SpeedRefused(Beta);
  const double Period = Und.PeriodLength;  // model units: K is a ratio of lengths
  const double PeriodM = Period * MetresPerUnit;
  if (!(PeriodM > 0.0)) {
    return Refused(TStatus::Error("The undulator period must be greater than 0 cm (got " +
                                  ValueText(PeriodM * CmPerM) + " cm)."));
  }
  TStatus S = Store(GammaFromBeta(Beta), Und.Gamma, "relativistic factor gamma");
  if (S) S = Store(EnergyFromGamma(Und.Gamma), Und.Energy, "electron energy");
  // Needs the Gamma stored two steps earlier, since the same wiggle at a higher gamma takes a
  // larger K.
  if (S) S = Store(KFromOrbitAmplitude(Und.Amplitude, Period, Und.Gamma), Und.K, "K parameter");
  if (S) S = Store(PeakFieldFromK(Und.K, PeriodM), Und.PeakField, "peak magnetic field");
  // The wavelength and angle are stored one by one instead of through StoreOrbit, which would
  // overwrite the given Amplitude with a recomputed one.
  if (S) {
    S = Store(RadiationWavelengthOf(PeriodM, Und.Gamma, Und.K), Und.RadiationWavelength,
              "radiation wavelength");
  }
  if (S) S = StoreMaxAngle(Und);
  if (!S) return Refused(S);
  return Rewrite(TUndulatorChange::K, Und.K);
}
