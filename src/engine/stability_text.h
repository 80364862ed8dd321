#pragma once

#include <string>
#include <vector>

#include "engine/stability.h"

namespace velaro {

// The frame's status line after an Indikation: stable, or how many other plans and how far the
// doses lie within the tolerance.
std::string stabilityStatusText(const Stability& stability);

// One alternative of the section: what leads there and its operation lines.
struct StabilityParagraph {
  std::string heading;  // "Anderer Operationsplan" or "Andere Dosis (bis 1,5 mm)"
  std::string via;      // "bei hdpp 22 statt 20 (HD Primärposition), …"
  struct Line {
    std::string text;
    bool differs;  // not a line of the case's own proposal
  };
  std::vector<Line> lines;  // "Kein Indikationsvorschlag" alone when it proposes no operation
};

struct StabilitySection {
  std::string title;  // "Stabilität"
  std::string heading;
  std::vector<StabilityParagraph> paragraphs;  // plans first, then doses by falling difference
  // The section as plain UTF-8 text, lines separated by "\n", differing operation lines marked "► ".
  std::string text() const;
};

StabilitySection stabilitySection(const Stability& stability);

// How the working window names a field ("HD Primärposition", "Achsenlänge R Auge").
std::string windowFieldName(FieldId id);

}  // namespace velaro
