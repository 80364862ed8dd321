#pragma once

#include <string>

namespace velaro {

// A routine as the window and the report name it: its meaning in German with its name in brackets,
// "Basistyp, ein Auge (kkon)"; the driver is "Ablauf der Analyse (Indication)".
std::string routineWords(const std::string& routine);

// A stage of the driver in German: "horizontal" is "Horizontalabweichung".
std::string stageWords(const std::string& stage);

}  // namespace velaro
