// The record of an edge's last measure: given back while the edge holds
// the very curves, ranges, locations and tolerance measured, lost by any
// change of them.
#include <BRep_TEdge.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <gp_Trsf.hxx>

#include <gtest/gtest.h>

#include <functional>

namespace
{
// A segment of the x axis over [0, 10] with its parameter curve on z = 0.
Handle(BRep_TEdge) measuredEdge()
{
  Handle(BRep_TEdge) anE = new BRep_TEdge();
  anE->Curve(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), TopLoc_Location());
  anE->Range(0.0, 10.0);
  anE->ChangeCurvesOnSurface().push_back(BRep_TEdge::CurveOnSurface{
    new Geom_Plane(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), TopLoc_Location(),
    new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), Handle(Geom2d_Curve)(), 0.0, 10.0});
  anE->Tolerance(1.0e-6);
  anE->RecordDeviation(2.0e-7, 1.0e-5);
  return anE;
}

gp_Trsf shift()
{
  gp_Trsf aT;
  aT.SetTranslation(gp_Vec(0, 0, 1));
  return aT;
}
} // namespace

TEST(BRep_TEdge, TheRecordOfAMeasureHoldsWhileTheEdgeIsUnchanged)
{
  Handle(BRep_TEdge) anE = measuredEdge();
  Standard_Real      aDev = 0.0, aTarget = 0.0;
  ASSERT_TRUE(anE->RecordedDeviation(aDev, aTarget));
  EXPECT_EQ(aDev, 2.0e-7);
  EXPECT_EQ(aTarget, 1.0e-5);

  // Setting what the edge already has, or a tolerance below its own, is no
  // change; a copy holds the same curves and the record with them.
  anE->Tolerance(1.0e-6);
  anE->UpdateTolerance(1.0e-7);
  anE->SameParameter(Standard_True);
  anE->SameRange(Standard_True);
  anE->Degenerated(Standard_False);
  EXPECT_TRUE(anE->RecordedDeviation(aDev, aTarget));
  const Handle(BRep_TEdge) aCopy = Handle(BRep_TEdge)::DownCast(anE->EmptyCopy());
  EXPECT_TRUE(aCopy->RecordedDeviation(aDev, aTarget));

  // An edge not same-parameter keeps no record.
  Handle(BRep_TEdge) aNot = measuredEdge();
  aNot->SameParameter(Standard_False);
  aNot->RecordDeviation(2.0e-7, 1.0e-5);
  EXPECT_FALSE(aNot->RecordedDeviation(aDev, aTarget));
}

TEST(BRep_TEdge, AnyChangeOfTheCurvesRangesLocationsOrToleranceLosesTheRecord)
{
  const struct
  {
    const char*                            myName;
    std::function<void(BRep_TEdge&)>       myChange;
  } aCases[] = {
    {"3D curve replaced", [](BRep_TEdge& e) { e.Curve(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), TopLoc_Location()); }},
    {"3D curve placed", [](BRep_TEdge& e) { e.Curve(e.Curve(), TopLoc_Location(shift())); }},
    {"3D range", [](BRep_TEdge& e) { e.Range(0.0, 5.0); }},
    {"tolerance raised", [](BRep_TEdge& e) { e.UpdateTolerance(1.0e-3); }},
    {"tolerance lowered", [](BRep_TEdge& e) { e.Tolerance(1.0e-7); }},
    {"not same-parameter", [](BRep_TEdge& e) { e.SameParameter(Standard_False); }},
    {"not same-range", [](BRep_TEdge& e) { e.SameRange(Standard_False); }},
    {"degenerated", [](BRep_TEdge& e) { e.Degenerated(Standard_True); }},
    // Through the list of curves on surfaces, which no setter guards.
    {"parameter curve replaced",
     [](BRep_TEdge& e) { e.ChangeCurvesOnSurface()[0].PCurve = new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)); }},
    {"second parameter curve", [](BRep_TEdge& e) { e.ChangeCurvesOnSurface()[0].PCurve2 = e.CurvesOnSurface()[0].PCurve; }},
    {"parameter range", [](BRep_TEdge& e) { e.ChangeCurvesOnSurface()[0].Last = 9.0; }},
    {"surface placed", [](BRep_TEdge& e) { e.ChangeCurvesOnSurface()[0].Location = TopLoc_Location(shift()); }},
    {"surface replaced",
     [](BRep_TEdge& e) { e.ChangeCurvesOnSurface()[0].Surface = new Geom_Plane(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)); }},
    {"curve on another surface", [](BRep_TEdge& e) { e.ChangeCurvesOnSurface().push_back(e.CurvesOnSurface()[0]); }},
  };
  for (const auto& aCase : aCases)
  {
    const Handle(BRep_TEdge) anE = measuredEdge();
    aCase.myChange(*anE);
    Standard_Real aDev = 0.0, aTarget = 0.0;
    EXPECT_FALSE(anE->RecordedDeviation(aDev, aTarget)) << aCase.myName;
  }
}
