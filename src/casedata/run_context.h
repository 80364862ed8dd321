#pragma once

#include <cstdint>
#include <string>

#include "casedata/case_record.h"
#include "casedata/result_store.h"

namespace velaro {

// What an analysis routine sees besides its arguments: the whole record (read only) and the store.
struct RunContext {
  const CaseRecord& record;
  ResultStore& store;

  DiagGroup group() const { return record.diagGroup; }
};

using Field = const int16_t&;

}  // namespace velaro
