#pragma once

#include <string>

#include "casedata/field_catalogue.h"
#include "casedata/result_store.h"

namespace velaro {

// A field and its value as the explanation writes them: "hdpp 20", "vdre −5".
std::string val(const char* field, int value);
// A number with a decimal comma and as many decimals as it needs, up to four: "4,42", "−5".
std::string amount(double value);
// A finished amount as the operation lines write it, with one decimal, and its sign: "−7,0".
std::string finishedAmount(float value);
std::string yesNo(bool value);
// The unit a field's value is written with in words: "°" for angles and head posture, " mm" for
// excursions and axial lengths.
std::string unitOf(FieldId id);
// A field's German label with its value and unit: "HD Primärposition 20°", "Abduktion rechtes Auge 4 mm".
std::string labelled(FieldId id, int value);

// A cell as the explanation names it in German: "RA Rect. medialis", "LA Obl. inferior Vorderrand",
// "RA Rect. medialis Fadenoperation", "LA Rect. superior Ansatzverlagerung".
std::string cellName(Table table, int muscle, int eye);

}  // namespace velaro
