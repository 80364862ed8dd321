/*
 * Runs one velaro-archive call: the arguments are parsed into a Call, the archive is chosen from
 * it or from the settings, and the command's function does the work. Results go to the output
 * stream and messages to the error stream. The commands handled here return 0 on success, 1 when
 * the work fails and 3 when export cannot write its output; a refused call returns 2.
 */
#include "archive/cli/archive_command.h"

#include <QFile>
#include <optional>
#include <string>

#include "archive/archive.h"
#include "archive/archive_settings.h"
#include "archive/cli/audit_command.h"
#include "archive/cli/export_json.h"
#include "archive/cli/import_json.h"
#include "cli/case_line.h"
#include "program_info.h"

namespace velaro::archive::cli {

namespace {

const char kUsage[] =
    "Aufruf: velaro-archive [ARCHIV] BEFEHL\n"
    "\n"
    "Befehle:\n"
    "  export          jede Untersuchung (neueste Fassung) als eine Zeile für velaro-engine --batch\n"
    "  export --json   jede Untersuchung als ein JSON-Objekt je Zeile, mit Ergebnis und Operationen\n"
    "  check           prüft das Archiv (Status 0: in Ordnung, 1: Fehler)\n"
    "  audit [--from DATUM] [--to DATUM] [--json]\n"
    "                  die Auswertung der operierten Untersuchungen (DATUM: JJJJ-MM-TT, Untersuchungsdatum)\n"
    "  import DATEI    liest Zeilen von export --json in das Archiv, alle in einem Schritt oder keine\n"
    "  --help, --version\n"
    "\n"
    "ARCHIV (ohne Angabe das Archiv der Einstellungen oder die Standarddatei):\n"
    "  --archive DATEI\n"
    "  --server HOST [--port PORT] --database NAME [--user NAME] [--tls MODUS]\n"
    "      MODUS: disable, prefer, require, verify-ca, verify-full; ein Kennwort nimmt libpq aus ~/.pgpass\n";

// What parse understood of the arguments. Without a `location` the settings decide; `auditOptions`
// are kept unread for runAuditCommand.
struct Call {
  std::optional<ArchiveLocation> location;
  QString command;
  bool json = false;
  QStringList auditOptions;
  QString importFile;
};

// Writes lines and remembers the first failure in `ok_`, so a caller may go on writing and ask
// once at the end, through finish().
class Output {
 public:
  Output(std::FILE* out, std::FILE* err) : out_(out), err_(err) {}
  bool line(const std::string& text) {
    // The chain stops at the first failure: once `ok_` is false, nothing more is written.
    ok_ = ok_ && std::fwrite(text.data(), 1, text.size(), out_) == text.size() && std::fputc('\n', out_) != EOF;
    return ok_;
  }
  // Buffered text may fail only when it is flushed, so success is known only after this.
  bool finish() { return ok_ && std::fflush(out_) == 0 && !std::ferror(out_); }
  void error(const QString& message) { std::fprintf(err_, "velaro-archive: %s\n", message.toUtf8().constData()); }

 private:
  std::FILE* out_;
  std::FILE* err_;
  bool ok_ = true;
};

// Compares through sslModeName, so the command line accepts exactly the names the settings store.
// An unknown name gives nothing here, whereas the settings reader falls back to Prefer.
std::optional<TlsMode> tlsMode(const QString& name) {
  for (TlsMode mode : {TlsMode::Disable, TlsMode::Prefer, TlsMode::Require, TlsMode::VerifyCa, TlsMode::VerifyFull})
    if (sslModeName(mode) == name) return mode;
  return std::nullopt;
}

// Reads the value after option `i`; the reason when there is none or it is not accepted.
std::optional<QString> takeOption(const QStringList& args, int& i, Call& call, ServerLocation& server, bool& onServer) {
  const QString option = args[i];
  if (i + 1 >= args.size()) return QStringLiteral("Zu %1 fehlt der Wert").arg(option);
  // Leaves `i` on the value; the loop in parse then steps past it.
  const QString value = args[++i];
  if (option == QLatin1String("--archive")) {
    call.location = ArchiveLocation::localFile(value);
  } else if (option == QLatin1String("--server")) {
    server.host = value;
    onServer = true;
  } else if (option == QLatin1String("--port")) {
    bool number = false;
    server.port = value.toInt(&number);
    if (!number || server.port < 1 || server.port > 65535)
      return QStringLiteral("Der Port „%1“ ist keine Portnummer").arg(value);
  } else if (option == QLatin1String("--database")) {
    server.database = value;
  } else if (option == QLatin1String("--user")) {
    server.user = value;
  } else if (const std::optional<TlsMode> mode = tlsMode(value); option == QLatin1String("--tls") && mode) {
    server.tls = *mode;
  } else {
    // Reached only by --tls with an unknown mode, because parse passes on only what isOption
    // accepts and the other options are handled above.
    return QStringLiteral("Der TLS-Modus „%1“ ist unbekannt").arg(value);
  }
  return std::nullopt;
}

// The list must match the branches of takeOption: a name added only here would be reported there
// as an unknown TLS mode.
bool isOption(const QString& arg) {
  for (const char* o : {"--archive", "--server", "--port", "--database", "--user", "--tls"})
    if (arg == QLatin1String(o)) return true;
  return false;
}

// The call, or the reason it is refused.
std::variant<Call, QString> parse(const QStringList& args) {
  Call call;
  ServerLocation server;
  bool onServer = false;
  int i = 0;
  // Archive options count only before the command; the first argument that is none of them ends
  // the loop and is taken as the command.
  for (; i < args.size() && isOption(args[i]); ++i)
    if (std::optional<QString> bad = takeOption(args, i, call, server, onServer)) return *bad;
  // Checked after the loop, so that the order in which the options were given does not matter.
  if (onServer && call.location) return QStringLiteral("--archive und --server schließen einander aus");
  if (onServer && server.database.isEmpty()) return QStringLiteral("Zu --server fehlt --database");
  if (onServer) call.location = ArchiveLocation::onServer(server);
  if (i >= args.size()) return QStringLiteral("Es fehlt der Befehl");
  call.command = args[i++];
  if (call.command == QLatin1String("audit")) {
    call.auditOptions = args.mid(i);
    return call;
  }
  // --json is taken only directly after export. With "check --json" it stays unread, and the test
  // for leftover arguments below refuses it.
  call.json = call.command == QLatin1String("export") && i < args.size() && args[i] == QLatin1String("--json");
  if (call.json) ++i;
  if (call.command == QLatin1String("import")) {
    if (i >= args.size()) return QStringLiteral("Zu import fehlt die Datei");
    call.importFile = args[i++];
  }
  if (i < args.size()) return QStringLiteral("Unerwartet: „%1“").arg(args[i]);
  return call;
}

int runExport(Archive& archive, const Call& call, Output& output) {
  // The callback can answer only true or false, so the reason for a failed read of the operations
  // is kept out here.
  std::optional<QString> failure;
  const Outcome done = archive.forEachLatest([&](const StoredExamination& e) {
    if (!call.json) return output.line(velaro::cli::caseLine(e.record));
    Result<std::vector<StoredOperation>> operations = archive.operations(e.examination);
    if (!operations) {
      failure = operations.error().message;
      return false;
    }
    return output.line(examinationJson(e, *operations));
  });
  // An error of the walk itself takes precedence over one noted in the callback.
  if (!done) failure = done.error().message;
  if (failure) {
    output.error(*failure);
    return 1;
  }
  // A failed write sets no `failure`; the callback merely answers false, and finish() reports it
  // here, as status 3 instead of 1.
  if (!output.finish()) {
    output.error(QStringLiteral("Die Ausgabe kann nicht geschrieben werden."));
    return 3;
  }
  return 0;
}

int runCheck(Archive& archive, Output& output) {
  const Result<IntegrityReport> report = archive.check();
  if (!report) {
    output.error(report.error().message);
    return 1;
  }
  // Each problem is printed on its own; the closing line and the status depend on `ok`, not on the
  // number of problems.
  for (const QString& problem : report->problems) output.error(problem);
  if (!report->ok) output.error(QStringLiteral("Das Archiv „%1“ ist fehlerhaft.").arg(archive.location().describe()));
  return report->ok ? 0 : 1;
}

// Every line is read before anything is saved, so that a bad one leaves the archive as it was.
int runImport(Archive& archive, const Call& call, Output& output) {
  QFile file(call.importFile);
  if (!file.open(QIODevice::ReadOnly)) {
    output.error(QStringLiteral("Die Datei „%1“ kann nicht gelesen werden.").arg(call.importFile));
    return 1;
  }
  QList<QByteArray> lines = file.readAll().split('\n');
  // A final newline leaves one empty piece: "a\nb\n" splits into "a", "b" and "". Only that last
  // one is dropped; an empty line further up goes to the parser like any other.
  if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
  std::vector<ImportedExamination> entries;
  for (qsizetype n = 0; n < lines.size(); ++n) {
    std::variant<ImportedExamination, QString> read = importedFromJson(lines[n].toStdString());
    if (const QString* bad = std::get_if<QString>(&read)) {
      // `n` counts from 0, the message from 1.
      output.error(
          QStringLiteral("%1, Zeile %2: %3. Nichts wurde eingelesen.").arg(call.importFile).arg(n + 1).arg(*bad));
      return 1;
    }
    entries.push_back(std::move(std::get<ImportedExamination>(read)));
  }
  // All entries go over in a single call, so that they are imported together or not at all.
  if (Outcome done = archive.importExaminations(entries); !done) {
    output.error(done.error().message + QStringLiteral(" Nichts wurde eingelesen."));
    return 1;
  }
  return 0;
}

ArchiveLocation chosenLocation(const Call& call) {
  if (call.location) return *call.location;
  // The settings are opened only when the call names no archive. The temporary QSettings lives
  // until the whole expression is done, so the reference stays valid while it is read.
  return archiveLocationFromSettings(*programSettings());
}

}  // namespace

int runArchiveCommand(const QStringList& args, std::FILE* out, std::FILE* err) {
  Output output(out, err);
  // --help and --version count only as the sole argument. They are answered before parsing, so
  // neither the settings nor an archive is needed.
  if (args == QStringList{QStringLiteral("--help")}) return output.line(kUsage) && output.finish() ? 0 : 3;
  if (args == QStringList{QStringLiteral("--version")})
    return output.line(std::string("velaro-archive ") + kVersionText) && output.finish() ? 0 : 3;
  const std::variant<Call, QString> parsed = parse(args);
  if (const QString* bad = std::get_if<QString>(&parsed)) {
    output.error(*bad + QStringLiteral(". Aufruf: velaro-archive --help"));
    return 2;
  }
  // Refers into `parsed`, which must outlive every use of `call`.
  const Call& call = std::get<Call>(parsed);
  Archive archive(chosenLocation(call));
  if (call.command == QLatin1String("export")) return runExport(archive, call, output);
  if (call.command == QLatin1String("check")) return runCheck(archive, output);
  // The audit writes to the streams directly and returns its own status. Output holds no text back
  // itself, so both can share the streams.
  if (call.command == QLatin1String("audit")) return runAuditCommand(archive, call.auditOptions, out, err);
  if (call.command == QLatin1String("import")) return runImport(archive, call, output);
  // parse does not check the command's name, so an unknown one is refused only here.
  output.error(QStringLiteral("Der Befehl „%1“ ist unbekannt. Aufruf: velaro-archive --help").arg(call.command));
  return 2;
}

}  // namespace velaro::archive::cli
