// Orthographic and perspective views: reading, writing, references,
// checks, copies, dumps and the passage from model to view space.
#include "IGESDraw_TestKit.hxx"

#include <IGESDraw_PerspectiveView.hxx>
#include <IGESDraw_ToolPerspectiveView.hxx>
#include <IGESDraw_ToolView.hxx>
#include <IGESDraw_View.hxx>
#include <IGESGeom_Plane.hxx>

using namespace IGESDrawTest;

namespace {
// Reads plain views (410 form 0) and perspective views (410 form 1) from literal records and tests
// their defaults, plane references, view matrix, window corners, checks, copies and dumps. The
// records below are shared by the tests, while each test reads its own models from them. A
// pointer, whether in a record or as the last argument of entity(), is a directory number, 2n - 1
// for entity n, so adding or moving an entity in a list shifts the pointers to those after it.
const char* const THE_MOVE  = "124,1.,0.,0.,10.,0.,1.,0.,0.,0.,0.,1.,0.;"; // translation (10, 0, 0)
const char* const THE_TURN  = "124,0.,-1.,0.,5.,1.,0.,0.,0.,0.,0.,1.,0.;"; // a quarter turn about Z, then (5, 0, 0)
const char* const THE_PLANE = "108,0.,0.,1.,0.,0,0.,0.,0.,0.;";
const char* const THE_LINE  = "110,0.,0.,0.,1.,0.,0.;";
// View 7, scale 2.5, normal (0, 0, 1), reference (1, 2, 3), eye (0, 0, 10),
// up (0, 1, 0), distance 4, window left -5, right 5, bottom -3, top 3,
// depth clip 2, back and front distances 1 and 9.
const char* const THE_PERSPECTIVE =
  "410,7,2.5,0.,0.,1.,1.,2.,3.,0.,0.,10.,0.,1.,0.,4.,-5.,5.,-3.,3.,2,1.,9.;";

// Looks for thePart anywhere inside a message, so a test can name a plane without giving the full
// text.
bool contains(const std::vector<std::string>& theKeys, const std::string& thePart)
{
  for (const std::string& aKey : theKeys)
    if (aKey.find(thePart) != std::string::npos)
      return true;
  return false;
}

// The order of the references is kept, since a test relies on the back plane coming before the
// front one.
std::vector<Handle(Standard_Transient)> sharedOf(const Handle(IGESDraw_View)& theView)
{
  Interface_EntityIterator anIter;
  IGESDraw_ToolView().OwnShared(theView, anIter);
  std::vector<Handle(Standard_Transient)> aRes;
  for (anIter.Start(); anIter.More(); anIter.Next())
    aRes.push_back(anIter.Value());
  return aRes;
}
} // namespace

TEST(IGESDraw_View, VoidScaleIsOneAndVoidPlanesAreAbsent)
{
  // After the view number come seven voids: the scale and the six planes.
  const Handle(IGESData_IGESModel) aModel = ReadDraw({entity(410, 0, "410,3,,,,,,,;")});
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESDraw_View) aView = entityOf<IGESDraw_View>(aModel, 1);
  ASSERT_FALSE(aView.IsNull());
  EXPECT_EQ(3, aView->ViewNumber());
  EXPECT_EQ(1.0, aView->ScaleFactor());
  EXPECT_FALSE(aView->HasLeftPlane() || aView->HasTopPlane() || aView->HasRightPlane() || aView->HasBottomPlane()
               || aView->HasBackPlane() || aView->HasFrontPlane());
  EXPECT_TRUE(ReadKeys(aModel, 1).empty());
  // The defaults are written out: the void scale as 1. and each void plane as 0.
  EXPECT_EQ("410,3,1.,0,0,0,0,0,0;", Written(aModel).at(1));
  EXPECT_TRUE(aView->IsSingle());
  EXPECT_EQ(1, aView->NbViews());
  EXPECT_EQ(Handle(IGESData_ViewKindEntity)(aView), aView->ViewItem(0));
  // The rank is not looked at: a single view answers itself for 0 and for 7, although it counts
  // one view.
  EXPECT_EQ(Handle(IGESData_ViewKindEntity)(aView), aView->ViewItem(7));

  // A record ending after the view number: scale 1, the six planes missing.
  const Handle(IGESData_IGESModel) aShort = ReadDraw({entity(410, 0, "410,3;")});
  const Handle(IGESDraw_View)      aCut   = entityOf<IGESDraw_View>(aShort, 1);
  EXPECT_EQ(1.0, aCut->ScaleFactor());
  // A missing parameter is not the same as a void one: each of the six absent planes gives one
  // message, while the seven voids above gave none. The absent scale takes its default silently.
  EXPECT_EQ(6u, ReadKeys(aShort, 1).size());
  EXPECT_FALSE(contains(ReadKeys(aShort, 1), "Scale"));
}

TEST(IGESDraw_View, PlanesAreTypedSharedInOrderAndCopied)
{
  // Top names a line, back and front are planes.
  const Handle(IGESData_IGESModel) aModel = ReadDraw({entity(410, 0, "410,1,2.,0,3,0,0,5,7;"),
                                                      entity(110, 0, THE_LINE), entity(108, 0, THE_PLANE),
                                                      entity(108, 0, THE_PLANE)});
  const Handle(IGESDraw_View) aView = entityOf<IGESDraw_View>(aModel, 1);
  EXPECT_TRUE(contains(ReadKeys(aModel, 1), "Top Side Of View Volume"));
  // The misplaced line is reported and not kept, so it is missing from the references as well.
  EXPECT_FALSE(aView->HasTopPlane());
  ASSERT_TRUE(aView->HasBackPlane() && aView->HasFrontPlane());
  const std::vector<Handle(Standard_Transient)> aShared = sharedOf(aView);
  ASSERT_EQ(2u, aShared.size());
  EXPECT_EQ(aModel->Value(3), aShared[0]); // back before front
  EXPECT_EQ(aModel->Value(4), aShared[1]);

  // The same view without the misplaced line, copied.
  const Handle(IGESData_IGESModel) aClean = ReadDraw({entity(410, 0, "410,1,2.,0,0,0,0,5,7;"),
                                                      entity(110, 0, THE_LINE), entity(108, 0, THE_PLANE),
                                                      entity(108, 0, THE_PLANE)});
  ASSERT_TRUE(ReadKeys(aClean, 1).empty());
  const Handle(IGESData_IGESModel) aCopy     = CopyOf(aClean, DrawProtocol());
  const Handle(IGESDraw_View)      aCopyView = entityOf<IGESDraw_View>(aCopy, 1);
  ASSERT_FALSE(aCopyView.IsNull());
  EXPECT_EQ(2.0, aCopyView->ScaleFactor());
  // Another handle shows that the plane itself was copied, and a number other than 0 in the new
  // model shows that the view refers to that copy.
  EXPECT_NE(entityOf<IGESDraw_View>(aClean, 1)->BackPlane(), aCopyView->BackPlane());
  EXPECT_NE(0, aCopy->Number(aCopyView->BackPlane()));
  EXPECT_NE(0, aCopy->Number(aCopyView->FrontPlane()));
  EXPECT_FALSE(aCopyView->HasLeftPlane());

  const std::string aDump = DumpOf(aModel, aView, 1, DrawProtocol());
  EXPECT_EQ(0u, aDump.find("IGESDraw_View\nView Number  : 1\nScale Factor : 2\nLeft Plane Of View Volume   : "))
    << aDump;
}

TEST(IGESDraw_View, ModelToViewAppliesTheViewMatrixAsToAPoint)
{
  const gp_XYZ                     aPoint(1.0, 2.0, 3.0);
  // View 2 names matrix 5 (entity 3, the translation) and the perspective view matrix 9 (entity 5,
  // the turn). View 1 has none.
  const Handle(IGESData_IGESModel) aModel = ReadDraw({entity(410, 0, "410,1,1.,0,0,0,0,0,0;"),
                                                      entity(410, 0, "410,2,1.,0,0,0,0,0,0;", 5),
                                                      entity(124, 0, THE_MOVE), entity(410, 1, THE_PERSPECTIVE, 9),
                                                      entity(124, 0, THE_TURN)});
  const Handle(IGESDraw_View)            aPlain  = entityOf<IGESDraw_View>(aModel, 1);
  const Handle(IGESDraw_View)            aMoved  = entityOf<IGESDraw_View>(aModel, 2);
  const Handle(IGESDraw_PerspectiveView) aTurned = entityOf<IGESDraw_PerspectiveView>(aModel, 4);
  ASSERT_FALSE(aTurned.IsNull());
  EXPECT_TRUE(aPlain->ViewMatrix().IsNull());
  // Without a matrix the point comes back unchanged.
  expectNear(aPoint, aPlain->ModelToView(aPoint), "no matrix");
  EXPECT_EQ(aModel->Value(3), aMoved->ViewMatrix());
  // The translation counts, as it does for a point: 1 + 10 = 11. If the matrix were applied as to
  // a vector, x would stay 1.
  expectNear(gp_XYZ(11.0, 2.0, 3.0), aMoved->ModelToView(aPoint), "translation");
  // (x, y, z) -> (-y + 5, x, z).
  expectNear(gp_XYZ(3.0, 1.0, 3.0), aTurned->ModelToView(aPoint), "quarter turn");
}

TEST(IGESDraw_View, ViewMatrixMustBeOfFormZero)
{
  // View 1 names 7, the matrix of form 1, and view 2 names 9, the matrix of form 0. Both hold the
  // same numbers, so only the form decides. View 3 has no matrix and must not be reported.
  const Handle(IGESData_IGESModel) aModel =
    ReadDraw({entity(410, 0, "410,1,1.,0,0,0,0,0,0;", 7), entity(410, 0, "410,2,1.,0,0,0,0,0,0;", 9),
              entity(410, 0, "410,3,1.,0,0,0,0,0,0;"), entity(124, 1, THE_MOVE), entity(124, 0, THE_MOVE)});
  const std::string aFail = "Associated Matrix has not Form Number 0";
  EXPECT_TRUE(Has(Keys(CheckOf(aModel, 1, DrawProtocol())), aFail));
  EXPECT_FALSE(Has(Keys(CheckOf(aModel, 2, DrawProtocol())), aFail));
  EXPECT_FALSE(Has(Keys(CheckOf(aModel, 3, DrawProtocol())), aFail));
}

TEST(IGESDraw_PerspectiveView, ReadsTheWindowByCornersAndWritesItBack)
{
  const Handle(IGESData_IGESModel) aModel = ReadDraw({entity(410, 1, THE_PERSPECTIVE)});
  const Handle(IGESDraw_PerspectiveView) aView = entityOf<IGESDraw_PerspectiveView>(aModel, 1);
  ASSERT_FALSE(aView.IsNull());
  EXPECT_TRUE(ReadKeys(aModel, 1).empty());
  EXPECT_EQ(7, aView->ViewNumber());
  EXPECT_EQ(2.5, aView->ScaleFactor());
  // The record gives the window as left, right, bottom, top (-5, 5, -3, 3), while the entity keeps
  // corners: top left is (-5, 3) and bottom right (5, -3). Writing has to put them back in the
  // first order.
  EXPECT_EQ(gp_XY(-5.0, 3.0).X(), aView->TopLeft().X());
  EXPECT_EQ(3.0, aView->TopLeft().Y());
  EXPECT_EQ(5.0, aView->BottomRight().X());
  EXPECT_EQ(-3.0, aView->BottomRight().Y());
  expectNear(gp_XYZ(1.0, 2.0, 3.0), aView->ViewReferencePoint().XYZ(), "reference");
  expectNear(gp_XYZ(0.0, 0.0, 10.0), aView->CenterOfProjection().XYZ(), "eye");
  expectNear(gp_XYZ(0.0, 1.0, 0.0), aView->ViewUpVector().XYZ(), "up");
  EXPECT_EQ(2, aView->DepthClip());
  EXPECT_EQ(9.0, aView->FrontPlaneDistance());
  EXPECT_EQ("410,7,2.5,0.,0.,1.,1.,2.,3.,0.,0.,10.,0.,1.,0.,4.,-5.,5.,-3.,3.,2,1.,9.;", Written(aModel).at(1));
  expectStableRecords(aModel, DrawProtocol());

  const Handle(IGESData_IGESModel)       aCopy = CopyOf(aModel, DrawProtocol());
  // The whole maps are compared, so the copy must have the same directory numbers as well as the
  // same records.
  EXPECT_EQ(Written(aModel), Written(aCopy));

  // A void scale has no default here.
  const Handle(IGESData_IGESModel) aVoid =
    ReadDraw({entity(410, 1, "410,7,,0.,0.,1.,1.,2.,3.,0.,0.,10.,0.,1.,0.,4.,-5.,5.,-3.,3.,2,1.,9.;")});
  // The plain view turns the same void into 1; the perspective view leaves it at 0.
  EXPECT_EQ(0.0, entityOf<IGESDraw_PerspectiveView>(aVoid, 1)->ScaleFactor());
}

TEST(IGESDraw_PerspectiveView, DepthClipOutsideZeroToThreeFails)
{
  struct Clip
  {
    int         myValue;
    bool        myFails;
    const char* myText;
  };
  // The limits 0 and 3 pass, and their neighbours -1 and 4 fail.
  const Clip THE_CLIPS[] = {{-1, true, " (Invalid Value)"},
                            {0, false, " (No Depth Clipping)"},
                            {2, false, " (Front Clipping Plane ON)"},
                            {3, false, " (Front and Back Clipping Planes ON)"},
                            {4, true, " (Invalid Value)"}};
  for (const Clip& aClip : THE_CLIPS)
  {
    const std::string aRecord =
      "410,7,2.5,0.,0.,1.,1.,2.,3.,0.,0.,10.,0.,1.,0.,4.,-5.,5.,-3.,3.," + std::to_string(aClip.myValue) + ",1.,9.;";
    const Handle(IGESData_IGESModel) aModel = ReadDraw({entity(410, 1, aRecord)});
    EXPECT_EQ(aClip.myFails, Has(Keys(CheckOf(aModel, 1, DrawProtocol())), "DepthClip has invalid value"))
      << aClip.myValue;
    const std::string aDump = DumpOf(aModel, aModel->Entity(1), 1, DrawProtocol());
    // The dump prints the number even when it is invalid, with the text for it behind.
    EXPECT_NE(std::string::npos,
              aDump.find("Depth Clipping : " + std::to_string(aClip.myValue) + aClip.myText + "\n"))
      << aDump;
  }
}

TEST(IGESDraw_PerspectiveView, DumpMovesVectorsWithoutTheTranslation)
{
  // Under a translation by (10, 0, 0) the normal and the up vector stay,
  // the reference point and the eye move.
  const Handle(IGESData_IGESModel) aModel = ReadDraw({entity(410, 1, THE_PERSPECTIVE, 3), entity(124, 0, THE_MOVE),
                                                      entity(410, 1, THE_PERSPECTIVE)});
  const std::string aLevel6 = DumpOf(aModel, aModel->Entity(1), 6, DrawProtocol());
  EXPECT_NE(std::string::npos, aLevel6.find("View Plane Normal Vector :  (0,0,1)  Transformed : (0,0,1)\n")) << aLevel6;
  EXPECT_NE(std::string::npos, aLevel6.find("View Reference Point     :  (1,2,3)  Transformed : (11,2,3)\n"))
    << aLevel6;
  // The expected text has 10 as 1e+01 but 11 as 11: this is the form the dump gives to numbers, so
  // it must be kept in the strings.
  EXPECT_NE(std::string::npos, aLevel6.find("Center Of Projection     :  (0,0,1e+01)  Transformed : (1e+01,0,1e+01)\n"))
    << aLevel6;
  EXPECT_NE(std::string::npos, aLevel6.find("View Up Vector           :  (0,1,0)  Transformed : (0,1,0)\n")) << aLevel6;
  // Transformed values need both conditions: level 6, as level 5 shows none, and a matrix, as the
  // third entity shows none even at level 6.
  EXPECT_EQ(std::string::npos, DumpOf(aModel, aModel->Entity(1), 5, DrawProtocol()).find("Transformed"));
  EXPECT_EQ(std::string::npos, DumpOf(aModel, aModel->Entity(3), 6, DrawProtocol()).find("Transformed"));
  // Number and scale share a line here, while the plain view puts the scale on a line of its own.
  EXPECT_EQ(0u, aLevel6.find("IGESDraw_PerspectiveView\nView Number  : 7  Scale Factor : 2.5\n")) << aLevel6;
}
