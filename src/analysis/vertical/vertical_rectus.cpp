#include "analysis/vertical/vertical_rectus.h"

namespace velaro {

void vrvd(RunContext&, Field, Field, Field, Field, Field, Field, Field, Field, Field, std::string&, std::string&) {}

}  // namespace velaro
