#pragma once

#include <gtest/gtest.h>

#include <variant>

namespace gdt_fixture {

// The value of an outcome; a refusal fails the test with its message.
template <typename Value, typename Error>
Value expectValue(const std::variant<Value, Error>& outcome) {
  if (const auto* error = std::get_if<Error>(&outcome)) ADD_FAILURE() << error->message();
  return std::holds_alternative<Value>(outcome) ? std::get<Value>(outcome) : Value{};
}

}  // namespace gdt_fixture
