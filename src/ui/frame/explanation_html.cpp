/*
 * Turns an explanation into the HTML of the Begründung window. explanationSection and
 * stabilitySection supply groups of paragraphs, and sectionHtml renders both alike, so their
 * wording is changed there and the markup here. Each text is escaped before it enters the markup.
 */
#include "ui/frame/explanation_html.h"

#include <QStringList>

#include "engine/explanation_section.h"
#include "engine/stability_text.h"
#include "ui/frame/frame_texts.h"

namespace velaro::ui {

namespace {

QString q(const std::string& text) {
  // Escaping comes first; the other way round the inserted break tags would be escaped too and
  // show as text. Only CR LF pairs become breaks.
  return QString::fromStdString(text).toHtmlEscaped().replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
}

QString tableHtml(const SectionTable& table) {
  QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr>");
  for (const std::string& h : table.header) html += QStringLiteral("<th>%1</th>").arg(q(h));
  html += QStringLiteral("</tr><tr>");
  for (const std::string& c : table.row) html += QStringLiteral("<td>%1</td>").arg(q(c));
  return html + QStringLiteral("</tr></table>");
}

QString paragraphBody(const SectionParagraph& p) {
  QStringList lines;
  if (!p.heading.empty()) lines << QStringLiteral("<b>%1</b>").arg(q(p.heading));
  for (const SectionLine& line : p.lines)
    lines << (line.marked ? QStringLiteral("<b>%1</b>").arg(q(line.text)) : q(line.text));
  // Joining puts breaks only between lines, so a missing heading leaves no blank line at the top.
  return lines.join(QStringLiteral("<br>"));
}

QString sectionHtml(const Section& section) {
  QString html;
  for (const SectionGroup& group : section.groups) {
    html += QStringLiteral("<h3>%1</h3>").arg(q(group.heading));
    if (group.listed) html += QStringLiteral("<ul>");
    for (const SectionParagraph& p : group.paragraphs) {
      // The table comes first, then the text that belongs to it.
      if (p.table) html += tableHtml(*p.table);
      html += (group.listed ? QStringLiteral("<li>%1</li>") : QStringLiteral("<p>%1</p>")).arg(paragraphBody(p));
    }
    if (group.listed) html += QStringLiteral("</ul>");
  }
  return html;
}

}  // namespace

QString explanationHtml(const Explanation* explanation, const std::optional<Stability>& stability, bool stale) {
  // Without an explanation the stability and the stale flag are ignored.
  if (!explanation) return QStringLiteral("<p>%1</p>").arg(kNoExplanationYet.toHtmlEscaped());
  QString html =
      stale ? QStringLiteral("<p style=\"color:#c00000\"><b>%1</b></p>").arg(staleProposalText().toHtmlEscaped())
            : QString();
  html += sectionHtml(explanationSection(*explanation));
  if (stability) html += sectionHtml(stabilitySection(*stability));
  return html;
}

}  // namespace velaro::ui
