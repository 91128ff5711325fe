// Runs a piece of a test in a child process under a time and a memory
// limit, so that a crash, a hang or a runaway allocation
// fails that test instead of taking the whole test program (or CTest) with
// it.  The body returns 0 for success or any other small code; a body that
// throws gives 100.  The parent reads the child's end:
//   BoundedRun::Exited(code)  the body returned code
//   BoundedRun::Signalled     a signal killed it (a crash, the alarm, the
//                             kernel on the memory limit)
// Shared with the sampling, bounding and API tests.
#ifndef Extrema_BoundedRun_HeaderFile
#define Extrema_BoundedRun_HeaderFile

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

inline Outcome Run(const std::function<int()>& theBody, const unsigned theSeconds = 20,
                   const unsigned long theMemoryMiB = 2048)
{
  const pid_t aPid = fork();
  if (aPid == 0)
  {
    alarm(theSeconds);
    // The data limit, not the address space: the kernel's allocator
    // reserves a large inaccessible region up front.
    const rlimit aLimit = {theMemoryMiB << 20, theMemoryMiB << 20};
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
