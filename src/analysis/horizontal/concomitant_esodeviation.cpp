#include "analysis/horizontal/concomitant_esodeviation.h"

namespace velaro {

void esocom(RunContext&, Field, Field, std::string&, std::string&) {}

}  // namespace velaro
