// The boxes hold UTF-16, the record and the catalogue UTF-8: what crosses between them, and how the
// letter boxes upper-case.
#include "form/box_text.h"

#include <gtest/gtest.h>

using namespace velaro::form;

namespace {

struct Encoded {
  const char* tag;
  std::u16string_view utf16;
  std::string_view utf8;
};

// Each code point written by hand in both forms: UTF-8 puts the bits in 110xxxxx 10xxxxxx,
// 1110xxxx 10xxxxxx 10xxxxxx or 11110xxx and three continuation bytes; UTF-16 writes a code point
// above U+FFFF as D800 + its upper ten bits after taking 0x10000 off, then DC00 + its lower ten.
const Encoded kValid[] = {
    {"umlauts and sharp s", u"\u00E4\u00F6\u00FC\u00C4\u00D6\u00DC\u00DF",
     "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x84\xC3\x96\xC3\x9C\xC3\x9F"},  // E4 = 00011 100100: C3 A4
    {"name with umlaut", u"M\u00FCller", "M\xC3\xBCller"},
    {"last one-byte code point", u"\u007F", "\x7F"},
    {"first two-byte code point", u"\u0080", "\xC2\x80"},                 // 00010 000000
    {"last two-byte code point", u"\u07FF", "\xDF\xBF"},                  // 11111 111111
    {"first three-byte code point", u"\u0800", "\xE0\xA0\x80"},           // 0000 100000 000000
    {"just below the surrogates", u"\uD7FF", "\xED\x9F\xBF"},             // 1101 011111 111111
    {"just above the surrogates", u"\uE000", "\xEE\x80\x80"},             // 1110 000000 000000
    {"last three-byte code point", u"\uFFFF", "\xEF\xBF\xBF"},            // 1111 111111 111111
    {"first four-byte code point", u"\xD800\xDC00", "\xF0\x90\x80\x80"},  // 000 010000 000000 000000
    {"grinning face U+1F600", u"\xD83D\xDE00", "\xF0\x9F\x98\x80"},       // F600 = 0000111101 1000000000
    {"last code point U+10FFFF", u"\xDBFF\xDFFF", "\xF4\x8F\xBF\xBF"},    // 100 001111 111111 111111
    {"euro sign between letters", u"a\u20ACb",
     "a\xE2\x82\xAC"
     "b"},  // 20AC = 0010 000010 101100
};

TEST(BoxText, ValidTextCrossesBothWays) {
  for (const Encoded& row : kValid) {
    SCOPED_TRACE(row.tag);
    EXPECT_EQ(utf8(row.utf16), row.utf8);
    EXPECT_EQ(utf16(row.utf8), row.utf16);
  }
}

// A surrogate without its partner is no code point: it becomes U+FFFD, written EF BF BD, and
// the characters around it stay.
TEST(BoxText, ALoneSurrogateBecomesTheReplacementCharacter) {
  const Encoded kRows[] = {
      {"lone high surrogate",
       u"\xD83D"
       "a",
       "\xEF\xBF\xBD"
       "a"},
      {"high surrogate at the end", u"a\xD83D", "a\xEF\xBF\xBD"},
      {"lone low surrogate", u"a\xDE00", "a\xEF\xBF\xBD"},
      {"pair in the wrong order", u"\xDE00\xD83D", "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"two high surrogates, then a pair", u"\xD83D\xD83D\xDE00", "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
  };
  for (const Encoded& row : kRows) {
    SCOPED_TRACE(row.tag);
    EXPECT_EQ(utf8(row.utf16), row.utf8);
  }
}

// Malformed UTF-8 gives one U+FFFD for each byte that neither starts nor continues a well-formed
// sequence, and never swallows the character after it.
TEST(BoxText, MalformedUtf8BecomesOneReplacementPerByte) {
  const Encoded kRows[] = {
      {"lone continuation byte",
       u"\uFFFD"
       "a",
       "\x80"
       "a"},
      {"overlong slash C0 AF", u"\uFFFD\uFFFD", "\xC0\xAF"},               // C0 and C1 never start a sequence
      {"overlong slash E0 80 AF", u"\uFFFD\uFFFD\uFFFD", "\xE0\x80\xAF"},  // 2F needs one byte
      {"euro sign cut after two bytes", u"\uFFFD\uFFFD", "\xE2\x82"},
      {"cut sequence before a letter",
       u"\uFFFD\uFFFD"
       "a",
       "\xE2\x82"
       "a"},
      {"two-byte lead before a letter",
       u"\uFFFD"
       "a",
       "\xC3"
       "a"},
      {"lead byte F5",
       u"\uFFFD"
       "a",
       "\xF5"
       "a"},                                                                 // would start a code point above U+10FFFF
      {"beyond U+10FFFF", u"\uFFFD\uFFFD\uFFFD\uFFFD", "\xF4\x90\x80\x80"},  // 100 010000 ...: 0x110000
      {"encoded surrogate D800", u"\uFFFD\uFFFD\uFFFD", "\xED\xA0\x80"},
      {"bad byte between umlauts", u"\u00E4\uFFFD\u00FC", "\xC3\xA4\xFF\xC3\xBC"},
  };
  for (const Encoded& row : kRows) {
    SCOPED_TRACE(row.tag);
    EXPECT_EQ(utf16(row.utf8), row.utf16);
  }
}

TEST(BoxText, UpperCasesTheLettersOfAsciiAndLatin1Only) {
  struct Row {
    const char* tag;
    std::u16string_view text, upper;
  };
  const Row kRows[] = {
      {"ASCII letters", u"azAZ", u"AZAZ"},
      {"ASCII around the letters", u"`{@[09 ", u"`{@[09 "},  // 60 and 7B border a to z
      {"umlauts", u"\u00E4\u00F6\u00FC", u"\u00C4\u00D6\u00DC"},
      {"first and last of the Latin-1 lower case", u"\u00E0\u00FE", u"\u00C0\u00DE"},  // a grave, thorn
      {"y with diaeresis leaves Latin-1", u"\u00FF", u"\u0178"},
      {"sharp s has no upper case of its own", u"\u00DF", u"\u00DF"},
      {"division and multiplication signs", u"\u00F7\u00D7", u"\u00F7\u00D7"},
      {"upper case stays", u"\u00C4J", u"\u00C4J"},
      {"outside Latin-1", u"\u0101\u03B1\u044F", u"\u0101\u03B1\u044F"},  // a macron, alpha, ya
      {"surrogate pair", u"\xD83D\xDE00", u"\xD83D\xDE00"},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.tag);
    EXPECT_EQ(upperCased(row.text), row.upper);
  }
}

}  // namespace
