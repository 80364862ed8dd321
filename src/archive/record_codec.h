#pragma once

#include <QString>
#include <optional>
#include <string>

#include "archive/archive_values.h"

namespace velaro::archive {

// The measurements of a record as one JSON object {catalogue name: value}; the patient's fields, the
// dates and the diagnosis group have columns of their own.
std::string findingsJson(const CaseRecord& record);
// Reads them back into `record`. A field missing from the object (added to the catalogue after the save)
// keeps the record's default. Returns the German reason when the text is no such object.
std::optional<QString> readFindings(const std::string& json, CaseRecord& record);

QString isoDate(const Date& date);
std::optional<Date> dateFromIso(const QString& text);

QString groupKey(DiagGroup group);
std::optional<DiagGroup> groupFromKey(const QString& key);

QString colourKey(TextColour colour);
std::optional<TextColour> colourFromKey(const QString& key);

// The warnings of a run as one JSON object.
std::string warningsJson(const StoredResult& result);
std::optional<QString> readWarnings(const std::string& json, StoredResult& result);

}  // namespace velaro::archive
