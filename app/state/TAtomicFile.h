#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "TStatus.h"

// Writes a file so that nobody ever sees it half written: the text goes into
// a temporary file in the same folder, which is renamed to the target only
// when everything was written. A failure leaves the target as it was.
class TAtomicFile {
 public:
  static TStatus Write(const std::string& Path, const std::function<void(std::ostream&)>& Writer);
};
