// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "TPathGeneration.h"
#include "TPresetInputs.h"
#include "TPresetPath.h"
#include "TTrajectoryKind.h"

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// Every number of a path, in order, so that two paths compare exactly.
std::vector<double> Numbers(const TPath& P) {
  std::vector<double> V{P.PathKind ? static_cast<double>(*P.PathKind) : 0.0, P.Closed ? 1.0 : 0.0,
                        static_cast<double>(P.SegmentCount), static_cast<double>(P.StepCount)};
  for (const TBezierSegment& S : P.Segments) {
    for (const TVector2D& Q : {S.P0, S.P1, S.P2, S.P3}) V.insert(V.end(), {Q.X, Q.Y});
  }
  for (const TPathStep& E : P.Steps) V.insert(V.end(), {E.X, E.Y, E.DirX, E.DirY, E.Speed});
  return V;
}

// A complete table to be kept: the default circle, sampled.
TPathGeneration BuiltCircle() {
  TPathGeneration G;
  EXPECT_TRUE(G.GenerateCircle(0.0, 0.0, 0.2));
  EXPECT_TRUE(G.BuildSteps(0.009, 0.9));
  return G;
}

struct TRefusal {
  const char* Name;
  std::function<TStatus(TPathGeneration&)> Action;
  std::vector<std::string> Mentions;  // the quantity and the offending value
};

void PrintTo(const TRefusal& c, std::ostream* os) {
  *os << c.Name;
}

class Refusal : public testing::TestWithParam<TRefusal> {};

// Degenerate input is refused with a message naming what is wrong, and the
// path table (segments and steps) stays exactly as it was.
TEST_P(Refusal, IsReportedAndKeepsTheOldTable) {
  const TRefusal& c = GetParam();
  TPathGeneration G = BuiltCircle();
  const std::vector<double> Before = Numbers(G.Path);
  const TStatus S = c.Action(G);
  ASSERT_FALSE(S);
  for (const std::string& Word : c.Mentions)
    EXPECT_NE(S.Message().find(Word), std::string::npos)
        << "'" << Word << "' missing from: " << S.Message();
  EXPECT_EQ(Numbers(G.Path), Before);
}

const TRefusal Refusals[] = {
    // The sampler.
    {"StepOfZero", [](TPathGeneration& G) { return G.BuildSteps(0.0, 0.9); }, {"step", "0"}},
    {"NegativeStep",
     [](TPathGeneration& G) { return G.BuildSteps(-0.01, 0.9); },
     {"step", "-0.01"}},
    {"NaNStep", [](TPathGeneration& G) { return G.BuildSteps(NaN, 0.9); }, {"step", "nan"}},
    {"InfiniteStep", [](TPathGeneration& G) { return G.BuildSteps(Inf, 0.9); }, {"step", "inf"}},
    {"NegativeSpeed",
     [](TPathGeneration& G) { return G.BuildSteps(0.009, -0.9); },
     {"speed", "-0.9"}},
    {"PathShorterThanAStep",
     [](TPathGeneration& G) { return G.BuildSteps(2.0, 0.9); },
     {"shorter than one step", "2"}},
    {"TooManySteps",
     [](TPathGeneration& G) { return G.BuildSteps(1e-7, 0.9); },
     {"1000000", "1e-07"}},
    {"VanishingStep", [](TPathGeneration& G) { return G.BuildSteps(4.9e-324, 0.9); }, {"1000000"}},
    // The generators.
    {"LineOfZeroLength",
     [](TPathGeneration& G) { return G.GenerateLine(0.3, 0.3); },
     {"start", "0.3"}},
    {"LineToNaN", [](TPathGeneration& G) { return G.GenerateLine(-0.5, NaN); }, {"nan"}},
    {"CircleOfRadiusZero",
     [](TPathGeneration& G) { return G.GenerateCircle(0.0, 0.0, 0.0); },
     {"radius", "0"}},
    {"RacetrackWithoutStraights",
     [](TPathGeneration& G) { return G.GenerateRacetrack(0.1, 0.0); },
     {"straight", "0"}},
    {"RacetrackWithNegativeStraights",
     [](TPathGeneration& G) { return G.GenerateRacetrack(0.1, -0.2); },
     {"straight", "-0.2"}},
    {"RacetrackOfRadiusZero",
     [](TPathGeneration& G) { return G.GenerateRacetrack(0.0, 0.8); },
     {"radius", "0"}},
    {"BendingOfRadiusZero",
     [](TPathGeneration& G) { return G.GenerateBending(0.0, 45.0); },
     {"radius", "0"}},
    {"BendingByZeroDegrees",
     [](TPathGeneration& G) { return G.GenerateBending(0.5, 0.0); },
     {"angle", "0"}},
    {"UndulatorPeriodZero",
     [](TPathGeneration& G) { return G.GenerateUndulator(5, 0.01, 0.0); },
     {"period", "0"}},
    {"UndulatorPeriodNegative",
     [](TPathGeneration& G) { return G.GenerateUndulator(5, 0.01, -0.2); },
     {"period", "-0.2"}},
    {"UndulatorNegativePeriodCount",
     [](TPathGeneration& G) { return G.GenerateUndulator(-1, 0.01, 0.2); },
     {"periods", "-1"}},
    // Six periods of 0.3 end on x = 1 up to rounding; seven are cut to six.
    {"UndulatorWithoutLeadOut",
     [](TPathGeneration& G) { return G.GenerateUndulator(6, 0.01, 0.3); },
     {"6 periods", "0.3"}},
    {"UndulatorCutToNoLeadOut",
     [](TPathGeneration& G) { return G.GenerateUndulator(7, 0.01, 0.3); },
     {"6 periods", "0.3"}},
    {"UndulatorWithTooManyPeriods",
     [](TPathGeneration& G) { return G.GenerateUndulator(200000, 0.01, 1e-9); },
     {"200000 periods", "100000", "1e-09"}},
    // Cut to the 1.8e9 periods that fit: still too many, and beyond int32.
    {"UndulatorCutToTooManyPeriods",
     [](TPathGeneration& G) { return G.GenerateUndulator(2000000000, 0.01, 1e-9); },
     {"100000", "1e-09"}},
};

INSTANTIATE_TEST_SUITE_P(PathGeneration, Refusal, testing::ValuesIn(Refusals),
                         [](const testing::TestParamInfo<TRefusal>& i) { return i.param.Name; });

// Segments that cannot be stepped along are refused by the sampler, with the
// table kept: a segment shrunk to a point inside a chain (its derivative is
// zero only up to rounding, so it is recognised by its control points), and
// a segment whose derivative vanishes where the first step begins.
TEST(RefusalOfSegments, SegmentsWithoutDerivativeAreNamedAndTheTableKept) {
  struct TCase {
    std::vector<TBezierSegment> Chain;
    std::string Mention;
  };
  const TBezierSegment Line{{-0.5, 0.0}, {-0.2, 0.0}, {0.2, 0.0}, {0.5, 0.0}};
  const TBezierSegment Point{{0.5, 0.0}, {0.5, 0.0}, {0.5, 0.0}, {0.5, 0.0}};
  const TBezierSegment Back{{0.5, 0.0}, {0.2, 0.0}, {-0.2, 0.0}, {-0.5, 0.0}};
  for (const TCase& c : {TCase{{Line, Point, Back}, "Segment 2 of 3"}}) {
    SCOPED_TRACE(c.Mention);
    TPathGeneration G = BuiltCircle();
    G.Path.Segments = c.Chain;
    G.Path.SegmentCount = static_cast<int32_t>(c.Chain.size());
    const std::vector<double> Before = Numbers(G.Path);
    const TStatus S = G.BuildSteps(0.008, 0.8);
    ASSERT_FALSE(S);
    EXPECT_NE(S.Message().find(c.Mention), std::string::npos) << S.Message();
    EXPECT_NE(S.Message().find("zero length"), std::string::npos) << S.Message();
    EXPECT_EQ(Numbers(G.Path), Before);
  }
}

// A segment whose derivative vanishes only at its start still has a length:
// the walk along the arc samples it (first-order steps could
// not leave such a point and refused it).
TEST(RefusalOfSegments, ASegmentThatStartsAtRestIsSampled) {
  const TBezierSegment Resting{{-0.5, 0.0}, {-0.5, 0.0}, {0.2, 0.0}, {0.5, 0.0}};
  const TBezierSegment Back{{0.5, 0.0}, {0.2, 0.0}, {-0.2, 0.0}, {-0.5, 0.0}};
  TPathGeneration G;
  G.Path.Segments = {Resting, Back};
  G.Path.SegmentCount = 2;
  ASSERT_TRUE(G.BuildSteps(0.008, 0.8));
  EXPECT_EQ(G.Path.StepCount, 251);
  for (int32_t k = 1; k <= G.Path.StepCount - 2; ++k) {
    EXPECT_NEAR(std::fabs(G.Path.Steps[k].X - G.Path.Steps[k - 1].X), 0.008, 1e-12) << k;
  }
}

TEST(RefusalOfSegments, EmptyPathIsRefusedAndItsTableKept) {
  TPathGeneration G = BuiltCircle();
  G.Path.Segments.clear();
  G.Path.SegmentCount = 0;
  const std::vector<double> Before = Numbers(G.Path);
  const TStatus S = G.BuildSteps(0.009, 0.9);
  ASSERT_FALSE(S);
  EXPECT_NE(S.Message().find("no trajectory"), std::string::npos) << S.Message();
  EXPECT_EQ(Numbers(G.Path), Before);
}

struct TPresetRefusal {
  const char* Name;
  TTrajectoryKind Mode;
  std::function<void(TPresetInputs&)> Change;
  std::vector<std::string> Mentions;
};

void PrintTo(const TPresetRefusal& c, std::ostream* os) {
  *os << c.Name;
}

class PresetRefusal : public testing::TestWithParam<TPresetRefusal> {};

// A refused command leaves the path that is playing untouched: segments,
// steps and all.
TEST_P(PresetRefusal, KeepsThePlayingPath) {
  const TPresetRefusal& c = GetParam();
  TPathGeneration G;
  TPresetInputs Defaults;
  Defaults.TimeStep = 0.01;
  ASSERT_TRUE(BuildPresetPath(G, TTrajectoryKind::Racetrack, Defaults, Defaults.TimeStep));
  const std::vector<double> Before = Numbers(G.Path);
  TPresetInputs P = Defaults;
  c.Change(P);
  const TStatus S = BuildPresetPath(G, c.Mode, P, P.TimeStep);
  ASSERT_FALSE(S);
  for (const std::string& Word : c.Mentions) {
    EXPECT_NE(S.Message().find(Word), std::string::npos)
        << "'" << Word << "' missing from: " << S.Message();
  }
  EXPECT_EQ(Numbers(G.Path), Before);
}

const TPresetRefusal PresetRefusals[] = {
    {"SpeedZero",
     TTrajectoryKind::Circle,
     [](TPresetInputs& P) { P.Circle.Velocity = 0.0; },
     {"The particle speed must be greater than 0 (got 0)."}},
    {"SpeedNegative",
     TTrajectoryKind::Line,
     [](TPresetInputs& P) { P.Line.Velocity = -0.5; },
     {"speed", "-0.5"}},
    {"SpeedNaN",
     TTrajectoryKind::Undulator,
     [](TPresetInputs& P) { P.Undulator.Beta = std::numeric_limits<double>::quiet_NaN(); },
     {"speed", "nan"}},
    {"TimeStepZero",
     TTrajectoryKind::Bending,
     [](TPresetInputs& P) { P.TimeStep = 0.0; },
     {"time step", "0"}},
    {"MouseMode", TTrajectoryKind::Mouse, [](TPresetInputs&) {}, {"mouse"}},
    {"LineStartEqualsStop",
     TTrajectoryKind::Line,
     [](TPresetInputs& P) { P.Line.StopX = P.Line.StartX; },
     {"-0.5"}},
    {"CircleRadiusZero",
     TTrajectoryKind::Circle,
     [](TPresetInputs& P) { P.Circle.Radius = 0.0; },
     {"radius", "0"}},
    {"DipoleAmplitudeZero",
     TTrajectoryKind::Dipole,
     [](TPresetInputs& P) { P.Dipole.Amplitude = 0.0; },
     {"amplitude", "0"}},
    {"RacetrackStraightZero",
     TTrajectoryKind::Racetrack,
     [](TPresetInputs& P) { P.Racetrack.Straight = 0.0; },
     {"straight", "0"}},
    {"RacetrackRadiusZero",
     TTrajectoryKind::Racetrack,
     [](TPresetInputs& P) { P.Racetrack.Radius = 0.0; },
     {"radius", "0"}},
    {"BendingRadiusZero",
     TTrajectoryKind::Bending,
     [](TPresetInputs& P) { P.Bending.Radius = 0.0; },
     {"radius", "0"}},
    {"UndulatorPeriodZero",
     TTrajectoryKind::Undulator,
     [](TPresetInputs& P) { P.Undulator.PeriodLength = 0.0; },
     {"period", "0"}},
    {"UndulatorPeriodCountNegative",
     TTrajectoryKind::Undulator,
     [](TPresetInputs& P) { P.Undulator.PeriodCount = -3; },
     {"periods", "-3"}},
    {"UndulatorEndsOnTheEdge",
     TTrajectoryKind::Undulator,
     [](TPresetInputs& P) {
       P.Undulator.PeriodLength = 0.3;
       P.Undulator.PeriodCount = 6;
     },
     {"0.3", "x = 1"}},
    // 1.26 of arc in steps of 9e-9: far more than a million entries.
    {"TinyTimeStep",
     TTrajectoryKind::Circle,
     [](TPresetInputs& P) { P.TimeStep = 1e-8; },
     {"1000000"}},
    // A circle of circumference 0.006 is shorter than one step of 0.009.
    {"ShorterThanOneStep",
     TTrajectoryKind::Circle,
     [](TPresetInputs& P) { P.Circle.Radius = 0.001; },
     {"shorter than one step", "0.009"}},
    // The derivative's length overflows: the segment cannot be stepped along.
    {"LineBeyondDoubleRange",
     TTrajectoryKind::Line,
     [](TPresetInputs& P) {
       P.Line.StartX = -1e308;
       P.Line.StopX = 1e308;
     },
     {"Segment 1 of 1", "finite", "inf"}},
};

INSTANTIATE_TEST_SUITE_P(Commands, PresetRefusal, testing::ValuesIn(PresetRefusals),
                         [](const testing::TestParamInfo<TPresetRefusal>& i) {
                           return i.param.Name;
                         });

}  // namespace
