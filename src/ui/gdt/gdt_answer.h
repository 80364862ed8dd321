#pragma once

#include "casedata/case_record.h"
#include "gdt/request.h"
#include "ui/entry/shown_result.h"
#include "ui/gdt/gdt_settings.h"

class QWidget;

namespace velaro::ui {

// Whether the result on screen belongs to the patient the practice software handed over.
bool isSamePatient(const gdt::GdtPatient& patient, const CaseRecord& record);

// The 6310 of the shown result written as the practice software's answer file; an answer not yet
// collected is replaced only when the user agrees. Every outcome is told in a message.
void writeAnswer(QWidget* parent, const GdtSettings& settings, const gdt::GdtPatient& patient,
                 const ShownResult& shown);

}  // namespace velaro::ui
