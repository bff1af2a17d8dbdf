#pragma once

#include <string>

namespace Velmara::Tessaro {

// Numbers kept in the preferences as text: six decimals ("%f": 0.5 is "0.500000"), read back by
// their leading number like atof (no number gives 0).
std::string FormatPreferenceFloat(float value);
float ReadPreferenceFloat(const std::string& text);

}  // namespace Velmara::Tessaro
