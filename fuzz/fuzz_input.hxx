// The input of a fuzz target as a file for the readers that take a file
// name: a file in memory, named through /proc, so that no input waits for a
// disk; a file in /tmp named after the process where there is no such file.
// The name never depends on the input, and the targets open no other file.
#ifndef qvr_fuzz_input_HeaderFile
#define qvr_fuzz_input_HeaderFile

#include <cstdint>
#include <cstdio>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace qvr_fuzz
{
inline int memoryFile()
{
  static const int THE_FD = ::memfd_create("qvr_fuzz_input", 0);
  return THE_FD;
}

// The name under which the readers open the input.
inline const std::string& inputName()
{
  static const std::string THE_NAME = memoryFile() >= 0
                                        ? "/proc/self/fd/" + std::to_string(memoryFile())
                                        : "/tmp/qvr_fuzz_input_" + std::to_string(::getpid()) + ".igs";
  return THE_NAME;
}

// Gives the file theSize bytes from theData; false when it cannot.
inline bool writeInput(const std::uint8_t* theData, const std::size_t theSize)
{
  if (memoryFile() >= 0)
  {
    if (::ftruncate(memoryFile(), 0) != 0)
      return false;
    std::size_t aDone = 0;
    while (aDone < theSize)
    {
      const ssize_t aNb = ::pwrite(memoryFile(), theData + aDone, theSize - aDone, static_cast<off_t>(aDone));
      if (aNb <= 0)
        return false;
      aDone += static_cast<std::size_t>(aNb);
    }
    return true;
  }
  FILE* aFile = std::fopen(inputName().c_str(), "wb");
  if (aFile == nullptr)
    return false;
  const bool isWritten = theSize == 0 || std::fwrite(theData, 1, theSize, aFile) == theSize;
  return std::fclose(aFile) == 0 && isWritten;
}
} // namespace qvr_fuzz

#endif
