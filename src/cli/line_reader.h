#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace velaro::cli {

// Reads the lines of a file descriptor one at a time. LF, CR LF and a lone CR each end a line,
// and a UTF-8 byte-order mark at the very start is skipped. Memory stays bounded by one line of
// at most `maxLine` bytes and one read buffer, whatever the input holds.
class LineReader {
 public:
  enum class Result { Line, TooLong, End, Failed };

  LineReader(int fd, size_t maxLine, size_t readSize);

  // The next line without its line end. A line longer than `maxLine` is skipped up to its end
  // and reported as TooLong. Failed leaves the read error in error().
  Result next(std::string& line);
  int error() const { return error_; }

 private:
  bool fill();
  void skipByteOrderMark();
  // Moves the bytes up to the next line end into `line`; true when the line end was reached.
  bool takeUntilLineEnd(std::string& line, bool& tooLong);

  int fd_;
  size_t maxLine_;
  size_t readSize_;
  std::vector<char> buffer_;
  size_t begin_ = 0;
  size_t end_ = 0;
  bool atStart_ = true;
  bool afterCr_ = false;  // a LF right after a CR belongs to the same line end
  bool eof_ = false;
  int error_ = 0;
};

}  // namespace velaro::cli
