#include "ValueText.h"

#include <sstream>

std::string ValueText(double Value) {
  std::ostringstream Out;
  Out.imbue(std::locale::classic());
  Out << Value;
  return Out.str();
}
