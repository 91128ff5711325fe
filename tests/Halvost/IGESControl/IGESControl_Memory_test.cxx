// Reading, translating and writing under a limit of the address space, as a
// conversion service that forks a child per file and bounds it with
// setrlimit(RLIMIT_AS): a limit far above what the files need leaves every
// step working; a limit a few megabytes above what the child has mapped
// makes the step that runs out fail by its status, with a message that says
// the memory ran out, and the child goes on with a small file.
//
// Each case runs in a child that the test forks and starts afresh (this
// program again, on the same test), so that it holds none of the memory the
// tests before it freed: it loads the libraries and translates a file
// first, then sets its limit, and only the memory taken after that meets
// the limit.  The child writes what it saw into a pipe and ends with 0 when
// every expectation held; a crash or an exception that escapes shows as a
// signal or as its own exit code.
#include <IGESControl_Reader.hxx>
#include <IGESControl_Writer.hxx>
#include <Interface_Check.hxx>
#include <Interface_CheckIterator.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_Printer.hxx>
#include <TCollection_AsciiString.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Shape.hxx>
#include <BRep_Tool.hxx>
#include <TopoDS.hxx>
#include <Transfer_TransientProcess.hxx>

#include "IGESControl_TestTools.hxx"
#include "../IGESGeom/IGESGeom_TestKit.hxx"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#if defined(__linux__)
  #include <sys/resource.h>
  #include <sys/wait.h>
  #include <unistd.h>
#endif

#include "../../Fundra/Standard/Standard_TestSanitizer.hxx"

#if defined(__linux__)
namespace
{
const std::string THE_BOX   = QVR_TEST_DATA_DIR "/../../examples/data/box_and_cylinder.igs";
const std::string THE_SMALL = QVR_TEST_DATA_DIR "/../../examples/data/sample.igs";

constexpr std::size_t MB = std::size_t(1) << 20;

// Keeps the text a messenger sends, in storage taken beforehand: under the
// limit a message must not be what fails.
class Recorder : public Message_Printer
{
public:
  Recorder() { myText.reserve(THE_CAPACITY); }
  void Send(const TCollection_ExtendedString& theText, const Message_Gravity, const Standard_Boolean theEnd) const override
  {
    const TCollection_AsciiString aText(theText);
    if (myText.size() + static_cast<std::size_t>(aText.Length()) + 1 < THE_CAPACITY)
    {
      myText.append(aText.ToCString());
      if (theEnd)
        myText.push_back('\n');
    }
  }
  mutable std::string myText;

private:
  static constexpr std::size_t THE_CAPACITY = 1 << 16;
};

// The bytes of address space the process has mapped.
std::size_t mappedBytes()
{
  long  aPages = 0;
  FILE* aFile  = std::fopen("/proc/self/statm", "r");
  if (aFile == nullptr)
    return 0;
  const int aNbRead = std::fscanf(aFile, "%ld", &aPages);
  std::fclose(aFile);
  return aNbRead == 1 ? static_cast<std::size_t>(aPages) * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE)) : 0;
}

bool limitAddressSpace(const std::size_t theBytes)
{
  const rlimit aLimit{theBytes, theBytes};
  return ::setrlimit(RLIMIT_AS, &aLimit) == 0;
}

bool hasFaces(const TopoDS_Shape& theShape)
{
  return !theShape.IsNull() && TopExp_Explorer(theShape, TopAbs_FACE).More();
}

// The fails of the read process of theReader that say the memory ran out;
// 0 when even their list cannot be made.
int nbMemoryFails(IGESControl_Reader& theReader)
{
  int aNb = 0;
  try
  {
    const Interface_CheckIterator aChecks =
      theReader.WS()->TransferReader()->TransientProcess()->CheckList(Standard_False);
    for (aChecks.Start(); aChecks.More(); aChecks.Next())
      for (Standard_Integer i = 1; i <= aChecks.Value()->NbFails(); ++i)
        if (std::strstr(aChecks.Value()->CFail(i), "Out of memory") != nullptr)
          ++aNb;
  }
  catch (const std::bad_alloc&)
  {
  }
  return aNb;
}

// The environment of a child: "<test>/<case>/<pipe>", and the large file.
const char* const THE_CHILD_VAR = "QVR_IGESCONTROL_MEMORY_CHILD";
const char* const THE_LARGE_VAR = "QVR_IGESCONTROL_MEMORY_LARGE";

// What a child saw: how it ended and what it wrote.
struct ChildEnd
{
  bool        myExited = false; // ended by exit, not by a signal
  int         myCode   = -1;
  std::string myReport;
};

// The child's side: reads and translates the box file, with the default
// messenger recorded, runs theBody, writes the report into thePipe and
// ends the process with the code of theBody (90 for an exception that
// escapes it).
[[noreturn]] void runChild(const int thePipe, const std::function<int(std::string&, const Recorder&)>& theBody)
{
  std::string aReport;
  aReport.reserve(1 << 17);
  int aCode = 90;
  try
  {
    const Standard_Handle<Recorder> aRecorder = new Recorder();
    Message::DefaultMessenger()->SetPrinter(aRecorder);
    IGESControl_Reader aFirst;
    if (aFirst.ReadFile(THE_BOX.c_str()) != IFSelect_RetDone || aFirst.TransferRoots() == 0)
      aCode = 91;
    else
      aCode = theBody(aReport, *aRecorder);
    aReport += "\nmessages:\n" + aRecorder->myText;
  }
  catch (const std::exception& anException)
  {
    aReport += std::string("\nescaped: ") + anException.what();
  }
  catch (...)
  {
    aReport += "\nescaped: an exception";
  }
  std::size_t aDone = 0;
  while (aDone < aReport.size())
  {
    const ssize_t aNb = ::write(thePipe, aReport.data() + aDone, aReport.size() - aDone);
    if (aNb <= 0)
      break;
    aDone += static_cast<std::size_t>(aNb);
  }
  ::_exit(aCode);
}

// Runs theBody, case theCase of the current test, in a child started
// afresh (see runChild).  In the child itself the other cases give nothing
// and its own one ends the process.
ChildEnd runInChild(const int theCase, const std::function<int(std::string&, const Recorder&)>& theBody)
{
  const ::testing::TestInfo* aTest = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string          aName = std::string(aTest->test_suite_name()) + "." + aTest->name();
  const std::string          aTag  = aName + "/" + std::to_string(theCase) + "/";
  if (const char* aChildOf = std::getenv(THE_CHILD_VAR))
  {
    if (std::strncmp(aChildOf, aTag.c_str(), aTag.size()) == 0)
      runChild(std::atoi(aChildOf + aTag.size()), theBody);
    return ChildEnd();
  }
  int aPipe[2];
  if (::pipe(aPipe) != 0)
    return ChildEnd();
  const pid_t aChild = ::fork();
  if (aChild == 0)
  {
    ::close(aPipe[0]);
    const std::string aFilter = "--gtest_filter=" + aName;
    ::setenv(THE_CHILD_VAR, (aTag + std::to_string(aPipe[1])).c_str(), 1);
    if (std::freopen("/dev/null", "w", stdout) == nullptr)
      ::_exit(93);
    ::execl("/proc/self/exe", "/proc/self/exe", aFilter.c_str(), static_cast<char*>(nullptr));
    ::_exit(92);
  }
  ::close(aPipe[1]);
  ChildEnd anEnd;
  char     aBuffer[4096];
  for (ssize_t aNb; (aNb = ::read(aPipe[0], aBuffer, sizeof(aBuffer))) > 0;)
    anEnd.myReport.append(aBuffer, static_cast<std::size_t>(aNb));
  ::close(aPipe[0]);
  int aStatus = 0;
  if (aChild > 0 && ::waitpid(aChild, &aStatus, 0) == aChild)
  {
    anEnd.myExited = WIFEXITED(aStatus);
    anEnd.myCode   = anEnd.myExited ? WEXITSTATUS(aStatus) : WTERMSIG(aStatus);
  }
  return anEnd;
}

// Reads theFile, translates its roots and writes back into theOut the
// shape translated (theShape) or else the model read; each step that fails
// is told in theReport.  True when all is done and the shape has faces.
bool convert(const std::string& theFile, const std::string& theOut, const bool theShape, std::string& theReport)
{
  IGESControl_Reader          aReader;
  const IFSelect_ReturnStatus aRead = aReader.ReadFile(theFile.c_str());
  if (aRead != IFSelect_RetDone)
  {
    theReport += "read: status " + std::to_string(aRead) + "\n";
    return false;
  }
  const Standard_Integer aNbRoots = aReader.NbRootsForTransfer();
  const Standard_Integer aNbDone  = aReader.TransferRoots();
  if (aNbDone < aNbRoots || !hasFaces(aReader.OneShape()))
  {
    const int aNbFails = nbMemoryFails(aReader);
    theReport += "translate: " + std::to_string(aNbDone) + " of " + std::to_string(aNbRoots) + " roots"
               + (aNbFails > 0 ? ", memory ran out (" + std::to_string(aNbFails) + " fails)\n" : "\n");
    return false;
  }
  if (theShape)
  {
    IGESControl_Writer aWriter("MM", 0);
    if (!aWriter.AddShape(aReader.OneShape()) || !aWriter.Write(theOut.c_str()))
    {
      theReport += "write: failed\n";
      return false;
    }
    return true;
  }
  IGESControl_Writer aWriter(aReader.IGESModel());
  if (!aWriter.Write(theOut.c_str()))
  {
    theReport += "write: failed\n";
    return false;
  }
  return true;
}

class IGESControl_MemoryTest : public ::testing::Test
{
protected:
  // A file of some megabytes with faces: the box and cylinder written many
  // times over.
  static void SetUpTestSuite()
  {
  #if defined(QVR_TEST_SANITIZED_ALLOCATOR)
    return;
  #endif
    if (const char* aLarge = std::getenv(THE_LARGE_VAR))
    {
      theLargeName = aLarge; // a child: the file is the parent's
      return;
    }
    theLarge     = new IGESControlTest::TempFile("large");
    theLargeName = theLarge->Name();
    ::setenv(THE_LARGE_VAR, theLarge->Name(), 1);
    // Each copy read anew: a shape given twice is written once.
    IGESControl_Writer aWriter("MM", 0);
    for (int i = 0; i < 300; ++i)
    {
      IGESControl_Reader aReader;
      ASSERT_EQ(aReader.ReadFile(THE_BOX.c_str()), IFSelect_RetDone);
      ASSERT_GT(aReader.TransferRoots(), 0);
      ASSERT_TRUE(aWriter.AddShape(aReader.OneShape()));
    }
    ASSERT_TRUE(aWriter.Write(theLarge->Name()));
  }
  static void TearDownTestSuite()
  {
    ::unsetenv(THE_LARGE_VAR);
    delete theLarge;
    theLarge = nullptr;
  }

  void SetUp() override
  {
  #if defined(QVR_TEST_SANITIZED_ALLOCATOR)
    GTEST_SKIP() << "the sanitizer reserves its own memory far beyond any limit set here";
  #endif
  }

  // The file a child writes, removed by the parent.
  static std::string outName() { return theLargeName + "." + ::testing::UnitTest::GetInstance()->current_test_info()->name(); }
  void TearDown() override { std::remove(outName().c_str()); }

  static IGESControlTest::TempFile* theLarge;
  static std::string                theLargeName;
};

IGESControlTest::TempFile* IGESControl_MemoryTest::theLarge = nullptr;
std::string                IGESControl_MemoryTest::theLargeName;

TEST_F(IGESControl_MemoryTest, ALimitFarAboveTheNeedLeavesEveryStepWorking)
{
  const std::string aLarge = theLargeName;
  const std::string aName  = outName();
  const ChildEnd anEnd = runInChild(0, [&](std::string& theReport, const Recorder&) {
    if (!limitAddressSpace(std::size_t(4) << 30))
      return 2;
    if (!convert(aLarge, aName, true, theReport))
      return 3;
    // What was written reads back.
    IGESControl_Reader aBack;
    if (aBack.ReadFile(aName.c_str()) != IFSelect_RetDone || aBack.TransferRoots() == 0)
      return 4;
    return 0;
  });
  EXPECT_TRUE(anEnd.myExited) << anEnd.myReport;
  EXPECT_EQ(anEnd.myCode, 0) << anEnd.myReport;
}

// A limit of 8 MB above what the child has mapped: converting the large
// file needs more.  The step that runs out (the reading, or the translation
// of some roots, as the memory the process holds already falls) says so by
// its status and message, nothing escapes, and the child then reads and
// translates a small file within the same limit.
TEST_F(IGESControl_MemoryTest, RunningOutIsAFailureSaidByStatusAndMessage)
{
  const std::string aLarge = theLargeName;
  const std::string aName  = outName();
  const ChildEnd anEnd = runInChild(0, [&](std::string& theReport, const Recorder& theMessages) {
    if (!limitAddressSpace(mappedBytes() + 8 * MB))
      return 2;
    if (convert(aLarge, aName, true, theReport))
      return 3; // the limit did not bite
    if (theMessages.myText.find("Out of memory") == std::string::npos
        && theReport.find("memory ran out") == std::string::npos)
      return 4; // a failure without its reason
    IGESControl_Reader aSmall;
    if (aSmall.ReadFile(THE_SMALL.c_str()) != IFSelect_RetDone || aSmall.Model()->NbEntities() == 0)
      return 5;
    IGESControl_Reader aBox;
    if (aBox.ReadFile(THE_BOX.c_str()) != IFSelect_RetDone || aBox.TransferRoots() == 0
        || !hasFaces(aBox.OneShape()))
      return 6;
    return 0;
  });
  EXPECT_TRUE(anEnd.myExited) << anEnd.myReport;
  EXPECT_EQ(anEnd.myCode, 0) << anEnd.myReport;
  EXPECT_EQ(anEnd.myReport.find("File not found"), std::string::npos) << anEnd.myReport;
}

// A limit 1 MB above what the child has mapped, far below what the records
// of the large file take: the reading fails with an error status and says
// why, the session keeps no model of it, and the next file reads.
TEST_F(IGESControl_MemoryTest, AReadingThatRunsOutIsAnErrorWithItsReason)
{
  const std::string aLarge = theLargeName;
  const ChildEnd anEnd = runInChild(0, [&](std::string& theReport, const Recorder&) {
    if (!limitAddressSpace(mappedBytes() + MB))
      return 2;
    IGESControl_Reader          aReader;
    const IFSelect_ReturnStatus aStatus = aReader.ReadFile(aLarge.c_str());
    theReport += "read: status " + std::to_string(aStatus) + "\n";
    if (aStatus != IFSelect_RetError || !aReader.Model().IsNull() || aReader.NbRootsForTransfer() != 0)
      return 3;
    if (aReader.ReadFile(THE_SMALL.c_str()) != IFSelect_RetDone || aReader.Model()->NbEntities() == 0)
      return 4;
    return 0;
  });
  EXPECT_TRUE(anEnd.myExited) << anEnd.myReport;
  EXPECT_EQ(anEnd.myCode, 0) << anEnd.myReport;
  EXPECT_NE(anEnd.myReport.find("Error when reading file : " + aLarge + " : IGES file reading : Out of memory"),
            std::string::npos)
    << anEnd.myReport;
}
// Limits from what the child has mapped up to some tens of megabytes above
// it, so that the memory runs out in the reading, in the translation, in
// the writing of the model read or not at all: whatever step runs out says
// so, nothing crashes or escapes, and the next file reads within the same
// limit.
TEST_F(IGESControl_MemoryTest, EveryLimitGivesAStatusNeverACrash)
{
  const std::string aLarge = theLargeName;
  const std::string aName  = outName();
  for (const std::size_t aMore : {0, 1, 2, 3, 4, 6, 10, 14, 20, 28, 40})
  {
    const ChildEnd anEnd = runInChild(static_cast<int>(aMore), [&](std::string& theReport, const Recorder& theMessages) {
      if (!limitAddressSpace(mappedBytes() + aMore * MB))
        return 2;
      if (!convert(aLarge, aName, true, theReport) && theMessages.myText.find("Out of memory") == std::string::npos
          && theReport.find("memory ran out") == std::string::npos)
        return 4;
      IGESControl_Reader aSmall;
      return aSmall.ReadFile(THE_SMALL.c_str()) == IFSelect_RetDone ? 0 : 5;
    });
    EXPECT_TRUE(anEnd.myExited) << aMore << " MB: " << anEnd.myReport;
    EXPECT_EQ(anEnd.myCode, 0) << aMore << " MB: " << anEnd.myReport;
  }
}

// theNb faces, each on its own B-spline patch over [0, 10] x [0, 10] bent
// along X (z = 0 at its sides, 2 more at its middle, each patch 5 above the
// one before), trimmed by a composite curve of its four sides given in
// model space only: two parabolas of the bend and two lines.  The reader
// makes each parameter curve by projecting a side on the patch.
std::string modelSpaceLoopsText(const int theNb)
{
  std::vector<IGESGeomTest::Entity> anEntities;
  const auto add = [&anEntities](const int theType, const std::string& theParams) {
    IGESGeomTest::Entity anEnt;
    anEnt.myType   = theType;
    anEnt.myParams = theParams;
    anEntities.push_back(anEnt);
    return 2 * static_cast<int>(anEntities.size()) - 1;
  };
  const auto num = [](const double theValue) { return std::to_string(theValue); };
  for (int i = 0; i < theNb; ++i)
  {
    const std::string z = num(5.0 * i), zTop = num(5.0 * i + 2.0);
    const int aSurf = add(128, "128,2,1,2,1,0,0,1,0,0,0.,0.,0.,1.,1.,1.,0.,0.,1.,1.,1.,1.,1.,1.,1.,1.,0.,0.," + z
                                 + ",5.,0.," + zTop + ",10.,0.," + z + ",0.,10.," + z + ",5.,10.," + zTop + ",10.,10.,"
                                 + z + ",0.,1.,0.,1.;");
    const auto parabola = [&](const std::string& theY, const bool isForward) {
      const std::string aFrom = isForward ? "0." : "10.", aTo = isForward ? "10." : "0.";
      return add(126, "126,2,2,1,0,1,0,0.,0.,0.,1.,1.,1.,1.,1.,1.," + aFrom + "," + theY + "," + z + ",5.," + theY
                        + "," + zTop + "," + aTo + "," + theY + "," + z + ",0.,1.,0.,1.,0.;");
    };
    const int aBottom = parabola("0.", true);
    const int aRight  = add(110, "110,10.,0.," + z + ",10.,10.," + z + ";");
    const int aTop    = parabola("10.", false);
    const int aLeft   = add(110, "110,0.,10.," + z + ",0.,0.," + z + ";");
    const int aLoop   = add(102, "102,4," + std::to_string(aBottom) + "," + std::to_string(aRight) + ","
                                   + std::to_string(aTop) + "," + std::to_string(aLeft) + ";");
    const int anOnSurf = add(142, "142,0," + std::to_string(aSurf) + ",0," + std::to_string(aLoop) + ",2;");
    add(144, "144," + std::to_string(aSurf) + ",1,0," + std::to_string(anOnSurf) + ";");
  }
  return IGESGeomTest::FileText(anEntities);
}

// The faces of theShape and the edge uses among theirs that have a
// parameter curve on their face.
void countParameterCurves(const TopoDS_Shape& theShape, int& theNbFaces, int& theNbCurves)
{
  theNbFaces = theNbCurves = 0;
  for (TopExp_Explorer aF(theShape, TopAbs_FACE); aF.More(); aF.Next(), ++theNbFaces)
  {
    const TopoDS_Face& aFace = TopoDS::Face(aF.Current());
    for (TopExp_Explorer anE(aFace, TopAbs_EDGE); anE.More(); anE.Next())
    {
      Standard_Real aFirst = 0.0, aLast = 0.0;
      if (!BRep_Tool::CurveOnSurface(TopoDS::Edge(anE.Current()), aFace, aFirst, aLast).IsNull())
        ++theNbCurves;
    }
  }
}

// Faces bounded in model space only, translated under limits from what the
// child has mapped (the file read before) up to some megabytes above it,
// and under a limit far above the need: every shape given is a whole face
// with its four sides, each with the parameter curve its projection made,
// and every root that gives no shape has a fail saying the memory ran out.
// A face given without a side or a parameter curve (a fallback taken on a
// memory failure, or the face bound before its healing standing for the
// root) is the fault.
TEST_F(IGESControl_MemoryTest, ModelSpaceLoopsThatRunOutGiveWholeFacesOrSaySo)
{
  constexpr int             THE_NB = 3000;
  IGESControlTest::TempFile aFile("model_space_loops");
  {
    std::ofstream anOut(aFile.Name(), std::ios::binary);
    anOut << modelSpaceLoopsText(THE_NB);
  }
  const std::string aName = aFile.Name();
  for (const std::size_t aMore : {0, 1, 2, 1024})
  {
    const ChildEnd anEnd = runInChild(static_cast<int>(aMore), [&](std::string& theReport, const Recorder&) {
      IGESControl_Reader aReader;
      if (aReader.ReadFile(aName.c_str()) != IFSelect_RetDone || aReader.NbRootsForTransfer() != THE_NB)
        return 2;
      if (!limitAddressSpace(mappedBytes() + aMore * MB))
        return 3;
      const Standard_Integer aNbDone  = aReader.TransferRoots();
      const int              aNbFails = nbMemoryFails(aReader);
      int                    aNbWhole = 0;
      for (Standard_Integer i = 1; i <= aReader.NbShapes(); ++i)
      {
        int aNbFaces = 0, aNbCurves = 0;
        countParameterCurves(aReader.Shape(i), aNbFaces, aNbCurves);
        aNbWhole += (aNbFaces == 1 && aNbCurves == 4) ? 1 : 0;
      }
      theReport += std::to_string(aNbDone) + " roots, " + std::to_string(aNbWhole) + " whole faces, "
                 + std::to_string(aNbFails) + " memory fails\n";
      if (aNbWhole != aNbDone || aReader.NbShapes() != aNbDone)
        return 4; // a shape short of a side or a parameter curve
      if (aNbFails < THE_NB - aNbDone)
        return 5; // a root lost without a word
      return aMore < 1024 || aNbDone == THE_NB ? 0 : 6;
    });
    EXPECT_TRUE(anEnd.myExited) << aMore << " MB: " << anEnd.myReport;
    EXPECT_EQ(anEnd.myCode, 0) << aMore << " MB: " << anEnd.myReport;
  }
}
} // namespace
#endif
