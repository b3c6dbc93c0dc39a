#pragma once

// A point or a vector of the model plane. Lengths are in model units: the main
// plot spans x from -1 to +1.
struct TVector2D {
  double X = 0.0;
  double Y = 0.0;
};
