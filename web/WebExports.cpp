// SPDX-License-Identifier: GPL-3.0-or-later

// The functions the page calls (emitrax.js exports them with a leading
// underscore). Texts go both ways as UTF-8 C strings; a returned text stays
// valid until the next call that returns one.

#include <emscripten/emscripten.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "FloatChars.h"
#include "TGridCsv.h"
#include "TOptionTable.h"
#include "TReadout.h"
#include "TSetupFile.h"
#include "TWebSession.h"

namespace {

std::unique_ptr<TWebSession> Session;
std::string Returned;

TWebSession& S() {
  if (!Session) Session = std::make_unique<TWebSession>();
  return *Session;
}

const char* Return(std::string Text) {
  Returned = std::move(Text);
  return Returned.c_str();
}

// A JSON string literal.
std::string Quoted(const std::string& Text) {
  std::string out = "\"";
  for (const char c : Text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          out += ' ';
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

// A JSON number; infinite bounds are null.
std::string Number(double Value) {
  if (!std::isfinite(Value)) return "null";
  char text[32];
  const auto result = FloatToChars(text, text + sizeof text, Value);
  return std::string(text, result.ptr);
}

const char* KindWord(TOptionTable::TKind Kind) {
  switch (Kind) {
    case TOptionTable::TKind::Switch:
      return "switch";
    case TOptionTable::TKind::Integer:
      return "integer";
    case TOptionTable::TKind::Real:
      return "real";
    case TOptionTable::TKind::Word:
      return "word";
    default:
      return "other";
  }
}

}  // namespace

extern "C" {

// Back to the start-up state.
EMSCRIPTEN_KEEPALIVE void emx_restart() {
  Session = std::make_unique<TWebSession>();
}

// "" when the set-up was applied, else the message the window would show.
EMSCRIPTEN_KEEPALIVE const char* emx_apply_setup(const char* Text) {
  const TStatus status = S().ApplySetup(Text);
  return Return(status ? std::string() : status.Message());
}

EMSCRIPTEN_KEEPALIVE const char* emx_setup_text() {
  return Return(S().SetupText());
}

EMSCRIPTEN_KEEPALIVE void emx_tick(int Held, double X, double Y) {
  S().Tick(Held != 0, X, Y);
}

EMSCRIPTEN_KEEPALIVE void emx_reset() {
  S().Reset();
}

// The RGBA pixels of the main plot, Width x Height.
EMSCRIPTEN_KEEPALIVE const uint8_t* emx_draw(int Width, int Height) {
  return S().Draw(Width, Height).data();
}

// The same frame's 0xAARRGGBB pixels, as the raster canvas wrote them.
EMSCRIPTEN_KEEPALIVE const uint32_t* emx_argb() {
  return S().Argb().data();
}

EMSCRIPTEN_KEEPALIVE void emx_set_view(double CentreX, double CentreY, double Zoom) {
  TPlotView& view = S().State.View;
  const double limit = TProgramState::ViewCentreMax;
  if (std::isfinite(CentreX)) view.CentreX = std::fmax(-limit, std::fmin(limit, CentreX));
  if (std::isfinite(CentreY)) view.CentreY = std::fmax(-limit, std::fmin(limit, CentreY));
  if (std::isfinite(Zoom)) {
    view.Zoom = std::fmax(TProgramState::ViewZoomMin, std::fmin(TProgramState::ViewZoomMax, Zoom));
  }
}

// 0, 1, 2: the view's centre x, y and zoom; 3, 4: the charge's position;
// 5: the ticks since the reset; 6: the interval between ticks, ms.
EMSCRIPTEN_KEEPALIVE double emx_value(int Which) {
  const TProgramState& state = S().State;
  switch (Which) {
    case 0:
      return state.View.CentreX;
    case 1:
      return state.View.CentreY;
    case 2:
      return state.View.Zoom;
    case 3:
      return state.Field.Pos.X;
    case 4:
      return state.Field.Pos.Y;
    case 5:
      return static_cast<double>(state.ElapsedTicks);
    case 6:
      return state.Run.TimerInterval;
    default:
      return 0.0;
  }
}

// The switches that change what is drawn or how the next nodes leave,
// without a reset, as the window's menu items: the layers, the physical
// model and the colour scheme. Returns 0 for a name it does not know.
EMSCRIPTEN_KEEPALIVE int emx_set_switch(const char* Name, int On) {
  TProgramState& state = S().State;
  const std::string name = Name;
  const bool on = On != 0;
  if (name == "--wavefronts") {
    state.Layers.ShowWavefront = on;
  } else if (name == "--node-points") {
    state.Layers.ShowNodePoints = on;
  } else if (name == "--no-field-lines") {
    state.Layers.ShowEFieldLines = !on;
  } else if (name == "--no-aberration") {
    state.LightAberration = !on;
  } else if (name == "--no-thomas-precession") {
    state.ThomasPrecession = !on;
  } else if (name == "--no-track-emission") {
    state.TrackEmissionPoint = !on;
  } else if (name == "--scheme") {
    state.ColourScheme = on ? TColourScheme::Light : TColourScheme::Dark;
  } else {
    return 0;
  }
  return 1;
}

// The wave speed: ms between ticks, within the option's range.
EMSCRIPTEN_KEEPALIVE void emx_set_interval(int Ms) {
  const TOptionTable::TOption* option = TOptionTable::Find("--interval");
  const double ms = std::fmax(option->Range.Min, std::fmin(option->Range.Max, Ms));
  S().State.Run.TimerInterval = static_cast<int32_t>(ms);
}

// The status readouts as a JSON object: the speed's text, and the numbers
// and words of the other readouts.
EMSCRIPTEN_KEEPALIVE const char* emx_readouts() {
  const TProgramState& state = S().State;
  // The sentences are the page's, in its language; the numbers and words
  // they hold come from here, as the window's status bar has them.
  return Return("{\"speed\":" + Quoted(TReadout::Speed(state)) +
                ",\"ticks\":" + std::to_string(state.ElapsedTicks) +
                ",\"crossings\":" + Quoted(TReadout::Crossings(state)) +
                ",\"kind\":" + Quoted(TOptionTable::TrajectoryWord(state.TrajectoryKind)) +
                ",\"points\":" + std::to_string(state.PointsPerLine) +
                ",\"lines\":" + std::to_string(state.LineCount) + ",\"magnification\":" +
                Quoted(TReadout::Magnification(2.0 / state.View.Zoom)) + "}");
}

// The power pattern now, as a JSON object: the power per direction (angles
// uniformly spaced from 0), its peak and whether anything is radiated.
EMSCRIPTEN_KEEPALIVE const char* emx_pattern() {
  const TRadiationPattern& p = S().Pattern();
  std::string power;
  for (const double value : p.Power) power += (power.empty() ? "" : ",") + Number(value);
  return Return("{\"empty\":" + std::string(p.Empty ? "true" : "false") +
                ",\"peak\":" + Number(p.PeakPower) + ",\"peakAngle\":" + Number(p.PeakAngle) +
                ",\"beta\":" + Number(p.Beta) + ",\"gamma\":" + Number(p.Gamma) + ",\"power\":[" +
                power + "]}");
}

// The options a setup file may hold, from the command line's option table,
// as a JSON array: name, kind, value words, range, unit, owning trajectory,
// help and the start-up default.
EMSCRIPTEN_KEEPALIVE const char* emx_options() {
  const TProgramState start;
  std::string out = "[";
  for (const TOptionTable::TOption& option : TOptionTable::Options()) {
    if (option.Kind == TOptionTable::TKind::Heading || !TSetupFile::IsSetupOption(option.Name)) {
      continue;
    }
    if (out.size() > 1) out += ",";
    out += "{\"name\":" + Quoted(option.Name) + ",\"kind\":" + Quoted(KindWord(option.Kind)) +
           ",\"value\":" + Quoted(option.Value) + ",\"min\":" + Number(option.Range.Min) +
           ",\"max\":" + Number(option.Range.Max) +
           ",\"minOpen\":" + (option.Range.MinOpen ? "true" : "false") +
           ",\"maxOpen\":" + (option.Range.MaxOpen ? "true" : "false") +
           ",\"unit\":" + Quoted(option.Unit) + ",\"owner\":" +
           (option.Owner ? Quoted(TOptionTable::TrajectoryWord(*option.Owner)) : "null") +
           ",\"help\":" + Quoted(option.Help) +
           ",\"accepted\":" + Quoted(TOptionTable::AcceptedText(option)) +
           ",\"default\":" + (option.Default ? Quoted(option.Default(start)) : "null") + "}";
  }
  return Return(out + "]");
}

// The grid as the command line's --grid writes it.
EMSCRIPTEN_KEEPALIVE const char* emx_grid_csv() {
  std::ostringstream out;
  TGridCsv::Write(out, S().State.Field);
  return Return(out.str());
}

}  // extern "C"
