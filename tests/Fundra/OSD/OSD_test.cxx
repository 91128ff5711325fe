/*
 * Checks file opening, the system date, the user name and the timer against what the C++ library
 * and POSIX report for the same thing. File tests work on scratch files in the temporary directory
 * and remove them when they finish. Clock and timer tests compare with bounds, because the exact
 * readings depend on the machine's load.
 */
#include <OSD_OpenFile.hxx>
#include <OSD_Process.hxx>
#include <OSD_Timer.hxx>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <pwd.h>
#include <unistd.h>

namespace
{
// The process id keeps test programs running at the same time apart. Within one process the same
// name gives the same path again, so each test needs a name of its own.
std::filesystem::path scratchFile(const char* theName)
{
  return std::filesystem::temp_directory_path()
         / (std::string("qvr_osd_") + std::to_string(getpid()) + "_" + theName);
}

// Binary mode returns the bytes as stored. A file that cannot be opened reads as an empty string.
std::string contentOf(const std::filesystem::path& thePath)
{
  std::ifstream aFile(thePath, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(aFile), std::istreambuf_iterator<char>());
}
} // namespace

TEST(OSDOpenFile, OpensForReadingOrGivesNoFile)
{
  // The inner scope closes the output stream, which flushes the line to disk before the file is
  // opened for reading.
  const std::filesystem::path aPath = scratchFile("read.txt");
  {
    std::ofstream aFile(aPath);
    aFile << "S      1\n";
  }
  FILE* aFile = OSD_OpenFile(aPath.c_str(), "r");
  ASSERT_NE(aFile, nullptr);
  char aLine[16] = {};
  ASSERT_NE(std::fgets(aLine, sizeof(aLine), aFile), nullptr);
  EXPECT_STREQ(aLine, "S      1\n");
  std::fclose(aFile);
  std::filesystem::remove(aPath);

  // The file has just been removed, so a good name now leads to no file. Null and empty arguments
  // must give the same null result.
  EXPECT_EQ(OSD_OpenFile(aPath.c_str(), "r"), nullptr);
  EXPECT_EQ(OSD_OpenFile(nullptr, "r"), nullptr);
  EXPECT_EQ(OSD_OpenFile("", "r"), nullptr);
  EXPECT_EQ(OSD_OpenFile(aPath.c_str(), nullptr), nullptr);
}

TEST(OSDOpenStream, OutputReplacesAnExistingFile)
{
  const std::filesystem::path aPath = scratchFile("write.igs");
  {
    std::ofstream aStream;
    OSD_OpenStream(aStream, aPath.c_str(), std::ios::out);
    ASSERT_TRUE(aStream.is_open());
    aStream << "a long first content\n";
  }
  {
    // The second text is shorter on purpose: without truncation the file would hold "short\n first
    // content\n".
    std::ofstream aStream;
    OSD_OpenStream(aStream, aPath.c_str(), std::ios::out);
    ASSERT_TRUE(aStream.is_open());
    aStream << "short\n";
    // Closing here flushes the buffer, so the state checked next also covers a write that failed
    // late.
    aStream.close();
    EXPECT_TRUE(aStream.good());
  }
  EXPECT_EQ(contentOf(aPath), "short\n");
  std::filesystem::remove(aPath);

  std::ofstream aNoName;
  OSD_OpenStream(aNoName, nullptr, std::ios::out);
  EXPECT_FALSE(aNoName.is_open());
  EXPECT_TRUE(aNoName.fail());
  std::ofstream aBadPath;
  OSD_OpenStream(aBadPath, "/nonexistent-dir-qvr/x.igs", std::ios::out);
  EXPECT_FALSE(aBadPath.is_open());
}

TEST(OSDProcess, SystemDateIsTheLocalTimeNow)
{
  // Read the clock around the call; the date must lie between both readings
  // (std::time may read a coarse clock, a tick behind the precise one that
  // the date comes from: one second of slack on either side).
  const std::time_t aBefore = std::time(nullptr);
  const Quantity_Date aDate = OSD_Process::SystemDate();
  const std::time_t aAfter  = std::time(nullptr);

  // std::tm counts years from 1900 and months from 0: March 2024 becomes 124 and 2.
  std::tm aTm{};
  aTm.tm_year  = aDate.Year() - 1900;
  aTm.tm_mon   = aDate.Month() - 1;
  aTm.tm_mday  = aDate.Day();
  aTm.tm_hour  = aDate.Hour();
  aTm.tm_min   = aDate.Minute();
  aTm.tm_sec   = aDate.Second();
  // A negative value lets mktime work out whether daylight saving time applies. A fixed 0 could
  // put the result an hour off in summer.
  aTm.tm_isdst = -1;
  const std::time_t aSeconds = std::mktime(&aTm);
  EXPECT_GE(aSeconds, aBefore - 1);
  EXPECT_LE(aSeconds, aAfter + 1);
  EXPECT_GE(aDate.MilliSecond(), 0);
  EXPECT_LE(aDate.MicroSecond(), 999);
}

TEST(OSDProcess, UserNameIsTheAccountOrTheEnvironment)
{
  // getpwuid may return static storage that a later lookup overwrites, so UserName is called
  // before the entry is fetched.
  const TCollection_AsciiString aName = OSD_Process::UserName();
  const passwd*                 anEntry = getpwuid(geteuid());
  if (anEntry != nullptr)
  {
    EXPECT_STREQ(aName.ToCString(), anEntry->pw_name);
  }
  else if (std::getenv("USER") != nullptr && *std::getenv("USER") != '\0')
  {
    EXPECT_STREQ(aName.ToCString(), std::getenv("USER"));
  }
  // Without account or variable the name is empty, never a failure.
}

TEST(OSDTimer, MeasuresTheRunningPeriods)
{
  OSD_Timer aTimer;
  EXPECT_EQ(aTimer.ElapsedTime(), 0.0);
  aTimer.Start();
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  aTimer.Stop();
  const double aFirst = aTimer.ElapsedTime();
  EXPECT_GE(aFirst, 0.030);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  // Exact equality is right here: a stopped timer returns its stored sum and reads no clock.
  EXPECT_EQ(aTimer.ElapsedTime(), aFirst); // stopped: no time added

  aTimer.Start();
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  // Start values that no measurement can give, so a result that Show left unset fails the checks.
  double aSeconds = -1.0, aCpu = -1.0;
  int    aMinutes = -1, aHours = -1;
  aTimer.Show(aSeconds, aMinutes, aHours, aCpu);
  EXPECT_EQ(aHours, 0);
  EXPECT_EQ(aMinutes, 0);
  // Two sleeps of at least 30 ms add up to 0.060 s; the 20 ms pause while stopped does not count.
  // With minutes and hours at 0, the seconds are the whole time.
  EXPECT_GE(aSeconds, 0.060); // both periods, the running one included
  EXPECT_LT(aSeconds, 60.0);
  EXPECT_GE(aCpu, 0.0);
  EXPECT_LE(aCpu, aSeconds + 0.05); // sleeping takes little processor time

  aTimer.Reset();
  // Reset on a running timer drops the time gathered so far but lets it run on. Only after a Stop
  // does Reset leave exactly 0.
  EXPECT_TRUE(aTimer.IsRunning());
  EXPECT_LT(aTimer.ElapsedTime(), aFirst);
  aTimer.Stop();
  aTimer.Reset();
  EXPECT_EQ(aTimer.ElapsedTime(), 0.0);
}
