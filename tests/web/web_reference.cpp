// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop's side of the browser tests: the page's session built natively
// by g++, so that the module's grids and frames can be compared with what
// the same set-up gives on the desktop.
//
//   web_reference SETUP TICKS [W H FRAME.rgba]
//
// SETUP is a file with a setup file's text; TICKS a file with one line per
// tick, "-" for a tick with the charge left alone or "X Y" for one with the
// charge held at that model point. Writes the grid to stdout as --grid
// writes it and, given W, H and a file, the frame of W x H pixels there as
// RGBA bytes, as the page receives them.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "TGridCsv.h"
#include "TWebSession.h"

int main(int argc, char** argv) {
  if (argc != 3 && argc != 6) {
    std::cerr << "usage: web_reference SETUP TICKS [W H FRAME.rgba]\n";
    return 2;
  }
  std::ifstream setupFile(argv[1]);
  std::stringstream setup;
  setup << setupFile.rdbuf();
  TWebSession session;
  if (const TStatus applied = session.ApplySetup(setup.str()); !applied) {
    std::cerr << applied.Message() << "\n";
    return 1;
  }
  std::ifstream ticks(argv[2]);
  std::string line;
  while (std::getline(ticks, line)) {
    if (line.empty()) continue;
    if (line == "-") {
      session.Tick(false, 0.0, 0.0);
    } else {
      std::istringstream point(line);
      point.imbue(std::locale::classic());
      double x = 0.0;
      double y = 0.0;
      point >> x >> y;
      session.Tick(true, x, y);
    }
  }
  TGridCsv::Write(std::cout, session.State.Field);
  if (argc == 6) {
    const std::vector<uint8_t>& rgba = session.Draw(std::atoi(argv[3]), std::atoi(argv[4]));
    std::ofstream out(argv[5], std::ios::binary);
    out.write(reinterpret_cast<const char*>(rgba.data()),
              static_cast<std::streamsize>(rgba.size()));
    if (!out) return 1;
  }
  return 0;
}
