/*
 * Wraps a memfd whose single file offset serves both sides: the constructor rewinds it for a
 * reader, and written() takes it as the end of the output. Failed system calls throw, except in
 * the destructor.
 */
#include "memory_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <stdexcept>

namespace velaro::fuzz {

namespace {

void check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(what);
}

}  // namespace

// Without MFD_ALLOW_SEALING, limitSize could not add its seals.
MemoryFile::MemoryFile(std::string_view contents) : fd_(memfd_create("velaro-io", MFD_ALLOW_SEALING)) {
  check(fd_ >= 0, "memfd_create");
  check(::write(fd_, contents.data(), contents.size()) == static_cast<ssize_t>(contents.size()), "write");
  check(lseek(fd_, 0, SEEK_SET) == 0, "lseek");
}

MemoryFile::~MemoryFile() { close(fd_); }

void MemoryFile::limitSize(size_t bytes) {
  // The size must be set before sealing, which forbids changing it. The zero filler this adds
  // stays out of written(), which stops at the offset.
  check(ftruncate(fd_, static_cast<off_t>(bytes)) == 0, "ftruncate");
  check(fcntl(fd_, F_ADD_SEALS, F_SEAL_GROW | F_SEAL_SHRINK) == 0, "F_ADD_SEALS");
}

size_t MemoryFile::position() const {
  const off_t at = lseek(fd_, 0, SEEK_CUR);
  check(at >= 0, "lseek");
  return static_cast<size_t>(at);
}

std::string MemoryFile::written() const {
  std::string bytes(position(), '\0');
  check(pread(fd_, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size()), "pread");
  return bytes;
}

}  // namespace velaro::fuzz
