// SPDX-License-Identifier: GPL-3.0-or-later
//
// The parameter rows of the command line: each names its state field once,
// and parsing, applying and the help's default all go through that row.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "TCommandLine.h"
#include "TOptionTable.h"
#include "ValueText.h"

namespace {

using TKind = TOptionTable::TKind;

// A value inside the row's range and away from its default, so that a row
// pointing at the wrong field (or at none) shows.
double ValueInside(const TOptionTable::TOption& row) {
  const TOptionTable::TRange& r = row.Range;
  if (row.Kind == TKind::Integer) return r.Min + 3.0;
  const double lo = std::isfinite(r.Min) ? r.Min : -10.0;
  const double hi = std::isfinite(r.Max) ? r.Max : 10.0;
  return lo + 0.3 * (hi - lo);
}

std::string Text(const TOptionTable::TOption& row, double value) {
  return row.Kind == TKind::Integer ? std::to_string(static_cast<int>(value)) : ValueText(value);
}

double Read(const TOptionTable::TOption& row, TProgramState& state) {
  return row.RealParam != nullptr ? *row.RealParam(state) : *row.IntParam(state);
}

std::vector<const TOptionTable::TOption*> ParameterRows() {
  std::vector<const TOptionTable::TOption*> rows;
  for (const TOptionTable::TOption& row : TOptionTable::Options()) {
    if (row.RealParam != nullptr || row.IntParam != nullptr) rows.push_back(&row);
  }
  return rows;
}

TEST(OptionRows, EveryParameterRowSetsItsOwnFieldAndNoOther) {
  const std::vector<const TOptionTable::TOption*> rows = ParameterRows();
  ASSERT_FALSE(rows.empty());
  for (const TOptionTable::TOption* row : rows) {
    SCOPED_TRACE(row->Name);
    ASSERT_TRUE(row->Owner.has_value());  // every parameter belongs to a trajectory
    const double value = ValueInside(*row);
    TProgramState fresh;
    ASSERT_NE(Read(*row, fresh), value);

    TProgramState state;
    TSimulationDriver driver(state);
    const std::string word = TOptionTable::TrajectoryWord(*row->Owner);
    const TCommandLine line =
        TCommandLine::Parse({"--trajectory", word, row->Name, Text(*row, value)});
    ASSERT_NE(line.Action(), TCommandLine::TAction::Error) << line.ErrorText();
    const TStatus applied = line.Apply(state, driver);
    ASSERT_TRUE(applied.IsOk()) << applied.Message();
    EXPECT_EQ(Read(*row, state), value);
    // Every other parameter keeps its start-up value.
    for (const TOptionTable::TOption* other : rows) {
      if (other == row) continue;
      EXPECT_EQ(Read(*other, state), Read(*other, fresh)) << other->Name;
    }
  }
}

TEST(OptionRows, TheHelpShowsTheDefaultOfTheFieldTheRowNames) {
  const std::string help = TOptionTable::HelpText();
  TProgramState fresh;
  for (const TOptionTable::TOption* row : ParameterRows()) {
    const std::string shown = Text(*row, Read(*row, fresh));
    const size_t at = help.find(std::string("  ") + row->Name + " ");
    ASSERT_NE(at, std::string::npos) << row->Name;
    const std::string entry = help.substr(at, help.find("\n  --", at + 1) + 1 - at);
    EXPECT_NE(entry.find("default " + shown + "\n"), std::string::npos)
        << row->Name << " should show default " << shown << " in:\n"
        << entry;
  }
}

}  // namespace
