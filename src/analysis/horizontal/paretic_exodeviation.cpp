#include "analysis/horizontal/paretic_exodeviation.h"

namespace velaro {

void exopar(RunContext&, Field, Field, Field, Field, Field, Field, Field, Field, Field, Field, Field, std::string&,
            std::string&) {}

}  // namespace velaro
