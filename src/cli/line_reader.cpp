/*
 * Splits a descriptor's bytes into lines with one fixed buffer, where begin_ to end_ marks the
 * bytes read but not yet consumed. next() refills that window through fill() when it is empty, and
 * takeUntilLineEnd() moves bytes into the caller's string over as many reads as the line needs.
 */
#include "cli/line_reader.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

namespace velaro::cli {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

// The buffer holds at least a whole byte-order mark even when reads are tiny.
LineReader::LineReader(int fd, size_t maxLine, size_t readSize)
    : fd_(fd), maxLine_(maxLine), readSize_(readSize), buffer_(std::max(readSize, kByteOrderMark.size())) {}

// Appends what one read delivers behind the unread bytes; false at the end of the input or on a
// read error.
bool LineReader::fill() {
  if (eof_ || error_) return false;
  if (begin_ == end_) begin_ = end_ = 0;
  // Unread bytes move to the front because a read without room would return 0 and pass for the end
  // of the input.
  if (end_ == buffer_.size()) {
    std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
  }
  for (;;) {
    const ssize_t n = ::read(fd_, buffer_.data() + end_, std::min(readSize_, buffer_.size() - end_));
    if (n > 0) {
      end_ += static_cast<size_t>(n);
      return true;
    }
    if (n == 0) {
      eof_ = true;
      return false;
    }
    if (errno != EINTR) {
      error_ = errno;
      return false;
    }
  }
}

void LineReader::skipByteOrderMark() {
  atStart_ = false;
  // Loops because one read may deliver fewer than three bytes.
  while (end_ - begin_ < kByteOrderMark.size() && fill()) {
  }
  const std::string_view head(buffer_.data() + begin_, std::min(end_ - begin_, kByteOrderMark.size()));
  if (head == kByteOrderMark) begin_ += kByteOrderMark.size();
}

bool LineReader::takeUntilLineEnd(std::string& line, bool& tooLong) {
  const char* first = buffer_.data() + begin_;
  const char* last = buffer_.data() + end_;
  const char* stop = std::find_if(first, last, [](char c) { return c == '\n' || c == '\r'; });
  const size_t length = static_cast<size_t>(stop - first);
  // After an overflow the bytes are still consumed but no longer stored, so the next call starts
  // at the following line. With maxLine 4, a piece of 3 bytes and then one of 2 is refused.
  if (!tooLong && line.size() + length <= maxLine_)
    line.append(first, length);
  else
    tooLong = true;
  begin_ += length;
  if (stop == last) return false;
  afterCr_ = *stop == '\r';
  ++begin_;
  return true;
}

LineReader::Result LineReader::next(std::string& line) {
  line.clear();
  if (atStart_) skipByteOrderMark();
  bool tooLong = false;
  bool any = false;
  for (;;) {
    if (begin_ == end_ && !fill()) break;
    // The LF is looked for only on the next call, so a line ended by CR is returned without
    // waiting for another read.
    if (afterCr_) {
      afterCr_ = false;
      if (buffer_[begin_] == '\n') {
        ++begin_;
        continue;
      }
    }
    // Set after the LF of a CR LF is dropped, so input ending in CR LF yields no extra empty line.
    any = true;
    if (takeUntilLineEnd(line, tooLong)) return tooLong ? Result::TooLong : Result::Line;
  }
  if (error_) return Result::Failed;
  if (!any) return Result::End;
  return tooLong ? Result::TooLong : Result::Line;
}

}  // namespace velaro::cli
