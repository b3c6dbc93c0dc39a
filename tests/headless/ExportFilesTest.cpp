// SPDX-License-Identifier: GPL-3.0-or-later
//
// The plain parts of the exports: the grid and pattern tables, the atomic
// file writer and the default length of an export.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>

#include "TAtomicFile.h"
#include "TExportLength.h"
#include "TGridCsv.h"
#include "TPatternCsv.h"
#include "TSimulationDriver.h"

namespace {

// Checks what the exports write and how long they run. The grid and pattern tables are written to
// string streams, cut at the commas by Fields and read back as numbers; PatternFile does this for
// a whole pattern table, keeping its comment lines apart. The grid and length tests share
// ExportRun, whose Start must come before any tick, since it sets the model size, the path and the
// starting state. The atomic writer is tried on real files in a folder of its own. Fields drops an
// empty last field ("a,b," gives two), so tests check the field count before they index.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream in(line);
  std::string field;
  while (std::getline(in, field, ',')) out.push_back(field);
  return out;
}

struct ExportRun : ::testing::Test {
  TProgramState state;
  // Built from state, so it must stay declared after it: members are initialised in the order of
  // their declaration.
  TSimulationDriver driver{state};

  // Sizes the grid first, then selects the path, then resets, so that a run starts from the chosen
  // set-up. Mouse mode has no path to select. A failed ASSERT leaves only this helper, not the
  // test that called it.
  void Start(int32_t PointsPerLine, int32_t LineCount, int32_t NodeInterval, TTrajectoryKind mode) {
    ASSERT_TRUE(driver.ChangeModelSize(PointsPerLine, LineCount, NodeInterval));
    if (mode != TTrajectoryKind::Mouse) {
      ASSERT_TRUE(driver.SelectTrajectory(mode));
    }
    driver.Reset();
  }
};

TEST_F(ExportRun, GridCsvHoldsEveryNodeExactly) {
  Start(12, 5, 3, TTrajectoryKind::Circle);
  // More ticks than the grid has rows (13, from 0 to 12), so the table is taken well into a run
  // and not from the freshly reset grid.
  for (int k = 0; k < 17; ++k) driver.Tick();
  std::ostringstream out;
  TGridCsv::Write(out, state.Field);

  std::istringstream in(out.str());
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "row,column,X,Y,Angle,Radius,EmitX,EmitY,IsNodePoint");
  int nodePoints = 0;
  // Both bounds are inclusive: 12 points per line give rows 0 to 12 and 5 lines give columns 0 to
  // 5, so 13 * 6 = 78 lines must follow the header, the column changing fastest.
  for (int32_t r = 0; r <= 12; ++r) {
    for (int32_t j = 0; j <= 5; ++j) {
      ASSERT_TRUE(std::getline(in, line)) << "row " << r << " column " << j;
      const std::vector<std::string> f = Fields(line);
      // ASSERT, because the checks below index up to f[8].
      ASSERT_EQ(f.size(), 9u) << line;
      const TFieldNode n = state.Field.Node(r, j);
      EXPECT_EQ(std::stoi(f[0]), r);
      EXPECT_EQ(std::stoi(f[1]), j);
      // Read back to the very same doubles.
      EXPECT_EQ(std::strtod(f[2].c_str(), nullptr), n.X) << line;
      EXPECT_EQ(std::strtod(f[3].c_str(), nullptr), n.Y);
      EXPECT_EQ(std::strtod(f[4].c_str(), nullptr), n.Angle);
      EXPECT_EQ(std::strtod(f[5].c_str(), nullptr), n.Radius);
      EXPECT_EQ(std::strtod(f[6].c_str(), nullptr), n.EmitX);
      EXPECT_EQ(std::strtod(f[7].c_str(), nullptr), n.EmitY);
      EXPECT_EQ(f[8], n.IsNodePoint ? "1" : "0");
      nodePoints += n.IsNodePoint;
    }
  }
  EXPECT_FALSE(std::getline(in, line)) << "extra line: " << line;
  EXPECT_GT(nodePoints, 0);  // the fixture has node points to show
}

// A pattern table read back: lines starting with # go to comments, the first other line is the
// header, and each later one becomes a row of numbers. strtod gives 0 for text that is no number,
// so a zero alone does not prove that the field held one.
struct PatternFile {
  std::vector<std::string> comments;
  std::string header;
  std::vector<std::vector<double>> rows;

  explicit PatternFile(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
      // Searching backwards from position 0 can only match at the start, so a # further along a
      // line does not make it a comment.
      if (line.rfind('#', 0) == 0) {
        comments.push_back(line);
      } else if (header.empty()) {
        header = line;
      } else {
        std::vector<double> values;
        for (const std::string& f : Fields(line)) values.push_back(std::strtod(f.c_str(), nullptr));
        rows.push_back(values);
      }
    }
  }
  // Looks in one comment line at a time; words broken over two lines are not found.
  bool Says(const std::string& words) const {
    for (const std::string& c : comments) {
      if (c.find(words) != std::string::npos) return true;
    }
    return false;
  }
};

// Without acceleration the peak is 0 too, and dividing by it would give 0 / 0. The table must
// still have its full number of directions, with plain zeros in both power columns.
TEST(PatternCsv, AnUnacceleratedChargeHasZeroPowersAndSaysSo) {
  std::ostringstream out;
  TPatternCsv::Write(out, TVector2D{0.5, 0.0}, TVector2D{});
  const PatternFile file(out.str());
  EXPECT_EQ(file.header, "angle_deg,power,relative_power");
  EXPECT_TRUE(file.Says("not accelerated"));
  // The number of directions is asked for at the same speed, 0.5, that the table was written with.
  ASSERT_EQ(static_cast<int>(file.rows.size()), TRadiationPattern::DirectionCount(0.5));
  for (const auto& row : file.rows) {
    ASSERT_EQ(row.size(), 3u);
    EXPECT_EQ(row[1], 0.0);
    EXPECT_EQ(row[2], 0.0);
  }
}

TEST(PatternCsv, AnAcceleratedChargeHasItsPatternRelativeToThePeak) {
  // A slow charge accelerated along y: the dipole's sin^2 pattern, strongest
  // across the acceleration (0 and 180 degrees), nothing along it.
  const TVector2D beta{0.0, 0.01};
  const TVector2D betaDot{0.0, 2.0};
  std::ostringstream out;
  TPatternCsv::Write(out, beta, betaDot);
  const PatternFile file(out.str());
  EXPECT_FALSE(file.Says("not accelerated"));
  // 360 rows are one per degree, which lets the checks below use the row index as the angle:
  // rows[90] is 90 degrees.
  ASSERT_EQ(file.rows.size(), 360u);
  double peak = 0.0;
  for (const auto& row : file.rows) {
    const double a = row[0] * std::numbers::pi / 180.0;
    // The tolerance is absolute near zero power and grows with larger ones: 1e-12 at power 0,
    // 5e-12 at power 4.
    EXPECT_NEAR(row[1], TRadiationPattern::PowerAt(a, beta, betaDot), 1e-12 * (1.0 + row[1]));
    peak = std::max(peak, row[1]);
  }
  // Relative power is measured against the largest power in the table itself, not against a peak
  // lying between two of its directions.
  for (const auto& row : file.rows) EXPECT_NEAR(row[2], row[1] / peak, 1e-15);
  EXPECT_EQ(file.rows[0][0], 0.0);
  // The charge moves at 0.01 along y, which tilts the lobes slightly forward, so 0 degrees lies
  // near the peak but not exactly on it; hence the wide tolerance.
  EXPECT_NEAR(file.rows[0][2], 1.0, 1e-3);   // across the acceleration
  EXPECT_NEAR(file.rows[90][2], 0.0, 1e-6);  // along it
}

TEST(AtomicFile, WritesTheFileOrLeavesTheOldOneUntouched) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("emitrax-atomic-file-test-" + std::to_string(::getpid()));
  // The process id keeps concurrent runs apart; a folder left by an earlier process with the same
  // id is cleared, or its files would spoil the count of entries below.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::string target = (folder / "out.csv").string();

  ASSERT_TRUE(TAtomicFile::Write(target, [](std::ostream& out) { out << "first\n"; }));
  // Opens the file anew on each call, so it shows what is on the disk at that moment.
  const auto contents = [&target] {
    std::ifstream in(target);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  EXPECT_EQ(contents(), "first\n");

  // The callback returns nothing, so the writer can learn of the failure only from the state of
  // the stream. "half" has been put out by then and must not reach the target.
  const TStatus failed = TAtomicFile::Write(target, [](std::ostream& out) {
    out << "half";
    out.setstate(std::ios::badbit);  // as a full disk would
  });
  EXPECT_FALSE(failed);
  EXPECT_EQ(contents(), "first\n");
  size_t entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder)) ++entries;
  EXPECT_EQ(entries, 1u);  // no temporary file is left behind
  std::filesystem::remove_all(folder);
}

TEST_F(ExportRun, AnAnimationRunsOneFullPeriodOfThePath) {
  Start(100, 20, 10, TTrajectoryKind::Circle);
  const int32_t steps = state.Trajectory.Path.StepCount;
  // The index goes from 0 to steps - 2 and the next tick returns it to 0, so a period is one tick
  // less than StepCount: 101 entries would take 100 ticks.
  ASSERT_EQ(TExportLength::AnimationTicks(state), steps - 1);
  for (int32_t k = 0; k < steps - 1; ++k) driver.Tick();
  // Back at the start of the closed path.
  EXPECT_EQ(state.PathIndex, 0);
  EXPECT_EQ(state.Field.Pos.X, state.Trajectory.Path.Steps[0].X);
  EXPECT_EQ(TExportLength::PictureTicks(state), steps - 1);
}

TEST_F(ExportRun, APictureOfAnUndulatorIsTakenBeforeItsRestart) {
  Start(100, 20, 10, TTrajectoryKind::Undulator);
  const int32_t steps = state.Trajectory.Path.StepCount;
  EXPECT_EQ(TExportLength::AnimationTicks(state), steps - 1);
  // One tick shorter than the animation: with 101 entries, 100 ticks for the animation but 99 for
  // the picture, because the 100th restarts the field.
  ASSERT_EQ(TExportLength::PictureTicks(state), steps - 2);
  for (int32_t k = 0; k < steps - 2; ++k) driver.Tick();
  // On the last entry, with the radiation of the whole path still in the
  // grid: row 0 was emitted there, not at the start.
  EXPECT_EQ(state.PathIndex, steps - 2);
  EXPECT_EQ(state.Field.Node(0, 0).EmitX, state.Trajectory.Path.Steps[steps - 2].X);
  driver.Tick();  // one more restarts the field at the first entry
  EXPECT_EQ(state.Field.Node(0, 0).EmitX, state.Trajectory.Path.Steps[0].X);
}

TEST_F(ExportRun, TheMouseModeRunsAFixedNumberOfTicks) {
  Start(100, 20, 10, TTrajectoryKind::Circle);
  // Only the kind changes, so the circle's StepCount is still there: the lengths must follow the
  // kind and not the path left behind.
  state.TrajectoryKind = TTrajectoryKind::Mouse;  // the path stays but is not played
  EXPECT_EQ(TExportLength::AnimationTicks(state), TExportLength::MouseModeTicks);
  EXPECT_EQ(TExportLength::PictureTicks(state), TExportLength::MouseModeTicks);
}

}  // namespace
