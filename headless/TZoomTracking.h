// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the zoomed view centres on.
enum class TZoomTracking {
  Off = 0,              // a fixed frame around the origin
  Particle = 1,         // the particle, wherever it moves
  InitialVelocity = 2,  // a point moving on with the particle's start velocity
};
