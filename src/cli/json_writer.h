#pragma once

#include <charconv>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace velaro::cli {

// Writes the result straight into one string: building a document tree per case costs
// far more than the engine run itself. Escaping is left to the JSON library.
class Writer {
 public:
  explicit Writer(std::string& out) : out_(out) {}

  void open(char bracket) {
    separate();
    out_ += bracket;
    first_ = true;
  }
  void close(char bracket) {
    out_ += bracket;
    first_ = false;
  }
  void key(std::string_view name) {
    separate();
    out_ += '"';
    out_ += name;
    out_ += "\":";
    first_ = true;
  }
  void string(const std::string& text) {
    separate();
    if (needsLibraryEscaping(text)) {
      out_ += nlohmann::json(text).dump();
      return;
    }
    out_ += '"';
    for (char c : text) {
      if (c == '\r')
        out_ += "\\r";
      else if (c == '\n')
        out_ += "\\n";
      else
        out_ += c;
    }
    out_ += '"';
  }
  void boolean(bool value) {
    separate();
    out_ += value ? "true" : "false";
  }
  void null() {
    separate();
    out_ += "null";
  }
  void number(double value) {
    separate();
    out_ += nlohmann::json(value).dump();
  }
  // An amount after a key or in a list: the shortest text that reads back as exactly this value.
  void amount(float value) {
    separate();
    bareAmount(value);
  }
  void integer(int value) {
    separate();
    out_ += std::to_string(value);
  }
  // Pre-built punctuation and keys, written as they stand.
  void raw(std::string_view text) {
    out_ += text;
    first_ = false;
  }
  // The shortest text that reads back as exactly this single-precision value, placed right after
  // raw punctuation that already separates it.
  void bareAmount(float value) {
    first_ = false;
    if (value == 0) {
      out_ += '0';
      return;
    }
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out_.append(buffer, result.ptr);
  }

 private:
  // Line breaks are the only special characters the engine's texts hold; anything else is left
  // to the library.
  static bool needsLibraryEscaping(const std::string& text) {
    for (unsigned char c : text)
      if ((c < 0x20 && c != '\r' && c != '\n') || c == '"' || c == '\\') return true;
    return false;
  }

  void separate() {
    if (!first_) out_ += ',';
    first_ = false;
  }

  std::string& out_;
  bool first_ = true;
};

}  // namespace velaro::cli
