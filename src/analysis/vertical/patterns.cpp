#include "analysis/vertical/patterns.h"

namespace velaro {

void vsymp(RunContext&, std::string&, std::string&) {}
void asymp(RunContext&, std::string&, std::string&) {}
void xsymp(RunContext&, std::string&, std::string&) {}
void lambda(RunContext&, std::string&, std::string&) {}
void ysymp(RunContext&, std::string&, std::string&) {}

}  // namespace velaro
