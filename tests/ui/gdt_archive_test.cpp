// The practice software's patient in the case archive, on a real SQLite file and a real exchange folder:
// its number saved with its examinations, given back by an opened one, a 6311 opening one, and the
// result offered after a save.
#include <QFile>

#include "archive_fixture.h"
#include "gdt/gdt_fixture.h"
#include "gdt/reader.h"
#include "ui/common/program_settings.h"
#include "ui/gdt/gdt_exchange.h"
#include "ui/gdt/gdt_settings.h"

using namespace velaro;
using namespace velaro::ui;

namespace {

const QString kOffer =
    QStringLiteral("Die Untersuchung wurde gespeichert.\n\nSoll das Ergebnis an die Praxissoftware gesendet werden?");
const QString kSent = QStringLiteral("Das Ergebnis wurde an die Praxissoftware übergeben (PRAXVELA.GDT).");

// The exchange folder in the program's settings before the session reads them.
struct ExchangeFolder {
  QTemporaryDir folder;
  ExchangeFolder() {
    GdtSettings settings;
    settings.folder = folder.path();
    saveGdtSettings(*openProgramSettings(), settings);
  }
  QString path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
};

struct GdtArchiveFixture : ExchangeFolder, ArchiveSessionFixture {
  // The request file written and handed over as --gdt does.
  void request(const std::string& bytes) {
    const QString file = path("anfrage.gdt");
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(bytes.data(), static_cast<qint64>(bytes.size()));
    out.close();
    session.gdt().takeRequestFile(file);
  }
  // The patient of each examination at its latest revision, in the order first saved.
  std::vector<archive::Patient> savedPatients() const {
    std::vector<archive::Patient> out;
    auto read = archive();
    const archive::Outcome done = read->forEachLatest([&](const archive::StoredExamination& e) {
      out.push_back(e.patient);
      return true;
    });
    if (!done) qWarning() << done.error().message;
    return out;
  }
  // The answer file's field, read back through the codec; empty when there is none.
  std::string answered(int field) const {
    QFile file(path("PRAXVELA.GDT"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    auto read = gdt::readRecord(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    const auto* record = std::get_if<gdt::Record>(&read);
    return record && record->find(field) ? record->find(field)->content : std::string();
  }
  QString box(const char* name) const { return form()->findChild<QLineEdit*>(QString::fromLatin1(name))->text(); }
};

// An examination in the archive as another workstation saved it: findings of no deviation, so that
// today's proposal is the stored one, told apart by the examination date and the right axial length.
struct Seed {
  const char* surname;
  std::optional<std::string> number;
  Date examDate;
  int16_t axialLength;
};

void seed(const GdtArchiveFixture& s, const std::vector<Seed>& seeds) {
  auto archive = s.archive();
  for (const Seed& one : seeds) {
    archive::ExaminationDraft draft;
    draft.record.name = one.surname;
    draft.record.firstname = "Erika";
    draft.record.dobirth = Date{1980, 5, 1};
    draft.record.doexam = one.examDate;
    draft.record.alra = one.axialLength;
    draft.practiceNumber = one.number;
    QVERIFY(archive->saveExamination(draft));
  }
}

std::string showRequest(const char* number, std::optional<const char*> date) {
  gdt_fixture::Lines lines = {{9218, "02.10"}, {3000, number}};
  if (date) lines.emplace_back(6200, *date);
  return gdt_fixture::record("6311", lines);
}

}  // namespace

class GdtArchiveTest : public QObject {
  Q_OBJECT

 private slots:
  // Saved with the request's number; "yes" to the offer writes the answer, "no" writes none.
  void requestedPatientIsSavedWithItsNumberAndItsResultOffered() {
    GdtArchiveFixture s;
    s.request(gdt_fixture::kExampleRequest);
    s.typeInto("txtHDPP", QStringLiteral("20"));
    s.menu("mnuExamSave");
    QCOMPARE(s.messages, (QStringList{kOffer, kSent}));
    QCOMPARE(s.answered(3000), std::string("02345"));
    QVERIFY(s.answered(6220).size() > 0);
    const std::vector<archive::Patient> saved = s.savedPatients();
    QCOMPARE(saved.size(), 1u);
    QCOMPARE(saved[0].practiceNumber, std::optional<std::string>("02345"));
    QCOMPARE(saved[0].surname, std::string("Mustermann"));

    QVERIFY(QFile::remove(s.path("PRAXVELA.GDT")));
    s.messages.clear();
    s.answerQuestions(false);
    s.typeInto("txtHDPP", QStringLiteral("25"));
    s.menu("mnuExamSave");
    QCOMPARE(s.messages, QStringList{kOffer});
    QVERIFY(!QFile::exists(s.path("PRAXVELA.GDT")));
    QCOMPARE(s.archiveEntry().endsWith(QStringLiteral("Revision 2")), true);
    QCOMPARE(s.savedPatients().at(0).practiceNumber, std::optional<std::string>("02345"));
  }

  // Once name, first name or birth date is not the request's, the number stays behind: saved without
  // it, and nothing offered.
  void theNumberNeverGoesWithAnotherPatient() {
    const QList<std::pair<const char*, QString>> changes = {{"txtName", QStringLiteral("Musterfrau")},
                                                            {"txtFirstname", QStringLiteral("Erich")},
                                                            {"txtDoBirth", QStringLiteral("02.05.1980")}};
    for (const auto& [box, text] : changes) {
      GdtArchiveFixture s;
      s.request(gdt_fixture::kExampleRequest);
      s.typeInto(box, text);
      s.typeInto("txtHDPP", QStringLiteral("20"));
      s.menu("mnuExamSave");
      QVERIFY2(s.messages.isEmpty(), qPrintable(s.messages.join('\n')));
      const std::vector<archive::Patient> saved = s.savedPatients();
      QCOMPARE(saved.size(), 1u);
      QVERIFY2(!saved[0].practiceNumber, box);
      QVERIFY(!QFile::exists(s.path("PRAXVELA.GDT")));
    }
  }

  // Opened through "Untersuchung öffnen", an examination with a number is the practice software's
  // patient again: its result can be sent, and a revision keeps the number; no request, so no offer.
  void anOpenedExaminationGivesItsNumberBack() {
    GdtArchiveFixture s;
    seed(s, {{"Mustermann", "4711", {2026, 3, 1}, 21}});
    QVERIFY(!s.session.gdt().patient());
    s.menu("mnuExamOpen");
    auto* name = s.in<QLineEdit>("frmArchiveSearch", "txtSearchName");
    name->setFocus();
    typeText(name, QStringLiteral("Mustermann"));
    s.click("frmArchiveSearch", "cmdOpenExam");
    QCOMPARE(s.box("txtDoExam"), QStringLiteral("01.03.2026"));
    QCOMPARE(s.session.gdt().patient()->number, std::string("4711"));
    s.typeInto("txtHDPP", QStringLiteral("20"));
    s.menu("mnuExamSave");
    QVERIFY2(s.messages.isEmpty(), qPrintable(s.messages.join('\n')));
    QCOMPARE(s.archiveEntry(), QStringLiteral("Untersuchung vom 01.03.2026, Revision 2"));
    QCOMPARE(s.savedPatients().at(0).practiceNumber, std::optional<std::string>("4711"));
    s.menu("mnuGdtAnswer");
    QCOMPARE(s.messages, QStringList{kSent});
    QCOMPARE(s.answered(3000), std::string("4711"));
    QCOMPARE(s.answered(3101), std::string("Mustermann"));
  }

  // A 6311 opens, among the examinations stored under its number, the one of its date or the latest;
  // a save of it offers the result. Each row: the request's number and date, then the examination date
  // and axial length the window shows (empty: none found, and the message that says what was asked).
  void showRequestOpensTheExaminationOfItsDateOrTheLatest() {
    struct Case {
      const char* number;
      std::optional<const char*> date;
      QString examDate;
      QString axialLength;
      QString notFound;
    };
    const QString none = QStringLiteral(
        "Die Praxissoftware möchte eine archivierte Untersuchung zeigen, doch für diesen Patienten ist keine im "
        "Archiv vorhanden.\n\n");
    const QList<Case> cases = {
        {"4711", "01032026", "01.03.2026", "21", {}},
        // 05.04.2026 twice under 4711: the one saved last; the later ones have no number or another.
        {"4711", std::nullopt, "05.04.2026", "20", {}},
        {"4711", "05042026", "05.04.2026", "20", {}},
        // Saved under a name since corrected, with the same number.
        {"4711", "10022026", "10.02.2026", "23", {}},
        {"4711", "02022026", {}, {}, "Gefragt war die Untersuchung vom 02.02.2026 des Patienten mit der Nummer 4711."},
        {"0815", std::nullopt, {}, {}, "Gefragt war die letzte Untersuchung des Patienten mit der Nummer 0815."},
    };
    for (const Case& c : cases) {
      GdtArchiveFixture s;
      seed(s, {{"Mustermann", "4711", {2026, 3, 1}, 21},
               {"Mustermann", "4711", {2026, 4, 5}, 22},
               {"Musterman", "4711", {2026, 2, 10}, 23},
               {"Mustermann", std::nullopt, {2026, 6, 1}, 24},
               {"Mustermann", "47110", {2026, 7, 1}, 25},
               {"Mustermann", "4711", {2026, 4, 5}, 20}});
      s.request(showRequest(c.number, c.date));
      if (!c.notFound.isEmpty()) {
        QCOMPARE(s.messages, QStringList{none + c.notFound});
        QVERIFY(QFile::exists(s.path("anfrage.gdt")));
        QVERIFY(!s.session.gdt().patient());
        continue;
      }
      QVERIFY2(s.messages.isEmpty(), qPrintable(s.messages.join('\n')));
      QVERIFY(!QFile::exists(s.path("anfrage.gdt")));
      QCOMPARE(s.box("txtDoExam"), c.examDate);
      QCOMPARE(s.box("txtALRA"), c.axialLength);
      QVERIFY(s.form()->lastResult());  // "Indikation" ran
      QCOMPARE(s.session.gdt().patient()->number, std::string("4711"));
      s.menu("mnuExamSave");
      QCOMPARE(s.messages, (QStringList{kOffer, kSent}));
      QCOMPARE(s.answered(3000), std::string("4711"));
      QCOMPARE(QString::fromStdString(s.answered(3101)), s.box("txtName"));
    }
  }

  // Findings not yet saved are replaced by the archived examination only when the user agrees.
  void showRequestAsksBeforeReplacingFindings() {
    GdtArchiveFixture s;
    seed(s, {{"Mustermann", "4711", {2026, 3, 1}, 21}});
    s.typeInto("txtHDPP", QStringLiteral("20"));
    s.answerQuestions(false);
    s.request(showRequest("4711", std::nullopt));
    QCOMPARE(s.messages.size(), 1);
    QVERIFY(s.messages.first().contains(QStringLiteral("Befunde, die noch nicht gespeichert sind")));
    QCOMPARE(s.box("txtHDPP"), QStringLiteral("20"));
    QVERIFY(QFile::exists(s.path("anfrage.gdt")));
    s.answerQuestions(true);
    s.session.gdt().takeRequestFile(s.path("anfrage.gdt"));
    QCOMPARE(s.box("txtDoExam"), QStringLiteral("01.03.2026"));
    QVERIFY(!QFile::exists(s.path("anfrage.gdt")));
  }

  // Findings as opened or as saved are not asked about; changed since, they are, and answered no, the
  // window keeps them.
  void showRequestAsksOnlyAboutFindingsChangedSinceOpenedOrSaved() {
    GdtArchiveFixture s;
    seed(s, {{"Mustermann", "4711", {2026, 3, 1}, 21}});
    s.answerQuestions(false);
    s.request(showRequest("4711", std::nullopt));
    s.request(showRequest("4711", std::nullopt));
    QVERIFY2(s.messages.isEmpty(), qPrintable(s.messages.join('\n')));
    s.typeInto("txtHDPP", QStringLiteral("20"));
    s.request(showRequest("4711", std::nullopt));
    QCOMPARE(s.messages, QStringList{QStringLiteral("Die Praxissoftware übergibt einen Patienten. Im Arbeitsfenster "
                                                    "stehen Befunde, die noch nicht gespeichert sind.\n\nSollen sie "
                                                    "verworfen und der Patient übernommen werden?")});
    QCOMPARE(s.box("txtHDPP"), QStringLiteral("20"));
    s.messages.clear();
    s.menu("mnuExamSave");
    QCOMPARE(s.messages, QStringList{kOffer});
    s.session.gdt().takeRequestFile(s.path("anfrage.gdt"));
    QCOMPARE(s.messages, QStringList{kOffer});
    QVERIFY(!QFile::exists(s.path("anfrage.gdt")));
  }
};

VELARO_ARCHIVE_TEST_MAIN(GdtArchiveTest)

#include "gdt_archive_test.moc"
