// Extrema between a point and a surface of revolution about the Z axis.
// The distance from P to the surface is the distance, in the meridian
// half-planes of P, from (rho, z) of P to the meridian curve: the expected
// values come from that plane problem, solved in the tests in closed form
// or by dense sampling and refinement.

#include <Extrema_ExtPRevS.hxx>
#include <Adaptor3d_HSurfaceOfRevolution.hxx>
#include <Adaptor3d_SurfaceOfRevolution.hxx>
#include <GeomAdaptor_HCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_OutOfRange.hxx>
#include <TColgp_Array1OfPnt.hxx>

#include <gtest/gtest.h>

#include "Extrema_DenseMinimum.hxx"

#include <cmath>
#include <functional>
#include <vector>

namespace
{

const gp_Ax1 THE_Z(gp_Pnt(0.0, 0.0, 0.0), gp_Dir(0.0, 0.0, 1.0));

Handle(Adaptor3d_HSurfaceOfRevolution) revolution(const Handle(Geom_Curve)& theC)
{
  const Handle(Adaptor3d_HCurve) aHC = new GeomAdaptor_HCurve(theC);
  return new Adaptor3d_HSurfaceOfRevolution(Adaptor3d_SurfaceOfRevolution(aHC, THE_Z));
}

// Each result is on the surface at its parameters, with its own squared
// distance; V in [Vmin, Vmax]; no two results closer than 1e-7.
void checkConsistent(const Extrema_ExtPRevS& theExt, const Handle(Adaptor3d_HSurfaceOfRevolution)& theS,
                     const gp_Pnt& P, const Standard_Real Vmin, const Standard_Real Vmax)
{
  ASSERT_TRUE(theExt.IsDone());
  ASSERT_LE(theExt.NbExt(), 8);
  for (Standard_Integer i = 1; i <= theExt.NbExt(); ++i)
  {
    Standard_Real U = 0.0, V = 0.0;
    theExt.Point(i).Parameters(U, V);
    EXPECT_LT(theExt.Point(i).Pnt().Distance(theS->Value(U, V)), 1.0e-12) << "result " << i;
    EXPECT_NEAR(theExt.SquareDistance(i), P.SquareDistance(theExt.Point(i).Pnt()), 1.0e-12) << "result " << i;
    EXPECT_TRUE(V >= Vmin && V <= Vmax) << "result " << i << " V " << V;
    for (Standard_Integer j = 1; j < i; ++j)
      EXPECT_GT(theExt.Point(i).Pnt().Distance(theExt.Point(j).Pnt()), 1.0e-7);
  }
}

Standard_Real minSqDist(const Extrema_ExtPRevS& theExt)
{
  Standard_Real aMin = RealLast();
  for (Standard_Integer i = 1; i <= theExt.NbExt(); ++i)
    aMin = std::min(aMin, theExt.SquareDistance(i));
  return aMin;
}

} // namespace

TEST(Extrema_ExtPRevS, CircleInAPlaneOfTheAxisGivesFourPoints)
{
  // The circle of radius 1 about (3, 0, 0) in the XZ plane: a torus.  For
  // P at angle phi, distance rho = 5 and height 1 from the axis, the
  // meridian circle of P's side is at sqrt 5 from P, the other at sqrt 65.
  const Handle(Geom_Circle) aCirc =
    new Geom_Circle(gp_Ax2(gp_Pnt(3.0, 0.0, 0.0), gp_Dir(0.0, -1.0, 0.0), gp_Dir(1.0, 0.0, 0.0)), 1.0);
  const Handle(Adaptor3d_HSurfaceOfRevolution) aS = revolution(aCirc);
  const Standard_Real phi = 0.7;
  const gp_Pnt        P(5.0 * std::cos(phi), 5.0 * std::sin(phi), 1.0);
  Extrema_ExtPRevS    anExt(P, aS, 1.0e-9, 1.0e-9);
  checkConsistent(anExt, aS, P, 0.0, 2.0 * M_PI);
  ASSERT_EQ(anExt.NbExt(), 4);

  const Standard_Real d1 = std::sqrt(5.0), d2 = std::sqrt(65.0);
  // Expected points: centre + r (P - centre)/|P - centre| and opposite.
  const gp_XYZ e(std::cos(phi), std::sin(phi), 0.0);
  const gp_XYZ O1 = e * 3.0, O2 = e * -3.0;
  const gp_XYZ n1 = (P.XYZ() - O1) / d1, n2 = (P.XYZ() - O2) / d2;
  const gp_XYZ anExpPnt[4]  = {O1 + n1, O1 - n1, O2 + n2, O2 - n2};
  const Standard_Real anExpSq[4] = {(d1 - 1) * (d1 - 1), (d1 + 1) * (d1 + 1), (d2 - 1) * (d2 - 1),
                                    (d2 + 1) * (d2 + 1)};
  for (Standard_Integer k = 0; k < 4; ++k)
  {
    Standard_Boolean isFound = Standard_False;
    for (Standard_Integer i = 1; i <= 4; ++i)
      isFound = isFound
                || (anExt.Point(i).Pnt().XYZ().Subtracted(anExpPnt[k]).Modulus() < 1.0e-9
                    && std::fabs(anExt.SquareDistance(i) - anExpSq[k]) < 1.0e-9);
    EXPECT_TRUE(isFound) << "expected point " << k;
  }
  // Two from P's half-plane, then two from the opposite one, at U + pi.
  Standard_Real U1 = 0.0, U3 = 0.0, V = 0.0;
  anExt.Point(1).Parameters(U1, V);
  anExt.Point(3).Parameters(U3, V);
  EXPECT_NEAR(U1, phi, 1.0e-12);
  EXPECT_NEAR(U3, phi + M_PI, 1.0e-12);
}

TEST(Extrema_ExtPRevS, LineCrossingTheAxisIsACone)
{
  // The line through (1, 0, 0) of direction (1, 0, 1)/sqrt 2, about Z: a
  // cone of apex (0, 0, -1).  For P = (3, 0, 0): the foot on P's generatrix
  // is (2, 0, 1) at v = sqrt 2, squared distance 2; on the opposite one
  // (behind the apex) (1, 0, -2) at v = -2 sqrt 2, squared distance 8.
  const Handle(Geom_Line)                     aLine = new Geom_Line(gp_Pnt(1.0, 0.0, 0.0), gp_Dir(1.0, 0.0, 1.0));
  const Handle(Adaptor3d_HSurfaceOfRevolution) aS    = revolution(aLine);
  const gp_Pnt                                P(3.0, 0.0, 0.0);
  Extrema_ExtPRevS anExt(P, aS, 1.0e-9, 1.0e-9);
  checkConsistent(anExt, aS, P, -Precision::Infinite(), Precision::Infinite());
  ASSERT_EQ(anExt.NbExt(), 2);
  Standard_Real U = 0.0, V = 0.0;
  anExt.Point(1).Parameters(U, V);
  EXPECT_NEAR(U, 0.0, 1.0e-12);
  EXPECT_NEAR(V, std::sqrt(2.0), 1.0e-12);
  EXPECT_NEAR(anExt.SquareDistance(1), 2.0, 1.0e-12);
  anExt.Point(2).Parameters(U, V);
  EXPECT_NEAR(U, M_PI, 1.0e-12);
  EXPECT_NEAR(V, -2.0 * std::sqrt(2.0), 1.0e-12);
  EXPECT_NEAR(anExt.SquareDistance(2), 8.0, 1.0e-12);

  // The same cone with v in [0, 1]: the foot at sqrt 2 is replaced by the
  // end v = 1, which passes the unit-step test of a minimum; the end v = 0
  // that replaces the foot on the other side fails it and is dropped.
  anExt.Initialize(aS, 0.0, 2.0 * M_PI, 0.0, 1.0, 1.0e-9, 1.0e-9);
  anExt.Perform(P);
  checkConsistent(anExt, aS, P, 0.0, 1.0);
  ASSERT_EQ(anExt.NbExt(), 1);
  anExt.Point(1).Parameters(U, V);
  EXPECT_NEAR(U, 0.0, 1.0e-12);
  EXPECT_EQ(V, 1.0);
  const Standard_Real s = 1.0 / std::sqrt(2.0);
  EXPECT_NEAR(anExt.SquareDistance(1), (2.0 - s) * (2.0 - s) + 0.5, 1.0e-12);
}

TEST(Extrema_ExtPRevS, MeridianCircleOutsideTheVRange)
{
  // The torus tube restricted to v in [0, pi] (its upper half).  P's own
  // nearest point (v = atan2(1, 2)) and the nearest point of the opposite
  // circle stay; both farthest points fall outside the range, and the ends
  // that replace them fail the unit-step test of a maximum.
  const Handle(Geom_Circle) aCirc =
    new Geom_Circle(gp_Ax2(gp_Pnt(3.0, 0.0, 0.0), gp_Dir(0.0, -1.0, 0.0), gp_Dir(1.0, 0.0, 0.0)), 1.0);
  const Handle(Adaptor3d_HSurfaceOfRevolution) aS = revolution(aCirc);
  const gp_Pnt     P(5.0, 0.0, 1.0);
  Extrema_ExtPRevS anExt(P, aS, 0.0, 2.0 * M_PI, 0.0, M_PI, 1.0e-9, 1.0e-9);
  checkConsistent(anExt, aS, P, 0.0, M_PI);
  ASSERT_EQ(anExt.NbExt(), 2);
  const Standard_Real d1 = std::sqrt(5.0), d2 = std::sqrt(65.0);
  EXPECT_NEAR(anExt.SquareDistance(1), (d1 - 1) * (d1 - 1), 1.0e-12);
  EXPECT_NEAR(anExt.SquareDistance(2), (d2 - 1) * (d2 - 1), 1.0e-12);
  Standard_Real U = 0.0, V = 0.0;
  anExt.Point(1).Parameters(U, V);
  EXPECT_NEAR(V, std::atan2(1.0, 2.0), 1.0e-12);
}

TEST(Extrema_ExtPRevS, SkewLineAndDomeGoToTheSampler)
{
  // A line skew to the axis: the hyperboloid x^2 + y^2 - z^2 = 1, whose
  // meridian is rho = sqrt(1 + z^2).
  const Handle(Geom_Line)                     aLine = new Geom_Line(gp_Pnt(1.0, 0.0, 0.0), gp_Dir(0.0, 1.0, 1.0));
  const Handle(Adaptor3d_HSurfaceOfRevolution) aHyp  = revolution(aLine);
  const Standard_Real                         aVMax = 3.0 * std::sqrt(2.0);
  for (const gp_Pnt& P : {gp_Pnt(2.5, 0.5, 1.0), gp_Pnt(-0.3, 0.2, -1.5)})
  {
    const Standard_Real rho = std::hypot(P.X(), P.Y());
    const Standard_Real anExp = minimise(
      [&](Standard_Real z) { return std::pow(rho - std::sqrt(1.0 + z * z), 2) + std::pow(P.Z() - z, 2); }, -3.0,
      3.0);
    Extrema_ExtPRevS anExt(P, aHyp, 0.0, 2.0 * M_PI, -aVMax, aVMax, 1.0e-10, 1.0e-10);
    checkConsistent(anExt, aHyp, P, -aVMax, aVMax);
    ASSERT_GE(anExt.NbExt(), 1);
    EXPECT_NEAR(minSqDist(anExt), anExp, 1.0e-9);
  }

  // A dome: the quadratic arc from the pole (0, 0, 1) through the control
  // point (1, 0, 1) to (1, 0, 0): not a line or conic, and it ends on the
  // axis.  P just above the pole.
  TColgp_Array1OfPnt aPoles(1, 3);
  aPoles(1) = gp_Pnt(0.0, 0.0, 1.0);
  aPoles(2) = gp_Pnt(1.0, 0.0, 1.0);
  aPoles(3) = gp_Pnt(1.0, 0.0, 0.0);
  const Handle(Adaptor3d_HSurfaceOfRevolution) aDome = revolution(new Geom_BezierCurve(aPoles));
  const gp_Pnt        P(0.1, 0.05, 1.5);
  const Standard_Real rho   = std::hypot(P.X(), P.Y());
  const Standard_Real anExp = minimise(
    [&](Standard_Real t) {
      const Standard_Real x = 2.0 * t * (1.0 - t) + t * t, z = (1.0 - t) * (1.0 - t) + 2.0 * t * (1.0 - t);
      return std::pow(rho - x, 2) + std::pow(P.Z() - z, 2);
    },
    0.0, 1.0);
  Extrema_ExtPRevS anExt(P, aDome, 1.0e-10, 1.0e-10);
  checkConsistent(anExt, aDome, P, 0.0, 1.0);
  ASSERT_GE(anExt.NbExt(), 1);
  EXPECT_NEAR(minSqDist(anExt), anExp, 1.0e-9);
}

TEST(Extrema_ExtPRevS, DegenerateInputAndErrors)
{
  const Handle(Geom_Circle) aCirc =
    new Geom_Circle(gp_Ax2(gp_Pnt(3.0, 0.0, 0.0), gp_Dir(0.0, -1.0, 0.0), gp_Dir(1.0, 0.0, 0.0)), 1.0);
  const Handle(Adaptor3d_HSurfaceOfRevolution) aS = revolution(aCirc);

  // A point on the axis: not done.
  Extrema_ExtPRevS anExt(gp_Pnt(0.0, 0.0, 2.0), aS, 1.0e-9, 1.0e-9);
  EXPECT_FALSE(anExt.IsDone());
  EXPECT_THROW(anExt.NbExt(), StdFail_NotDone);
  EXPECT_THROW(anExt.SquareDistance(1), StdFail_NotDone);

  anExt.Perform(gp_Pnt(5.0, 0.0, 0.0));
  ASSERT_TRUE(anExt.IsDone());
  EXPECT_THROW(anExt.Point(0), Standard_OutOfRange);
  EXPECT_THROW(anExt.SquareDistance(anExt.NbExt() + 1), Standard_OutOfRange);

  // A basis line on the axis but placed away from the axis location: the
  // plane of the curve cannot be built.
  const Handle(Geom_Line) anOnAxis = new Geom_Line(gp_Pnt(0.0, 0.0, 1.0), gp_Dir(0.0, 0.0, 1.0));
  Extrema_ExtPRevS        anEmpty;
  EXPECT_THROW(anEmpty.Initialize(revolution(anOnAxis), 0.0, 1.0, 0.0, 1.0, 1.0e-9, 1.0e-9),
               Standard_ConstructionError);

  const Handle(Standard_Transient) aT = new Extrema_ExtPRevS();
  EXPECT_STREQ(aT->DynamicType()->Name(), "Extrema_ExtPRevS");
  EXPECT_FALSE(Handle(Extrema_ExtPRevS)::DownCast(aT).IsNull());
}
