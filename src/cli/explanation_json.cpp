/*
 * Streams the reasons behind an engine result as one JSON member, with the keys in the order of
 * the calls. The entry function walks the lines, cells and decisions and hands lines and cells to
 * helpers that write one object each. All share the Writer and its comma state, so each bracket
 * opened must be closed and each key must be followed by one value.
 */
#include "cli/explanation_json.h"

namespace velaro::cli {

namespace {

void writeLine(Writer& w, const LineReason& l) {
  w.open('{');
  w.key("slot");
  w.integer(l.slot);
  w.key("text");
  w.string(l.text);
  w.key("stage");
  w.string(l.stage);
  w.key("routine");
  w.string(l.routine);
  w.key("decision");
  w.string(l.decision.names);
  w.key("findings");
  w.open('{');
  for (const Finding& f : l.findings) {
    // The key goes out unescaped, and two findings on the same field would write the same key
    // twice.
    w.key(field(f.field).name);
    w.integer(f.value);
  }
  w.close('}');
  w.close('}');
}

void writeFlag(Writer& w, const char* name, bool value) {
  w.key(name);
  w.boolean(value);
}

void writeCell(Writer& w, const CellReason& c) {
  w.open('{');
  w.key("table");
  w.string(tableName(c.table));
  w.key("muscle");
  w.integer(c.muscle);
  w.key("eye");
  w.string(c.eye == RightEye ? "RA" : "LA");
  w.key("routines");
  w.open('[');
  for (const std::string& r : c.routines) w.string(r);
  w.close(']');
  w.key("derivation");
  w.string(c.derivation);
  w.key("raw");
  w.amount(c.raw);
  w.key("axialLength");
  w.integer(c.axialLength);
  w.key("scaled");
  w.number(c.scaled);
  w.key("final");
  w.amount(c.final);
  writeFlag(w, "special", c.special);
  writeFlag(w, "dropped", c.dropped);
  writeFlag(w, "overLimit", c.overLimit);
  w.key("line");
  // The key is already written, so a cell without a line needs an explicit null to keep the JSON
  // valid.
  if (c.line)
    w.string(*c.line);
  else
    w.null();
  w.close('}');
}

}  // namespace

// Writes a key first, so the caller must already have an object open.
void writeExplanation(Writer& w, const Explanation& x) {
  w.key("explanation");
  w.open('{');
  w.key("lines");
  w.open('[');
  for (const LineReason& l : x.lines) writeLine(w, l);
  w.close(']');
  w.key("cells");
  w.open('[');
  for (const CellReason& c : x.cells) writeCell(w, c);
  w.close(']');
  w.key("decisions");
  w.open('[');
  for (const std::string& d : x.decisions) w.string(d);
  w.close(']');
  w.close('}');
}

}  // namespace velaro::cli
