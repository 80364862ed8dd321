#include "analysis/horizontal/paretic_esodeviation.h"

namespace velaro {

void esopar(RunContext&, Field, Field, Field, Field, Field, Field, Field, Field, Field, Field, Field, std::string&,
            std::string&) {}

}  // namespace velaro
