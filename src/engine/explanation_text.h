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

// One comparison as the explanation writes it, with whether it holds: "hdn 25 > 4 ✓",
// "hdli − hdpp = −20 < 4 ✓" (a left side with a blank is an expression and gets "="). The
// operator is one of <, ≤, >, ≥.
std::string compared(const std::string& left, double value, const std::string& op, double limit);
// The operator read with the opposite sign on both sides: < becomes >, ≤ becomes ≥.
std::string mirroredOperator(const std::string& op);

}  // namespace velaro
