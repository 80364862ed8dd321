#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velaro {

// A section of the Begründung as values: the window writes it as HTML, the report as paragraphs.
// Texts may hold line breaks (CR LF) of the engine's lines; each writer breaks them its way.
struct SectionLine {
  std::string text;
  bool marked = false;  // stands out: an operation line that differs from the proposal
};

struct SectionTable {
  std::vector<std::string> header;
  std::vector<std::string> row;
};

struct SectionParagraph {
  std::string heading;  // its first line, in bold; may be empty
  std::vector<SectionLine> lines;
  std::optional<SectionTable> table;  // shown before the paragraph where the writer can draw it
};

struct SectionGroup {
  std::string heading;
  std::vector<SectionParagraph> paragraphs;
  bool listed = false;  // each paragraph a point of a list
};

struct Section {
  std::string title;
  std::vector<SectionGroup> groups;
};

}  // namespace velaro
