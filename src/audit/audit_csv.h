#pragma once

#include <string>
#include <vector>

#include "audit/audit_figures.h"

namespace velaro::audit {

// One table of the audit as a spreadsheet reads it; cells already written as text.
struct CsvTable {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;
};

// German spreadsheet convention: UTF-8 with a byte-order mark, ";" between cells, CR LF after each
// row, a cell holding ";", '"', CR or LF in quotes with its quotes doubled. Numbers in the cells have a
// decimal comma.
std::string writeCsv(const CsvTable& table);

CsvTable agreementTable(const AuditFigures& figures);
CsvTable amountDifferenceTable(const AuditFigures& figures);
CsvTable outcomeTable(const AuditFigures& figures);
CsvTable doseSlopeTable(const AuditFigures& figures);
CsvTable dosePointTable(const AuditFigures& figures);
CsvTable residualTable(const AuditFigures& figures);

}  // namespace velaro::audit
