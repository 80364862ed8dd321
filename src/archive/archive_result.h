#pragma once

#include <QString>
#include <utility>
#include <variant>

namespace velaro::archive {

// Why an archive operation failed. The message is German and says what failed and where.
struct ArchiveError {
  enum class Kind {
    Failure,       // anything else: the message says what
    Conflict,      // another workstation saved a newer revision first; nothing was saved
    NotAnArchive,  // the file is no VELARO archive or is damaged; it was not changed
    NewerSchema,   // written by a newer program; it was not changed
    Unreachable,   // the server is down or refused the login
    Refused,       // the value to save is incomplete or contradicts the archive
  };
  Kind kind = Kind::Failure;
  QString message;
};

// A value or the reason there is none.
template <typename T>
class Result {
 public:
  Result(T value) : state_(std::move(value)) {}
  Result(ArchiveError error) : state_(std::move(error)) {}

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }
  const T& value() const { return std::get<0>(state_); }
  T& value() { return std::get<0>(state_); }
  const T& operator*() const { return value(); }
  T& operator*() { return value(); }
  const T* operator->() const { return &value(); }
  T* operator->() { return &value(); }
  const ArchiveError& error() const { return std::get<1>(state_); }

 private:
  std::variant<T, ArchiveError> state_;
};

struct Done {};
using Outcome = Result<Done>;

}  // namespace velaro::archive
