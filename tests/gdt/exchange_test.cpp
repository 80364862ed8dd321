/*
 * Checks the file names a default exchange yields and the text returned for settings of a wrong
 * length or with a wrong character; an empty text means the settings are accepted.
 */
#include "gdt/exchange.h"

#include <gtest/gtest.h>

using velaro::gdt::Exchange;

namespace {

// The receiver's short name leads, so the answer swaps the request's two halves. Both names rest
// on the defaults of Exchange.
TEST(GdtExchange, FileNamesJoinReceiverAndSender) {
  const Exchange exchange;
  EXPECT_EQ(velaro::gdt::requestFileName(exchange), "VELAPRAX.GDT");
  EXPECT_EQ(velaro::gdt::answerFileName(exchange), "PRAXVELA.GDT");
}

// Ids of 1 and 8 characters pass, 0 and 9 not; short names of exactly 4; codes of 1 to 6.
TEST(GdtExchange, SettingsOutsideTheirLengthsAreRefused) {
  const std::string idRefusal =
      "Eine GDT-Kennung muss 1 bis 8 Zeichen lang sein und aus Buchstaben (A–Z), Ziffern und _ bestehen.";
  const std::string shortRefusal =
      "Ein Kurzname muss genau 4 Zeichen lang sein und aus Buchstaben (A–Z), Ziffern und _ bestehen.";
  const std::string codeRefusal =
      "Die Gerätekennung (8402) muss 1 bis 6 Zeichen lang sein und aus Buchstaben (A–Z), Ziffern und _ bestehen.";
  // Each case sets one member and leaves the rest at their defaults, so a refusal points to that
  // member. "PRAX EDV" has 8 characters and "PR/X" has 4: the space and the slash are refused, not
  // the length.
  const std::pair<Exchange, std::string> cases[] = {
      {{.programId = "A"}, ""},
      {{.programId = "ABCDEFGH"}, ""},
      {{.programId = ""}, idRefusal},
      {{.practiceId = "ABCDEFGHI"}, idRefusal},
      {{.practiceId = "PRAX EDV"}, idRefusal},
      {{.programShort = "VEL"}, shortRefusal},
      {{.practiceShort = "PRAXI"}, shortRefusal},
      {{.practiceShort = "PR/X"}, shortRefusal},
      {{.procedureCode = "ABCDEF"}, ""},
      {{.procedureCode = "ABCDEFG"}, codeRefusal},
      {{.procedureCode = ""}, codeRefusal},
  };
  for (const auto& [exchange, refusal] : cases) EXPECT_EQ(velaro::gdt::exchangeRefusal(exchange), refusal);
}

}  // namespace
