#include "ui/frame/frm_explanation.h"

#include <QTextBrowser>
#include <QVBoxLayout>

#include "ui/common/program_name.h"
#include "ui/frame/explanation_html.h"

namespace velaro::ui {

FrmExplanation::FrmExplanation(QWidget* parent) : QWidget(parent), view_(new QTextBrowser(this)) {
  setObjectName(QStringLiteral("frmExplanation"));
  setWindowTitle(programName() + QStringLiteral(": Begründung"));
  view_->setObjectName(QStringLiteral("txtExplanation"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view_);
  showExplanation(nullptr, std::nullopt, false);
}

void FrmExplanation::showExplanation(const Explanation* explanation, const std::optional<Stability>& stability,
                                     bool stale) {
  view_->setHtml(explanationHtml(explanation, stability, stale));
}

QString FrmExplanation::text() const { return view_->toPlainText(); }

}  // namespace velaro::ui
