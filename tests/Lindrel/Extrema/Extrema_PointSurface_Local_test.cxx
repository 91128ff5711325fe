// The local point/surface extremum: refinement from a start point on
// planes, spheres and a bicubic B-spline surface (against a brute-force
// search), the surface's own bounds, and the errors.

#include <Extrema_GenLocateExtPS.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <StdFail_NotDone.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <gp_Ax3.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace
{

const Standard_Real THE_PI = 3.14159265358979323846;

void expectNotDone(const std::function<void()>& theCall)
{
  try
  {
    theCall();
    ADD_FAILURE() << "no exception";
  }
  catch (const StdFail_NotDone& anExc)
  {
    ASSERT_NE(anExc.GetMessageString(), nullptr);
    EXPECT_STREQ(anExc.GetMessageString(), "");
  }
}

// A bicubic B-spline surface over [0, 1] x [0, 1] with one interior knot in
// each direction (5 x 5 poles), a wavy sheet over the unit square.
Handle(Geom_BSplineSurface) makeWavySheet()
{
  TColgp_Array2OfPnt aPoles(1, 5, 1, 5);
  for (Standard_Integer i = 1; i <= 5; ++i)
    for (Standard_Integer j = 1; j <= 5; ++j)
      aPoles.SetValue(i, j,
                      gp_Pnt((i - 1) / 4.0, (j - 1) / 4.0, 0.3 * std::sin(1.3 * i) * std::cos(0.9 * j)));
  TColStd_Array1OfReal    aKnots(1, 3);
  TColStd_Array1OfInteger aMults(1, 3);
  aKnots.SetValue(1, 0.0);
  aKnots.SetValue(2, 0.5);
  aKnots.SetValue(3, 1.0);
  aMults.SetValue(1, 4);
  aMults.SetValue(2, 1);
  aMults.SetValue(3, 4);
  return new Geom_BSplineSurface(aPoles, aKnots, aKnots, aMults, aMults, 3, 3);
}

} // namespace

TEST(Extrema_GenLocateExtPS, NotDoneQueriesRaise)
{
  const Extrema_GenLocateExtPS aDefault;
  EXPECT_FALSE(aDefault.IsDone());
  expectNotDone([&] { aDefault.SquareDistance(); });
  expectNotDone([&] { aDefault.Point(); });

  // On a plane patch [0, 1] x [0, 1] the foot of a point above (2, 0.5) is
  // outside the surface's range: no root inside the bounds.
  const GeomAdaptor_Surface    aPatch(new Geom_Plane(gp_Ax3()), 0.0, 1.0, 0.0, 1.0);
  const Extrema_GenLocateExtPS anOutside(gp_Pnt(2.0, 0.5, 1.0), aPatch, 0.5, 0.5, 1e-10, 1e-10);
  EXPECT_FALSE(anOutside.IsDone());
  expectNotDone([&] { anOutside.SquareDistance(); });
  expectNotDone([&] { anOutside.Point(); });
}

// P = O + u0 X + v0 Y + h N above a tilted plane: the extremum is the foot
// (u0, v0) at squared distance h^2, from the foot itself or from afar.
TEST(Extrema_GenLocateExtPS, PlaneGivesTheFootOfThePerpendicular)
{
  const gp_Dir              aN(0.0, 3.0, 4.0);
  const gp_Dir              aX(1.0, 0.0, 0.0);
  const gp_Pnt              anO(-1.0, 2.0, 0.5);
  const GeomAdaptor_Surface aPlane(new Geom_Plane(gp_Ax3(anO, aN, aX)));
  const gp_Dir              aY = aN.Crossed(aX);
  const Standard_Real       u0 = 2.25, v0 = -1.5, h = 0.75;
  const gp_Pnt              aFoot = anO.Translated(gp_Vec(aX) * u0 + gp_Vec(aY) * v0);
  const gp_Pnt              aP    = aFoot.Translated(gp_Vec(aN) * h);

  const Standard_Real aStarts[][2] = {{u0, v0}, {u0 - 40.0, v0 + 17.0}};
  for (const auto& aStart : aStarts)
  {
    const Extrema_GenLocateExtPS anExt(aP, aPlane, aStart[0], aStart[1], 1e-10, 1e-10);
    ASSERT_TRUE(anExt.IsDone());
    EXPECT_NEAR(anExt.SquareDistance(), h * h, 1e-12);
    Standard_Real aU = 0.0, aV = 0.0;
    anExt.Point().Parameters(aU, aV);
    EXPECT_NEAR(aU, u0, 1e-9);
    EXPECT_NEAR(aV, v0, 1e-9);
    EXPECT_TRUE(anExt.Point().Pnt().IsEqual(aFoot, 1e-9));
  }
}

// P at distance d from the centre of a sphere of radius R, in the direction
// of the sphere point (a, b): the nearest point is (a, b) at (d - R)^2 and
// the farthest (a + pi, -b) at (d + R)^2.  Which one is found depends only on
// the start.
TEST(Extrema_GenLocateExtPS, SphereReachesTheExtremumNearItsStart)
{
  const gp_Pnt              aC(1.0, -1.0, 2.0);
  const Standard_Real       R = 1.5, d = 4.0, a = 1.0, b = 0.4;
  const GeomAdaptor_Surface aSphere(new Geom_SphericalSurface(gp_Ax3(aC, gp_Dir(0.0, 0.0, 1.0)), R));
  const gp_Vec aDir(std::cos(b) * std::cos(a), std::cos(b) * std::sin(a), std::sin(b));
  const gp_Pnt aP = aC.Translated(aDir * d);

  struct Case
  {
    Standard_Real myU0, myV0, myU, myV, mySqDist;
  };
  const Case aCases[] = {{a + 0.3, b - 0.2, a, b, (d - R) * (d - R)},
                         {a + THE_PI - 0.3, -b + 0.2, a + THE_PI, -b, (d + R) * (d + R)}};
  for (const Case& aCase : aCases)
  {
    const Extrema_GenLocateExtPS anExt(aP, aSphere, aCase.myU0, aCase.myV0, 1e-10, 1e-10);
    ASSERT_TRUE(anExt.IsDone());
    EXPECT_NEAR(anExt.SquareDistance(), aCase.mySqDist, 1e-10);
    Standard_Real aU = 0.0, aV = 0.0;
    anExt.Point().Parameters(aU, aV);
    EXPECT_NEAR(aU, aCase.myU, 1e-8);
    EXPECT_NEAR(aV, aCase.myV, 1e-8);
    EXPECT_NEAR(anExt.Point().Pnt().SquareDistance(aP), aCase.mySqDist, 1e-10);
  }
}

// The nearest point of a bicubic B-spline surface, refined from the nearest
// node of a coarse grid, agrees with a brute-force search on a dense grid.
TEST(Extrema_GenLocateExtPS, BicubicSurfaceMatchesDenseSearch)
{
  const Handle(Geom_BSplineSurface) aSurf = makeWavySheet();
  const GeomAdaptor_Surface         anAdaptor(aSurf);
  const gp_Pnt                      aPoints[] = {gp_Pnt(0.45, 0.55, 0.6), gp_Pnt(0.3, 0.7, -0.5),
                                                 gp_Pnt(0.62, 0.28, 0.15)};
  for (const gp_Pnt& aP : aPoints)
  {
    // Brute force on a 401 x 401 grid.
    const Standard_Integer aDense = 400;
    Standard_Real          aBest = 1e300, aBestU = 0.0, aBestV = 0.0;
    for (Standard_Integer i = 0; i <= aDense; ++i)
      for (Standard_Integer j = 0; j <= aDense; ++j)
      {
        const Standard_Real u = Standard_Real(i) / aDense, v = Standard_Real(j) / aDense;
        const Standard_Real aD = aSurf->Value(u, v).SquareDistance(aP);
        if (aD < aBest)
        {
          aBest  = aD;
          aBestU = u;
          aBestV = v;
        }
      }
    ASSERT_GT(aBestU, 0.05);
    ASSERT_LT(aBestU, 0.95);
    ASSERT_GT(aBestV, 0.05);
    ASSERT_LT(aBestV, 0.95);

    // Start from the nearest node of a 6 x 6 grid.
    Standard_Real aStartD = 1e300, aU0 = 0.0, aV0 = 0.0;
    for (Standard_Integer i = 0; i <= 5; ++i)
      for (Standard_Integer j = 0; j <= 5; ++j)
      {
        const Standard_Real aD = aSurf->Value(i / 5.0, j / 5.0).SquareDistance(aP);
        if (aD < aStartD)
        {
          aStartD = aD;
          aU0     = i / 5.0;
          aV0     = j / 5.0;
        }
      }

    const Extrema_GenLocateExtPS anExt(aP, anAdaptor, aU0, aV0, 1e-10, 1e-10);
    ASSERT_TRUE(anExt.IsDone());
    Standard_Real aU = 0.0, aV = 0.0;
    anExt.Point().Parameters(aU, aV);
    // No grid node is nearer than the refined point, which is within two
    // grid steps of the best node and no farther from P than it by more
    // than the grid's second-order error.
    EXPECT_LE(anExt.SquareDistance(), aBest + 1e-12);
    EXPECT_GE(anExt.SquareDistance(), aBest - 1e-4);
    EXPECT_NEAR(aU, aBestU, 2.0 / aDense);
    EXPECT_NEAR(aV, aBestV, 2.0 / aDense);

    // The solution is a point of the surface where P - S is normal to it.
    gp_Pnt aS;
    gp_Vec aDu, aDv;
    aSurf->D1(aU, aV, aS, aDu, aDv);
    EXPECT_TRUE(anExt.Point().Pnt().IsEqual(aS, 1e-12));
    EXPECT_NEAR(anExt.SquareDistance(), aS.SquareDistance(aP), 1e-14);
    const gp_Vec aW(aP, aS);
    EXPECT_NEAR(aW.Dot(aDu) / aDu.Magnitude(), 0.0, 1e-9);
    EXPECT_NEAR(aW.Dot(aDv) / aDv.Magnitude(), 0.0, 1e-9);
  }
}
