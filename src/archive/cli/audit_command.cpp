/*
 * Runs the audit subcommand. The option words are parsed first, so a bad call ends with status 2
 * before any case is read. After that the cases are read from the archive, the figures are
 * computed under the date filter, and the finished text goes to `out` in one piece. Messages go to
 * `err`, and the step that failed decides the exit status.
 */
#include "archive/cli/audit_command.h"

#include <QDate>
#include <string>
#include <variant>

#include "archive/audit/audit_source.h"
#include "audit/audit.h"
#include "audit/audit_output.h"

namespace velaro::archive::cli {

namespace {

struct AuditCall {
  audit::AuditFilter filter;
  bool json = false;
};

void report(std::FILE* err, const QString& message) {
  std::fprintf(err, "velaro-archive: %s\n", message.toUtf8().constData());
}

std::optional<Date> isoDay(const QString& text) {
  const QDate d = QDate::fromString(text, Qt::ISODate);
  // Qt also reads a day that is followed by a time, so the length is checked too:
  // "2024-03-05T10:00" has 16 characters and is refused.
  if (!d.isValid() || text.size() != 10) return std::nullopt;
  return Date{d.year(), d.month(), d.day()};
}

// The call, or the reason it is refused.
std::variant<AuditCall, QString> parseAudit(const QStringList& options) {
  AuditCall call;
  for (int i = 0; i < options.size(); ++i) {
    const QString& option = options[i];
    if (option == QLatin1String("--json")) {
      call.json = true;
      continue;
    }
    if (option != QLatin1String("--from") && option != QLatin1String("--to"))
      return QStringLiteral("Unerwartet: „%1“").arg(option);
    if (i + 1 >= options.size()) return QStringLiteral("Zu %1 fehlt das Datum").arg(option);
    // The word after the option is consumed here, whatever it is: in "--from --to" the second word
    // is taken as the date and refused. When an option is repeated, its last date counts.
    const std::optional<Date> day = isoDay(options[++i]);
    if (!day) return QStringLiteral("Das Datum „%1“ ist kein Tag der Form JJJJ-MM-TT").arg(options[i].left(80));
    (option == QLatin1String("--from") ? call.filter.from : call.filter.to) = day;
  }
  return call;
}

int writeOut(const std::string& text, std::FILE* out, std::FILE* err) {
  // The flush pushes buffered bytes out now, so that a full disk shows up as status 3 and not
  // after the status has been decided.
  if (std::fwrite(text.data(), 1, text.size(), out) != text.size() || std::fflush(out) != 0 || std::ferror(out)) {
    report(err, QStringLiteral("Die Ausgabe kann nicht geschrieben werden."));
    return 3;
  }
  return 0;
}

}  // namespace

int runAuditCommand(Archive& archive, const QStringList& options, std::FILE* out, std::FILE* err) {
  const std::variant<AuditCall, QString> parsed = parseAudit(options);
  if (const QString* bad = std::get_if<QString>(&parsed)) {
    report(err, *bad + QStringLiteral(". Aufruf: velaro-archive --help"));
    return 2;
  }
  const AuditCall& call = std::get<AuditCall>(parsed);
  const Result<std::vector<audit::AuditCase>> cases = readAuditCases(archive);
  if (!cases) {
    report(err, cases.error().message);
    return 1;
  }
  try {
    const audit::AuditFigures figures = audit::computeAudit(*cases, call.filter);
    return writeOut(call.json ? audit::writeAuditJson(figures) + "\n" : audit::writeAuditText(figures), out, err);
  } catch (const audit::AuditInputError& e) {
    report(err, QStringLiteral("Die Auswertung ist nicht möglich: %1").arg(QString::fromUtf8(e.what())));
    return 1;
  }
}

}  // namespace velaro::archive::cli
