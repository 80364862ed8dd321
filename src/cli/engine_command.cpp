/*
 * Runs the command line: it sorts out the leading words, then answers either one case given as
 * words or a stream of cases from standard input, and returns the exit status. Both ways meet in
 * compute, which runs the indication and renders it as JSON with the extras asked for. A faulty
 * batch line becomes an error object in the output and the batch goes on, whereas a faulty single
 * case is reported on err and ends the command. Output passes through one OutputWriter, whose
 * flush must succeed before a result status is returned.
 */
#include "cli/engine_command.h"

#include <cstring>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <variant>

#include "cli/case_json.h"
#include "cli/case_parser.h"
#include "cli/excerpt.h"
#include "cli/line_reader.h"
#include "cli/output_writer.h"
#include "cli/stability_json.h"
#include "program_info.h"

namespace velaro::cli {

namespace {

// Exit statuses. The first is remembered while a batch goes on to its end; the other two end the
// command.
constexpr int kBadBatchLine = 1;
constexpr int kBadInput = 2;
constexpr int kIoFailure = 3;

std::string usage() {
  return "Usage:\n"
         "  velaro-engine [FIELD=VALUE ...]   one case: one JSON object on standard output\n"
         "  velaro-engine --batch             one case per line of standard input (# lines skipped)\n"
         "  velaro-engine --explain ...       adds to each case why each line and amount came about\n"
         "                                    (also after --batch: velaro-engine --batch --explain)\n"
         "  velaro-engine [--batch] --stability [FIELD=VALUE ...]\n"
         "                                    adds which measurements within ±2° / ±1 mm change the proposal\n"
         "  velaro-engine --help | --version\n\n"
         "Every case starts from the defaults of a new patient. Fields and accepted values:\n" +
         fieldHelp();
}

// What the output adds to each case besides the result.
struct Extras {
  bool explain = false;
  bool stability = false;
};

// Each case is a fresh program run.
// The record as the run used it: the axial lengths the amounts were scaled with.
const CaseRecord& asUsed(CaseRecord& record, const IndicationResult& result) {
  // This changes the caller's record, so it has to come after the runs that take the record as
  // their input.
  record.alra = result.axialLengthRA;
  record.alla = result.axialLengthLA;
  return record;
}

std::string compute(ParsedCase& c, int indent, const Extras& extras) {
  // Without extras the JSON is written once, directly with the indent asked for.
  if (!extras.explain && !extras.stability) {
    const IndicationResult result = Indication(c.record, c.hideLimitWarning);
    return resultJson(asUsed(c.record, result), result, indent);
  }
  std::optional<Stability> stability;
  // Must run before asUsed below replaces the axial lengths the case was given with.
  if (extras.stability) stability = computeStability(c.record, c.hideLimitWarning);
  std::optional<Explanation> explanation;
  if (extras.explain) explanation.emplace();
  const IndicationResult result = Indication(c.record, c.hideLimitWarning, {}, explanation ? &*explanation : nullptr);
  // Built compact whatever the indent, because the stability key is still to be added to the text;
  // the last step spreads it over lines.
  std::string json = resultJson(asUsed(c.record, result), result, 0, explanation ? &*explanation : nullptr);
  if (stability) json = withKey(json, "stability", stabilityJson(*stability));
  // Parsing into nlohmann::json sorts the keys of an object by name, so the indented form can list
  // them in another order than the compact one.
  return indent > 0 ? nlohmann::json::parse(json).dump(indent) : json;
}

// The words that add to each case's output; they may stand before or after --batch.
bool isExtra(const std::string& word) { return word == "--explain" || word == "--stability"; }

Extras extrasOf(const std::vector<std::string>& words) {
  Extras extras;
  for (const std::string& w : words) {
    // A flag once set stays set, so the order of the words and repeated words make no difference.
    extras.explain = extras.explain || w == "--explain";
    extras.stability = extras.stability || w == "--stability";
  }
  return extras;
}

std::string errorLine(long number, const std::string& message) {
  // The message quotes the user's bytes, which need not be valid UTF-8.
  return nlohmann::json{{"line", number}, {"error", message}}.dump(-1, ' ', false,
                                                                   nlohmann::json::error_handler_t::replace);
}

int refuse(std::ostream& err, const std::string& message) {
  err << "velaro-engine: " << message << "\n\n" << usage();
  return kBadInput;
}

// The error is an errno number, which strerror puts into words.
int ioFailure(std::ostream& err, const char* what, int error) {
  err << "velaro-engine: cannot " << what << ": " << std::strerror(error) << '\n';
  return kIoFailure;
}

int writeFailure(std::ostream& err, const OutputWriter& out) {
  return ioFailure(err, "write standard output", out.error());
}

// The output line for one batch input line; empty for a comment line.
std::string batchOutput(LineReader::Result read, const std::string& line, long number, int& status,
                        const Extras& extras) {
  if (read == LineReader::Result::TooLong) {
    // The status is only ever set here, not reset, so one bad line marks the whole batch however
    // many good ones follow.
    status = kBadBatchLine;
    return errorLine(number, "line too long");
  }
  // Only a # in the very first column makes a comment. An empty line, or one with a blank before
  // the #, goes on to the parser.
  if (!line.empty() && line[0] == '#') return {};
  auto parsed = parseCaseLine(line);
  if (auto* error = std::get_if<ParseError>(&parsed)) {
    status = kBadBatchLine;
    return errorLine(number, error->message);
  }
  return compute(std::get<ParsedCase>(parsed), 0, extras);
}

int runBatch(int in, OutputWriter& out, std::ostream& err, const IoSizes& sizes, const Extras& extras) {
  LineReader reader(in, sizes.maxLine, sizes.readSize);
  int status = 0;
  std::string line;
  // Comment lines are counted too, so the number in an error object is that of the input line.
  for (long number = 1;; ++number) {
    const auto read = reader.next(line);
    if (read == LineReader::Result::End) break;
    if (read == LineReader::Result::Failed) {
      out.flush();  // the cases before the failure are answered; the read error is the one to report
      return ioFailure(err, "read standard input", reader.error());
    }
    std::string text = batchOutput(read, line, number, status, extras);
    // A comment line gives no output, not even an empty line, so output lines can be fewer than
    // input lines.
    if (text.empty()) continue;
    text += '\n';
    if (!out.write(text)) return writeFailure(err, out);
  }
  // A failed flush outranks bad lines: the status is then 3, even if it stood at 1.
  return out.flush() ? status : writeFailure(err, out);
}

int writeAll(OutputWriter& out, std::ostream& err, const std::string& text) {
  return out.write(text) && out.flush() ? 0 : writeFailure(err, out);
}

// Options come first and stand alone.
int runOption(const std::vector<std::string>& args, int in, OutputWriter& out, std::ostream& err, const IoSizes& sizes,
              const Extras& extras) {
  // The caller has made sure that args is not empty and starts with an option.
  const std::string& option = args[0];
  if (option == "--batch") {
    if (args.size() > 1)
      return refuse(err, "--batch takes no further words (" + quotedExcerpt(args[1]) +
                             "): batch cases are read from standard input, one per line");
    return runBatch(in, out, err, sizes, extras);
  }
  if (option != "--help" && option != "--version") return refuse(err, "unknown option " + option);
  if (args.size() > 1) return refuse(err, option + " takes no argument");
  return writeAll(out, err, option == "--help" ? usage() : std::string("velaro-engine ") + kVersionText + "\n");
}

// Searching backwards from position 0 can match only at the start, which makes this a prefix test.
bool isOption(const std::string& word) { return word.rfind("--", 0) == 0; }

}  // namespace

int runEngineCommand(const std::vector<std::string>& words, int in, int out, std::ostream& err, const IoSizes& sizes) {
  OutputWriter writer(out, sizes.outputBuffer);
  // The extras lead, before or after --batch; the rest is read as it was without them.
  std::vector<std::string> args;
  size_t i = 0;
  std::vector<std::string> extraWords;
  // For "--explain --batch --stability" this leaves --batch in args and the other two in
  // extraWords. A second --batch ends the loop, as args is no longer empty, and runOption then
  // refuses it as a further word.
  for (; i < words.size() && (isExtra(words[i]) || (words[i] == "--batch" && args.empty())); ++i) {
    if (isExtra(words[i]))
      extraWords.push_back(words[i]);
    else
      args.push_back(words[i]);
  }
  args.insert(args.end(), words.begin() + static_cast<long>(i), words.end());
  const Extras extras = extrasOf(extraWords);
  // The extras are already taken off args here, so without this check "--explain --help" would be
  // answered as plain --help.
  if (!extraWords.empty() && !args.empty() && (args[0] == "--help" || args[0] == "--version"))
    return refuse(err, args[0] + " must be the first word");
  if (!args.empty() && isOption(args[0])) return runOption(args, in, writer, err, sizes, extras);
  // The first word is no option at this point, so an option found here stands too late or is
  // unknown.
  for (const auto& a : args) {
    if (a == "--batch" || a == "--help" || a == "--version" || isExtra(a))
      return refuse(err, a + " must be the first word");
    if (isOption(a)) return refuse(err, "unknown option " + a);
  }
  // With no words left, the case consists of the record's defaults.
  auto parsed = parseCase(args);
  if (auto* error = std::get_if<ParseError>(&parsed)) {
    // Unlike refuse, this leaves out the usage text, so the message about the field stands alone.
    err << "velaro-engine: " << error->message << '\n';
    return kBadInput;
  }
  return writeAll(writer, err, compute(std::get<ParsedCase>(parsed), 2, extras) + '\n');
}

}  // namespace velaro::cli
