/*
 * Collects text and writes it out when the buffer size is reached or on flush(), which the caller
 * must call last to get the remainder out. The first error sticks, and later text is refused.
 */
#include "cli/output_writer.h"

#include <unistd.h>

#include <cerrno>

namespace velaro::cli {

OutputWriter::OutputWriter(int fd, size_t bufferSize) : fd_(fd), bufferSize_(bufferSize) {
  pending_.reserve(bufferSize);
}

bool OutputWriter::write(std::string_view text) {
  if (error_) return false;
  pending_ += text;
  return pending_.size() < bufferSize_ || flush();
}

bool OutputWriter::flush() {
  size_t done = 0;
  while (!error_ && done < pending_.size()) {
    // A write may accept only part of the text, so the loop goes on from what is done.
    const ssize_t n = ::write(fd_, pending_.data() + done, pending_.size() - done);
    if (n > 0)
      done += static_cast<size_t>(n);
    else if (n == 0)
      error_ = EIO;  // no progress: retrying would spin
    else if (errno != EINTR)
      error_ = errno;
  }
  pending_.clear();
  return !error_;
}

}  // namespace velaro::cli
