#include "analysis/horizontal/concomitant_exodeviation.h"

namespace velaro {

void exocom(RunContext&, Field, Field, std::string&, std::string&) {}

}  // namespace velaro
