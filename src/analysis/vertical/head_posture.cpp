#include "analysis/vertical/head_posture.h"

namespace velaro {

void horzh(RunContext&, Field, std::string&, std::string&) {}
void vertzh(RunContext&, Field, std::string&, std::string&) {}
void neigzh(RunContext&, Field, std::string&, std::string&) {}

}  // namespace velaro
