// The spline conversion refuses models that hold spline curves and leaves
// the others as they are.
#include "IGESSelect_SelectKit.hxx"

#include <IGESSelect_SplineToBSpline.hxx>

#include <gtest/gtest.h>

using namespace IGESSelectTest;

namespace
{
// An empty list gives a model without entities, which the conversion must accept.
Handle(IGESData_IGESModel) model(std::initializer_list<Ent> theEntities)
{
  Handle(IGESData_IGESModel) aModel = new IGESData_IGESModel();
  for (const Ent& anEnt : theEntities)
    aModel->AddEntity(anEnt);
  return aModel;
}

// Adds up the fails of checks 0 to 3 and tests on the way that they sit in the global check 0 with
// the expected text. The sum alone would not show a fail attached to an entity.
int nbFails(const Interface_CheckIterator& theChecks)
{
  int aNb = 0;
  for (Standard_Integer i = 0; i <= 3; ++i)
    if (theChecks.Check(i)->HasFailed())
    {
      aNb += theChecks.Check(i)->NbFails();
      EXPECT_EQ(0, i);
      EXPECT_STREQ("IGESSelect_SplineToBSpline : not yet implemented", theChecks.Check(i)->CFail(1));
    }
  return aNb;
}
} // namespace

TEST(IGESSelect_SplineToBSpline, RefusesSplineCurvesOnly)
{
  IGESSolid::Init();
  struct Case
  {
    // Built with the table, so aLine is shared by several models.
    Handle(IGESData_IGESModel) myModel;
    bool                       myFound;
  };
  const Ent  aLine = typed(110);
  const Case aCases[] = {
    {model({}), false},
    {model({aLine, typed(114), typed(128)}), false}, // spline surfaces are not looked at
    {model({aLine, typed(126)}), true},
    {model({typed(112), aLine, typed(126), typed(112)}), true},
  };
  for (const Case& aCase : aCases)
  {
    IGESSelect_SplineToBSpline      aTrans(Standard_False);
    const Interface_Graph           aGraph(aCase.myModel, IGESSolid::Protocol());
    Interface_CheckIterator         aChecks;
    // Starts on the model itself, so the null handle expected after Perform proves that it was
    // reset.
    Handle(Interface_InterfaceModel) aNew = aCase.myModel;
    EXPECT_EQ(!aCase.myFound, aTrans.Perform(aGraph, IGESSolid::Protocol(), aChecks, aNew));
    EXPECT_TRUE(aNew.IsNull());
    EXPECT_EQ(aCase.myFound ? 1 : 0, nbFails(aChecks));
    Handle(Standard_Transient) aRes;
    // After an accepted Perform an entity is its own result, as nothing is converted; after a
    // refusal there is no result and aRes stays null.
    EXPECT_EQ(!aCase.myFound, aTrans.Updated(aLine, aRes));
    EXPECT_EQ(aCase.myFound ? nullptr : aLine.get(), aRes.get());
  }
  // A new Perform on a model without splines clears the refusal.
  IGESSelect_SplineToBSpline aTrans(Standard_True);
  Interface_CheckIterator    aChecks;
  Handle(Interface_InterfaceModel) aNew;
  EXPECT_FALSE(aTrans.Perform(Interface_Graph(model({typed(126)}), IGESSolid::Protocol()), nullptr, aChecks, aNew));
  // Also shows that a null protocol is accepted, since this conversion succeeds without one.
  EXPECT_TRUE(aTrans.Perform(Interface_Graph(model({aLine}), IGESSolid::Protocol()), nullptr, aChecks, aNew));
  Handle(Standard_Transient) aRes;
  EXPECT_TRUE(aTrans.Updated(aLine, aRes));
  EXPECT_STREQ("Convert Spline Forms to BSpline, trying to recover C1-C2 continuity", aTrans.Label().ToCString());
  EXPECT_STREQ("Convert Spline Forms to BSpline", IGESSelect_SplineToBSpline(Standard_False).Label().ToCString());
  EXPECT_TRUE(aTrans.OptionTryC2());
}
