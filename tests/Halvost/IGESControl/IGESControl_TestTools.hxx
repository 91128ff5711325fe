// Helpers of the IGESControl tests: a static parameter set for the life of
// an object, a file name in the temporary directory removed with its
// object, and the lists of IGES files the file tests run on.
#ifndef IGESControl_TestTools_HeaderFile
#define IGESControl_TestTools_HeaderFile

#include <IGESControl_Controller.hxx>
#include <IGESControl_Reader.hxx>
#include <IGESControl_Writer.hxx>
#include <Interface_Static.hxx>
#include <TopoDS_Shape.hxx>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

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

// What theWriter holds written to a temporary file named after theName and
// read back as one shape; a null shape when writing or reading fails.
inline TopoDS_Shape ReadBack(IGESControl_Writer& theWriter, const char* theName)
{
  TempFile aFile(theName);
  if (!theWriter.Write(aFile.Name()))
    return TopoDS_Shape();
  IGESControl_Reader aReader;
  if (aReader.ReadFile(aFile.Name()) != IFSelect_RetDone)
    return TopoDS_Shape();
  aReader.TransferRoots();
  return aReader.OneShape();
}

// theShape written in writer mode theMode (0 faces, 1 B-rep), with its
// parameter curves or without them, to a temporary file and read back as
// one shape; a null shape when writing or reading fails.
inline TopoDS_Shape WrittenAndRead(const TopoDS_Shape& theShape, const int theMode, const bool theCurves)
{
  const StaticValue  aCurves("write.surfacecurve.mode", theCurves ? "1" : "0");
  IGESControl_Writer aWriter("MM", theMode);
  if (!aWriter.AddShape(theShape))
    return TopoDS_Shape();
  return ReadBack(aWriter, theMode == 0 ? "faces" : "brep");
}

// The IGES files of the data folders, by their path under the source tree.
inline std::vector<std::string> dataFiles()
{
  namespace fs = std::filesystem;
  std::vector<std::string> aFiles;
  const fs::path           aRoot = fs::path(QVR_TEST_DATA_DIR).parent_path().parent_path();
  for (const char* aDir : {"examples/data", "tests/data"})
  {
    std::error_code anErr;
    for (fs::recursive_directory_iterator anIt(aRoot / aDir, anErr), anEnd; !anErr && anIt != anEnd;
         anIt.increment(anErr))
    {
      std::string anExt = anIt->path().extension().string();
      std::transform(anExt.begin(), anExt.end(), anExt.begin(), [](unsigned char c) { return std::tolower(c); });
      if (anIt->is_regular_file() && (anExt == ".igs" || anExt == ".iges"))
        aFiles.push_back(fs::relative(anIt->path(), aRoot).generic_string());
    }
  }
  std::sort(aFiles.begin(), aFiles.end());
  return aFiles;
}

// The paths of theList, separated by ':'.
inline std::vector<std::string> namedFiles(const char* theList)
{
  std::vector<std::string> aFiles;
  std::string              aName;
  for (const char* c = theList;; ++c)
  {
    if (*c == ':' || *c == '\0')
    {
      if (!aName.empty())
        aFiles.push_back(aName);
      aName.clear();
      if (*c == '\0')
        break;
    }
    else
      aName += *c;
  }
  return aFiles;
}
} // namespace IGESControlTest

#endif
