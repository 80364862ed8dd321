#pragma once

#include <random>

#include "archive/archive_values.h"

namespace velaro::archive::test {

// An examination as the working window would save it: random findings within the window's limits, a
// patient from a small list (umlauts and an apostrophe among the names, a practice number now and then),
// the engine's result with its operations, its Begründung for every tenth and its Stabilität for every
// hundredth, and hand-made operations of every kind standing in for the others' alternatives.
ExaminationDraft generatedExamination(std::mt19937& random);

// Random operations of every kind, part and direction, with and without an amount.
Operations generatedOperations(std::mt19937& random);

// An operation on `examination` at `date` by "Dr. A".
OperationDraft operationOn(ExaminationId examination, Date date, std::vector<PerformedOperation> performed = {});

// Asserts that the measurements and the diagnosis group are the same.
void expectSameFindings(const CaseRecord& saved, const CaseRecord& loaded);

// Asserts that `loaded` holds every value of `saved`.
void expectSameExamination(const ExaminationDraft& saved, const StoredExamination& loaded);

}  // namespace velaro::archive::test
