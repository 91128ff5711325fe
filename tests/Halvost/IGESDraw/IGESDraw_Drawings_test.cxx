// Drawings with and without rotation: reading, counts, writing, checks,
// corrections, copies, dumps, and the passage from view to drawing space.
#include "IGESDraw_TestKit.hxx"

#include <IGESDraw_Drawing.hxx>
#include <IGESDraw_DrawingWithRotation.hxx>
#include <IGESDraw_SpecificModule.hxx>
#include <IGESDraw_View.hxx>
#include <IGESGraph_DrawingSize.hxx>
#include <IGESGraph_DrawingUnits.hxx>
#include <Standard_DimensionMismatch.hxx>

#include <cmath>

using namespace IGESDrawTest;

namespace {
const char* const THE_LINE = "110,0.,0.,0.,1.,0.,0.;";
const double      THE_PI   = 3.14159265358979323846;

// A drawing of form theForm (record theRecord) as entity 1, a view of scale
// 2 as entity 2 (DE 3), a perspective view of scale 0.5 as entity 3 (DE 5)
// and two lines (DE 7, 9).
Handle(IGESData_IGESModel) readSheet(const int theForm, const std::string& theRecord)
{
  return ReadDraw({entity(404, theForm, theRecord), entity(410, 0, "410,1,2.,0,0,0,0,0,0;"),
                   entity(410, 1, "410,2,0.5,0.,0.,1.,0.,0.,0.,0.,0.,9.,0.,1.,0.,4.,-5.,5.,-3.,3.,0,1.,9.;"),
                   entity(110, 0, THE_LINE), entity(110, 0, THE_LINE)});
}

template <class T>
Standard_Handle<T> sheetOf(const Handle(IGESData_IGESModel)& theModel)
{
  // This relies on readSheet listing the drawing first. T has to match the form that was read:
  // IGESDraw_Drawing for form 0, IGESDraw_DrawingWithRotation for form 1.
  return entityOf<T>(theModel, 1);
}

// Applies the module's correction for case theCN, which the caller picks: 3 for a drawing without
// rotation, 4 for one with it. The result tells whether the entity was changed, so a second call
// on the same entity gives false.
bool correct(const int theCN, const Handle(IGESData_IGESEntity)& theEnt)
{
  const Handle(IGESDraw_SpecificModule) aModule = new IGESDraw_SpecificModule();
  return aModule->OwnCorrect(theCN, theEnt);
}

void expectXY(const gp_XY& theExpected, const gp_XY& theGot, const char* theWhat)
{
  // The tolerance is absolute, to allow for rounding where an expected value comes from a sine, a
  // cosine or a square root.
  EXPECT_NEAR(theExpected.X(), theGot.X(), 1e-12) << theWhat;
  EXPECT_NEAR(theExpected.Y(), theGot.Y(), 1e-12) << theWhat;
}
} // namespace

TEST(IGESDraw_Drawing, ViewToDrawingScalesTurnsAndPlacesTheView)
{
  // View 1 (scale 2) at (10, 20); view 2 (perspective, scale 0.5) at (0, 0).
  const Handle(IGESData_IGESModel) aFlat   = readSheet(0, "404,2,3,10.,20.,5,0.,0.,2,7,9;");
  const Handle(IGESDraw_Drawing)   aDrawing = sheetOf<IGESDraw_Drawing>(aFlat);
  ASSERT_FALSE(aDrawing.IsNull());
  EXPECT_TRUE(ReadKeys(aFlat, 1).empty());
  // (1, 1) times the scale 2 is (2, 2), and adding the origin (10, 20) gives (12, 22). The z value
  // 5 plays no part in the result.
  expectXY(gp_XY(12.0, 22.0), aDrawing->ViewToDrawing(1, gp_XYZ(1.0, 1.0, 5.0)), "form 0");
  // View 2 has its origin at (0, 0), so just the scale acts: (4, -3) times 0.5 is (2, -1.5).
  expectXY(gp_XY(2.0, -1.5), aDrawing->ViewToDrawing(2, gp_XYZ(4.0, -3.0, 7.0)), "perspective scale");

  // Quarter turn: (1, 1) -> (-1, 1), scaled by 2, placed at (10, 20).
  const Handle(IGESData_IGESModel) aTurned =
    readSheet(1, "404,2,3,10.,20.,1.5707963267948966,5,0.,0.,0.5235987755982988,0;");
  // A view takes four parameters in form 1 instead of three: pointer, x, y, angle in radians. The
  // record thus holds the blocks 3, 10, 20, pi/2 and 5, 0, 0, pi/6, then an annotation count of 0.
  const Handle(IGESDraw_DrawingWithRotation) aRot = sheetOf<IGESDraw_DrawingWithRotation>(aTurned);
  ASSERT_FALSE(aRot.IsNull());
  EXPECT_TRUE(ReadKeys(aTurned, 1).empty());
  expectXY(gp_XY(8.0, 22.0), aRot->ViewToDrawing(1, gp_XYZ(1.0, 1.0, 5.0)), "form 1");
  // A sixth of a half turn: (2, 0) -> (sqrt 3, 1), scaled by 0.5.
  expectXY(gp_XY(std::sqrt(3.0) / 2.0, 0.5), aRot->ViewToDrawing(2, gp_XYZ(2.0, 0.0, 0.0)), "thirty degrees");
  EXPECT_EQ(0, aRot->NbAnnotations());

  // A void angle is 0: the form 0 result.
  const Handle(IGESData_IGESModel) aVoid = readSheet(1, "404,1,3,10.,20.,,0;");
  // The angle is left empty between two commas, which differs from a record that ends too early:
  // the annotation count still follows in its place.
  expectXY(gp_XY(12.0, 22.0), sheetOf<IGESDraw_DrawingWithRotation>(aVoid)->ViewToDrawing(1, gp_XYZ(1.0, 1.0, 5.0)),
           "void angle");

  // A null view maps every point to its origin.
  const Handle(IGESData_IGESModel) aNull = readSheet(0, "404,1,0,10.,20.,0;");
  // Without a view there is no scale to apply, so the point (1, 1) adds nothing and the origin
  // (10, 20) comes back as it is.
  expectXY(gp_XY(10.0, 20.0), sheetOf<IGESDraw_Drawing>(aNull)->ViewToDrawing(1, gp_XYZ(1.0, 1.0, 5.0)), "null view");
}

TEST(IGESDraw_Drawing, RecordsWriteBackReadAgainAndCopy)
{
  const struct
  {
    int         myForm;
    const char* myRecord;
  } THE_RECORDS[] = {{0, "404,2,3,10.,20.,5,0.,0.,2,7,9;"},
                     {0, "404,0,0;"},
                     {1, "404,2,3,10.,20.,1.5,5,0.,0.,-0.5,1,9;"}};
  for (const auto& aRecord : THE_RECORDS)
  {
    const Handle(IGESData_IGESModel) aModel = readSheet(aRecord.myForm, aRecord.myRecord);
    EXPECT_TRUE(ReadKeys(aModel, 1).empty()) << aRecord.myRecord;
    // The comparison is on the exact text, so a record added to the table must be spelled as the
    // writer spells it, for instance "10." and not "10.0".
    EXPECT_EQ(aRecord.myRecord, Written(aModel).at(1));
    expectStableRecords(aModel, DrawProtocol());
    const Handle(IGESData_IGESModel) aCopy = CopyOf(aModel, DrawProtocol());
    // The written records of the two models are compared as a whole, not just the drawing's, so
    // the views and lines it points to must come through the copy too.
    EXPECT_EQ(Written(aModel), Written(aCopy)) << aRecord.myRecord;
    EXPECT_EQ(aRecord.myForm, aCopy->Entity(1)->FormNumber());
    EXPECT_TRUE(Keys(CheckOf(aModel, 1, DrawProtocol()), true).empty()) << aRecord.myRecord;
  }
  const Handle(IGESDraw_Drawing) anEmpty = sheetOf<IGESDraw_Drawing>(readSheet(0, "404,0,0;"));
  // Both counts in the record are 0, and the two counters must answer 0 for such a drawing as
  // well.
  EXPECT_EQ(0, anEmpty->NbViews());
  EXPECT_EQ(0, anEmpty->NbAnnotations());
}

// A count read from a record is held against the parameters that remain before an array of that
// size is made. A count of 2000000000 in a record with nothing after it must end in a message and
// an empty drawing, not in a huge allocation.
TEST(IGESDraw_Drawing, CountsAreRefusedBeforeAnythingIsMade)
{
  const struct
  {
    int         myForm;
    const char* myRecord;
    // The two forms word their messages differently, and they treat zero differently: form 0
    // accepts a view count of 0, while form 1 reports it as "Not Positive".
    const char* myFail;
  } THE_COUNTS[] = {
    {0, "404,2000000000;", "Count of array of view entities : too many values to read"},
    {0, "404,-1,0;", "Count of view entities : Less than zero"},
    {0, "404,0,-2;", "Count of Annotation entities : Less than zero"},
    {0, "404,0,100000000,7;", "Count of array of Annotation entities : too many values to read"},
    {1, "404,2000000000;", "count of array views : too many values to read"},
    // Three view blocks of four parameters need twelve: eleven are left.
    {1, "404,3,3,0.,0.,0.,3,0.,0.,0.,3,0.,0.;", "count of array views : too many values to read"},
    {1, "404,0,0;", "Count of view entities : Not Positive"},
    {1, "404,-4,0;", "Count of view entities : Not Positive"},
  };
  for (const auto& aCount : THE_COUNTS)
  {
    const Handle(IGESData_IGESModel) aModel = readSheet(aCount.myForm, aCount.myRecord);
    ASSERT_FALSE(aModel.IsNull()) << aCount.myRecord;
    EXPECT_TRUE(Has(ReadKeys(aModel, 1), aCount.myFail)) << aCount.myRecord;
    const Handle(IGESData_IGESEntity) anEnt = aModel->Entity(1);
    // NbViews is called on the concrete class, so the cast has to follow the form: a DownCast to
    // the wrong class gives a null handle.
    const int aNbViews = aCount.myForm == 0 ? Handle(IGESDraw_Drawing)::DownCast(anEnt)->NbViews()
                                            : Handle(IGESDraw_DrawingWithRotation)::DownCast(anEnt)->NbViews();
    // After a refused view count the drawing holds no views at all, not a partly filled list.
    EXPECT_EQ(0, aNbViews) << aCount.myRecord;
  }
  // A form 1 drawing without views writes a count of 0.
  const Handle(IGESData_IGESModel) aNoView = readSheet(1, "404,0,0;");
  // Reading this record reports the count, as the table above shows, yet the entity can still be
  // written. WrittenOwn gives what the entity writes of itself.
  EXPECT_EQ("404,0,0;", WrittenOwn(aNoView).at(1));
}

TEST(IGESDraw_Drawing, NullViewsAreReportedOnceAndCorrectedAway)
{
  // Views: null, the view, null; one annotation.
  const struct
  {
    int         myForm;
    // Case number of the drawing's class in the module, passed on to correct().
    int         myCase;
    const char* myRecord;
  } THE_SHEETS[] = {{0, 3, "404,3,0,1.,2.,3,10.,20.,0,5.,6.,1,7;"},
                    {1, 4, "404,3,0,1.,2.,0.1,3,10.,20.,0.2,0,5.,6.,0.3,1,7;"}};
  for (const auto& aSheet : THE_SHEETS)
  {
    const Handle(IGESData_IGESModel) aModel = readSheet(aSheet.myForm, aSheet.myRecord);
    EXPECT_TRUE(ReadKeys(aModel, 1).empty()) << aSheet.myRecord;
    const std::vector<std::string> aWarnings = Keys(CheckOf(aModel, 1, DrawProtocol()), true);
    // Two of the three views are null, so a message for each null view would give a count of 2.
    // The warning is expected once for the whole list.
    EXPECT_EQ(1, std::count(aWarnings.begin(), aWarnings.end(), std::string("At least one View is Null")));
    EXPECT_FALSE(Has(aWarnings, "At least one Annotation is Null"));

    const Handle(IGESData_IGESEntity) anEnt = aModel->Entity(1);
    EXPECT_TRUE(correct(aSheet.myCase, anEnt));
    // The second call finds no null view left and must report no change.
    EXPECT_FALSE(correct(aSheet.myCase, anEnt)) << Written(aModel).at(1);
    EXPECT_EQ(aSheet.myForm, anEnt->FormNumber());
    const std::string aWritten = Written(aModel).at(1);
    // Origins and angles must be dropped together with their views. The view kept was second in
    // the list, so the second origin (10, 20) and the second angle 0.2 stay; keeping the first
    // ones would give 1, 2 and 0.1.
    EXPECT_EQ(aSheet.myForm == 0 ? "404,1,3,10.,20.,1,7;" : "404,1,3,10.,20.,0.2,1,7;", aWritten);
  }
}

TEST(IGESDraw_Drawing, CopyOfADrawingWithoutValidViewsHasNoLists)
{
  // One zero view pointer: corrected away, the copy has no views.
  for (const int aForm : {0, 1})
  {
    const Handle(IGESData_IGESModel) aModel =
      readSheet(aForm, aForm == 0 ? "404,1,0,0.,0.,0;" : "404,1,0,0.,0.,0.,0;");
    // The only view is null, so the correction leaves none, and the copy below starts from a
    // drawing without views.
    EXPECT_TRUE(correct(aForm == 0 ? 3 : 4, aModel->Entity(1)));
    Handle(IGESData_IGESModel) aCopy;
    EXPECT_NO_THROW(aCopy = CopyOf(aModel, DrawProtocol())) << aForm;
    // The handle is declared before the guarded call, so it stays null if the copy throws, and the
    // test stops here before using it.
    ASSERT_FALSE(aCopy.IsNull());
    EXPECT_EQ("404,0,0;", Written(aCopy).at(1));
    EXPECT_EQ(aForm, aCopy->Entity(1)->FormNumber());
  }
}

TEST(IGESDraw_Drawing, InitRefusesListsThatDisagree)
{
  const Handle(IGESDraw_HArray1OfViewKindEntity) aViews2   = new IGESDraw_HArray1OfViewKindEntity(1, 2);
  // This array has the same length as aViews2 but starts at 0. It shows that the lower bound is
  // tested, since a comparison of lengths alone would accept it alongside anOrigAt0.
  const Handle(IGESDraw_HArray1OfViewKindEntity) aViewsAt0 = new IGESDraw_HArray1OfViewKindEntity(0, 1);
  const Handle(TColgp_HArray1OfXY)               anOrig2   = new TColgp_HArray1OfXY(1, 2);
  const Handle(TColgp_HArray1OfXY)               anOrig3   = new TColgp_HArray1OfXY(1, 3);
  const Handle(TColgp_HArray1OfXY)               anOrigAt0 = new TColgp_HArray1OfXY(0, 1);
  const Handle(TColStd_HArray1OfReal)            anAngles2 = new TColStd_HArray1OfReal(1, 2);
  const Handle(TColStd_HArray1OfReal)            anAngles1 = new TColStd_HArray1OfReal(1, 1);
  const Handle(IGESData_HArray1OfIGESEntity)     anAnnAt0  = new IGESData_HArray1OfIGESEntity(0, 0);
  const Handle(IGESData_HArray1OfIGESEntity)     aNoAnn;

  const Handle(IGESDraw_Drawing) aFlat = new IGESDraw_Drawing();
  EXPECT_THROW(aFlat->Init(aViews2, anOrig3, aNoAnn), Standard_DimensionMismatch);
  EXPECT_THROW(aFlat->Init(aViewsAt0, anOrigAt0, aNoAnn), Standard_DimensionMismatch);
  EXPECT_THROW(aFlat->Init(aViews2, anOrig2, anAnnAt0), Standard_DimensionMismatch);
  // The type number is 0 until Init succeeds. Finding 0 after three throws shows that the lists
  // are tested before the entity is given its type.
  EXPECT_EQ(0, aFlat->TypeNumber()); // unchanged
  // A null view list means no views, and the three origins passed with it are then not held
  // against a view count.
  EXPECT_NO_THROW(aFlat->Init(Handle(IGESDraw_HArray1OfViewKindEntity)(), anOrig3, aNoAnn));
  EXPECT_EQ(0, aFlat->NbViews());

  const Handle(IGESDraw_DrawingWithRotation) aRot = new IGESDraw_DrawingWithRotation();
  // The angles are tested as well as the origins: two views with two origins but a single angle
  // are refused.
  EXPECT_THROW(aRot->Init(aViews2, anOrig2, anAngles1, aNoAnn), Standard_DimensionMismatch);
  EXPECT_THROW(aRot->Init(aViews2, anOrig3, anAngles2, aNoAnn), Standard_DimensionMismatch);
  EXPECT_THROW(aRot->Init(aViewsAt0, anOrigAt0, anAngles2, aNoAnn), Standard_DimensionMismatch);
  // A null view list does not excuse the annotations: their array starts at 0 and is still
  // refused.
  EXPECT_THROW(aRot->Init(Handle(IGESDraw_HArray1OfViewKindEntity)(), anOrig2, anAngles2, anAnnAt0),
               Standard_DimensionMismatch);
  EXPECT_EQ(0, aRot->TypeNumber());
  // The same object takes valid lists after four refusals, so a failed Init does not spoil it for
  // a later one.
  aRot->Init(aViews2, anOrig2, anAngles2, aNoAnn);
  EXPECT_EQ(404, aRot->TypeNumber());
  EXPECT_EQ(1, aRot->FormNumber());
  EXPECT_EQ(2, aRot->NbViews());
}

TEST(IGESDraw_Drawing, UnitAndSizeComeFromTheSingleProperty)
{
  const Handle(IGESDraw_Drawing) aDrawing = new IGESDraw_Drawing();
  aDrawing->Init(Handle(IGESDraw_HArray1OfViewKindEntity)(), Handle(TColgp_HArray1OfXY)(),
                 Handle(IGESData_HArray1OfIGESEntity)());
  // The values start away from 0 so that the checks below can tell an output set to 0 from one
  // left untouched.
  Standard_Real aValue = 5.0, aX = 5.0, aY = 5.0;
  EXPECT_FALSE(aDrawing->DrawingUnit(aValue));
  EXPECT_EQ(0.0, aValue);
  EXPECT_FALSE(aDrawing->DrawingSize(aX, aY));
  EXPECT_EQ(0.0, aX + aY);

  const Handle(IGESGraph_DrawingUnits) aMillimetres = new IGESGraph_DrawingUnits();
  aMillimetres->Init(2, 2, new TCollection_HAsciiString("MM"));
  const Handle(IGESGraph_DrawingSize) aSize = new IGESGraph_DrawingSize();
  aSize->Init(2, 420.0, 297.0);
  aDrawing->AddProperty(aMillimetres);
  aDrawing->AddProperty(aSize);
  EXPECT_TRUE(aDrawing->DrawingUnit(aValue));
  // The unit is given in metres: one millimetre is 0.001.
  EXPECT_DOUBLE_EQ(0.001, aValue);
  EXPECT_TRUE(aDrawing->DrawingSize(aX, aY));
  EXPECT_EQ(420.0, aX);
  EXPECT_EQ(297.0, aY);

  // Two units properties: none is taken.
  const Handle(IGESGraph_DrawingUnits) anInches = new IGESGraph_DrawingUnits();
  anInches->Init(2, 1, new TCollection_HAsciiString("IN"));
  aDrawing->AddProperty(anInches);
  EXPECT_FALSE(aDrawing->DrawingUnit(aValue));
  // The value still held 0.001 from the call before, so a failed query must reset it and not just
  // return false.
  EXPECT_EQ(0.0, aValue);
}

TEST(IGESDraw_Drawing, DumpsByLevel)
{
  // Three views (DE 3, 5, 3) and two annotations (DE 7, 9).
  const Handle(IGESData_IGESModel) aModel = readSheet(0, "404,3,3,0.,0.,5,1.,1.,3,2.,2.,2,7,9;");
  const Handle(IGESData_IGESEntity) aSheet = aModel->Entity(1);
  const std::string aLevel4 = DumpOf(aModel, aSheet, 4, DrawProtocol());
  // At level 4 the form 0 dump gives the counts, 3 origins and 2 annotations, with a hint to ask
  // for a higher level. The whole text is compared, so blanks and line breaks count.
  EXPECT_EQ("IGESDraw_Drawing\nView Entities            : \nTransformed View Origins : Count = 3 [ ask level > 4 "
            "for content ]\n\nAnnotation Entities :  (Count : 2) [content : ask level > 4]\n",
            aLevel4);
  const std::string aLevel6 = DumpOf(aModel, aSheet, 6, DrawProtocol());
  EXPECT_NE(std::string::npos, aLevel6.find("\n[2] View Entity : ")) << aLevel6;
  EXPECT_NE(std::string::npos, aLevel6.find("\nTransformed View Origin :  (1,1)")) << aLevel6;
  // Levels above 6 show what level 6 shows.
  EXPECT_EQ(aLevel6, DumpOf(aModel, aSheet, 7, DrawProtocol()));
  EXPECT_EQ(aLevel6, DumpOf(aModel, aSheet, 9, DrawProtocol()));

  const Handle(IGESData_IGESModel) aTurned = readSheet(1, "404,1,3,10.,20.,0.5,0;");
  const std::string aRot4 = DumpOf(aTurned, aTurned->Entity(1), 4, DrawProtocol());
  // Form 1 has its own layout: the count stands on the line of the angles, and an empty annotation
  // list is shown as "(Empty List)".
  EXPECT_EQ("IGESDraw_DrawingWithRotation\nView Entities            : \nTransformed View Origins : \nOrientation "
            "Angles : Count = 1\nAnnotation Entities :  (Empty List)\n",
            aRot4);
  const std::string aRot5 = DumpOf(aTurned, aTurned->Entity(1), 5, DrawProtocol());
  EXPECT_NE(std::string::npos, aRot5.find("[1]:\nView Entity : ")) << aRot5;
  // Level 5 is enough to show the content here. The origin (10, 20) is printed as 1e+01 and 2e+01,
  // so this match depends on how the dump formats reals.
  EXPECT_NE(std::string::npos, aRot5.find("Transformed View Origin :  (1e+01,2e+01)  Orientation Angle : 0.5\n"))
    << aRot5;
}
