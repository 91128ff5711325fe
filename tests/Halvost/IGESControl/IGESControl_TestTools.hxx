// Helpers of the IGESControl tests: a static parameter set for the life of
// an object, and a file name in the temporary directory removed with its
// object.
#ifndef IGESControl_TestTools_HeaderFile
#define IGESControl_TestTools_HeaderFile

#include <IGESControl_Controller.hxx>
#include <Interface_Static.hxx>

#include <unistd.h>

#include <cstdio>
#include <string>

namespace IGESControlTest
{
// Sets a static parameter for the life of the object.
class StaticValue
{
public:
  StaticValue(const char* theName, const char* theValue) : myName(theName)
  {
    IGESControl_Controller::Init(); // the parameters exist from then on
    mySaved = Interface_Static::CVal(theName);
    Interface_Static::SetCVal(theName, theValue);
  }
  ~StaticValue() { Interface_Static::SetCVal(myName.c_str(), mySaved.c_str()); }
  StaticValue(const StaticValue&)            = delete;
  StaticValue& operator=(const StaticValue&) = delete;

private:
  std::string myName, mySaved;
};

// A file name in the temporary directory, unique in the process (theTag,
// when given, only helps reading it), removed with the object.
class TempFile
{
public:
  explicit TempFile(const std::string& theTag = std::string())
  {
    static int aCount = 0;
    myName = "/tmp/qvr_igescontrol_" + std::to_string(::getpid()) + "_" + std::to_string(++aCount)
           + (theTag.empty() ? "" : "_" + theTag) + ".igs";
    std::remove(myName.c_str());
  }
  ~TempFile() { std::remove(myName.c_str()); }
  TempFile(const TempFile&)            = delete;
  TempFile& operator=(const TempFile&) = delete;
  const char* Name() const { return myName.c_str(); }

private:
  std::string myName;
};
} // namespace IGESControlTest

#endif
