// The audit read from a SQLite archive of 100,000 operated examinations, each with its follow-up (goal: under
// 2 s for reading and computing). 3,125 demonstration cases are saved through the archive, then the rows are
// copied in the database five times over (3,125 · 2⁵ = 100,000), as saving each would take minutes.
#include <benchmark/benchmark.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>
#include <map>

#include "archive/audit/audit_source.h"
#include "archive/audit/demo_writer.h"
#include "audit/audit.h"
#include "casedata/field_catalogue.h"

namespace {

using namespace velaro;

// Each table, and the table whose ids each referencing column holds.
const std::vector<std::pair<QString, std::map<QString, QString>>> kTables = {
    {"patient", {{"id", "patient"}}},
    {"examination", {{"id", "examination"}}},
    {"operation", {{"id", "operation"}, {"examination_id", "examination"}}},
    {"examination_revision",
     {{"id", "examination_revision"},
      {"examination_id", "examination"},
      {"patient_id", "patient"},
      {"follows_operation_id", "operation"}}},
    {"proposed_operation", {{"revision_id", "examination_revision"}}},
    {"operation_revision", {{"id", "operation_revision"}, {"operation_id", "operation"}}},
    {"performed_operation", {{"operation_revision_id", "operation_revision"}}},
};

QStringList columnsOf(QSqlDatabase& db, const QString& table) {
  QSqlQuery q(db);
  q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table));
  QStringList out;
  while (q.next()) out << q.value(1).toString();
  return out;
}

// Every row once more, its ids and references moved past the largest id of their table.
bool doubleRows(QSqlDatabase& db) {
  std::map<QString, qint64> offset;
  for (const auto& [table, refs] : kTables)
    if (refs.contains("id")) {
      QSqlQuery q(db);
      q.exec(QStringLiteral("SELECT MAX(id) FROM %1").arg(table));
      offset[table] = q.next() ? q.value(0).toLongLong() : 0;
    }
  bool ok = db.transaction();
  for (const auto& [table, refs] : kTables) {
    QStringList select;
    for (const QString& column : columnsOf(db, table)) {
      const auto ref = refs.find(column);
      if (ref != refs.end())
        select << QStringLiteral("%1 + %2").arg(column).arg(offset[ref->second]);
      else if (column == QLatin1String("practice_number"))
        select << QStringLiteral("CAST(id + %1 AS TEXT)").arg(offset["patient"]);
      else
        select << column;
    }
    QSqlQuery q(db);
    ok = ok && q.exec(QStringLiteral("INSERT INTO %1 SELECT %2 FROM %1").arg(table, select.join(", ")));
  }
  return db.commit() && ok;
}

bool multiply(const QString& file, int times) {
  bool ok = true;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
    db.setDatabaseName(file);
    ok = db.open();
    for (int i = 0; ok && i < times; ++i) ok = doubleRows(db);
  }
  QSqlDatabase::removeDatabase(QStringLiteral("bench"));
  return ok;
}

void BM_AuditOfSqliteArchive(benchmark::State& state) {
  QTemporaryDir folder;
  const QString file = folder.path() + QStringLiteral("/archiv.sqlite");
  {
    archive::Archive a(archive::ArchiveLocation::localFile(file));
    audit::DemoSettings settings;
    settings.cases = 3125;
    settings.angleLimitDeg = field(FieldId::hdpp).limits.highest;
    if (!archive::writeDemoArchive(a, audit::demoExaminations(settings)))
      return state.SkipWithError("the demonstration archive could not be written");
  }
  if (!multiply(file, 5)) return state.SkipWithError("the rows could not be copied");
  archive::Archive a(archive::ArchiveLocation::localFile(file));
  std::size_t cases = 0;
  for (auto _ : state) {
    archive::Result<std::vector<audit::AuditCase>> read = archive::readAuditCases(a);
    if (!read) return state.SkipWithError("the archive could not be read");
    benchmark::DoNotOptimize(audit::computeAudit(*read, {}));
    cases = read->size();
  }
  state.counters["cases"] = static_cast<double>(cases);
}
BENCHMARK(BM_AuditOfSqliteArchive)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
