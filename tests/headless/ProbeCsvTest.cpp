// SPDX-License-Identifier: GPL-3.0-or-later
//
// The probes of the command line and the table of what they receive.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "NumberText.h"
#include "TAtomicFile.h"
#include "TCommandLine.h"
#include "TProbeCsv.h"
#include "TRetardedField.h"
#include "TSetupFile.h"

namespace {

// std::getline reports no empty last cell after a trailing comma, so that cell is added by hand:
// "a,b,," gives a, b and one empty cell from the loop, then a fourth here. Rows whose last probe
// has no known field end this way, and their cell count would otherwise come out one short.
std::vector<std::string> Cells(const std::string& Line) {
  std::vector<std::string> cells;
  std::string cell;
  std::istringstream in(Line);
  while (std::getline(in, cell, ',')) cells.push_back(cell);
  if (!Line.empty() && Line.back() == ',') cells.emplace_back();
  return cells;
}

TEST(ProbeOptions, AreRepeatableUpToFourAndRefuseWhatIsNoPointInThePlot) {
  struct TCase {
    std::vector<std::string> Args;
    // Looked for as a part of the error text, so the rest of the message may change freely.
    const char* Refusal;  // "" when accepted
  };
  // A comma here parts the two coordinates and is no decimal sign: "0,5" is x = 0, y = 5 and so
  // outside the plot, while "0,5,0" is no point at all. Each case needs at least two arguments,
  // because the trace below prints the second.
  const TCase cases[] = {
      {{"--probe", "0.5,-0.25", "--probe=-1,0.5"}, ""},
      {{"--probe", "0.1,0", "--probe", "0.2,0", "--probe", "0.3,0", "--probe", "0.4,0"}, ""},
      {{"--probe", "0.1,0", "--probe", "0.2,0", "--probe", "0.3,0", "--probe", "0.4,0", "--probe",
        "0.5,0"},
       "at most 4 probes"},
      {{"--probe", "1.5,0"}, "lies outside the plot"},
      // A picture of 1280x720 pixels reaches y = 0.5625; the window's plot
      // has its own shape.
      {{"--probe", "0,0.7", "--probe-csv", "p.csv"}, "lies outside the plot"},
      {{"--probe", "0,0.7"}, ""},
      {{"--probe", "0,0.7", "--plot-size", "800x800", "--probe-csv", "p.csv"}, ""},
      {{"--probe", "0,5;0"}, "is not a point"},
      {{"--probe", "0,5"}, "lies outside the plot"},
      {{"--probe", "0.5"}, "is not a point"},
      {{"--probe", "a,b"}, "is not a point"},
      {{"--probe", "0,5,0"}, "is not a point"},
      {{"--probe-csv", "p.csv"}, "needs at least one --probe"},
      {{"--probe", "0,0", "--probe-csv", "p.txt"}, "unknown extension"},
      {{"--probe", "0,0", "--probe-csv", "p.csv", "--grid", "./p.csv"}, "name the same file"},
  };
  for (const TCase& c : cases) {
    const TCommandLine line = TCommandLine::Parse(c.Args);
    SCOPED_TRACE(c.Args[1]);
    if (*c.Refusal == '\0') {
      EXPECT_NE(line.Action(), TCommandLine::TAction::Error) << line.ErrorText();
    } else {
      EXPECT_EQ(line.Action(), TCommandLine::TAction::Error);
      EXPECT_NE(line.ErrorText().find(c.Refusal), std::string::npos) << line.ErrorText();
    }
  }
  // The second probe starts with a minus sign and must still be taken as the value of --probe, not
  // as an option. The order given is the order kept.
  const TCommandLine line =
      TCommandLine::Parse({"--probe", "0.5,-0.25", "--probe", "-1,0.5", "--probe-csv", "p.csv"});
  ASSERT_EQ(line.Action(), TCommandLine::TAction::Export) << line.ErrorText();
  const std::vector<TVector2D> probes = line.Probes();
  ASSERT_EQ(probes.size(), 2u);
  EXPECT_EQ(probes[0].X, 0.5);
  EXPECT_EQ(probes[0].Y, -0.25);
  EXPECT_EQ(probes[1].X, -1.0);
  EXPECT_EQ(probes[1].Y, 0.5);
}

// Written through the atomic writer and read back: every number exactly the
// evaluator's, empty cells where the field was sent before the history.
TEST(ProbeCsv, ReadsBackExactlyWhatTheProbesReceived) {
  TProgramState state;
  TSimulationDriver driver(state);
  ASSERT_TRUE(driver.ChangeModelSize(100, 20, 5).IsOk());
  ASSERT_TRUE(driver.SelectTrajectory(TTrajectoryKind::Circle).IsOk());
  driver.Reset();
  // Near the charge, and beyond the history of a 100-point grid (2 units).
  const std::vector<TVector2D> probes{{0.3, 0.1}, {-0.9, 0.5}, {3.5, 0.0}};
  std::ostringstream rows;
  TProbeCsv::WriteHeader(rows, probes);
  std::vector<std::vector<TFieldValue>> expected;
  for (int k = 0; k < 30; ++k) {
    driver.Tick();
    // The row and the expected values are both taken from the field as this tick left it, before
    // the next tick changes it. The first row is written after one tick, so row index 0 carries
    // tick 1.
    TProbeCsv::WriteRow(rows, state.ElapsedTicks, state.Field, probes);
    std::vector<TFieldValue> values;
    for (const TVector2D p : probes) values.push_back(TRetardedField(state.Field).At(p));
    expected.push_back(values);
  }
  // The process id keeps test runs going on at the same time from sharing one file.
  const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                     ("emitrax-probes-" + std::to_string(::getpid()) + ".csv");
  ASSERT_TRUE(
      TAtomicFile::Write(file.string(), [&rows](std::ostream& Out) { Out << rows.str(); }).IsOk());

  std::ifstream in(file);
  std::string line;
  // Skips the leading lines that start with '#' and leaves the first other line, the column names,
  // in line for the checks below.
  while (std::getline(in, line) && line.rfind('#', 0) == 0) {
  }
  EXPECT_EQ(Cells(line).size(), 2u + 5u * probes.size());
  EXPECT_EQ(line.substr(0, 25), "tick,time,p1_ex,p1_ey,p1_");
  size_t row = 0;
  while (std::getline(in, line)) {
    // Stops before expected is read past its end if the file has too many rows; the count after
    // the loop finds too few.
    ASSERT_LT(row, expected.size());
    const std::vector<std::string> cells = Cells(line);
    ASSERT_EQ(cells.size(), 2u + 5u * probes.size()) << line;
    EXPECT_EQ(TextToInt(cells[0]), static_cast<int32_t>(row + 1));
    // Compared without tolerance: the text must hold enough digits to give back the same double. A
    // cell that does not parse yields no value and fails as well.
    EXPECT_EQ(TextToFloat(cells[1]), static_cast<double>(row + 1) * state.Field.TimeStep);
    for (size_t p = 0; p < probes.size(); ++p) {
      const TFieldValue& v = expected[row][p];
      // Two leading columns, then five per probe: the third probe (p = 2) fills cells 12 to 16 of
      // 17.
      const size_t c = 2 + 5 * p;
      if (v.Known != TFieldKnown::Yes) {
        for (size_t i = 0; i < 5; ++i) EXPECT_TRUE(cells[c + i].empty());
        continue;
      }
      EXPECT_EQ(TextToFloat(cells[c]), v.Total.X);
      EXPECT_EQ(TextToFloat(cells[c + 1]), v.Total.Y);
      EXPECT_EQ(TextToFloat(cells[c + 2]), v.Radiation.X);
      EXPECT_EQ(TextToFloat(cells[c + 3]), v.Radiation.Y);
      // The fifth cell is the row's tick less the delay: at tick 30 with a delay of 12 ticks it
      // reads 18.
      EXPECT_EQ(TextToFloat(cells[c + 4]), static_cast<double>(row + 1) - v.DelayTicks);
    }
    ++row;
  }
  EXPECT_EQ(row, expected.size());
  // Makes sure that both branches of the loop above were really taken: the far probe is still
  // without a field at the last tick, the near one has it.
  EXPECT_EQ(expected.back()[2].Known, TFieldKnown::BeforeHistory);
  EXPECT_EQ(expected.back()[0].Known, TFieldKnown::Yes);
  std::filesystem::remove(file);
}

}  // namespace

namespace {

// A set-up keeps the probes, in their order and to the last bit.
TEST(ProbeSetup, SavedProbesOpenAgain) {
  TProgramState state;
  // None of these decimals is exact in binary, so a text with too few digits would show in the
  // comparisons. The y of 0.9 is accepted because no --probe-csv asks for the flatter picture.
  state.Probes = {{0.1, -0.3}, {-0.7, 0.9}};
  const TSetupFile::TParsed parsed = TSetupFile::Parse(TSetupFile::Text(state));
  ASSERT_TRUE(parsed.Status.IsOk()) << parsed.Status.Message();
  // The set-up file is read into command line arguments, so the saved probes pass through the same
  // parser and checks as typed ones.
  const TCommandLine line = TCommandLine::Parse(parsed.Args);
  ASSERT_NE(line.Action(), TCommandLine::TAction::Error) << line.ErrorText();
  const std::vector<TVector2D> probes = line.Probes();
  ASSERT_EQ(probes.size(), 2u);
  EXPECT_EQ(probes[1].X, -0.7);
  EXPECT_EQ(probes[1].Y, 0.9);
  EXPECT_EQ(probes[0].Y, -0.3);
}

}  // namespace
