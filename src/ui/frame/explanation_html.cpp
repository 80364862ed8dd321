#include "ui/frame/explanation_html.h"

#include <QStringList>

#include "engine/dose_finishing.h"
#include "engine/explanation_text.h"
#include "engine/indication_text.h"
#include "engine/stability_text.h"
#include "ui/frame/frame_texts.h"

namespace velaro::ui {

namespace {

QString q(const std::string& text) { return QString::fromStdString(text).toHtmlEscaped(); }

QString lineText(const std::string& text) { return q(text).replace(QStringLiteral("\r\n"), QStringLiteral("<br>")); }

QString findings(const std::vector<Finding>& list) {
  QStringList parts;
  for (const Finding& f : list) parts << q(val(f.field.c_str(), f.value));
  return parts.isEmpty() ? QStringLiteral("–") : parts.join(QStringLiteral(", "));
}

QString linesSection(const Explanation& x) {
  QString html = QStringLiteral("<h3>Diagnosen und Hinweise</h3>");
  for (const LineReason& l : x.lines) {
    html += QStringLiteral("<p><b>%1</b><br>Regel: %2 (Stufe %3)<br>Entscheidung: %4<br>Gelesene Befunde: %5</p>")
                .arg(lineText(l.text), q(l.routine), q(l.stage), q(l.decision), findings(l.findings));
  }
  return html;
}

QString cell(const QString& text) { return QStringLiteral("<td>%1</td>").arg(text); }

QString amountTable(const CellReason& c) {
  const float limit = doseLimit(c.table, c.muscle);
  QString html = QStringLiteral(
      "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr><th>Muskel</th><th>Auge</th>"
      "<th>roh</th><th>Achsenlänge</th><th>skaliert</th><th>gerundet</th><th>Grenze</th></tr><tr>");
  html += cell(q(cellName(c.table, c.muscle, c.eye).substr(3)));
  html += cell(c.eye == RightEye ? QStringLiteral("RA") : QStringLiteral("LA"));
  html += cell(c.special ? QStringLiteral("Sondereingriff") : q(amount(c.raw)));
  html += cell(QString::number(c.axialLength));
  html += cell(c.special ? QStringLiteral("–") : q(amount(c.scaled)));
  html += cell(c.special ? QStringLiteral("–") : q(finishedAmount(c.final)));
  html +=
      cell(limit == 0 ? QStringLiteral("–") : q(amount(limit)) + (c.overLimit ? QStringLiteral(" überschritten") : ""));
  return html + QStringLiteral("</tr></table>");
}

QString cellsSection(const Explanation& x) {
  QString html = QStringLiteral("<h3>Mengen</h3>");
  for (const CellReason& c : x.cells) {
    html += amountTable(c);
    html += QStringLiteral("<p>%1<br>Zeile: %2</p>")
                .arg(q(c.derivation), c.line ? q(*c.line) : QStringLiteral("keine (entfällt)"));
  }
  return html;
}

QString decisionsSection(const Explanation& x) {
  QString html = QStringLiteral("<h3>Abschluss</h3><ul>");
  for (const std::string& d : x.decisions) html += QStringLiteral("<li>%1</li>").arg(q(d));
  return html + QStringLiteral("</ul>");
}

QString stabilityHtml(const StabilitySection& section) {
  QString html = QStringLiteral("<h3>%1</h3><p>%2</p>").arg(q(section.title), q(section.heading));
  if (section.paragraphs.empty()) html += QStringLiteral("<p>Keine: der Vorschlag ist stabil.</p>");
  for (const StabilityParagraph& p : section.paragraphs) {
    html += QStringLiteral("<p><b>%1</b><br>%2").arg(q(p.heading), q(p.via));
    for (const StabilityParagraph::Line& line : p.lines)
      html += line.differs ? QStringLiteral("<br><b>► %1</b>").arg(q(line.text))
                           : QStringLiteral("<br>%1").arg(q(line.text));
    html += QStringLiteral("</p>");
  }
  return html;
}

}  // namespace

QString explanationHtml(const Explanation* explanation, const std::optional<Stability>& stability, bool stale) {
  if (!explanation) return QStringLiteral("<p>%1</p>").arg(kNoExplanationYet.toHtmlEscaped());
  QString html =
      stale ? QStringLiteral("<p style=\"color:#c00000\"><b>%1</b></p>").arg(staleProposalText().toHtmlEscaped())
            : QString();
  html += linesSection(*explanation) + cellsSection(*explanation) + decisionsSection(*explanation);
  if (stability) html += stabilityHtml(stabilitySection(*stability));
  return html;
}

}  // namespace velaro::ui
