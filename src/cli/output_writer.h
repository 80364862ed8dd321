#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velaro::cli {

// Buffered writing to a file descriptor that notices every failed write (a full disk, a closed
// descriptor, a reader that went away while SIGPIPE is ignored) and keeps its error number.
class OutputWriter {
 public:
  OutputWriter(int fd, size_t bufferSize);

  // Queues the text and writes the buffer out once it is full; false once a write has failed.
  bool write(std::string_view text);
  // Writes out everything queued; false once a write has failed.
  bool flush();
  int error() const { return error_; }

 private:
  int fd_;
  size_t bufferSize_;
  std::string pending_;
  int error_ = 0;
};

}  // namespace velaro::cli
