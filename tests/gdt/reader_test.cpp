/*
 * Feeds whole GDT files as byte strings to the reader and checks either the decoded request or the
 * exact refusal. Most inputs vary the example's fields and go through record(), which recomputes
 * the 8100 total, so the fault under test is the one reported. Tests of the lengths themselves
 * patch the raw bytes instead. readRequest() is reached through refusal() and accepted(), while
 * the last test calls readRecord() directly for the undecoded fields.
 */
#include "gdt/reader.h"

#include <gtest/gtest.h>

#include "gdt/request.h"
#include "gdt_fixture.h"
#include "outcome.h"

using namespace gdt_fixture;
using velaro::Date;
using velaro::gdt::kMaxFileBytes;
using velaro::gdt::ReadError;
using velaro::gdt::readRecord;
using velaro::gdt::readRequest;
using velaro::gdt::Request;

namespace {

// Accepted input fails the test but still returns an empty ReadError, so the caller's comparisons
// run on instead of std::get throwing. The printed bytes show which input got through.
ReadError refusal(const std::string& bytes) {
  auto read = readRequest(bytes);
  EXPECT_TRUE(std::holds_alternative<ReadError>(read)) << "accepted: " << testing::PrintToString(bytes);
  return std::holds_alternative<ReadError>(read) ? std::get<ReadError>(read) : ReadError{};
}

Request accepted(const std::string& bytes) { return expectValue(readRequest(bytes)); }

TEST(GdtRequest, ExampleRequestGivesThePatient) {
  const Request request = accepted(kExampleRequest);
  EXPECT_EQ(request.kind, Request::Kind::NewExam);
  EXPECT_EQ(request.patient.number, "02345");
  EXPECT_EQ(request.patient.name, "Mustermann");
  EXPECT_EQ(request.patient.firstName, "Erika");
  // 3103 holds day, month and year without separators: "01051980" becomes year 1980, month 5, day
  // 1.
  EXPECT_EQ(request.patient.birthDate, (Date{1980, 5, 1}));
}

// "Müller", "Jürgen-Öß" and "Ärztin Ü§" (28 characters of a name field hold them all) in each set.
TEST(GdtRequest, UmlautsInEachCharacterSet) {
  struct Case {
    const char* charset;
    std::string name, firstName;
  };
  // The same two names are spelt in the bytes of each set: ü is "}" in set 1, 0x81 in set 2 and
  // 0xFC in set 3. The decoded text must come out identical.
  const Case cases[] = {
      {"1", "M}ller", "J}rgen-\\~"},
      {"2", "M\x81ller", "J\x81rgen-\x99\xE1"},
      {"3", "M\xFCller", "J\xFCrgen-\xD6\xDF"},
      {nullptr, "M\x81ller", "J\x81rgen-\x99\xE1"},  // no 9206: CP437
  };
  for (const Case& c : cases) {
    Lines lines = with(with(exampleLines(), 3101, c.name), 3102, c.firstName);
    // A null charset drops the 9206 line altogether, which is different from sending it with other
    // content.
    lines = c.charset ? with(lines, 9206, c.charset) : without(lines, 9206);
    const Request request = accepted(record("6301", lines));
    EXPECT_EQ(request.kind, Request::Kind::MasterData);
    EXPECT_EQ(request.patient.name, "Müller") << c.charset;
    EXPECT_EQ(request.patient.firstName, "Jürgen-Öß") << c.charset;
  }
  // Covers the 7-bit characters the names above lack: "[" is Ä, "]" is Ü and "@" is §.
  EXPECT_EQ(accepted(record("6302", with(with(exampleLines(), 9206, "1"), 3101, "[rztin ]@"))).patient.name,
            "Ärztin Ü§");
}

TEST(GdtRequest, EachMandatoryFieldMissingIsRefused) {
  const std::pair<const char*, std::vector<int>> mandatory[] = {
      {"6301", {9218, 3000, 3101, 3102, 3103}},
      {"6302", {9218, 3000, 3101, 3102, 3103}},
      {"6311", {9218, 3000}},
  };
  for (const auto& [satzart, ids] : mandatory) {
    for (int id : ids) {
      // The total in 8100 is computed after the line is taken out, so it still matches and only
      // the missing field can be refused. The message names no line, since an absent field has
      // none.
      const ReadError error = refusal(record(satzart, without(exampleLines(), id)));
      EXPECT_EQ(error.field, id) << satzart;
      EXPECT_EQ(error.message(), "Feld " + std::to_string(id) + ": Das Pflichtfeld fehlt im Satz " + satzart + ".");
    }
  }
  // Written by hand because record() always puts in an 8100 line.
  const std::string noLength =
      "01380006302\r\n014921802.10\r\n014300002345\r\n0193101Mustermann\r\n"
      "0143102Erika\r\n017310301051980\r\n";
  EXPECT_EQ(refusal(noLength).message(), "Feld 8100: Das Pflichtfeld fehlt im Satz 6302.");
  // A 6311 request is accepted without name or birth date, and its 6200 supplies the exam date.
  const Request show = accepted(record("6311", {{9218, "02.10"}, {3000, "02345"}, {6200, "24122026"}}));
  EXPECT_EQ(show.kind, Request::Kind::ShowExam);
  EXPECT_EQ(show.examDate, (Date{2026, 12, 24}));
}

// Line 8 of the example, "0193101Mustermann", is 3 + 4 + 10 + 2 = 19 bytes.
TEST(GdtRequest, LineLengthOffByOneIsRefused) {
  // One below and one above the true 019. Seven bytes replace seven, so the file keeps its 190
  // bytes and 8100 stays correct.
  for (const char* wrong : {"0183101", "0203101"}) {
    std::string bytes = kExampleRequest;
    bytes.replace(bytes.find("0193101"), 7, wrong);
    const ReadError error = refusal(bytes);
    EXPECT_EQ(error.message(), std::string("Zeile 8, Feld 3101: Die Zeilenlänge ") + std::string(wrong, 3) +
                                   " passt nicht zur Zeile, die mit CR LF enden muss.");
  }
  std::string lineFeedOnly = kExampleRequest;
  lineFeedOnly.erase(lineFeedOnly.find("\r\n0193101"), 1);
  EXPECT_EQ(refusal(lineFeedOnly).line, 7);
}

TEST(GdtRequest, RecordLengthIsChecked) {
  for (const char* wrong : {"00189", "00191"}) {
    std::string bytes = kExampleRequest;
    // Five digits replace five, so the real length stays at 190 and only the stated one is off, by
    // one in each direction.
    bytes.replace(bytes.find("00190"), 5, wrong);
    EXPECT_EQ(refusal(bytes).message(), std::string("Zeile 2, Feld 8100: Die Satzlänge „") + wrong +
                                            "“ stimmt nicht mit der Länge des Satzes (190 Bytes) überein.");
  }
}

TEST(GdtRequest, RefusalsNameLineFieldAndReason) {
  const std::pair<std::string, std::string> cases[] = {
      {"", "Zeile 1: Die Datei ist keine GDT-Datei: Sie beginnt nicht mit dem Feld 8000 (Satzart)."},
      {"%PDF-1.4\r\n", "Zeile 1: Die Datei ist keine GDT-Datei: Sie beginnt nicht mit dem Feld 8000 (Satzart)."},
      {record("6399", exampleLines()), "Zeile 1, Feld 8000: Die Satzart „6399“ ist unbekannt."},
      {record("6310", with(exampleLines(), 8402, "VELA01")),
       "Zeile 1, Feld 8000: Die Satzart 6310 ist keine Anforderung an das Programm."},
      {record("6302", with(exampleLines(), 3103, "31021980")),
       "Zeile 10, Feld 3103: Das Geburtsdatum „31021980“ ist kein gültiges Datum (TTMMJJJJ)."},
      {record("6302", with(exampleLines(), 3103, "29021981")),
       "Zeile 10, Feld 3103: Das Geburtsdatum „29021981“ ist kein gültiges Datum (TTMMJJJJ)."},
      {record("6302", with(exampleLines(), 3103, "1.5.1980")),
       "Zeile 10, Feld 3103: Das Geburtsdatum „1.5.1980“ ist kein gültiges Datum (TTMMJJJJ)."},
      {record("6302", with(exampleLines(), 9206, "4")),
       "Zeile 5, Feld 9206: Der Zeichensatz „4“ ist unbekannt (erlaubt sind 1, 2 und 3)."},
      {record("6302", with(with(exampleLines(), 9206, "1"), 3101, "M\x84ller")),
       "Zeile 8, Feld 3101: Das Byte 0x84 ist im Zeichensatz 7-Bit deutsch (DIN 66003) kein Zeichen."},
      {record("6302", with(exampleLines(), 3101, "M\x81ller")),
       "Zeile 8, Feld 3101: Das Byte 0x81 ist im Zeichensatz ISO 8859-1 kein Zeichen."},
      {record("6302", with(with(exampleLines(), 9206, "2"), 3101, "M\x01ller")),
       "Zeile 8, Feld 3101: Das Byte 0x01 ist im Zeichensatz IBM CP437 kein Zeichen."},
      {record("6302", with(exampleLines(), 3101, std::string(29, 'A'))),
       "Zeile 8, Feld 3101: Der Inhalt ist mit 29 Zeichen länger als die 28 Zeichen, die das Feld erlaubt."},
      {record("6302", with(exampleLines(), 3000, std::string(11, '1'))),
       "Zeile 7, Feld 3000: Der Inhalt ist mit 11 Zeichen länger als die 10 Zeichen, die das Feld erlaubt."},
      {record("6302", with(exampleLines(), 3102, std::string(21, 'B'))),
       "Zeile 9, Feld 3102: Der Inhalt ist länger als die 20 Zeichen des Feldes „Vorname“ im Arbeitsfenster."},
      {kExampleRequest + kExampleRequest, "Zeile 14, Feld 8000: Die Datei enthält mehr als einen Satz."},
  };
  for (const auto& [bytes, message] : cases) EXPECT_EQ(refusal(bytes).message(), message);
}

// The longest name and first name the fields and boxes take: 28 and 20 characters.
TEST(GdtRequest, LongestNamesAreTaken) {
  // One character less in each field than the lengths refused above, 29 and 21.
  const Request request =
      accepted(record("6302", with(with(exampleLines(), 3101, std::string(28, 'A')), 3102, std::string(20, 'B'))));
  EXPECT_EQ(request.patient.name, std::string(28, 'A'));
  EXPECT_EQ(request.patient.firstName, std::string(20, 'B'));
}

// 1 MB is 1,048,576 bytes: a file of exactly that size is read (and refused for its record length,
// which five digits cannot reach), one byte more is refused unread.
TEST(GdtRequest, FileSizeLimitOnBothSides) {
  std::string bytes = kExampleRequest;
  // 100 characters of content make a line of 109 bytes.
  const std::string filler = line(8410, std::string(100, 'x'));
  while (bytes.size() + 2 * filler.size() <= 1048576) bytes += filler;
  // The loop stops with fewer than two fillers' room left, so at least 109 bytes remain for this
  // line. Here it is 133, giving 124 characters after the 9 bytes of framing. Filling up to a
  // single filler could leave less than 9, and the unsigned subtraction would wrap.
  bytes += line(8410, std::string(1048576 - bytes.size() - 9, 'y'));
  // Ties the literal size to the reader's own limit; if that constant changes, the test stops
  // here.
  ASSERT_EQ(bytes.size(), kMaxFileBytes);
  EXPECT_EQ(refusal(bytes).field, 8100);
  EXPECT_EQ(refusal(bytes + "z").message(), "Die Datei ist größer als 1 MB.");
}

TEST(GdtRecord, KeepsEveryFieldWithItsLine) {
  auto read = readRecord(kExampleRequest);
  ASSERT_TRUE(std::holds_alternative<velaro::gdt::Record>(read));
  const auto& record = std::get<velaro::gdt::Record>(read);
  ASSERT_EQ(record.fields.size(), 13u);
  EXPECT_EQ(record.fields[12].id, 8410);
  EXPECT_EQ(record.fields[12].content, "RUHE_EKG");
  EXPECT_EQ(record.fields[12].line, 13);
}

}  // namespace
