// Curve removal on the faces of a small model, in either mode, performed
// as the framework does on a model modified in place.
#include "IGESSelect_SelectKit.hxx"

#include <IFSelect_ContextModif.hxx>
#include <IGESSelect_RemoveCurves.hxx>
#include <Interface_CopyTool.hxx>

#include <gtest/gtest.h>

using namespace IGESSelectTest;

namespace
{
// Performs theModif on theModel (each entity its own result) and gives the
// entities recorded as changed.
Objects perform(const Handle(IGESSelect_RemoveCurves)& theModif, const Handle(IGESData_IGESModel)& theModel)
{
  IGESSolid::Init();
  const Interface_Graph aGraph(theModel, IGESSolid::Protocol());
  IFSelect_ContextModif aCtx(aGraph);
  Interface_CopyTool    aTC(theModel, IGESSolid::Protocol());
  theModif->Perform(aCtx, theModel, IGESSolid::Protocol(), aTC);
  Objects aTraced;
  const Interface_EntityIterator aList = aCtx.Traced();
  for (const Handle(Standard_Transient)& anEnt : aList.Items())
    aTraced.push_back(anEnt.get());
  return aTraced;
}

Handle(IGESData_IGESModel) model(std::initializer_list<Ent> theEntities)
{
  Handle(IGESData_IGESModel) aModel = new IGESData_IGESModel();
  for (const Ent& anEnt : theEntities)
    aModel->AddEntity(anEnt);
  return aModel;
}
} // namespace

TEST(IGESSelect_RemoveCurves, CurvesOnSurfaces)
{
  struct Case
  {
    bool myUV;
    int  myPref, myNewPref;
  };
  const Case aCases[] = {{true, 3, 2}, {false, 3, 1}, {true, 1, 0}, {false, 2, 0}, {true, 0, 0}, {false, 1, 1}};
  for (const Case& aCase : aCases)
  {
    const Ent                             aSurf = typed(128), aUV = typed(110), a3D = typed(110);
    const Handle(IGESGeom_CurveOnSurface) aCos  = curveOnSurface(aSurf, aUV, a3D, aCase.myPref);
    const Handle(IGESGeom_CurveOnSurface) aUVOnly = curveOnSurface(aSurf, aUV, Ent(), 1);
    EXPECT_EQ(objects({aCos}), perform(new IGESSelect_RemoveCurves(aCase.myUV), model({aCos, aUVOnly, aSurf})));
    EXPECT_EQ(aCase.myUV ? nullptr : aUV.get(), aCos->CurveUV().get());
    EXPECT_EQ(aCase.myUV ? a3D.get() : nullptr, aCos->Curve3D().get());
    EXPECT_EQ(aCase.myNewPref, aCos->PreferenceMode());
    EXPECT_EQ(aSurf.get(), aCos->Surface().get());
    EXPECT_EQ(aUV.get(), aUVOnly->CurveUV().get()); // one curve always stays
    // A second run finds nothing to remove.
    EXPECT_TRUE(perform(new IGESSelect_RemoveCurves(aCase.myUV), model({aCos, aUVOnly})).empty());
  }
  EXPECT_STREQ("Remove Curves UV on Face", IGESSelect_RemoveCurves(true).Label().ToCString());
  EXPECT_STREQ("Remove Curves 3D on Face", IGESSelect_RemoveCurves(false).Label().ToCString());
}

TEST(IGESSelect_RemoveCurves, TrimmedSurfaceContours)
{
  const Ent                             aSurf = typed(128);
  const Handle(IGESGeom_CurveOnSurface) anOuter = curveOnSurface(aSurf, typed(110), typed(110), 3);
  const Handle(IGESGeom_CurveOnSurface) anIn1   = curveOnSurface(aSurf, typed(110), typed(110), 0);
  const Handle(IGESGeom_CurveOnSurface) anIn2   = curveOnSurface(aSurf, Ent(), typed(110), 2);
  const Ent                             aTrim   = trimmed(aSurf, anOuter, {anIn2, anIn1});
  const Ent                             anEmpty = trimmed(aSurf, Handle(IGESGeom_CurveOnSurface)(), {});
  EXPECT_EQ(objects({aTrim}), perform(new IGESSelect_RemoveCurves(true), model({aTrim, anEmpty})));
  EXPECT_TRUE(anOuter->CurveUV().IsNull());
  EXPECT_TRUE(anIn1->CurveUV().IsNull());
  EXPECT_FALSE(anIn2->Curve3D().IsNull());
  EXPECT_EQ(2, anOuter->PreferenceMode());
}

TEST(IGESSelect_RemoveCurves, BoundariesStayValid)
{
  const Ent S = typed(128), C1 = typed(110), C2 = typed(110), C3 = typed(110);
  const Ent P1 = typed(110), P2 = typed(110), P3 = typed(110);
  {
    // UV mode: the two entries with both curves lose their parameter
    // curves; the third keeps its only parameter curve, so the boundary
    // still announces parameter curves.
    const Handle(IGESGeom_Boundary) aBound = boundary(1, 3, S, {{C1, {P1}}, {C2, {P2}}, {Ent(), {P3}}});
    EXPECT_EQ(objects({aBound}), perform(new IGESSelect_RemoveCurves(true), model({aBound})));
    EXPECT_EQ(0, aBound->NbParameterCurves(1));
    EXPECT_EQ(0, aBound->NbParameterCurves(2));
    EXPECT_EQ(P3.get(), aBound->ParameterCurve(3, 1).get());
    EXPECT_EQ(C1.get(), aBound->ModelSpaceCurve(1).get());
    EXPECT_EQ(2, aBound->Sense(2));
    EXPECT_EQ(1, aBound->PreferenceType());
    EXPECT_EQ(1, aBound->BoundaryType());
  }
  {
    // UV mode, no parameter curve left: a model-space boundary (type 0).
    const Handle(IGESGeom_Boundary) aBound = boundary(1, 3, S, {{C1, {P1}}, {C2, {P2}}, {C3, {}}});
    const Ent                       aBounded = bounded(S, {boundary(0, 0, S, {{C3, {}}}), aBound});
    EXPECT_EQ(objects({aBounded}), perform(new IGESSelect_RemoveCurves(true), model({aBounded})));
    EXPECT_EQ(0, aBound->BoundaryType());
    EXPECT_EQ(1, aBound->PreferenceType());
    EXPECT_EQ(C3.get(), aBound->ModelSpaceCurve(3).get());
  }
  {
    // 3D mode: the model-space curves of a boundary are required; nothing
    // changes.
    const Handle(IGESGeom_Boundary) aBound = boundary(1, 3, S, {{C1, {P1}}, {C2, {P2}}});
    EXPECT_TRUE(perform(new IGESSelect_RemoveCurves(false), model({aBound, bounded(S, {aBound})})).empty());
    EXPECT_EQ(C1.get(), aBound->ModelSpaceCurve(1).get());
    EXPECT_EQ(P2.get(), aBound->ParameterCurve(2, 1).get());
    EXPECT_EQ(3, aBound->PreferenceType());
  }
  {
    // No entry with both representations: unchanged, preference included.
    const Handle(IGESGeom_Boundary) aBound = boundary(1, 3, S, {{C1, {}}, {C2, {}}});
    EXPECT_TRUE(perform(new IGESSelect_RemoveCurves(true), model({aBound})).empty());
    EXPECT_EQ(3, aBound->PreferenceType());
  }
}
