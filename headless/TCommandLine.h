// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "TModelSize.h"
#include "TProgramState.h"
#include "TSimulationDriver.h"
#include "TStatus.h"

// The command line of emitrax. Its options set the program state the way the
// dialogs do (model size, trajectory and its parameters, physical model,
// layers, wave speed), and its output options write pictures, animations and
// tables without opening the window.
//
// Parse checks everything that needs neither the file system nor the
// simulation: known options, values, ranges, contradictions. CheckOutputs
// checks the output paths, Apply the model size and the path; all three run
// before the first tick, so a refused command line writes nothing.
class TCommandLine {
 public:
  enum class TAction {
    Window,   // no output option: start the window with the options applied
    Export,   // write the outputs without a window
    Help,     // --help
    Version,  // --version
    Error,    // refused; ErrorText() says why
  };

  enum class TImageFormat { None, Png, Svg, Pdf };

  // Bounds of the plot size, pixels per side, and its default.
  static constexpr int32_t PlotSideMin = 16;
  static constexpr int32_t PlotSideMax = 8192;
  static constexpr int32_t DefaultPlotWidth = 1280;
  static constexpr int32_t DefaultPlotHeight = 720;

  // `Args` without the program name. "--name value" and "--name=value" both work.
  static TCommandLine Parse(const std::vector<std::string>& Args);

  // Parse, and with --setup FILE the file's options first: an option on the
  // command line replaces the file's (and the file's parameters of another
  // trajectory are dropped when the command line chooses the trajectory).
  // The file is read here; a refused file makes the line refused.
  static TCommandLine ParseWithSetup(const std::vector<std::string>& Args);

  // The set-up file of a command line that is one file name and nothing else
  // (`emitrax lecture.emitrax`, as a file manager or the desktop entry starts
  // the program): the window opens it. None for every other line, which
  // Parse judges.
  static std::optional<std::string> DocumentOf(const std::vector<std::string>& Args);

  // Why Value is not acceptable for the option Name on its own (empty Value
  // for a switch); empty when it is.
  static std::string ProblemWith(const std::string& Name, const std::string& Value);

  TAction Action() const { return Act; }
  // For TAction::Error: the option, what is wrong and what is accepted.
  const std::string& ErrorText() const { return Error; }
  // True when any option was given.
  bool HasOptions() const { return !Given.empty(); }

  // Every output can be written and none is another under a second name
  // (TOutputCheck). Writes nothing.
  TStatus CheckOutputs() const;

  // Sets the model size (allocating the grid), the trajectory parameters, the
  // flags, the plot resolution and the wave speed, builds the path of the
  // chosen trajectory and resets the field. A refusal names the options
  // concerned; the state may then be partly set and should not be run.
  TStatus Apply(TProgramState& State, TSimulationDriver& Driver) const;

  // Remembers that the options of LineOf came from a set-up file on those
  // lines; Shown names the file in messages ("option --setup: \"f\"").
  // A refusal of Apply then says where the options it concerns were written.
  void NoteSetup(const std::string& Shown, const std::map<std::string, size_t>& LineOf);

  // --- Values, after a successful Parse -----------------------------------
  // The trajectory mode asked for (TTrajectoryKind::Mouse when none was given).
  TTrajectoryKind TrajectoryKind() const;
  bool TrajectoryGiven() const { return Given.count("--trajectory") != 0; }
  // "small", "medium", "large" or "" when --size was not given.
  std::string SizePreset() const { return Text("--size"); }
  // True when --points, --lines or --node-interval was given.
  bool SizeOverridden() const;
  std::optional<int32_t> Interval() const { return Integer("--interval"); }
  // --lecture: the folder or list file of set-ups the window steps through.
  std::string LectureFolder() const { return Text("--lecture"); }

  std::string ImageFile() const { return Text("--image"); }
  std::string AnimationFile() const { return Text("--animation"); }
  std::string FramesFolder() const { return Text("--frames"); }
  std::string GridFile() const { return Text("--grid"); }
  std::string PatternFile() const { return Text("--pattern"); }
  std::string ProbeFile() const { return Text("--probe-csv"); }
  // The points of --probe, in the order given (model units).
  std::vector<TVector2D> Probes() const;
  // The auxiliary windows --window names, in the order given.
  std::vector<TToolWindowEntry> ToolWindows() const;
  TImageFormat ImageFormat() const { return FormatOf(ImageFile()); }
  int32_t PlotWidth() const;
  int32_t PlotHeight() const;
  int32_t Scale() const { return Integer("--scale").value_or(1); }
  std::optional<int32_t> Ticks() const { return Integer("--ticks"); }
  std::optional<int32_t> FrameCount() const { return Integer("--frame-count"); }
  // --fps, frames per second; none for the window's pace.
  std::optional<double> FramesPerSecond() const { return Real("--fps"); }
  // True when --animation names a video (.mp4 or .webm) rather than a GIF.
  bool AnimationIsVideo() const;

  // True for the names of the frames --frames writes: "frame_" with four
  // digits or more, ".png".
  static bool IsFrameName(const std::string& Name);

  // "1280x720" (or with X) into its two sides; no value when malformed.
  static std::optional<std::pair<int32_t, int32_t>> PlotSizeOf(const std::string& Text);
  // True when both sides lie within PlotSideMin..PlotSideMax.
  static bool PlotSizeFits(int32_t WidthPx, int32_t HeightPx);

  // PNG, SVG or PDF by the file's extension, in any letter case.
  static TImageFormat FormatOf(const std::string& File);

 private:
  std::string Text(const std::string& Name) const;
  std::optional<int32_t> Integer(const std::string& Name) const;
  std::optional<double> Real(const std::string& Name) const;
  bool Has(const std::string& Name) const { return Given.count(Name) != 0; }
  // Each option and its value on its own, without their combination: the
  // action is Help, Version, Error or (for every other line) Window.
  static TCommandLine ParseOptions(const std::vector<std::string>& Args);
  // The contradictions and output rules between options; empty when none.
  std::string CheckCombination() const;
  // The model size: the preset of --size or the state's, then the single
  // overrides.
  TModelSize ModelSizeFor(const TProgramState& State) const;
  void ApplyParameters(TProgramState& State) const;
  TStatus ApplyUndulatorK(TUndulatorParams& Und, double MetresPerUnit) const;
  // The path builder's refusal in terms of the trajectory's options.
  TStatus PathRefused(TTrajectoryKind Kind, const TStatus& Refusal) const;
  // Refusal preceded by the set-up file and its lines that gave any of
  // Options; as it is when none came from one.
  TStatus Located(const TStatus& Refusal, const std::vector<std::string>& Options) const;

  TAction Act = TAction::Window;
  std::string Error;
  std::map<std::string, std::string> Given;  // option name -> its text ("" for a switch)
  std::string SetupShown;                    // the set-up file, as messages name it
  std::map<std::string, size_t> SetupLine;   // option name -> its line in the set-up file
};
