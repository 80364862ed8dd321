#pragma once

#include <string>

namespace velaro {

// A field and its value as the explanation writes them: "hdpp 20", "vdre −5".
std::string val(const char* field, int value);
// A number with a decimal comma and as many decimals as it needs, up to four: "4,42", "−5".
std::string amount(double value);
std::string yesNo(bool value);

}  // namespace velaro
