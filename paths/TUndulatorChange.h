#pragma once

#include "TFieldSimulation.h"
#include "TStatus.h"

// The computations behind the change handlers of the undulator dialog. The
// dialog first converts all six combos into the undulator fields of the
// simulation (UndulatorBeta, UndulatorEnergy in eV, UndulatorPeriodLength in
// m, UndulatorK, UndulatorPeriodCount, UndulatorPeakField in T), then calls
// the function of the combo that changed. It computes the dependent
// quantities in a fixed order and stores each one as soon as it is computed.
//
// Where a formula is undefined or a result is not finite, the function stops
// with an error naming the value and the accepted range; the quantities
// computed before it keep their new values, and nothing after it is written
// (never a nan or an inf). Only a successful change names a combo to rewrite.
//
// Every function ends with the orbit: RadiationWavelength (m), UndulatorMaxAngle
// (rad) and UndulatorAmplitude (m), which the dialog then shows in its labels
// together with UndulatorGamma.
struct TUndulatorChange {
  // The combo coupled to the one that changed.
  enum TCombo {
    None,       // nothing to rewrite (the change was refused)
    Energy,     // List_Energy, value in MeV
    Beta,       // List_beta, value as a fraction of the speed of light
    K,          // List_K, value without unit
    PeakField,  // List_Bu, value in kG
  };

  TStatus Status;
  TCombo Combo = None;
  double ComboValue = 0.0;  // what to write into Combo, in its unit
};

// beta changed: writes UndulatorGamma (from beta, 0 <= beta < 1),
// UndulatorEnergy, then the orbit. Rewrites List_Energy with E in MeV.
TUndulatorChange UndulatorBetaChanged(TFieldSimulation& Sim);

// E changed: writes UndulatorGamma (from E, E >= 0), UndulatorBeta, then the
// orbit. Rewrites List_beta.
TUndulatorChange UndulatorEnergyChanged(TFieldSimulation& Sim);

// lambda_u changed: writes UndulatorK (from the field Bu, which is kept),
// UndulatorGamma (from E, E >= 0), then the orbit. Rewrites List_K.
TUndulatorChange UndulatorPeriodChanged(TFieldSimulation& Sim);

// K changed: writes UndulatorPeakField (from K, lambda_u > 0; the period is
// kept), UndulatorGamma (from E, E >= 0), then the orbit. Rewrites List_Bu
// with Bu in kG.
TUndulatorChange UndulatorKChanged(TFieldSimulation& Sim);

// Bu changed: writes UndulatorK (from Bu), UndulatorGamma (from E, E >= 0),
// then the orbit. Rewrites List_K.
TUndulatorChange UndulatorPeakFieldChanged(TFieldSimulation& Sim);
