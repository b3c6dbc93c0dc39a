// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TStatus.h"
#include "TTrajectoryParams.h"

// The relations between the undulator's quantities, applied when one of them
// is changed. The caller first stores the six inputs in the undulator
// parameters (Beta, Energy in eV, PeriodLength in model units, K, PeriodCount,
// PeakField in T), then calls the function of the quantity that changed. It
// computes the dependent quantities in a fixed order and stores each one as
// soon as it is computed.
//
// PeriodLength and Amplitude are lengths of the model (model units), as the
// path is built from them; the calculator reads them in metres through
// MetresPerUnit, the length of one model unit (TScaleUnit; 1 by default, the
// model read in metres). K, the orbit angle and the wiggle's height in model
// units do not depend on it; the peak field and the radiation wavelength do.
//
// Where a formula is undefined or a result is not finite, the function stops
// with an error naming the value and the accepted range; the quantities
// computed before it keep their new values, and nothing after it is written
// (never a nan or an inf). Only a successful change names the coupled input
// whose shown value must be refreshed.
//
// Every function ends with the orbit: RadiationWavelength (m), MaxAngle (rad)
// and Amplitude (model units), which are shown together with Gamma. The largest angle
// K / gamma must stay below 90 degrees: beyond it no orbit runs along the
// undulator.
struct TUndulatorChange {
  // The input coupled to the one that changed, whose shown value changes.
  enum TQuantity {
    None,       // nothing to refresh (the change was refused)
    Energy,     // kinetic energy, shown in MeV
    Beta,       // speed as a fraction of the speed of light
    K,          // undulator parameter, no unit
    PeakField,  // peak field Bu, shown in kG
  };

  TStatus Status;
  TQuantity Changed = None;
  double Value = 0.0;  // new value of Changed, in its shown unit
  // Set when the change was refused by the speed rule (SpeedLimit.h): the
  // speed beta that the input asked for, so that a window can say so in its
  // own language. Nothing was written then.
  bool SpeedRefused = false;
  double RefusedBeta = 0.0;
};

// beta changed: writes Gamma (from beta, 0 <= beta <= BetaCap),
// Energy, then the orbit. Refreshes E, in MeV.
TUndulatorChange UndulatorBetaChanged(TUndulatorParams& Und, double MetresPerUnit = 1.0);

// E changed: writes Gamma (from E, E >= 0), Beta, then the
// orbit. Refreshes beta. An energy whose speed lies above BetaCap (above
// MaxElectronEnergyMeV) is refused before anything is written.
TUndulatorChange UndulatorEnergyChanged(TUndulatorParams& Und, double MetresPerUnit = 1.0);

// lambda_u changed: writes K (from the field Bu, which is kept),
// Gamma (from E, E >= 0), then the orbit. Refreshes K.
TUndulatorChange UndulatorPeriodChanged(TUndulatorParams& Und, double MetresPerUnit = 1.0);

// K changed: writes PeakField (from K, lambda_u > 0; the period is
// kept), Gamma (from E, E >= 0), then the orbit. Refreshes Bu, in
// kG.
TUndulatorChange UndulatorKChanged(TUndulatorParams& Und, double MetresPerUnit = 1.0);

// Bu changed: writes K (from Bu), Gamma (from E, E >= 0),
// then the orbit. Refreshes K.
TUndulatorChange UndulatorPeakFieldChanged(TUndulatorParams& Und, double MetresPerUnit = 1.0);

// The wiggle given (beta, lambda_u and the amplitude a kept, as at start-up
// and for --undulator-amplitude): writes Gamma (from beta, 0 <= beta <= BetaCap),
// Energy, K (from a, lambda_u > 0), PeakField, RadiationWavelength and
// MaxAngle; Amplitude is not rewritten. Refreshes K.
TUndulatorChange UndulatorAmplitudeGiven(TUndulatorParams& Und, double MetresPerUnit = 1.0);
