#include "ui/archive/frm_revisions.h"

#include <QLabel>
#include <QVBoxLayout>

#include "course/save_check.h"
#include "ui/archive/archive_texts.h"
#include "ui/archive/record_table.h"
#include "ui/common/program_name.h"

namespace velaro::ui {

namespace {

QStringList rowOf(const archive::RevisionSummary& r) {
  const QString changed = r.revisionNo == 1 ? QStringLiteral("erste Speicherung")
                                            : QString::fromStdString(course::changedFieldsText(r.changed));
  return {QString::number(r.revisionNo), savedAtString(r.saved.at), r.saved.by,
          QString::fromStdString(r.programVersion), changed};
}

}  // namespace

FrmRevisions::FrmRevisions(const QString& examination, const std::vector<archive::RevisionSummary>& revisions,
                           QWidget* parent)
    : QWidget(parent) {
  setObjectName(QStringLiteral("frmRevisions"));
  setWindowTitle(programName() + QStringLiteral(": Verlauf der Änderungen"));
  auto* table = new RecordTable(QStringLiteral("tblRevisions"),
                                {QStringLiteral("Revision"), QStringLiteral("Gespeichert am"), QStringLiteral("von"),
                                 QStringLiteral("Programmversion"), QStringLiteral("Geänderte Felder")},
                                this);
  QList<QStringList> rows;
  for (const archive::RevisionSummary& r : revisions) rows.append(rowOf(r));
  table->setRows(rows);
  auto* heading = new QLabel(examination, this);
  heading->setObjectName(QStringLiteral("lblRevisionsOf"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading);
  layout->addWidget(table, 1);
  resize(720, 300);
}

}  // namespace velaro::ui
