#include "analysis/vertical/oblique_dysfunction.h"

namespace velaro {

void sursoadd(RunContext&, Field, Field, Field, Field, Field, Field, Field, Field, Field, Field, Field, Field,
              std::string&, std::string&) {}
void deorsoadd(RunContext&, Field, Field, Field, Field, Field, Field, Field, Field, Field, std::string&,
               std::string&) {}

}  // namespace velaro
