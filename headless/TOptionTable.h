// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "TProgramState.h"

// The options of the command line as data: the parser checks values against
// it and the help text is written from it, so the two cannot disagree.
class TOptionTable {
 public:
  enum class TKind : uint8_t {
    Heading,   // not an option: a heading of the help text
    Switch,    // no value
    Integer,   // a whole number within Range
    Real,      // a decimal number within Range
    Word,      // one of the words of Value, separated by '|'
    File,      // a file name
    Folder,    // a folder name
    PlotSize,  // W x H, pixels
    Length,    // a length with its unit, TScaleUnit::Parse
    Point,     // X,Y in model units; may be given several times (Repeat)
    Window,    // an auxiliary window's state (TToolWindows); once per window
  };

  static constexpr double Unbounded = std::numeric_limits<double>::infinity();

  struct TRange {
    double Min = -Unbounded;
    double Max = Unbounded;
    bool MinOpen = false;  // the bound itself is excluded
    bool MaxOpen = false;
    // Values nearer to 0 than this give no path that can be stepped along
    // (a circle of 1e-300); 0 when any value in the range works.
    double MinMagnitude = 0.0;
    // The speed of a charge: above Max it is refused by the speed rule
    // (SpeedLimit.h), in its words.
    bool IsSpeed = false;
  };

  struct TOption {
    const char* Name;  // "--circle-radius"; the heading's text for a Heading
    TKind Kind;
    const char* Value;  // placeholder in the help ("R"), or the words of a Word option
    TRange Range;
    const char* Unit;                      // of the value, "" when it has none
    std::optional<TTrajectoryKind> Owner;  // trajectory whose parameter this is
    const char* Help;
    // The default as the program starts, read from a fresh state; nullptr
    // when the help gives none (or says it in Help).
    std::string (*Default)(const TProgramState&);
    // The state field a parameter option sets, or nullptr when the option is
    // applied by hand (switches, sizes, outputs).
    double* (*RealParam)(TProgramState&) = nullptr;
    int32_t* (*IntParam)(TProgramState&) = nullptr;
    // The same fields, read; set together with the two above.
    double (*RealValue)(const TProgramState&) = nullptr;
    int32_t (*IntValue)(const TProgramState&) = nullptr;
  };

  static const std::vector<TOption>& Options();

  // How often a Point option may be given: the probes of --probe.
  static constexpr int32_t MaxProbes = 4;

  // "X,Y" into its two numbers (decimal point in every locale); no value
  // when malformed.
  static std::optional<TVector2D> PointOf(const std::string& Text);

  // The text of --help: every option with its value, unit, accepted range and
  // default (read from a freshly started program state), and examples.
  static std::string HelpText();

  // The option called Name, or nullptr.
  static const TOption* Find(const std::string& Name);

  // The accepted values in words: "from 10 to 100 pixels", "greater than 0
  // and less than 1", "small, medium or large".
  static std::string AcceptedText(const TOption& Option);

  // The word of --zoom-tracking for a tracking mode ("velocity") and back.
  static const char* TrackingWord(TZoomTracking Tracking);
  static std::optional<TZoomTracking> TrackingOf(const std::string& Word);

  // The trajectory word of a kind ("circle") and back.
  static const char* TrajectoryWord(TTrajectoryKind Kind);
  static std::optional<TTrajectoryKind> TrajectoryOf(const std::string& Word);

  // The --start word: "steady" for a start already on the path, "uniform".
  static const char* StartWord(bool OnPath);

  // The --scheme word of a colour scheme ("dark", "light") and back.
  static const char* SchemeWord(TColourScheme Scheme);
  static std::optional<TColourScheme> SchemeOf(const std::string& Word);

  // The --field-strength word of a layer ("total", "radiation"; "" for
  // none) and back (only the two layers).
  static const char* FieldStrengthWord(TFieldStrength Kind);
  static std::optional<TFieldStrength> FieldStrengthOf(const std::string& Word);
};
