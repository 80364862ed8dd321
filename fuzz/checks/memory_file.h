#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velaro::fuzz {

// An anonymous file in memory that stands in for the command's standard input or output, so that
// the command reads and writes through real file descriptors.
class MemoryFile {
 public:
  // Holds `contents`, positioned at its start.
  explicit MemoryFile(std::string_view contents = {});
  ~MemoryFile();
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;

  int fd() const { return fd_; }
  // From here on writes fill the file up to `bytes` and fail beyond, like a full disk.
  void limitSize(size_t bytes);
  // The bytes before the current position: what was written through the descriptor.
  std::string written() const;
  size_t position() const;

 private:
  int fd_;
};

}  // namespace velaro::fuzz
