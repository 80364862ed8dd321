#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Request files built line by line for the tests. The example request is written out by hand.
namespace gdt_fixture {

// The example request of a practice system, byte for byte: 13 lines of 13, 14, 17, 17, 10, 14, 14,
// 19, 14, 17, 10, 14 and 17 bytes, 190 in all, as its 8100 says.
inline const std::string kExampleRequest =
    "01380006302\r\n014810000190\r\n0178315EKG_TYP1\r\n0178316PRAX_EDV\r\n01092063\r\n014921802.10\r\n"
    "014300002345\r\n0193101Mustermann\r\n0143102Erika\r\n017310301051980\r\n01031102\r\n0148402EKG01\r\n"
    "0178410RUHE_EKG\r\n";

using Lines = std::vector<std::pair<int, std::string>>;

// One line `LLLFFFFcontent` CR LF; LLL counts 3 + 4 + the content's bytes + 2.
inline std::string line(int id, std::string_view content) {
  const std::string length = std::to_string(content.size() + 9);
  return std::string(3 - length.size(), '0') + length + std::to_string(id) + std::string(content) + "\r\n";
}

// A record of 8000, then 8100 holding the record's byte count (its own line is 14 bytes), then the lines.
inline std::string record(std::string_view satzart, const Lines& lines) {
  std::string rest;
  for (const auto& [id, content] : lines) rest += line(id, content);
  const std::string first = line(8000, satzart);
  const std::string total = std::to_string(first.size() + 14 + rest.size());
  return first + line(8100, std::string(5 - total.size(), '0') + total) + rest;
}

// The example's fields after 8100, as lines to vary.
inline Lines exampleLines() {
  return {{8315, "EKG_TYP1"}, {8316, "PRAX_EDV"}, {9206, "3"}, {9218, "02.10"}, {3000, "02345"},   {3101, "Mustermann"},
          {3102, "Erika"},    {3103, "01051980"}, {3110, "2"}, {8402, "EKG01"}, {8410, "RUHE_EKG"}};
}

inline Lines without(Lines lines, int id) {
  std::erase_if(lines, [id](const auto& l) { return l.first == id; });
  return lines;
}

inline Lines with(Lines lines, int id, std::string content) {
  for (auto& l : lines)
    if (l.first == id) l.second = std::move(content);
  return lines;
}

}  // namespace gdt_fixture
