// Extrema between a point and a surface of linear extrusion
// S(u, v) = C(u) + v D.  The distance from P to S(u, .) is the distance
// from P to the generatrix through C(u); its extrema over u are found in
// the tests by sampling and bisection on the derivative, independently of
// the solver.

#include <Extrema_ExtPExtS.hxx>
#include <Extrema_ExtPRevS.hxx>
#include <Adaptor3d_HSurfaceOfLinearExtrusion.hxx>
#include <Adaptor3d_SurfaceOfLinearExtrusion.hxx>
#include <GeomAdaptor_HCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{

Handle(Adaptor3d_HSurfaceOfLinearExtrusion) extrusion(const Handle(Geom_Curve)& theC, const gp_Dir& theD)
{
  const Handle(Adaptor3d_HCurve) aHC = new GeomAdaptor_HCurve(theC);
  return new Adaptor3d_HSurfaceOfLinearExtrusion(Adaptor3d_SurfaceOfLinearExtrusion(aHC, theD));
}

struct Extremum
{
  Standard_Real U;
  Standard_Real SqDist;
};

// Local extrema over [0, 2 pi) of the squared distance from P to the
// generatrix of direction D through C(u) = (R cos u, R sin u, 0):
//   d2(u) = |w|^2 - (w . D)^2, w = P - C(u),
//   d2'(u) / 2 = -w . C' + (w . D)(C' . D).
std::vector<Extremum> circleGeneratrixExtrema(const gp_Pnt& P, const Standard_Real R, const gp_Dir& D)
{
  const gp_XYZ aD   = D.XYZ();
  auto         w    = [&](Standard_Real u) { return P.XYZ() - gp_XYZ(R * std::cos(u), R * std::sin(u), 0.0); };
  auto         dC   = [&](Standard_Real u) { return gp_XYZ(-R * std::sin(u), R * std::cos(u), 0.0); };
  auto         d2   = [&](Standard_Real u) { const gp_XYZ W = w(u); return W.SquareModulus() - W.Dot(aD) * W.Dot(aD); };
  auto         der  = [&](Standard_Real u) { const gp_XYZ W = w(u), T = dC(u); return -W.Dot(T) + W.Dot(aD) * T.Dot(aD); };
  std::vector<Extremum> aRes;
  const Standard_Integer aNb = 20000;
  const Standard_Real    aStep = 2.0 * M_PI / aNb;
  for (Standard_Integer i = 0; i < aNb; ++i)
  {
    Standard_Real a = i * aStep, b = a + aStep;
    if (der(a) == 0.0)
    {
      aRes.push_back({a, d2(a)});
      continue;
    }
    if ((der(a) > 0.0) == (der(b) > 0.0))
      continue;
    for (Standard_Integer k = 0; k < 80; ++k)
    {
      const Standard_Real m = 0.5 * (a + b);
      if ((der(m) > 0.0) == (der(a) > 0.0))
        a = m;
      else
        b = m;
    }
    aRes.push_back({0.5 * (a + b), d2(0.5 * (a + b))});
  }
  return aRes;
}

} // namespace

TEST(Extrema_ExtPExtS, CircleExtrudedNormalToItsPlane)
{
  // A circular cylinder of radius 2: the circle's two extrema lifted to the
  // height of P whatever the v range, U in the period starting at Umin.
  const Handle(Geom_Circle) aCirc = new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), 2.0);
  const Handle(Adaptor3d_HSurfaceOfLinearExtrusion) aS = extrusion(aCirc, gp_Dir(0, 0, 1));
  const gp_Pnt P(3.0, 4.0, 7.0);
  const Standard_Real U1 = std::atan2(4.0, 3.0);

  Extrema_ExtPExtS anExt(P, aS, -M_PI, M_PI, 0.0, 1.0, 1.0e-9, 1.0e-9);
  ASSERT_TRUE(anExt.IsDone());
  ASSERT_EQ(anExt.NbExt(), 2);
  const Extremum anExp[2] = {{U1, 9.0}, {U1 + M_PI - 2.0 * M_PI, 49.0}};
  for (Standard_Integer i = 1; i <= 2; ++i)
  {
    Standard_Real U = 0.0, V = 0.0;
    anExt.Point(i).Parameters(U, V);
    EXPECT_NEAR(U, anExp[i - 1].U, 1.0e-12);
    EXPECT_NEAR(V, 7.0, 1.0e-12);
    EXPECT_NEAR(anExt.SquareDistance(i), anExp[i - 1].SqDist, 1.0e-11);
    EXPECT_LT(anExt.Point(i).Pnt().Distance(aS->Value(U, V)), 1.0e-12);
  }

  // A point on the axis: the circle solver is not done, nor is this one.
  anExt.Perform(gp_Pnt(0.0, 0.0, 3.0));
  EXPECT_FALSE(anExt.IsDone());
  EXPECT_THROW(anExt.NbExt(), StdFail_NotDone);
}

TEST(Extrema_ExtPExtS, CircleExtrudedObliquely)
{
  // D at 45 degrees to the circle's plane: an elliptic cylinder.
  const Handle(Geom_Circle) aCirc = new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), 1.0);
  const gp_Dir aD(0.0, 1.0, 1.0);
  const Handle(Adaptor3d_HSurfaceOfLinearExtrusion) aS = extrusion(aCirc, aD);
  const Standard_Real Vmin = -10.0, Vmax = 10.0;

  for (const gp_Pnt& P : {gp_Pnt(3.0, 0.5, 0.2), gp_Pnt(-1.0, 2.0, -0.7), gp_Pnt(0.1, 0.05, 0.3)})
  {
    const std::vector<Extremum> anExp = circleGeneratrixExtrema(P, 1.0, aD);
    Extrema_ExtPExtS anExt(P, aS, 0.0, 2.0 * M_PI, Vmin, Vmax, 1.0e-10, 1.0e-10);
    ASSERT_TRUE(anExt.IsDone());
    ASSERT_GE(anExt.NbExt(), 1);
    ASSERT_LE(anExt.NbExt(), 4);
    Standard_Real aMin = RealLast();
    for (Standard_Integer i = 1; i <= anExt.NbExt(); ++i)
    {
      Standard_Real U = 0.0, V = 0.0;
      anExt.Point(i).Parameters(U, V);
      EXPECT_GE(U, 0.0);
      EXPECT_LE(U, 2.0 * M_PI);
      // Every result is a true extremum: its u is one of the reference's,
      // its v the foot on that generatrix.
      Standard_Boolean isFound = Standard_False;
      for (const Extremum& anE : anExp)
        isFound = isFound || (std::fabs(anE.U - U) < 1.0e-6 && std::fabs(anE.SqDist - anExt.SquareDistance(i)) < 1.0e-9);
      EXPECT_TRUE(isFound) << "result " << i << " U " << U;
      const gp_XYZ aC(std::cos(U), std::sin(U), 0.0);
      EXPECT_NEAR(V, (P.XYZ() - aC).Dot(aD.XYZ()), 1.0e-6);
      EXPECT_NEAR(anExt.SquareDistance(i), P.SquareDistance(anExt.Point(i).Pnt()), 1.0e-12);
      for (Standard_Integer j = 1; j < i; ++j)
        EXPECT_GT(anExt.Point(i).Pnt().Distance(anExt.Point(j).Pnt()), 1.0e-7);
      aMin = std::min(aMin, anExt.SquareDistance(i));
    }
    // The nearest generatrix is always among them.
    Standard_Real anExpMin = RealLast();
    for (const Extremum& anE : anExp)
      anExpMin = std::min(anExpMin, anE.SqDist);
    EXPECT_NEAR(aMin, anExpMin, 1.0e-9) << P.X() << " " << P.Y() << " " << P.Z();
  }
}

TEST(Extrema_ExtPExtS, LineExtrudedObliquelyIsAPlane)
{
  // The X axis swept along (1, 1, 0)/sqrt 2: the plane z = 0 with
  // S(u, v) = (u + v/sqrt 2, v/sqrt 2, 0).  The foot of P is (Px, Py, 0):
  // v = Py sqrt 2, u = Px - Py, squared distance Pz^2.
  const Handle(Geom_Line) aLine = new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0));
  const Handle(Adaptor3d_HSurfaceOfLinearExtrusion) aS = extrusion(aLine, gp_Dir(1, 1, 0));
  const gp_Pnt     P(0.7, 0.4, -1.5);
  Extrema_ExtPExtS anExt(P, aS, -5.0, 5.0, -5.0, 5.0, 1.0e-10, 1.0e-10);
  ASSERT_TRUE(anExt.IsDone());
  ASSERT_EQ(anExt.NbExt(), 1);
  Standard_Real U = 0.0, V = 0.0;
  anExt.Point(1).Parameters(U, V);
  EXPECT_NEAR(U, 0.3, 1.0e-8);
  EXPECT_NEAR(V, 0.4 * std::sqrt(2.0), 1.0e-8);
  EXPECT_NEAR(anExt.SquareDistance(1), 2.25, 1.0e-12);

  // The same line swept along Y, perpendicular to it, leaves the plane of
  // the line's frame: the sampling solver answers, inside the box.
  const Handle(Adaptor3d_HSurfaceOfLinearExtrusion) aFlat = extrusion(aLine, gp_Dir(0, 1, 0));
  Extrema_ExtPExtS aGen(gp_Pnt(0.3, 0.4, 2.0), aFlat, 0.0, 1.0, 0.0, 1.0, 1.0e-10, 1.0e-10);
  ASSERT_TRUE(aGen.IsDone());
  ASSERT_GE(aGen.NbExt(), 1);
  Standard_Boolean isFoot = Standard_False;
  for (Standard_Integer i = 1; i <= aGen.NbExt(); ++i)
  {
    aGen.Point(i).Parameters(U, V);
    EXPECT_TRUE(U >= 0.0 && U <= 1.0 && V >= 0.0 && V <= 1.0);
    isFoot = isFoot || (std::fabs(U - 0.3) < 1.0e-8 && std::fabs(V - 0.4) < 1.0e-8
                        && std::fabs(aGen.SquareDistance(i) - 4.0) < 1.0e-12);
  }
  EXPECT_TRUE(isFoot);
}

TEST(Extrema_ExtPExtS, RefinedResultsStayInTheBox)
{
  // The circle's extrema lie near u = 0 and u = pi; a u box of [1, 2] makes
  // the walk stop on the box and the root finder stay inside it.
  const Handle(Geom_Circle) aCirc = new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), 1.0);
  const Handle(Adaptor3d_HSurfaceOfLinearExtrusion) aS = extrusion(aCirc, gp_Dir(0, 1, 1));
  Extrema_ExtPExtS anExt(gp_Pnt(3.0, 0.1, 0.0), aS, 1.0, 2.0, -1.0, 1.0, 1.0e-10, 1.0e-10);
  ASSERT_TRUE(anExt.IsDone());
  for (Standard_Integer i = 1; i <= anExt.NbExt(); ++i)
  {
    Standard_Real U = 0.0, V = 0.0;
    anExt.Point(i).Parameters(U, V);
    EXPECT_TRUE(U >= 1.0 - 1.0e-10 && U <= 2.0 + 1.0e-10) << U;
    EXPECT_TRUE(V >= -1.0 - 1.0e-10 && V <= 1.0 + 1.0e-10) << V;
  }
}

TEST(Extrema_ExtPExtS, TypeAndErrors)
{
  const Handle(Extrema_ExtPExtS) anExt = new Extrema_ExtPExtS();
  EXPECT_FALSE(anExt->IsDone());
  EXPECT_THROW(anExt->NbExt(), StdFail_NotDone);
  EXPECT_THROW(anExt->Point(1), StdFail_NotDone);
  EXPECT_STREQ(anExt->DynamicType()->Name(), "Extrema_ExtPExtS");

  const Handle(Standard_Transient) aT = anExt;
  EXPECT_EQ(Handle(Extrema_ExtPExtS)::DownCast(aT).get(), anExt.get());
  EXPECT_TRUE(Handle(Extrema_ExtPRevS)::DownCast(aT).IsNull());

  const Handle(Geom_Circle) aCirc = new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), 1.0);
  anExt->Initialize(extrusion(aCirc, gp_Dir(0, 0, 1)), 0.0, 2.0 * M_PI, -1.0, 1.0, 1.0e-9, 1.0e-9);
  anExt->Perform(gp_Pnt(2.0, 0.0, 0.0));
  ASSERT_TRUE(anExt->IsDone());
  EXPECT_THROW(anExt->SquareDistance(0), Standard_OutOfRange);
  EXPECT_THROW(anExt->Point(anExt->NbExt() + 1), Standard_OutOfRange);
}
