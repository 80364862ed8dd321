#include "analysis/vertical/cyclodeviation.h"

namespace velaro {

void zyklo(RunContext&, Field, Field, Field, std::string&, std::string&) {}

}  // namespace velaro
