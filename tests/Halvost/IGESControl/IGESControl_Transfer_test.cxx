// The whole IGES path on small files that once broke it: each file reads,
// its roots translate into the faces it describes, and the shape writes back
// in faces mode and in B-rep mode.  No exception may leave the translation
// or the writing.
#include <IGESControl_Reader.hxx>
#include <IGESControl_Writer.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Shape.hxx>

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace
{
struct TransferCase
{
  const char* myFile;
  int         myNbFaces;
};

// offset_without_normal: an offset surface whose basis patch has no normal
// at the middle of its bounds (one pole lies far away); the writer makes its
// offset indicator.  offset_undefined_inside: an offset surface that cannot
// be evaluated at some points of its face (a pole at 1e300); the writer
// takes the box of the shape for its header.
const TransferCase THE_CASES[] = {
  {"offset_without_normal.igs", 1},
  {"offset_undefined_inside.igs", 1},
};

class IGESControl_Transfer_Test : public testing::TestWithParam<TransferCase>
{
};
} // namespace

TEST_P(IGESControl_Transfer_Test, ReadsTranslatesAndWritesBack)
{
  const std::string  aName = std::string(QVR_TEST_DATA_DIR "/iges/transfer/") + GetParam().myFile;
  IGESControl_Reader aReader;
  ASSERT_EQ(aReader.ReadFile(aName.c_str()), IFSelect_RetDone);
  ASSERT_NO_THROW(aReader.TransferRoots());
  const TopoDS_Shape aShape = aReader.OneShape();
  ASSERT_FALSE(aShape.IsNull());
  TopTools_IndexedMapOfShape aFaces;
  TopExp::MapShapes(aShape, TopAbs_FACE, aFaces);
  EXPECT_EQ(aFaces.Extent(), GetParam().myNbFaces);
  for (const int aMode : {0, 1})
  {
    SCOPED_TRACE(aMode == 0 ? "faces mode" : "B-rep mode");
    IGESControl_Writer aWriter("MM", aMode);
    bool               isAdded = false;
    EXPECT_NO_THROW(isAdded = aWriter.AddShape(aShape));
    EXPECT_TRUE(isAdded);
    std::ostringstream aText;
    EXPECT_TRUE(aWriter.Write(aText));
  }
}

INSTANTIATE_TEST_SUITE_P(Files, IGESControl_Transfer_Test, testing::ValuesIn(THE_CASES),
                         [](const testing::TestParamInfo<TransferCase>& theInfo) {
                           std::string aName = theInfo.param.myFile;
                           aName             = aName.substr(0, aName.find('.'));
                           return aName;
                         });
