/*
 * Shows a list of saved revisions as a read-only table under a heading. The constructor for an
 * examination only turns its summaries into rows of text and delegates to the general one, which
 * builds the window from a heading, columns and rows. A caller with other revisions uses the
 * general constructor directly and brings its own columns.
 */
#include "ui/archive/frm_revisions.h"

#include <QLabel>
#include <QVBoxLayout>

#include "course/save_check.h"
#include "ui/archive/archive_texts.h"
#include "ui/archive/record_table.h"
#include "ui/common/program_name.h"

namespace velaro::ui {

namespace {

// Gives five texts, which must stay in the order of the column titles in the examination's
// constructor. Revision 1 has no predecessor to differ from, so its last cell reads "erste
// Speicherung"; from revision 2 on it names the changed fields.
QStringList rowOf(const archive::RevisionSummary& r) {
  const QString changed = r.revisionNo == 1 ? QStringLiteral("erste Speicherung")
                                            : QString::fromStdString(course::changedFieldsText(r.changed));
  return {QString::number(r.revisionNo), savedAtString(r.saved.at), r.saved.by,
          QString::fromStdString(r.programVersion), changed};
}

// Keeps the order in which the revisions were passed; nothing is sorted here or in the table.
QList<QStringList> rowsOf(const std::vector<archive::RevisionSummary>& revisions) {
  QList<QStringList> rows;
  for (const archive::RevisionSummary& r : revisions) rows.append(rowOf(r));
  return rows;
}

}  // namespace

FrmRevisions::FrmRevisions(const QString& examination, const std::vector<archive::RevisionSummary>& revisions,
                           QWidget* parent)
    : FrmRevisions(examination,
                   {QStringLiteral("Revision"), QStringLiteral("Gespeichert am"), QStringLiteral("von"),
                    QStringLiteral("Programmversion"), QStringLiteral("Geänderte Felder")},
                   rowsOf(revisions), parent) {}

FrmRevisions::FrmRevisions(const QString& heading, const QStringList& columns, const QList<QStringList>& rows,
                           QWidget* parent)
    : QWidget(parent) {
  setObjectName(QStringLiteral("frmRevisions"));
  setWindowTitle(programName() + QStringLiteral(": Verlauf der Änderungen"));
  auto* table = new RecordTable(QStringLiteral("tblRevisions"), columns, this);
  table->setRows(rows);
  auto* label = new QLabel(heading, this);
  label->setObjectName(QStringLiteral("lblRevisionsOf"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  // The stretch factor gives the table the extra height when the window grows, while the heading
  // keeps its own.
  layout->addWidget(table, 1);
  resize(720, 300);
}

}  // namespace velaro::ui
