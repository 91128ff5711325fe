/*
 * Keeps the totals of finished periods apart from the start marks of the current one, and a
 * reading adds the two while the timer runs. Start sets the marks and Stop folds the period into
 * the totals. Wall time comes from a steady clock, so setting the system date does not disturb it.
 */
#include <OSD_Timer.hxx>

#include <cmath>
#include <ctime>

Standard_Real OSD_Timer::cpuNow()
{
  timespec aTime{};
  if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &aTime) != 0)
    return static_cast<Standard_Real>(std::clock()) / CLOCKS_PER_SEC;
  return static_cast<Standard_Real>(aTime.tv_sec) + 1.0e-9 * static_cast<Standard_Real>(aTime.tv_nsec);
}

void OSD_Timer::Reset()
{
  myWallElapsed = 0.0;
  myCpuElapsed  = 0.0;
  if (myIsRunning)
  {
    myWallStart = Clock::now();
    myCpuStart  = cpuNow();
  }
}

void OSD_Timer::Start()
{
  // Setting the marks again would lose the period under way.
  if (myIsRunning)
    return;
  myWallStart = Clock::now();
  myCpuStart  = cpuNow();
  myIsRunning = Standard_True;
}

void OSD_Timer::Stop()
{
  if (!myIsRunning)
    return;
  // Both readings come before the flag is cleared: after that they would return only the old
  // totals.
  myWallElapsed = ElapsedTime();
  myCpuElapsed  = UserTimeCPU();
  myIsRunning   = Standard_False;
}

Standard_Real OSD_Timer::ElapsedTime() const
{
  if (!myIsRunning)
    return myWallElapsed;
  return myWallElapsed + std::chrono::duration<Standard_Real>(Clock::now() - myWallStart).count();
}

Standard_Real OSD_Timer::UserTimeCPU() const
{
  if (!myIsRunning)
    return myCpuElapsed;
  return myCpuElapsed + (cpuNow() - myCpuStart);
}

void OSD_Timer::Show(Standard_Real& theSeconds, Standard_Integer& theMinutes, Standard_Integer& theHours) const
{
  const Standard_Real anElapsed = ElapsedTime();
  const Standard_Real aWhole    = std::floor(anElapsed);
  // 3725.5 seconds give 1 hour, 2 minutes (125 / 60) and 5.5 seconds; the fraction stays in the
  // seconds.
  theHours                      = static_cast<Standard_Integer>(aWhole / 3600.0);
  theMinutes = static_cast<Standard_Integer>((aWhole - 3600.0 * theHours) / 60.0);
  theSeconds = anElapsed - 3600.0 * theHours - 60.0 * theMinutes;
}

void OSD_Timer::Show(Standard_Real&    theSeconds,
                     Standard_Integer& theMinutes,
                     Standard_Integer& theHours,
                     Standard_Real&    theCPUTime) const
{
  Show(theSeconds, theMinutes, theHours);
  theCPUTime = UserTimeCPU();
}
