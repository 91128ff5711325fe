// Runs a piece of a test in a child process under a time and a memory
// limit, so that a crash, a hang or a runaway allocation
// fails that test instead of taking the whole test program (or CTest) with
// it.  The body returns 0 for success or any other small code; a body that
// throws gives 100.  The parent reads the child's end:
//   BoundedRun::Exited(code)  the body returned code
//   BoundedRun::Signalled     a signal killed it (a crash, the alarm, the
//                             kernel on the memory limit)
// Shared with the sampling, bounding and API tests.
//
// The memory limit is a data limit: the child may map theMemoryMiB more
// private writable memory than the process had mapped when it forked.  The
// address sanitizer maps its shadow and reserves its allocator's space as
// such memory before main (terabytes of it, mostly never touched), so a
// plain limit of theMemoryMiB would refuse the child's first allocation in
// a sanitized build; counted from what is already mapped, the limit means
// the same in both builds.  An allocation past it fails: operator new
// throws (100), or, under the address sanitizer, reports the exhausted
// memory and ends the child (malloc returns null there when the sanitizer
// is allowed to, as scripts/test allows it).
#ifndef Extrema_BoundedRun_HeaderFile
#define Extrema_BoundedRun_HeaderFile

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace BoundedRun
{
struct Outcome
{
  bool        Signalled;
  int         Code; // exit code, or the signal number
  std::string Describe() const
  {
    return Signalled ? "killed by signal " + std::to_string(Code) : "exited with " + std::to_string(Code);
  }
  bool Ok() const { return !Signalled && Code == 0; }
};

// The private writable memory the process has mapped, in bytes (VmData of
// /proc/self/status); 0 when it cannot be read.
inline rlim_t MappedData()
{
  FILE* aFile = std::fopen("/proc/self/status", "r");
  if (aFile == nullptr)
    return 0;
  rlim_t aBytes = 0;
  char   aLine[256];
  while (std::fgets(aLine, sizeof(aLine), aFile) != nullptr)
  {
    unsigned long long aKiB = 0;
    if (std::strncmp(aLine, "VmData:", 7) == 0 && std::sscanf(aLine + 7, "%llu", &aKiB) == 1)
    {
      aBytes = static_cast<rlim_t>(aKiB) << 10;
      break;
    }
  }
  std::fclose(aFile);
  return aBytes;
}

inline Outcome Run(const std::function<int()>& theBody, const unsigned theSeconds = 20,
                   const unsigned long theMemoryMiB = 2048)
{
  const pid_t aPid = fork();
  if (aPid == 0)
  {
    alarm(theSeconds);
    // The data limit, not the address space: the kernel's allocator
    // reserves a large inaccessible region up front.
    const rlim_t aBytes = MappedData() + (static_cast<rlim_t>(theMemoryMiB) << 20);
    const rlimit aLimit = {aBytes, aBytes};
    setrlimit(RLIMIT_DATA, &aLimit);
    int aCode = 100;
    try
    {
      aCode = theBody();
    }
    catch (...)
    {
      aCode = 100;
    }
    _exit(aCode);
  }
  int aStatus = 0;
  if (aPid < 0 || waitpid(aPid, &aStatus, 0) != aPid)
    return {true, -1};
  if (WIFSIGNALED(aStatus))
    return {true, WTERMSIG(aStatus)};
  return {false, WEXITSTATUS(aStatus)};
}
} // namespace BoundedRun

#endif
