/*
 * Converts between the values of an examination and the texts stored in its columns: findings and
 * warnings as JSON objects, dates as ISO text, diagnosis group and colour as keys. Each writer has
 * a reader that must accept what it wrote, so the two change together. Readers check the stored
 * text before using it: those for JSON return a reason on failure and nullopt on success, while
 * those for a single value return nullopt on failure.
 */
#include "archive/record_codec.h"

#include <QDate>
#include <array>
#include <nlohmann/json.hpp>

#include "casedata/field_catalogue.h"
#include "cli/case_parser.h"

namespace velaro::archive {

namespace {

using nlohmann::json;

// Indexed by the numeric value of TextColour, so the order must follow the enum. The texts are
// stored, and renaming one makes existing rows unreadable.
constexpr std::array<const char*, 3> kColourKeys = {"windowText", "red", "blue"};

std::optional<json> parsedObject(const std::string& text) {
  // The false argument turns exceptions off; a syntax error then yields a discarded value. Valid
  // JSON that is no object, such as [1], is turned down as well.
  json value = json::parse(text, nullptr, false);
  if (value.is_discarded() || !value.is_object()) return std::nullopt;
  return value;
}

std::optional<QString> readField(const FieldSpec& spec, const json& value, CaseRecord& record) {
  const QString name = QString::fromUtf8(spec.name.data(), static_cast<qsizetype>(spec.name.size()));
  // A field holds either a number or a text, told by which member pointer is set.
  if (spec.number) {
    // The type is tested before get, which would throw on a text. A stored 1.0 is a floating-point
    // value to the parser and is refused, even though it is whole.
    if (!value.is_number_integer() || !spec.recordAccepts(value.get<int>()))
      return QStringLiteral("Der Befund „%1“ ist keine zulässige Zahl").arg(name);
    record.*spec.number = static_cast<int16_t>(value.get<int>());
    return std::nullopt;
  }
  if (!value.is_string() || !spec.acceptsLetter(value.get<std::string>()))
    return QStringLiteral("Der Befund „%1“ ist kein zulässiger Buchstabe").arg(name);
  record.*spec.text = value.get<std::string>();
  return std::nullopt;
}

}  // namespace

std::string findingsJson(const CaseRecord& record) {
  json out = json::object();
  for (const FieldSpec& spec : fieldCatalogue()) {
    // readFindings applies the same filter; if the two differed, a field would be written and
    // never read back.
    if (!spec.resetByInit()) continue;
    const std::string name(spec.name);
    if (spec.number)
      out[name] = record.*spec.number;
    else
      out[name] = record.*spec.text;
  }
  return out.dump();
}

// Fields are written one after another, so after a failure the record may be partly filled and
// must be discarded. Names in the object that the catalogue lacks are ignored.
std::optional<QString> readFindings(const std::string& text, CaseRecord& record) {
  const std::optional<json> object = parsedObject(text);
  if (!object) return QStringLiteral("Die gespeicherten Befunde sind unlesbar");
  for (const FieldSpec& spec : fieldCatalogue()) {
    if (!spec.resetByInit()) continue;
    const auto it = object->find(std::string(spec.name));
    if (it == object->end()) continue;
    if (std::optional<QString> bad = readField(spec, *it, record)) return bad;
  }
  return std::nullopt;
}

QString isoDate(const Date& date) { return QDate(date.year, date.month, date.day).toString(Qt::ISODate); }

// Refuses empty text and impossible days such as 2023-02-30.
std::optional<Date> dateFromIso(const QString& text) {
  const QDate date = QDate::fromString(text, Qt::ISODate);
  if (!date.isValid()) return std::nullopt;
  return Date{date.year(), date.month(), date.day()};
}

QString groupKey(DiagGroup group) {
  const std::string_view name = cli::groupName(group);
  return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

std::optional<DiagGroup> groupFromKey(const QString& key) {
  // Tries the values from 0 up to optRetrakt. A group placed after it in the enum could be written
  // by groupKey but not read back until this bound is moved.
  for (int i = 0; i <= static_cast<int>(DiagGroup::optRetrakt); ++i)
    if (groupKey(static_cast<DiagGroup>(i)) == key) return static_cast<DiagGroup>(i);
  return std::nullopt;
}

QString colourKey(TextColour colour) { return QString::fromLatin1(kColourKeys[static_cast<std::size_t>(colour)]); }

std::optional<TextColour> colourFromKey(const QString& key) {
  for (std::size_t i = 0; i < kColourKeys.size(); ++i)
    if (key == QLatin1String(kColourKeys[i])) return static_cast<TextColour>(i);
  return std::nullopt;
}

std::string warningsJson(const StoredResult& result) {
  return json{{"limitWarning", result.showLimitWarning}, {"warn3", result.showWarn3}, {"warn3Text", result.warn3Text}}
      .dump();
}

// Unlike with the findings, all three entries are required, and they are checked before the first
// assignment, so a failure leaves the result unchanged.
std::optional<QString> readWarnings(const std::string& text, StoredResult& result) {
  const std::optional<json> object = parsedObject(text);
  const QString unreadable = QStringLiteral("Die gespeicherten Warnungen sind unlesbar");
  if (!object) return unreadable;
  const auto limit = object->find("limitWarning"), warn3 = object->find("warn3"), warn3Text = object->find("warn3Text");
  if (limit == object->end() || !limit->is_boolean() || warn3 == object->end() || !warn3->is_boolean() ||
      warn3Text == object->end() || !warn3Text->is_string())
    return unreadable;
  result.showLimitWarning = limit->get<bool>();
  result.showWarn3 = warn3->get<bool>();
  result.warn3Text = warn3Text->get<std::string>();
  return std::nullopt;
}

}  // namespace velaro::archive
