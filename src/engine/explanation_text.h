#pragma once

#include <string>

#include "casedata/result_store.h"

namespace velaro {

// A field and its value as the explanation writes them: "hdpp 20", "vdre −5".
std::string val(const char* field, int value);
// A number with a decimal comma and as many decimals as it needs, up to four: "4,42", "−5".
std::string amount(double value);
// A finished amount as the operation lines write it, with one decimal, and its sign: "−7,0".
std::string finishedAmount(float value);
std::string yesNo(bool value);

// A cell as the explanation names it in German: "RA Rect. medialis", "LA Obl. inferior Vorderrand",
// "RA Rect. medialis Fadenoperation", "LA Rect. superior Ansatzverlagerung".
std::string cellName(Table table, int muscle, int eye);

}  // namespace velaro
