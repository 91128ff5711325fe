// Lines, points, directions and transformation matrices: reading, writing,
// checks, copies, dumps and transformed values.
#include "IGESGeom_TestKit.hxx"

#include <IGESBasic_SubfigureDef.hxx>
#include <IGESGeom_Direction.hxx>
#include <IGESGeom_Line.hxx>
#include <IGESGeom_Point.hxx>
#include <IGESGeom_ToolTransformationMatrix.hxx>
#include <IGESGeom_ToolPoint.hxx>
#include <IGESGeom_GeneralModule.hxx>
#include <Interface_Category.hxx>
#include <Interface_EntityIterator.hxx>
#include <Interface_GeneralLib.hxx>
#include <Standard_DimensionMismatch.hxx>
#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

#include <cmath>

using namespace IGESGeomTest;

namespace {
// The matrix entity of a translation by (1, 2, 3) and of a quarter turn
// about Z followed by a translation by (5, 0, 0).
const char* const THE_SHIFT = "124,1.,0.,0.,1.,0.,1.,0.,2.,0.,0.,1.,3.;";
// The twelve values go row by row, each row being three rotation terms and then its translation:
// (0, -1, 0 | 5), (1, 0, 0 | 0), (0, 0, 1 | 0). The point (1, 0, 0) thus goes to (5, 1, 0).
const char* const THE_TURN  = "124,0.,-1.,0.,5.,1.,0.,0.,0.,0.,0.,1.,0.;";

TEST(IGESGeomLine, FormsAreKeptFromTheDirectory)
{
  const Handle(IGESData_IGESModel) aModel = Read({entity(110, 2, "110,0.,0.,0.,1.,2.,3.;"),
                                                  entity(110, 1, "110,0.,0.,0.,1.,2.,3.;"),
                                                  entity(110, 3, "110,0.,0.,0.,1.,2.,3.;")});
  ASSERT_FALSE(aModel.IsNull());
  // Form 3 of the third line is not one of the three values a line can hold, so Infinite() falls
  // back to 0 and XSTEP_71 is expected for that entity alone. Its points must still be read.
  const Standard_Integer aForms[] = {2, 1, 0};
  for (Standard_Integer i = 1; i <= 3; ++i)
  {
    const Handle(IGESGeom_Line) aLine = entityOf<IGESGeom_Line>(aModel, i);
    ASSERT_FALSE(aLine.IsNull());
    EXPECT_EQ(aForms[i - 1], aLine->Infinite()) << i;
    EXPECT_EQ(110, aLine->TypeNumber());
    EXPECT_EQ(i == 3, Has(ReadKeys(aModel, i, true), "XSTEP_71")) << i;
    expectNear(gp_XYZ(1.0, 2.0, 3.0), aLine->EndPoint().XYZ(), "end");
  }

  // Copies and files carry the form too.
  const Handle(IGESData_IGESModel) aCopy = CopyOf(aModel);
  EXPECT_EQ(2, entityOf<IGESGeom_Line>(aCopy, 1)->Infinite());
  EXPECT_EQ(1, entityOf<IGESGeom_Line>(aCopy, 2)->Infinite());
  // The form is not part of the parameter text, so rewriting that text alone would lose it; this
  // is why the next read has to pass form 2 again.
  expectStableRecords(aModel);
  const Handle(IGESData_IGESModel) aBack = Read({entity(110, 2, WrittenParams(aModel).at(1))});
  EXPECT_EQ(2, entityOf<IGESGeom_Line>(aBack, 1)->Infinite());
}

TEST(IGESGeomLine, SetInfiniteTakesOnlyTheThreeForms)
{
  Handle(IGESGeom_Line) aLine = new IGESGeom_Line();
  aLine->Init(gp_XYZ(0.0, 0.0, 0.0), gp_XYZ(1.0, 0.0, 0.0));
  aLine->SetInfinite(1);
  EXPECT_EQ(1, aLine->Infinite());
  // 3 and -1 are refused silently: no exception, and the value 1 set before stays.
  aLine->SetInfinite(3);
  aLine->SetInfinite(-1);
  EXPECT_EQ(1, aLine->Infinite());
  // Init puts the form back to 0, so a caller who wants an unbounded line has to call SetInfinite
  // after Init and not before.
  aLine->Init(gp_XYZ(0.0, 0.0, 0.0), gp_XYZ(1.0, 0.0, 0.0));
  EXPECT_EQ(0, aLine->Infinite());
}

TEST(IGESGeomLine, BadCoordinateIsReported)
{
  // 1HX is a one-character text standing where the X of the end point should be. The point is
  // taken as a whole: although 2. and 3. are good reals, the end stays at (0, 0, 0), while the
  // start point before it is kept.
  const Handle(IGESData_IGESModel) aModel = Read({entity(110, 0, "110,4.,5.,6.,1HX,2.,3.;")});
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESGeom_Line) aLine = entityOf<IGESGeom_Line>(aModel, 1);
  expectNear(gp_XYZ(4.0, 5.0, 6.0), aLine->StartPoint().XYZ(), "start");
  expectNear(gp_XYZ(0.0, 0.0, 0.0), aLine->EndPoint().XYZ(), "end");
  const std::vector<std::string> aKeys = ReadKeys(aModel, 1);
  EXPECT_TRUE(Has(aKeys, "XSTEP_90"));
  EXPECT_FALSE(Has(aKeys, "XSTEP_89"));

  // A triple cut short by the end of the parameters.
  const Handle(IGESData_IGESModel) aShort = Read({entity(110, 0, "110,4.,5.,6.,1.;")});
  // X is given but Y and Z are not: unlike a form, an incomplete point has no quiet default and
  // gives the same key as a bad coordinate.
  EXPECT_TRUE(Has(ReadKeys(aShort, 1), "XSTEP_90"));
}

TEST(IGESGeomLine, TransformedPointsAndDump)
{
  // The last argument of entity() is the directory number of the matrix that places the entity.
  // The n-th entity has the number 2n - 1, so 1 is the first entity here, and the line without
  // this argument stays unplaced.
  const Handle(IGESData_IGESModel) aModel = Read({entity(124, 0, THE_SHIFT),
                                                  entity(110, 0, "110,0.,0.,0.,1.,1.,1.;", 1),
                                                  entity(110, 0, "110,0.,0.,0.,1.,1.,1.;")});
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESGeom_Line) aMoved = entityOf<IGESGeom_Line>(aModel, 2);
  const Handle(IGESGeom_Line) aFixed = entityOf<IGESGeom_Line>(aModel, 3);
  expectNear(gp_XYZ(1.0, 2.0, 3.0), aMoved->TransformedStartPoint().XYZ(), "moved start");
  expectNear(gp_XYZ(2.0, 3.0, 4.0), aMoved->TransformedEndPoint().XYZ(), "moved end");
  expectNear(gp_XYZ(0.0, 0.0, 0.0), aFixed->TransformedStartPoint().XYZ(), "fixed start");

  // Transformed values need both level 6 and a matrix. The two calls below that expect none drop
  // one condition each: level 5 for the placed line, then level 6 for the line without a matrix.
  const std::string aSix = DumpOf(aModel, aMoved, 6);
  EXPECT_EQ(0u, aSix.find("Bounded Line\nLine from IGESGeom\nStarting Point : "));
  std::size_t aNb = 0;
  // One occurrence is expected per end point. The search restarts one character after the last
  // hit, otherwise it would find the same place for ever.
  for (std::size_t aPos = aSix.find("  Transformed :"); aPos != std::string::npos;
       aPos             = aSix.find("  Transformed :", aPos + 1))
    ++aNb;
  EXPECT_EQ(2u, aNb);
  EXPECT_EQ(std::string::npos, DumpOf(aModel, aMoved, 5).find("Transformed"));
  EXPECT_EQ(std::string::npos, DumpOf(aModel, aFixed, 6).find("Transformed"));
  EXPECT_NE(std::string::npos,
            DumpOf(aModel, entityOf<IGESGeom_Line>(Read({entity(110, 2, "110,0.,0.,0.,1.,1.,1.;")}), 1), 0)
                .find("Infinite Line"));
}

TEST(IGESGeomPoint, SymbolReadWriteAndCategory)
{
  // In the points the fifth parameter field is a directory number: 1 is the subfigure definition,
  // the first entity, and 7 is the line, the fourth (2 * 4 - 1). The third entity leaves the field
  // out.
  const Handle(IGESData_IGESModel) aModel = Read({entity(308, 0, "308,0,3HSYM,0;"),
                                                  entity(116, 0, "116,1.,2.,3.,1;"),
                                                  entity(116, 0, "116,1.,2.,3.;"),
                                                  entity(110, 0, "110,0.,0.,0.,1.,1.,1.;"),
                                                  entity(116, 0, "116,1.,2.,3.,7;")});
  ASSERT_FALSE(aModel.IsNull());
  Handle(IGESGeom_GeneralModule) aModule = new IGESGeom_GeneralModule();
  Interface_ShareTool            aShares(aModel, IGESGeom::Protocol());

  const Handle(IGESGeom_Point) aSymbolic = entityOf<IGESGeom_Point>(aModel, 2);
  ASSERT_TRUE(aSymbolic->HasDisplaySymbol());
  EXPECT_EQ(aModel->Value(1), aSymbolic->DisplaySymbol());
  expectNear(gp_XYZ(1.0, 2.0, 3.0), aSymbolic->Value().XYZ(), "value");
  Interface_EntityIterator anIter;
  // The display symbol is the one entity a point reports as its own reference, so whoever walks
  // the references of the model reaches it from here.
  IGESGeom_ToolPoint().OwnShared(aSymbolic, anIter);
  EXPECT_EQ(1, anIter.NbEntities());
  // The category depends on the symbol: a point that has one counts as drawing, one without as
  // shape. The point whose symbol was refused, further down, is therefore a shape again.
  EXPECT_EQ(Interface_Category::Number("Drawing"), aModule->CategoryNumber(16, aSymbolic, aShares));

  const Handle(IGESGeom_Point) aBare = entityOf<IGESGeom_Point>(aModel, 3);
  EXPECT_FALSE(aBare->HasDisplaySymbol());
  // A missing symbol is legal, so both calls must come back empty for this entity.
  EXPECT_TRUE(ReadKeys(aModel, 3).empty());
  EXPECT_TRUE(ReadKeys(aModel, 3, true).empty());

  // A symbol that is a line: refused with the reason.
  const Handle(IGESGeom_Point) aWrong = entityOf<IGESGeom_Point>(aModel, 5);
  // The pointer leads to an existing entity, but of type 110 and not 308. It is dropped instead of
  // stored, and the reason goes to the check.
  EXPECT_FALSE(aWrong->HasDisplaySymbol());
  EXPECT_TRUE(Has(ReadKeys(aModel, 5), "XSTEP_74"));
  EXPECT_NE(std::string::npos, std::string(aModel->Check(5)->CFail(1)).find("another type"));
  EXPECT_EQ(Interface_Category::Number("Shape"), aModule->CategoryNumber(16, aWrong, aShares));

  // Four parameters are always written.
  const std::map<int, std::string> aWritten = WrittenParams(aModel);
  // The map is keyed by directory number: 5 is the third entity, read with three coordinates and
  // no symbol, which gets a closing 0. Key 3 is the second entity, whose pointer is still 1.
  const std::string&               aBareRec = aWritten.at(5);
  EXPECT_EQ(",0;", aBareRec.substr(aBareRec.size() - 3));
  EXPECT_EQ(",1;", aWritten.at(3).substr(aWritten.at(3).size() - 3));
  expectStableRecords(aModel);

  // Dumps: the symbol's number up to level 4, its short form above.
  EXPECT_NE(std::string::npos, DumpOf(aModel, aSymbolic, 5).find("Type:308"));
  EXPECT_EQ(std::string::npos, DumpOf(aModel, aSymbolic, 4).find("Type:308"));
  EXPECT_NE(std::string::npos, DumpOf(aModel, aBare, 4).find(" Display Symbol : (Null)"));

  const Handle(IGESData_IGESModel) aCopy   = CopyOf(aModel);
  const Handle(IGESGeom_Point)     aCopied = entityOf<IGESGeom_Point>(aCopy, 2);
  // The reference has to be moved to the symbol of the new model. Were the handle merely carried
  // over, it would still point at the entity of the source.
  EXPECT_EQ(aCopy->Value(1), aCopied->DisplaySymbol());
}

TEST(IGESGeomDirection, ValuesChecksAndVectorLocation)
{
  // The fifth entity refers to directory number 7, the matrix in fourth place (2 * 4 - 1).
  const Handle(IGESData_IGESModel) aModel = Read({entity(123, 0, "123,0.,0.,0.;"),
                                                  entity(123, 0, "123,0.,0.,5.;"),
                                                  entity(123, 0, "123,1.,2.;"),
                                                  entity(124, 0, THE_TURN),
                                                  entity(123, 0, "123,1.,0.,0.;", 7),
                                                  entity(123, 0, "123,1.,1HA,3.;")});
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESGeom_Direction) aNull      = entityOf<IGESGeom_Direction>(aModel, 1);
  // Three zeros can be read, so the fault is looked for in the check of the entity; a vector of
  // length 5 passes the same test, as unit length is not required.
  const std::vector<std::string>   aNullFails = Keys(CheckOf(aModel, 1));
  EXPECT_TRUE(Has(aNullFails, "Direction : The values indicate no direction"));
  expectNear(gp_XYZ(0.0, 0.0, 5.0), entityOf<IGESGeom_Direction>(aModel, 2)->Value().XYZ(), "not normalised");
  EXPECT_FALSE(Has(Keys(CheckOf(aModel, 2)), "Direction : The values indicate no direction"));
  // Z may be left out: it becomes 0 without any message. The writer then puts it in, so a record
  // read with two values goes out with three.
  expectNear(gp_XYZ(1.0, 2.0, 0.0), entityOf<IGESGeom_Direction>(aModel, 3)->Value().XYZ(), "two values");
  EXPECT_TRUE(ReadKeys(aModel, 3).empty());
  const std::string aTwo = WrittenParams(aModel).at(5);
  EXPECT_EQ(3, std::count(aTwo.begin(), aTwo.end(), ',')) << aTwo; // type and three values

  // The quarter turn moves (1, 0, 0) to (0, 1, 0); the translation does not
  // act.
  const Handle(IGESGeom_Direction) aTurned = entityOf<IGESGeom_Direction>(aModel, 5);
  expectNear(gp_XYZ(0.0, 1.0, 0.0), aTurned->TransformedValue().XYZ(), "turned");
  EXPECT_NE(std::string::npos, DumpOf(aModel, aTurned, 6).find("  Transformed :"));

  // A bad X or Y leaves both at 0, with the reader's named fail.
  const Handle(IGESGeom_Direction) aBad = entityOf<IGESGeom_Direction>(aModel, 6);
  expectNear(gp_XYZ(0.0, 0.0, 3.0), aBad->Value().XYZ(), "bad");
  // X and Y are reported together, hence one fail. Z is still read from its own place, which is
  // why it is 3 and not 0.
  EXPECT_EQ(1, aModel->Check(6)->NbFails());
  expectStableRecords(aModel);
}

TEST(IGESGeomTransformationMatrix, InitDataAndValue)
{
  Handle(IGESGeom_TransformationMatrix) aMatrix = new IGESGeom_TransformationMatrix();
  // A matrix that was never initialised already gives a usable identity transformation.
  EXPECT_EQ(gp_Identity, aMatrix->Value().Form());
  // A null array is accepted and stands for the identity: 1 where row and column agree, 0
  // elsewhere, the translation column 4 included.
  aMatrix->Init(Handle(TColStd_HArray2OfReal)());
  for (Standard_Integer i = 1; i <= 3; ++i)
    for (Standard_Integer j = 1; j <= 4; ++j)
      EXPECT_EQ(i == j ? 1.0 : 0.0, aMatrix->Data(i, j)) << i << "," << j;
  EXPECT_EQ(124, aMatrix->TypeNumber());
  // Every coefficient is set: the general form, although of identity values.
  EXPECT_EQ(gp_Other, aMatrix->Value().Form());
  // Rows run from 1 to 3 and columns from 1 to 4; the two calls step just outside, below the rows
  // and beyond the columns.
  EXPECT_THROW(aMatrix->Data(0, 1), Standard_OutOfRange);
  EXPECT_THROW(aMatrix->Data(1, 5), Standard_OutOfRange);

  // Four rows by three columns: twelve values as needed, but in the wrong shape. The refusal has
  // to come before anything is stored, so Data(1, 1) still shows the identity and not 2.
  Handle(TColStd_HArray2OfReal) aSwapped = new TColStd_HArray2OfReal(1, 4, 1, 3, 2.0);
  EXPECT_THROW(aMatrix->Init(aSwapped), Standard_DimensionMismatch);
  EXPECT_EQ(1.0, aMatrix->Data(1, 1));

  // The setter refuses a form outside 0, 1, 10, 11 and 12. A form read from a file takes another
  // way and is kept even when wrong, as the test of file values shows.
  EXPECT_THROW(aMatrix->SetFormNumber(5), Standard_OutOfRange);
  for (const Standard_Integer aForm : {0, 1, 10, 11, 12})
  {
    aMatrix->SetFormNumber(aForm);
    EXPECT_EQ(aForm, aMatrix->FormNumber());
  }
}

TEST(IGESGeomTransformationMatrix, Correction)
{
  IGESGeom_ToolTransformationMatrix aTool;
  // The diagonal (1, -1, 1) has determinant -1, so this is a mirror, while the form of the new
  // matrix is still 0.
  Handle(TColStd_HArray2OfReal)     aMirror = new TColStd_HArray2OfReal(1, 3, 1, 4, 0.0);
  aMirror->SetValue(1, 1, 1.0);
  aMirror->SetValue(2, 2, -1.0);
  aMirror->SetValue(3, 3, 1.0);
  Handle(IGESGeom_TransformationMatrix) aMatrix = new IGESGeom_TransformationMatrix();
  aMatrix->Init(aMirror);
  // The correction changes form 0 to 1 and returns true because it changed something. The second
  // call finds nothing left to do and returns false.
  EXPECT_TRUE(aTool.OwnCorrect(aMatrix));
  EXPECT_EQ(1, aMatrix->FormNumber());
  EXPECT_FALSE(aTool.OwnCorrect(aMatrix));
  // Forms 10 to 12 are left alone although the determinant is still negative: the correction must
  // not overwrite them with 1.
  for (const Standard_Integer aForm : {10, 11, 12})
  {
    aMatrix->SetFormNumber(aForm);
    EXPECT_FALSE(aTool.OwnCorrect(aMatrix));
    EXPECT_EQ(aForm, aMatrix->FormNumber());
  }
}

TEST(IGESGeomTransformationMatrix, FileValuesFormsAndCopies)
{
  const Handle(IGESData_IGESModel) aModel = Read({entity(124, 0, "124,1.,2.,3.,4.,5.,6.,7.,8.,9.,10.,11.,12.;"),
                                                  entity(124, 5, THE_SHIFT),
                                                  entity(124, 0, "124,1.,2.,1HX,4.,5.,6.,7.,8.,9.,10.,11.,12.;")});
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESGeom_TransformationMatrix) aValues = entityOf<IGESGeom_TransformationMatrix>(aModel, 1);
  // The file lists the cells by rows, so cell (i, j) is value number 4 (i - 1) + j; for example
  // (2, 3) is the seventh.
  for (Standard_Integer i = 1; i <= 3; ++i)
    for (Standard_Integer j = 1; j <= 4; ++j)
      EXPECT_EQ(4.0 * (i - 1) + j, aValues->Data(i, j));
  // The matrix applied to (1, 1, 1): the row sums of R plus T.
  gp_XYZ aPoint(1.0, 1.0, 1.0);
  aValues->Value().Transforms(aPoint);
  expectNear(gp_XYZ(1 + 2 + 3 + 4, 5 + 6 + 7 + 8, 9 + 10 + 11 + 12), aPoint, "applied");

  // Form 5 is kept, checked, dumped and copied as it is.
  const Handle(IGESGeom_TransformationMatrix) aFive = entityOf<IGESGeom_TransformationMatrix>(aModel, 2);
  EXPECT_EQ(5, aFive->FormNumber());
  EXPECT_TRUE(Has(Keys(CheckOf(aModel, 2)), "XSTEP_71"));
  EXPECT_NE(std::string::npos, DumpOf(aModel, aFive, 1).find("--  (Incorrect Form Number)"));
  Handle(IGESData_IGESModel) aCopy;
  // SetFormNumber throws on 5, so a copy that passed the form through it would fail here. Copying
  // has to carry a wrong form over without judging it.
  EXPECT_NO_THROW(aCopy = CopyOf(aModel));
  ASSERT_FALSE(aCopy.IsNull());
  EXPECT_EQ(5, entityOf<IGESGeom_TransformationMatrix>(aCopy, 2)->FormNumber());
  EXPECT_EQ(7.0, entityOf<IGESGeom_TransformationMatrix>(aCopy, 1)->Data(2, 3));
  EXPECT_NE(entityOf<IGESGeom_TransformationMatrix>(aCopy, 1), aValues);

  // A bad value: its cell 0, the others in place.
  const Handle(IGESGeom_TransformationMatrix) aBad = entityOf<IGESGeom_TransformationMatrix>(aModel, 3);
  EXPECT_TRUE(Has(ReadKeys(aModel, 3), "XSTEP_215"));
  // Cell (1, 3) is the third value, the text. The fourth and the twelfth are checked as well,
  // since a reader that lost its place at the text would shift them.
  EXPECT_EQ(0.0, aBad->Data(1, 3));
  EXPECT_EQ(4.0, aBad->Data(1, 4));
  EXPECT_EQ(12.0, aBad->Data(3, 4));
  expectStableRecords(aModel);

  const std::string aDump = DumpOf(aModel, aValues, 0);
  EXPECT_NE(std::string::npos, aDump.find("| R21, R22, R23, T2 |       "));
  // The title follows the form number 0 and not the coefficients: the rows (1, 2, 3) and (5, 6, 7)
  // are far from orthogonal.
  EXPECT_NE(std::string::npos, aDump.find("-- Direct Orthogonal Matrix"));
}
} // namespace

namespace {
TEST(IGESGeomTransformationMatrix, ChainedMatricesCompose)
{
  const char* const aTurn  = "124,0.,-1.,0.,5.,1.,0.,0.,0.,0.,0.,1.,0.;";
  const char* const aShift = "124,1.,0.,0.,1.,0.,1.,0.,2.,0.,0.,1.,3.;";
  // The shift placed by the turn: (0, 0, 0) goes to (1, 2, 3), then to
  // (5 - 2, 1, 3).
  for (const int aTurnTransf : {0, 3})
  {
    // With 0 the turn has no matrix of its own. With 3 it refers to the shift, which refers back
    // to the turn by 1, and following the references without a stop would never end.
    const Handle(IGESData_IGESModel) aModel = Read(
        {entity(124, 0, aTurn, aTurnTransf), entity(124, 0, aShift, 1), entity(110, 0, "110,0.,0.,0.,1.,0.,0.;", 3)});
    ASSERT_FALSE(aModel.IsNull());
    const Handle(IGESGeom_Line) aLine = entityOf<IGESGeom_Line>(aModel, 3);
    // With the turn placed by the shift in its turn (a cycle), the chain
    // stops where it closes.
    expectNear(gp_XYZ(3.0, 1.0, 3.0), aLine->TransformedStartPoint().XYZ(), "start");
    // The matrix nearest to the line acts first: (1, 0, 0) is shifted to (2, 2, 3), then turned to
    // (5 - 2, 2, 3). In the opposite order the start point would end at (6, 2, 3) instead.
    expectNear(gp_XYZ(3.0, 2.0, 3.0), aLine->TransformedEndPoint().XYZ(), "end");
    // A matrix's own value is not placed by its location.
    EXPECT_EQ(1.0, entityOf<IGESGeom_TransformationMatrix>(aModel, 2)->Value().TranslationPart().X());
  }
}
} // namespace
