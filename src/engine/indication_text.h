#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "casedata/case_record.h"
#include "casedata/result_store.h"
#include "engine/operation.h"

namespace velaro {

// The proposed operations of the finished tables in the order of the indication text, without their
// lines; as many as the text has slots.
Operations proposedOperations(ResultStore& store);
// The same with their lines, which go into indicationLines.
Operations buildOperationLines(ResultStore& store);
// The one writer of an operation line: the muscle, the operation's name and its amount.
std::string operationLine(const ProposedOperation& operation);
// What is done, without the muscle and the amount: "Hinterrand Rücklagerung", "Fadenoperation".
std::string operationName(const ProposedOperation& operation);

// The words of the operation lines that readers of the indication text look for.
inline constexpr std::array<std::string_view, kMuscles> kMuscleNames = {
    "Rect. lateralis", "Rect. medialis", "Rect. superior", "Rect. inferior", "Obl. superior", "Obl. inferior"};
inline constexpr std::string_view kRecessionWord = "Rücklagerung";
inline constexpr std::string_view kPlicationWord = "Faltung";

// "RA" or "LA", the eye an operation line begins with.
constexpr std::string_view eyeLabel(int eye) { return eye == RightEye ? "RA" : "LA"; }

// Marks negligible deviations as considered.
void markNegligibleAsConsidered(const CaseRecord& record, ResultStore& store);

std::string composeHinweis(const ResultStore& store);
std::string composeIndikation(const ResultStore& store);

// "RA Rect. lateralis", as the operation lines name a muscle.
std::string muscleName(int muscle, int eye);

// Absolute value with one decimal and a decimal comma.
std::string formatAmount(float amount);

}  // namespace velaro
