#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace velaro::ui {

// A box's text as the window's Qt-free model reads it.
inline std::u16string_view u16(const QString& text) {
  return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size())};
}

inline QString qText(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// A catalogue text as the window shows it.
inline QString qText(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// What a box keeps of a text put into it: tabs, line breaks and other spacing become blanks and
// invisible characters go, so that every character its value is read from can be seen.
QString visibleText(const QString& text);

}  // namespace velaro::ui
