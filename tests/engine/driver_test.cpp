#include <gtest/gtest.h>

#include "case_builder.h"

using namespace velaro;

TEST(Driver, DefaultRecordGivesTheNoProposalMessage) {
  CaseRun run{CaseRecord{}};
  EXPECT_EQ(run.out.hinweis,
            "Kein Indikationsvorschlag möglich. Schielwinkel zu klein, unvollständige oder widersprüchliche Daten? "
            "Bitte Eingaben ändern!");
  EXPECT_EQ(run.out.indikation, "");
  EXPECT_EQ(run.out.indikationColour, TextColour::Blue);
  EXPECT_EQ(run.store.diagCount, 1);
  EXPECT_FALSE(run.store.anyOperation);
}
