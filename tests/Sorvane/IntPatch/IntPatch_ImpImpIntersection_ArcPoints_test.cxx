// Arc points made vertices of conic lines: located at their conic
// parameter, shared at a domain vertex reached by two arcs, merged into a
// multiple vertex or into a vertex placed for the other face; the periodic
// parameters brought into the face's range and the transition rule at a
// null normal.
#include <IntPatch_ImpImpIntersection_ArcPoints.hxx>

#include "IntPatch_DomainFixtures.hxx"
#include "IntPatch_Fixtures.hxx"

#include <Geom_CylindricalSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <IntPatch_ArcFunction.hxx>
#include <IntPatch_GLine.hxx>
#include <IntPatch_TheSOnBounds.hxx>

#include <gtest/gtest.h>

#include <cmath>

using namespace IntPatch_DomainFixtures;
typedef IntPatch_ImpImpIntersection_ArcPoints ArcPoints;

namespace
{
const gp_Ax2 THE_XY(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0));

Handle(IntPatch_GLine) unitCircle()
{
  return new IntPatch_GLine(gp_Circ(THE_XY, 1.0), Standard_False, IntSurf_Out, IntSurf_In);
}

Handle(Adaptor3d_HSurface) unitSphereFace()
{
  return new GeomAdaptor_HSurface(new Geom_SphericalSurface(gp_Ax3(), 1.0), 0.0, 2 * M_PI, -M_PI / 2, M_PI / 2);
}
} // namespace

// The square [0, 1]^2 of the plane z = 0 has two corners on the unit
// circle, (1, 0) and (0, 1), each the end of two arcs: each gives two
// vertices of the circle at one point (parameters 0 and pi/2), one per
// arc, both marked with the domain vertex.
TEST(IntPatch_ImpImpIntersection_ArcPoints, CornersSharedByTwoArcs)
{
  const Handle(Adaptor3d_HSurface)  aPlane  = xyPatch(0.0, 1.0, 0.0, 1.0);
  const Handle(Adaptor3d_TopolTool) aDomain = new Adaptor3d_TopolTool(aPlane);
  const IntSurf_Quadric             aQa{gp_Pln(THE_XY)};
  const IntSurf_Quadric             aQb = sphere(1.0);
  IntPatch_ArcFunction              aF;
  aF.SetSurface(aPlane);
  aF.SetQuadric(aQb);
  IntPatch_TheSOnBounds aS;
  aS.Perform(aF, aDomain, 1e-7, 1e-7);
  ASSERT_TRUE(aS.IsDone());
  IntPatch_SequenceOfPathPointOfTheSOnBounds aPoints;
  for (int i = 1; i <= aS.NbPoints(); ++i)
    aPoints.Append(aS.Point(i));

  IntPatch_SequenceOfLine aLines;
  aLines.Append(unitCircle());
  ArcPoints::AttachArcPointsToLines(aPlane, unitSphereFace(), aPoints, aLines, Standard_True, aDomain, aQa, aQb,
                                    Standard_False, 1e-7);
  Handle(IntPatch_GLine) aC = Handle(IntPatch_GLine)::DownCast(aLines.Value(1));
  ASSERT_EQ(aC->VertexCount(), 4);
  for (const double t : {0.0, M_PI / 2})
  {
    const gp_Pnt aP(std::cos(t), std::sin(t), 0.0);
    std::vector<Handle(Adaptor2d_HCurve2d)> anArcs;
    for (int i = 1; i <= aC->VertexCount(); ++i)
    {
      const IntPatch_Point& aV = aC->VertexAt(i);
      if (aV.Point3d().Distance(aP) > 1e-6)
        continue;
      EXPECT_NEAR(aV.LineParameter(), t, 1e-6);
      EXPECT_TRUE(aV.HasVertexOnS1());
      EXPECT_FALSE(aV.IsOnBoundS2());
      Standard_Real u1, v1, u2, v2;
      aV.SurfaceParameters(u1, v1, u2, v2);
      EXPECT_NEAR(u1, aP.X(), 1e-6);
      EXPECT_NEAR(v1, aP.Y(), 1e-6);
      EXPECT_NEAR(u2, t, 1e-6);
      EXPECT_NEAR(v2, 0.0, 1e-6);
      anArcs.push_back(aV.GetArcOnS1());
    }
    ASSERT_EQ(anArcs.size(), 2u) << t;
    EXPECT_NE(anArcs[0], anArcs[1]);
  }
}

// A point at a multiple vertex of the solver completes that vertex (arc,
// arc parameter, its own 3D point) instead of adding one.
TEST(IntPatch_ImpImpIntersection_ArcPoints, PointAtAMultipleVertexCompletesIt)
{
  Handle(IntPatch_GLine) aC = unitCircle();
  IntPatch_Point         aM = IntPatch_Fixtures::vertex(0.0, gp_Pnt(1, 0, 0), 1e-3);
  aM.SetMultiplePoint(Standard_True);
  aC->AddVertex(aM);
  IntPatch_SequenceOfLine aLines;
  aLines.Append(aC);

  const Handle(Adaptor2d_HCurve2d) anArc = segment(gp_Pnt2d(1, -1), gp_Dir2d(0, 1), 0.0, 2.0);
  const gp_Pnt                     aP(1.0, 1e-5, 0.0);
  IntPatch_SequenceOfPathPointOfTheSOnBounds aPoints;
  aPoints.Append(IntPatch_ThePathPointOfTheSOnBounds(aP, 1e-7, anArc, 1.0 + 1e-5));
  const Handle(Adaptor3d_HSurface) aPlane = xyPatch(-2.0, 2.0, -2.0, 2.0);
  ArcPoints::AttachArcPointsToLines(aPlane, unitSphereFace(), aPoints, aLines, Standard_True,
                                    new Adaptor3d_TopolTool(aPlane), IntSurf_Quadric(gp_Pln(THE_XY)), sphere(1.0),
                                    Standard_True, 1e-7);
  ASSERT_EQ(aC->VertexCount(), 1);
  const IntPatch_Point& aV = aC->VertexAt(1);
  EXPECT_TRUE(aV.IsOnBoundS1());
  EXPECT_EQ(aV.GetArcOnS1(), anArc);
  EXPECT_DOUBLE_EQ(aV.ArcParameterOnS1(), 1.0 + 1e-5);
  EXPECT_EQ(aV.Point3d().Distance(aP), 0.0);
  EXPECT_EQ(aV.LineParameter(), 0.0);
}

// On the second face a point where a vertex of the first already stands
// adds that face's arc to it.
TEST(IntPatch_ImpImpIntersection_ArcPoints, SecondFaceCompletesTheFirstFacesVertex)
{
  const Handle(Adaptor2d_HCurve2d) aPlaneArc = segment(gp_Pnt2d(1, -1), gp_Dir2d(0, 1), 0.0, 2.0);
  Handle(IntPatch_GLine)           aC        = unitCircle();
  aC->AddVertex(IntPatch_Fixtures::onArc(IntPatch_Fixtures::vertex(0.0, gp_Pnt(1, 0, 0), 1e-7), true, aPlaneArc, 1.0));
  IntPatch_SequenceOfLine aLines;
  aLines.Append(aC);

  // The meridian u = 0 of the unit sphere, by v.
  const Handle(Adaptor2d_HCurve2d) aMeridian = segment(gp_Pnt2d(0, -M_PI / 2), gp_Dir2d(0, 1), 0.0, M_PI);
  IntPatch_SequenceOfPathPointOfTheSOnBounds aPoints;
  aPoints.Append(IntPatch_ThePathPointOfTheSOnBounds(gp_Pnt(1, 0, 0), 1e-7, aMeridian, M_PI / 2));
  const Handle(Adaptor3d_HSurface) aSphere = unitSphereFace();
  ArcPoints::AttachArcPointsToLines(xyPatch(-2.0, 2.0, -2.0, 2.0), aSphere, aPoints, aLines, Standard_False,
                                    new Adaptor3d_TopolTool(aSphere), sphere(1.0), IntSurf_Quadric(gp_Pln(THE_XY)),
                                    Standard_False, 1e-7);
  ASSERT_EQ(aC->VertexCount(), 1);
  const IntPatch_Point& aV = aC->VertexAt(1);
  EXPECT_TRUE(aV.IsOnBoundS1());
  ASSERT_TRUE(aV.IsOnBoundS2());
  EXPECT_EQ(aV.GetArcOnS2(), aMeridian);
  EXPECT_DOUBLE_EQ(aV.ArcParameterOnS2(), M_PI / 2);
  // The circle runs along +Y at (1, 0, 0), across the meridian: a crossing.
  EXPECT_FALSE(aV.LineTransitionOnS2().IsTangent());
}

TEST(IntPatch_ImpImpIntersection_ArcPoints, ParametersWrappedIntoTheFaceRange)
{
  const Handle(Adaptor3d_HSurface) aCyl =
      new GeomAdaptor_HSurface(new Geom_CylindricalSurface(gp_Ax3(), 1.0), 0.0, 2 * M_PI, -1.0, 1.0);
  const Handle(Adaptor3d_HSurface) aTorus =
      new GeomAdaptor_HSurface(new Geom_ToroidalSurface(gp_Ax3(), 3.0, 1.0), 0.0, 2 * M_PI, 0.0, 2 * M_PI);
  const Handle(Adaptor3d_HSurface) aPlane = xyPatch(-1.0, 1.0, -1.0, 1.0);
  struct Case
  {
    Handle(Adaptor3d_HSurface) s1, s2;
    double                     in[4], out[4];
  };
  const double t = 2 * M_PI;
  const Case   aCases[] = {
      {aCyl, aPlane, {-0.1, 5.0, -100.0, 7.0}, {t - 0.1, 5.0, -100.0, 7.0}},
      {aCyl, aCyl, {1.0, 0.0, t + 0.3, -3.0}, {1.0, 0.0, 0.3, -3.0}},
      {aPlane, aTorus, {-7.0, 9.0, -0.1, t + 0.2}, {-7.0, 9.0, t - 0.1, 0.2}},
  };
  for (const Case& c : aCases)
  {
    double u1 = c.in[0], v1 = c.in[1], u2 = c.in[2], v2 = c.in[3];
    ArcPoints::WrapParametersInPeriods(c.s1, c.s2, u1, v1, u2, v2);
    EXPECT_NEAR(u1, c.out[0], 1e-12);
    EXPECT_NEAR(v1, c.out[1], 1e-12);
    EXPECT_NEAR(u2, c.out[2], 1e-12);
    EXPECT_NEAR(v2, c.out[3], 1e-12);
  }
}

TEST(IntPatch_ImpImpIntersection_ArcPoints, NullNormalGivesTangentUndecidedTransitions)
{
  IntSurf_Transition aTL, aTA;
  ArcPoints::Transitions(gp_Vec(0, 0, 1e-9), gp_Vec(1, 0, 0), gp_Vec(0, 1, 0), aTL, aTA);
  EXPECT_EQ(aTL.TransitionType(), IntSurf_Undecided);
  EXPECT_EQ(aTA.TransitionType(), IntSurf_Undecided);
  ArcPoints::Transitions(gp_Vec(0, 0, 1), gp_Vec(1, 0, 0), gp_Vec(0, 1, 0), aTL, aTA);
  EXPECT_NE(aTL.TransitionType(), IntSurf_Undecided);
  EXPECT_NE(aTL.TransitionType(), aTA.TransitionType());
}
