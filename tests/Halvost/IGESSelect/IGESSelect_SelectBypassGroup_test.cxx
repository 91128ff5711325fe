// The bypass selections look through groups and subfigures built in memory.
#include "IGESSelect_SelectKit.hxx"

#include <IFSelect_IntParam.hxx>
#include <IGESBasic_SingularSubfigure.hxx>
#include <IGESBasic_SubfigureDef.hxx>
#include <IGESDraw_RectArraySubfigure.hxx>
#include <IGESSelect_SelectBypassGroup.hxx>
#include <IGESSelect_SelectBypassSubfigure.hxx>

#include <gtest/gtest.h>

using namespace IGESSelectTest;

namespace
{
Handle(IGESBasic_SubfigureDef) subfigure(std::initializer_list<Ent> theEntities)
{
  Handle(IGESBasic_SubfigureDef) aDef = new IGESBasic_SubfigureDef();
  aDef->Init(1, new TCollection_HAsciiString("SUB"), list(theEntities));
  return aDef;
}

Handle(IGESBasic_SingularSubfigure) instance(const Handle(IGESBasic_SubfigureDef)& theDef)
{
  Handle(IGESBasic_SingularSubfigure) anInst = new IGESBasic_SingularSubfigure();
  anInst->Init(theDef, gp_XYZ(1., 2., 3.), Standard_False, 1.);
  return anInst;
}
} // namespace

TEST(IGESSelect_SelectBypassGroup, ReplacesGroupsByTheirMembers)
{
  const Ent                        L1 = typed(110), L2 = typed(110);
  const Handle(Standard_Transient) aNotIGES = new IFSelect_IntParam();
  const Ent                        anEmpty  = group({});
  const Ent                        aSP      = singleParent(L1, {L2});
  const Ent                        aViews   = typed(402, 3);
  const Ent                        anInner  = group({L2});
  const Ent                        anOuter  = group({L1, anInner});
  EXPECT_EQ(objects({L1, L2}), evaluate(new IGESSelect_SelectBypassGroup(), {anOuter}));
  EXPECT_EQ(objects({L1, anInner}), evaluate(new IGESSelect_SelectBypassGroup(1), {anOuter}));
  EXPECT_EQ(objects({anEmpty, aNotIGES, aSP, aViews}),
            evaluate(new IGESSelect_SelectBypassGroup(), {anEmpty, aNotIGES, aSP, aViews}));
  EXPECT_TRUE(evaluate(new IGESSelect_SelectBypassGroup(), {}).empty());
  EXPECT_STREQ("Content of Groups (Recursive)", IGESSelect_SelectBypassGroup().Label().ToCString());
}

TEST(IGESSelect_SelectBypassGroup, CyclicGroupsEnd)
{
  // A group that lists itself, and two groups that list each other.
  const Ent                     L1 = typed(110);
  const Handle(IGESBasic_Group) aSelf = group({L1, L1});
  aSelf->SetValue(2, aSelf);
  const Handle(IGESBasic_Group) anA = group({L1}), aB = group({anA});
  anA->SetValue(1, aB);
  EXPECT_EQ(objects({L1}), evaluate(new IGESSelect_SelectBypassGroup(), {aSelf}));
  EXPECT_TRUE(evaluate(new IGESSelect_SelectBypassGroup(), {anA}).empty());
  aSelf->SetValue(2, L1); // break the cycles for the handles to be freed
  anA->SetValue(1, L1);
}

TEST(IGESSelect_SelectBypassSubfigure, LooksThroughDefinitionsAndInstances)
{
  const Ent                            L1 = typed(110), L2 = typed(110);
  const Handle(IGESBasic_SubfigureDef) aDef  = subfigure({L1, L2});
  const Ent                            aNest = group({L2});
  const Handle(IGESBasic_SubfigureDef) aDefG = subfigure({aNest});
  const Handle(IGESBasic_SubfigureDef) anEmpty = subfigure({});

  Handle(IGESDraw_RectArraySubfigure) anArray = new IGESDraw_RectArraySubfigure();
  anArray->Init(L1, 1., gp_XYZ(0., 0., 0.), 3, 2, 1., 1., 0., 0, Handle(TColStd_HArray1OfInteger)());

  const Handle(Standard_Transient) aNotIGES = new IFSelect_IntParam();
  EXPECT_EQ(objects({L1, L2}), evaluate(new IGESSelect_SelectBypassSubfigure(), {instance(aDef)}));
  EXPECT_EQ(objects({aDef}), evaluate(new IGESSelect_SelectBypassSubfigure(1), {instance(aDef)}));
  EXPECT_EQ(objects({L1}), evaluate(new IGESSelect_SelectBypassSubfigure(), {anArray}));
  EXPECT_EQ(objects({anEmpty, aNest}), evaluate(new IGESSelect_SelectBypassSubfigure(), {anEmpty, aNotIGES, aDefG}));

  // Subfigures first, then the groups found among them; a subfigure inside
  // a group is not resolved.
  const Ent                             aSubInGroup = group({instance(aDef)});
  Handle(IGESSelect_SelectBypassGroup)  aBoth       = new IGESSelect_SelectBypassGroup();
  Handle(IGESSelect_SelectBypassSubfigure) aSubs    = new IGESSelect_SelectBypassSubfigure();
  aSubs->SetInput(new FixedInput({instance(aDefG), aSubInGroup}));
  const Interface_Graph aGraph(new IGESData_IGESModel(), IGESSolid::Protocol());
  aBoth->SetInput(aSubs);
  const Interface_EntityIterator aRes = aBoth->UniqueResult(aGraph);
  ASSERT_EQ(2, aRes.NbEntities());
  const Handle(Standard_Transient)& aFirst  = aRes.Items()[0];
  const Handle(Standard_Transient)& aSecond = aRes.Items()[1];
  EXPECT_TRUE(aFirst == L2 || aSecond == L2);
  EXPECT_TRUE((aFirst == L2 ? aSecond : aFirst)->IsKind(STANDARD_TYPE(IGESBasic_SingularSubfigure)));

  // Two definitions that hold each other end.
  const Handle(IGESBasic_SubfigureDef) anX = subfigure({L1}), aY = subfigure({instance(anX)});
  anX->Init(1, new TCollection_HAsciiString("X"), list({instance(aY)}));
  EXPECT_TRUE(evaluate(new IGESSelect_SelectBypassSubfigure(), {anX}).empty());
  anX->Init(1, new TCollection_HAsciiString("X"), list({L1}));
  EXPECT_STREQ("Content of Subfigures", IGESSelect_SelectBypassSubfigure().ExploreLabel().ToCString());
}
