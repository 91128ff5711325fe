// A stopwatch measuring elapsed (wall-clock) time and the processor time of
// the process.
//
// A new timer is stopped at zero.  Start and Stop may be repeated: the times
// of all running periods add up.  The readings include the current period of
// a running timer.
#ifndef OSD_Timer_HeaderFile
#define OSD_Timer_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <Standard_TypeDef.hxx>

#include <chrono>

class OSD_Timer
{
public:
  DEFINE_STANDARD_ALLOC

  OSD_Timer() = default;

  // Clears the times; a running timer goes on running from zero.
  Standard_EXPORT void Reset();
  // Starts (does nothing when running).
  Standard_EXPORT void Start();
  // Stops (does nothing when stopped).
  Standard_EXPORT void Stop();
  Standard_Boolean IsRunning() const noexcept { return myIsRunning; }

  // Elapsed time in seconds.
  Standard_EXPORT Standard_Real ElapsedTime() const;
  // Processor time of the process in seconds, while the timer ran.
  Standard_EXPORT Standard_Real UserTimeCPU() const;

  // Elapsed time split into hours, minutes (0-59) and seconds (below 60).
  Standard_EXPORT void Show(Standard_Real&    theSeconds,
                            Standard_Integer& theMinutes,
                            Standard_Integer& theHours) const;
  // The same, and the processor time in seconds.
  Standard_EXPORT void Show(Standard_Real&    theSeconds,
                            Standard_Integer& theMinutes,
                            Standard_Integer& theHours,
                            Standard_Real&    theCPUTime) const;

private:
  typedef std::chrono::steady_clock Clock;

  static Standard_Real cpuNow();

  Clock::time_point myWallStart;
  Standard_Real     myCpuStart    = 0.0;
  Standard_Real     myWallElapsed = 0.0; // of the finished periods
  Standard_Real     myCpuElapsed  = 0.0;
  Standard_Boolean  myIsRunning   = Standard_False;
};

#endif
