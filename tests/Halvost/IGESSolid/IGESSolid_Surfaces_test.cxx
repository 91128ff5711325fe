// The analytic surfaces (plane, cylindrical, conical, spherical and
// toroidal): the reference direction read by form, the keyed and named
// fails of their references, checks, copies, dumps and transformed centres.
#include "IGESSolid_CsgKit.hxx"

#include <IGESGeom_TransformationMatrix.hxx>
#include <IGESSolid_ConicalSurface.hxx>
#include <IGESSolid_CylindricalSurface.hxx>
#include <IGESSolid_PlaneSurface.hxx>
#include <IGESSolid_SphericalSurface.hxx>
#include <IGESSolid_ToolPlaneSurface.hxx>
#include <IGESSolid_ToroidalSurface.hxx>
#include <Standard_NullObject.hxx>

using namespace IGESSolidCsgTest;

namespace {
// A surface entry, subordinate as its directory rules ask.
Entity surface(const int theType, const int theForm, const std::string& theParams, const int theTransf = 0)
{
  Entity anEnt      = entity(theType, theForm, theParams, theTransf);
  // Index 1 is the subordinate status. The plane (190) gets 0 and the other surface types get 1,
  // so a record built here does not add a directory fail of its own to the checks under test.
  anEnt.myStatus[1] = theType == 190 ? 0 : 1;
  return anEnt;
}

// A point (directory entry 1) and two directions (3 and 5).
std::vector<Entity> Support()
{
  return {entity(116, 0, "116,1.,2.,3.;"), entity(123, 0, "123,0.,0.,1.;"), entity(123, 0, "123,1.,0.,0.;")};
}

// theA is taken by value, so the temporary that Support() returns can be extended and handed back.
// The entries of theB follow the three support entities: the first becomes entity 4 at directory
// entry 7, because entity k stands at directory entry 2k - 1.
std::vector<Entity> operator+(std::vector<Entity> theA, const std::vector<Entity>& theB)
{
  theA.insert(theA.end(), theB.begin(), theB.end());
  return theA;
}

TEST(IGESSolidSurfaces, ReferenceDirectionIsReadByForm)
{
  // The seven surfaces become entities 4 to 10, in the order of the list. The pointers in their
  // parameters are directory numbers: 1 is the point, 3 and 5 are the directions, that is entities
  // 1, 2 and 3.
  const Handle(IGESData_IGESModel) aModel = ReadSolids(
    Support() + std::vector<Entity>{surface(192, 1, "192,1,3,2.,5;"), surface(192, 0, "192,1,3,2.;"),
                                    surface(198, 1, "198,1,3,5.,1.,1;"), surface(196, 1, "196,1,2.,0,5;"),
                                    surface(190, 1, "190,1,3,5;"), surface(194, 1, "194,1,3,1.,30.,5;"),
                                    surface(196, 0, "196,1,2.;")});
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESSolid_CylindricalSurface) aParam = Get<IGESSolid_CylindricalSurface>(aModel, 4);
  EXPECT_TRUE(aParam->IsParametrised());
  EXPECT_EQ(1, aParam->FormNumber());
  // The pointer 5 in the record resolves to entity 3, since 2 * 3 - 1 = 5.
  EXPECT_EQ(aModel->Entity(3), aParam->ReferenceDir());
  EXPECT_TRUE(ReadKeys(aModel, 4).empty());
  EXPECT_TRUE(CheckFails(aModel, 4).empty());
  EXPECT_EQ("192,1,3,2.,5;", Written(aModel).at(4));
  const Handle(IGESSolid_CylindricalSurface) aPlain = Get<IGESSolid_CylindricalSurface>(aModel, 5);
  EXPECT_FALSE(aPlain->IsParametrised());
  EXPECT_EQ(0, aPlain->FormNumber());
  EXPECT_EQ("192,1,3,2.;", Written(aModel).at(5));

  // a reference direction that points to a point: refused, form 0, no mismatch
  const Handle(IGESSolid_ToroidalSurface) aTorus = Get<IGESSolid_ToroidalSurface>(aModel, 6);
  EXPECT_EQ(1u, ReadKeys(aModel, 6).size());
  EXPECT_TRUE(aTorus->ReferenceDir().IsNull());
  // The directory entry said form 1, but the refused pointer 1 leaves the reference direction null
  // and the form follows that handle. This is why no form mismatch is reported below.
  EXPECT_EQ(0, aTorus->FormNumber());
  EXPECT_TRUE(CheckFails(aModel, 6).empty());

  // a parametrised sphere without axis
  EXPECT_EQ(1u, ReadKeys(aModel, 7).size());
  // The record "196,1,2.,0,5;" has 0 for the axis and 5 for the reference direction, so the sphere
  // counts as parametrised while its axis is null. Reading gives one fail, and the entity's own
  // check gives this text.
  EXPECT_EQ(std::vector<std::string>{"Parametrised Spherical Surface : no Axis is defined"}, CheckFails(aModel, 7));

  const Handle(IGESSolid_PlaneSurface) aPlane = Get<IGESSolid_PlaneSurface>(aModel, 8);
  EXPECT_TRUE(aPlane->IsParametrised());
  EXPECT_TRUE(CheckFails(aModel, 8).empty());
  Interface_EntityIterator aShared;
  IGESSolid_ToolPlaneSurface().OwnShared(aPlane, aShared);
  // The form 1 plane shares its point, its normal and its reference direction, which are the three
  // support entities.
  EXPECT_EQ(3, aShared.NbEntities());
  EXPECT_EQ(30.0, Get<IGESSolid_ConicalSurface>(aModel, 9)->SemiAngle());
  EXPECT_EQ("194,1,3,1.,30.,5;", Written(aModel).at(9));
  // the unparametrised sphere reads and writes neither axis nor reference
  EXPECT_TRUE(Get<IGESSolid_SphericalSurface>(aModel, 10)->Axis().IsNull());
  // Form 0 ends the record after the radius, so the written text must equal the one that was read,
  // without trailing zero pointers.
  EXPECT_EQ("196,1,2.;", Written(aModel).at(10));
}

TEST(IGESSolidSurfaces, PlaneReferencesFailWithTheirKeys)
{
  // The two planes break different references. Entity 4 has 0 as its second pointer, so the
  // direction is missing. Entity 5 gives 3 as its first pointer, which is a direction where a
  // point is expected.
  const Handle(IGESData_IGESModel) aModel =
    ReadSolids(Support() + std::vector<Entity>{surface(190, 0, "190,1,0;"), surface(190, 0, "190,3,3;")});
  ASSERT_FALSE(aModel.IsNull());
  const Handle(Interface_Check) aNull = aModel->Check(4, Standard_False);
  ASSERT_EQ(1, aNull->NbFails());
  // Standard_False asks for the original form of the message, which is the key itself, so the
  // comparison does not depend on the text loaded for it.
  EXPECT_STREQ("XSTEP_175", aNull->CFail(1, Standard_False));
  const Handle(Interface_Check) aWrong = aModel->Check(5, Standard_False);
  ASSERT_EQ(1, aWrong->NbFails());
  EXPECT_STREQ("XSTEP_174", aWrong->CFail(1, Standard_False));
}

TEST(IGESSolidSurfaces, ChecksReportEachFault)
{
  // The limits are tried from both sides: a cone accepts radius 0 and the angles 0 and 90, but not
  // 90.5 or -1. In the last torus the minor radius -1 is less than the major radius 0, so the two
  // sign fails appear without the comparison between the radii.
  const struct
  {
    Entity                   mySurface;
    // This is the complete list in the order of reporting. An additional fail, a missing one or
    // two in the other order makes the case fail, and an empty list means that the surface is
    // accepted.
    std::vector<std::string> myFails;
  } aCases[] = {{surface(192, 0, "192,1,3,0.;"), {"Radius : Value <= 0.0"}},
                {surface(194, 0, "194,1,3,0.,0.;"), {}},
                {surface(194, 0, "194,1,3,0.,90.;"), {}},
                {surface(194, 0, "194,1,3,1.,90.5;"), {"Semi-angle : Value not in the range [0 - 90]"}},
                {surface(194, 0, "194,1,3,1.,-1.;"), {"Semi-angle : Value not in the range [0 - 90]"}},
                {surface(194, 0, "194,1,3,-1.,10.;"), {"Radius : Value Negative"}},
                {surface(196, 0, "196,1,0.;"), {"Radius : Not Positive"}},
                {surface(198, 0, "198,1,3,2.,2.;"), {"Minor Radius : Value not < Major radius"}},
                {surface(198, 0, "198,1,3,2.,0.;"), {"Minor Radius : Not Positive"}},
                {surface(198, 0, "198,1,3,0.,-1.;"), {"Major Radius : Not Positive", "Minor Radius : Not Positive"}}};
  for (const auto& aCase : aCases)
  {
    // Each case is read into a model of its own, so its surface is entity 4 and fails from one
    // case cannot reach the next.
    const Handle(IGESData_IGESModel) aModel = ReadSolids(Support() + std::vector<Entity>{aCase.mySurface});
    ASSERT_FALSE(aModel.IsNull()) << aCase.mySurface.myParams;
    EXPECT_EQ(aCase.myFails, CheckFails(aModel, 4)) << aCase.mySurface.myParams;
  }
}

// The centre (1, 2, 3) moved by the translation (1, 2, 3) is (2, 4, 6).
TEST(IGESSolidSurfaces, TransformedCenter)
{
  // The matrix is the fourth entity and so stands at directory entry 7, the number given to the
  // first two surfaces as their transformation. The last sphere keeps the default 0 and must stay
  // at the untransformed centre.
  const Handle(IGESData_IGESModel) aModel = ReadSolids(
    Support() + std::vector<Entity>{entity(124, 0, THE_SHIFT), surface(196, 0, "196,1,2.;", 7),
                                    surface(198, 0, "198,1,3,5.,1.;", 7), surface(196, 0, "196,1,2.;")});
  ASSERT_FALSE(aModel.IsNull());
  IGESGeomTest::expectNear(gp_XYZ(2.0, 4.0, 6.0), Get<IGESSolid_SphericalSurface>(aModel, 5)->TransformedCenter().XYZ(),
                           "sphere");
  IGESGeomTest::expectNear(gp_XYZ(2.0, 4.0, 6.0), Get<IGESSolid_ToroidalSurface>(aModel, 6)->TransformedCenter().XYZ(),
                           "torus");
  IGESGeomTest::expectNear(gp_XYZ(1.0, 2.0, 3.0), Get<IGESSolid_SphericalSurface>(aModel, 7)->TransformedCenter().XYZ(),
                           "untransformed");

  // without centre: the sphere takes the origin, the torus raises
  Handle(IGESSolid_SphericalSurface) aSphere = new IGESSolid_SphericalSurface();
  // Entity 4 is the translation read above. Applied to the origin, which stands in for the missing
  // centre, it gives (1, 2, 3).
  aSphere->InitTransf(Get<IGESGeom_TransformationMatrix>(aModel, 4));
  IGESGeomTest::expectNear(gp_XYZ(1.0, 2.0, 3.0), aSphere->TransformedCenter().XYZ(), "null centre moved");
  Handle(IGESSolid_ToroidalSurface) aTorus = new IGESSolid_ToroidalSurface();
  EXPECT_THROW(aTorus->TransformedCenter(), Standard_NullObject);
}

TEST(IGESSolidSurfaces, FormFollowsTheReferenceDirection)
{
  const Handle(IGESGeom_Point)       aPoint  = new IGESGeom_Point();
  const Handle(IGESGeom_Direction)   anAxis  = new IGESGeom_Direction();
  Handle(IGESSolid_SphericalSurface) aSphere = new IGESSolid_SphericalSurface();
  // The point and the axis have no coordinates yet. Init stores the handles, and the form depends
  // on whether the reference direction is null, not on its values.
  aSphere->Init(aPoint, 1.0, anAxis, nullptr);
  EXPECT_EQ(0, aSphere->FormNumber());
  EXPECT_FALSE(aSphere->IsParametrised());
  // A null centre does not change the form, and one direction may serve as both axis and
  // reference.
  aSphere->Init(nullptr, 1.0, anAxis, anAxis);
  EXPECT_EQ(1, aSphere->FormNumber());
  EXPECT_TRUE(aSphere->IsParametrised());
  EXPECT_TRUE(aSphere->Center().IsNull());

  // an unparametrised sphere loses its axis in a copy; a parametrised cone
  // refers to the copies of its entities
  aSphere->Init(aPoint, 1.0, anAxis, nullptr);
  Handle(IGESSolid_ConicalSurface) aCone = new IGESSolid_ConicalSurface();
  aCone->Init(aPoint, anAxis, 1.0, 30.0, anAxis);
  Handle(IGESData_IGESModel) aModel = new IGESData_IGESModel();
  // The sphere and the cone already hold handles to these two entities, so the coordinates set now
  // are seen through them when the model is copied.
  aPoint->Init(gp_XYZ(1.0, 2.0, 3.0), nullptr);
  anAxis->Init(gp_XYZ(0.0, 0.0, 1.0));
  // The order of adding fixes the numbers used on the copy: point 1, axis 2, sphere 3 and cone 4.
  aModel->AddEntity(aPoint);
  aModel->AddEntity(anAxis);
  aModel->AddEntity(aSphere);
  aModel->AddEntity(aCone);
  const Handle(IGESData_IGESModel) aCopy = CopyOf(aModel);
  EXPECT_TRUE(Get<IGESSolid_SphericalSurface>(aCopy, 3)->Axis().IsNull());
  EXPECT_EQ(aCopy->Entity(1), Get<IGESSolid_SphericalSurface>(aCopy, 3)->Center());
  const Handle(IGESSolid_ConicalSurface) aCopiedCone = Get<IGESSolid_ConicalSurface>(aCopy, 4);
  // The cone used one entity as axis and reference direction. The copied cone must refer to entity
  // 2 of the new model and not to the direction of the source.
  EXPECT_EQ(aCopy->Entity(2), aCopiedCone->ReferenceDir());
  EXPECT_EQ(1, aCopiedCone->FormNumber());
  EXPECT_EQ(30.0, aCopiedCone->SemiAngle());
}

TEST(IGESSolidSurfaces, DumpsByLevel)
{
  const Handle(IGESData_IGESModel) aModel = ReadSolids(
    Support() + std::vector<Entity>{surface(194, 1, "194,1,3,1.,30.,5;"), surface(190, 0, "190,1,3;")});
  ASSERT_FALSE(aModel.IsNull());
  // At level 4 the referenced entities are not dumped in full, so no "Type:" line appears. At
  // level 5 the cone's point, axis and reference direction each bring one, which gives three.
  EXPECT_EQ(std::string::npos, Dump(aModel, 4, 4).find("Type:"));
  EXPECT_EQ(3, Count(Dump(aModel, 4, 5), "Type:"));
  EXPECT_NE(std::string::npos, Dump(aModel, 4, 4).find("Surface is Parametrised  -  Reference direction : \n"));
  EXPECT_NE(std::string::npos, Dump(aModel, 5, 4).find("Surface is UnParametrised\n"));
  // Position 0 means that the dump starts with this text. A plain search would also accept it
  // after other output.
  EXPECT_EQ(0u, Dump(aModel, 5, 4).find("IGESSolid_PlaneSurface\nPoint on axis    : "));
}
} // namespace
