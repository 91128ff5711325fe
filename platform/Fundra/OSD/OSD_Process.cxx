/*
 * Reads the local time and the user's account name from the system, keeping no state between
 * calls; when the system gives no answer, the result is a default-built object, not an error.
 */
#include <OSD_Process.hxx>

#include <cstdlib>
#include <ctime>
#include <vector>

#include <pwd.h>
#include <sys/time.h>
#include <unistd.h>

Quantity_Date OSD_Process::SystemDate()
{
  timeval aNow{};
  gettimeofday(&aNow, nullptr);
  const time_t aSeconds = aNow.tv_sec;
  tm           aLocal{};
  if (localtime_r(&aSeconds, &aLocal) == nullptr)
    return Quantity_Date();
  const int aMicro = static_cast<int>(aNow.tv_usec);
  // A leap second (tm_sec 60) is shown as the last second of its minute.
  const int aSecond = aLocal.tm_sec > 59 ? 59 : aLocal.tm_sec;
  // tm counts months from 0 and years from 1900; 123456 microseconds split into 123 milliseconds
  // and 456 microseconds.
  return Quantity_Date(aLocal.tm_mon + 1, aLocal.tm_mday, aLocal.tm_year + 1900, aLocal.tm_hour,
                       aLocal.tm_min, aSecond, aMicro / 1000, aMicro % 1000);
}

TCollection_AsciiString OSD_Process::UserName()
{
  long aSize = sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf gives -1 when the system states no limit.
  if (aSize <= 0)
    aSize = 16384;
  std::vector<char> aBuffer(static_cast<std::size_t>(aSize));
  passwd            anEntry{};
  passwd*           aResult = nullptr;
  // For an unknown user id getpwuid_r can return 0 and leave aResult null, hence both tests;
  // pw_name points into aBuffer.
  if (getpwuid_r(geteuid(), &anEntry, aBuffer.data(), aBuffer.size(), &aResult) == 0
      && aResult != nullptr && aResult->pw_name != nullptr && *aResult->pw_name != '\0')
    return TCollection_AsciiString(aResult->pw_name);
  for (const char* aVariable : {"USER", "LOGNAME"})
  {
    const char* aName = std::getenv(aVariable);
    if (aName != nullptr && *aName != '\0')
      return TCollection_AsciiString(aName);
  }
  return TCollection_AsciiString();
}
