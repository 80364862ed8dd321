/*
 * Checks how GDT records become bytes: small records are compared with exact byte strings or error
 * messages, word wrapping with exact lists of lines, and the path from the engine to a finished
 * exam answer with generated cases. On that path random bytes become a case, the engine's texts go
 * into an ExamResult, resultRecord and writeRecord turn it into bytes, and checkAnswer reads these
 * back and compares them with the result they came from. The random generator is passed on by
 * reference, so a case depends on those drawn before it.
 */
#include "gdt/writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <sstream>

#include "checks/case_from_bytes.h"
#include "engine/indication.h"
#include "gdt/reader.h"
#include "gdt/result_record.h"
#include "gdt/word_wrap.h"
#include "gdt_fixture.h"
#include "outcome.h"

using velaro::gdt::Charset;
using velaro::gdt::Record;
using velaro::gdt::wrapWords;
using velaro::gdt::WriteError;
using velaro::gdt::writeRecord;

namespace {

std::string written(const Record& record, Charset charset) {
  return gdt_fixture::expectValue(writeRecord(record, charset));
}

// 8000: 3 + 4 + 4 + 2 = 13 bytes, 8100: 14, 3101 "Müller" in ISO 8859-1: 3 + 4 + 6 + 2 = 15; 42 in all.
TEST(GdtWriter, LineLengthsAndRecordLength) {
  // The record names no 8100: the writer adds it as the second line and counts that line too, 13 +
  // 14 + 15 = 42, written as 00042. "Müller" takes seven bytes in UTF-8 but six here, so lengths
  // are those of the converted text.
  const Record record{{{8000, "6310"}, {3101, "Müller"}}};
  // A hex escape takes in every hex digit that follows; it ends here because l is none.
  EXPECT_EQ(written(record, Charset::Latin1), "01380006310\r\n014810000042\r\n0153101M\xFCller\r\n");
  EXPECT_EQ(written(record, Charset::Cp437), "01380006310\r\n014810000042\r\n0153101M\x81ller\r\n");
  EXPECT_EQ(written(record, Charset::German7Bit), "01380006310\r\n014810000042\r\n0153101M}ller\r\n");
}

TEST(GdtWriter, CharacterOutsideTheSetIsReported) {
  const std::pair<Charset, std::string> cases[] = {
      {Charset::German7Bit,
       "Feld 6220: Das Zeichen „°“ ist im Zeichensatz 7-Bit deutsch (DIN 66003) nicht darstellbar."},
      {Charset::Latin1, "Feld 6220: Das Zeichen „≥“ ist im Zeichensatz ISO 8859-1 nicht darstellbar."},
      {Charset::Cp437, "Feld 6220: Das Zeichen „€“ ist im Zeichensatz IBM CP437 nicht darstellbar."},
  };
  // Each text belongs to the case at the same index, so both lists must keep the same order and
  // length. The first character is in ISO 8859-1 and CP437 and fails only in the 7-bit set; the
  // second is in CP437 but not in ISO 8859-1.
  const char* texts[] = {"15°", "≥ 15", "5 €"};
  for (std::size_t at = 0; at < std::size(cases); ++at) {
    auto bytes = writeRecord(Record{{{8000, "6310"}, {6220, texts[at]}}}, cases[at].first);
    ASSERT_TRUE(std::holds_alternative<WriteError>(bytes)) << texts[at];
    EXPECT_EQ(std::get<WriteError>(bytes).message(), cases[at].second);
  }
  // The 7-bit set has no place for the ASCII characters it gives to the umlauts.
  EXPECT_TRUE(std::holds_alternative<WriteError>(writeRecord(Record{{{6220, "a[1]"}}}, Charset::German7Bit)));
}

TEST(GdtWordWrap, BreaksAtSpacesWithinSixtyCharacters) {
  const std::string sixty(60, 'a');
  EXPECT_EQ(wrapWords(sixty, 60), std::vector<std::string>{sixty});
  // A word longer than the line is cut at the limit, 61 letters giving 60 and 1. The extra
  // parentheses keep the macro from splitting its arguments at the comma in the braces.
  EXPECT_EQ(wrapWords(sixty + "b", 60), (std::vector<std::string>{sixty, "b"}));
  // 29 + 1 + 30 = 60 characters fit one line; one more letter moves the second word on.
  const std::string first(29, 'x');
  EXPECT_EQ(wrapWords(first + " " + std::string(30, 'y'), 60),
            std::vector<std::string>{first + " " + std::string(30, 'y')});
  // 29 + 1 + 31 = 61 is one too many; the space at the break belongs to neither line.
  EXPECT_EQ(wrapWords(first + " " + std::string(31, 'y'), 60), (std::vector<std::string>{first, std::string(31, 'y')}));
  // Umlauts count as one character each: 60 of them are one line.
  std::string umlauts;
  // Sixty of these are 120 bytes in UTF-8, so a limit counted in bytes would break the line after
  // 30.
  for (int i = 0; i < 60; ++i) umlauts += "ä";
  EXPECT_EQ(wrapWords(umlauts + "ö", 60), (std::vector<std::string>{umlauts, "ö"}));
  EXPECT_EQ(wrapWords("RA Rect. lateralis\r\n\r\nLA  Rect. medialis\r\n", 60),
            (std::vector<std::string>{"RA Rect. lateralis", "LA Rect. medialis"}));
}

// Spaces, CR and LF all separate words here, so a text gives the same list before and after
// wrapping.
std::vector<std::string> wordsOf(std::string_view text) {
  std::vector<std::string> words;
  std::istringstream stream{std::string(text)};
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

std::size_t longestLine(std::string_view text) {
  std::size_t longest = 0;
  for (std::size_t at = 0; at < text.size();) {
    // Without a further CR LF, find gives npos and min turns it into the end of the text. For
    // "ab\r\nabc" the lines end at 2 and 7, and the last step to 9 ends the loop.
    const std::size_t end = std::min(text.find("\r\n", at), text.size());
    longest = std::max(longest, velaro::gdt::characterCount(text.substr(at, end - at)));
    at = end + 2;
  }
  return longest;
}

velaro::gdt::ExamResult generatedResult(std::mt19937& random) {
  std::uniform_int_distribution<int> byte(0, 255);
  std::vector<uint8_t> data(64);
  for (auto& b : data) b = static_cast<uint8_t>(byte(random));
  velaro::fuzz::FuzzCase generated = velaro::fuzz::caseFromBytes(data.data(), data.size());
  const velaro::IndicationResult out = velaro::Indication(generated.record, generated.hideLimitWarning);
  static const char* kNames[] = {"Müller", "Öztürk-Weiß", "Mustermann"};
  // A braced list is evaluated from left to right, so the number is drawn before the name. The
  // fixed values return in checkAnswer: the birth date as 01051980 and 10, 4, 5 as 100405.
  return {{std::to_string(random() % 100000), kNames[random() % 3], "Jürgen", velaro::Date{1980, 5, 1}},
          {2027, 1, 2},
          10,
          4,
          5,
          out.hinweis,
          out.indikation};
}

// Every line is LLL bytes ending in its only CR LF, within its field's maximum, and 8100 is the
// record's size; every word of the engine's lines is found, in order, in the 6220 lines.
void checkAnswer(const std::string& bytes, const velaro::gdt::ExamResult& result) {
  auto read = velaro::gdt::readRecord(bytes);
  // On failure this leaves checkAnswer only; the calling loop goes on. The error is fetched only
  // when the assertion fails, as std::get throws on the other alternative.
  ASSERT_TRUE(std::holds_alternative<Record>(read)) << std::get<velaro::gdt::ReadError>(read).message();
  const Record& record = std::get<Record>(read);
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t length = std::stoul(bytes.substr(at, 3));
    // For a first line beginning with 013 the first CR or LF must be at 0 + 13 - 2 = 11, and the
    // next line starts at 13.
    EXPECT_EQ(bytes.find_first_of("\r\n", at), at + length - 2);
    at += length;
  }
  EXPECT_EQ(std::stoul(record.find(8100)->content), bytes.size());
  std::vector<std::string> findingWords;
  for (const auto& f : record.fields) {
    if (f.id != 6220) continue;
    EXPECT_LE(velaro::gdt::characterCount(f.content), 60u);
    for (auto& w : wordsOf(f.content)) findingWords.push_back(w);
  }
  // The order matters: the words of hinweis come before those of indikation, as in the 6220 lines.
  std::vector<std::string> expected = wordsOf(result.hinweis);
  for (auto& w : wordsOf(result.indikation)) expected.push_back(w);
  EXPECT_EQ(findingWords, expected);
  EXPECT_EQ(record.find(3000)->content, result.patient.number);
  EXPECT_EQ(record.find(3101)->content, result.patient.name);
  EXPECT_EQ(record.find(3103)->content, "01051980");
  EXPECT_EQ(record.find(6201)->content, "100405");
  EXPECT_EQ(record.find(8402)->content, "VELA01");
  ASSERT_NE(record.find(6227), nullptr);
}

// 3,000 generated cases through the engine, each answer written in every character set that can
// hold its texts and read back; the 7-bit set refuses only texts with a character outside it.
TEST(GdtResultRecord, EveryAnswerReadsBackWithEveryWord) {
  // The fixed seed repeats the same cases on every run, so a failure can be reproduced.
  std::mt19937 random(30);
  std::set<std::string> refusedIn7Bit;
  bool longLine = false;
  bool operation = false;
  for (int run = 0; run < 3000; ++run) {
    const velaro::gdt::ExamResult result = generatedResult(random);
    longLine = longLine || longestLine(result.hinweis) > 60;
    operation = operation || !result.indikation.empty();
    for (Charset charset : {Charset::Cp437, Charset::Latin1, Charset::German7Bit}) {
      const velaro::gdt::Exchange exchange{"VELARO07", "PRAX_EDV", "VELA", "PRAX", charset, "VELA01"};
      auto bytes = writeRecord(velaro::gdt::resultRecord(result, exchange), charset);
      if (auto* error = std::get_if<WriteError>(&bytes)) {
        EXPECT_EQ(charset, Charset::German7Bit) << error->message();
        // The set keeps each different message once; they are checked together after the loop.
        refusedIn7Bit.insert(error->message());
        continue;
      }
      checkAnswer(std::get<std::string>(bytes), result);
    }
  }
  // The generated cases reach what the writer must handle: lines to break and operations.
  EXPECT_TRUE(longLine);
  EXPECT_TRUE(operation);
  for (const std::string& message : refusedIn7Bit) EXPECT_NE(message.find("„°“"), std::string::npos) << message;
}

}  // namespace
