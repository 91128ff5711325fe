// The point/surface extremum equations: values and Jacobian against closed
// forms, the recording of solutions, and the errors before the inputs are set.

#include <Extrema_FuncExtPS.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Standard_OutOfRange.hxx>
#include <Standard_TypeMismatch.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <gp_Ax3.hxx>
#include <math_FunctionSetRoot.hxx>
#include <math_Matrix.hxx>
#include <math_Vector.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace
{

const Standard_Real THE_PI = 3.14159265358979323846;

// The cylinder R (cos u, sin u, 0) + v Z.
GeomAdaptor_Surface makeCylinder(const Standard_Real theRadius)
{
  return GeomAdaptor_Surface(new Geom_CylindricalSurface(gp_Ax3(), theRadius));
}

// The bilinear patch through (0,0,0), (1,0,0), (0,1,0), (1,1,1): exactly
// S(u, v) = (u, v, u v) on [0, 1] x [0, 1], a saddle whose mixed derivative
// is (0, 0, 1).
GeomAdaptor_Surface makeSaddle()
{
  TColgp_Array2OfPnt aPoles(1, 2, 1, 2);
  aPoles.SetValue(1, 1, gp_Pnt(0.0, 0.0, 0.0));
  aPoles.SetValue(2, 1, gp_Pnt(1.0, 0.0, 0.0));
  aPoles.SetValue(1, 2, gp_Pnt(0.0, 1.0, 0.0));
  aPoles.SetValue(2, 2, gp_Pnt(1.0, 1.0, 1.0));
  TColStd_Array1OfReal    aKnots(1, 2);
  TColStd_Array1OfInteger aMults(1, 2);
  aKnots.SetValue(1, 0.0);
  aKnots.SetValue(2, 1.0);
  aMults.Init(2);
  return GeomAdaptor_Surface(new Geom_BSplineSurface(aPoles, aKnots, aKnots, aMults, aMults, 1, 1));
}

math_Vector uv(const Standard_Real theU, const Standard_Real theV)
{
  math_Vector aUV(1, 2);
  aUV(1) = theU;
  aUV(2) = theV;
  return aUV;
}

void expectTypeMismatch(const std::function<void()>& theCall)
{
  try
  {
    theCall();
    ADD_FAILURE() << "no exception";
  }
  catch (const Standard_TypeMismatch& anExc)
  {
    ASSERT_NE(anExc.GetMessageString(), nullptr);
    EXPECT_STREQ(anExc.GetMessageString(), "");
  }
}

} // namespace

TEST(Extrema_FuncExtPS, InputsMustBeSetBeforeUse)
{
  const GeomAdaptor_Surface aCylinder = makeCylinder(1.0);
  math_Vector               aF(1, 2);
  math_Matrix               aDF(1, 2, 1, 2);

  Extrema_FuncExtPS aFunc;
  EXPECT_EQ(aFunc.NbExt(), 0);
  EXPECT_EQ(aFunc.NbVariables(), 2);
  EXPECT_EQ(aFunc.NbEquations(), 2);
  const std::function<void()> aCalls[] = {[&] { aFunc.Value(uv(0.0, 0.0), aF); },
                                          [&] { aFunc.Values(uv(0.0, 0.0), aF, aDF); },
                                          [&] { aFunc.Derivatives(uv(0.0, 0.0), aDF); },
                                          [&] { aFunc.GetStateNumber(); },
                                          [&] { aFunc.SquareDistance(1); },
                                          [&] { aFunc.Point(1); }};
  for (const std::function<void()>& aCall : aCalls)
    expectTypeMismatch(aCall);

  // The surface alone is not enough; the point completes the inputs.
  aFunc.Initialize(aCylinder);
  for (const std::function<void()>& aCall : aCalls)
    expectTypeMismatch(aCall);
  aFunc.SetPoint(gp_Pnt(2.0, 0.0, 0.0));
  EXPECT_TRUE(aFunc.Value(uv(0.0, 0.0), aF));
  EXPECT_EQ(aFunc.NbExt(), 0);
  EXPECT_THROW(aFunc.SquareDistance(1), Standard_OutOfRange);
}

// On the cylinder of radius R, with P = (px, py, pz):
//   F1 = R (px sin u - py cos u),  F2 = v - pz,
//   dF1/du = R (px cos u + py sin u), dF1/dv = dF2/du = 0, dF2/dv = 1.
TEST(Extrema_FuncExtPS, CylinderValuesAndJacobianMatchClosedForm)
{
  const Standard_Real       R         = 2.5;
  const GeomAdaptor_Surface aCylinder = makeCylinder(R);
  struct Case
  {
    gp_Pnt        myP;
    Standard_Real myU, myV;
  };
  const Case aCases[] = {{gp_Pnt(1.0, 2.0, 3.0), 0.3, -1.0},
                         {gp_Pnt(-4.0, 0.5, 0.0), 2.0, 5.0},
                         {gp_Pnt(0.0, 0.0, 0.0), 4.5, 0.25}};
  for (const Case& aCase : aCases)
  {
    Extrema_FuncExtPS   aFunc(aCase.myP, aCylinder);
    const Standard_Real px = aCase.myP.X(), py = aCase.myP.Y(), pz = aCase.myP.Z();
    const Standard_Real u = aCase.myU, v = aCase.myV;
    const Standard_Real aF1 = R * (px * std::sin(u) - py * std::cos(u));
    const Standard_Real aF2 = v - pz;

    math_Vector aF(1, 2), aFv(1, 2);
    math_Matrix aDF(1, 2, 1, 2);
    ASSERT_TRUE(aFunc.Values(uv(u, v), aF, aDF));
    ASSERT_TRUE(aFunc.Value(uv(u, v), aFv));
    for (const math_Vector* aVec : {&aF, &aFv})
    {
      EXPECT_NEAR((*aVec)(1), aF1, 1e-12);
      EXPECT_NEAR((*aVec)(2), aF2, 1e-12);
    }
    EXPECT_NEAR(aDF(1, 1), R * (px * std::cos(u) + py * std::sin(u)), 1e-12);
    EXPECT_NEAR(aDF(1, 2), 0.0, 1e-12);
    EXPECT_NEAR(aDF(2, 1), 0.0, 1e-12);
    EXPECT_NEAR(aDF(2, 2), 1.0, 1e-12);
  }
}

// On S(u, v) = (u, v, u v), with P = (px, py, pz) and w = u v - pz:
//   F1 = (u - px) + w v,  F2 = (v - py) + w u,
//   DF = [[1 + v^2, 2 u v - pz], [2 u v - pz, 1 + u^2]].
TEST(Extrema_FuncExtPS, SaddleJacobianCarriesTheMixedTerm)
{
  const GeomAdaptor_Surface aSaddle = makeSaddle();
  const gp_Pnt              aP(0.2, 0.9, -0.7);
  const Standard_Real       u = 0.6, v = 0.3;
  const Standard_Real       w = u * v - aP.Z();
  Extrema_FuncExtPS         aFunc(aP, aSaddle);

  math_Vector aF(1, 2);
  math_Matrix aDF(1, 2, 1, 2), aDFOnly(1, 2, 1, 2);
  ASSERT_TRUE(aFunc.Values(uv(u, v), aF, aDF));
  ASSERT_TRUE(aFunc.Derivatives(uv(u, v), aDFOnly));
  EXPECT_NEAR(aF(1), (u - aP.X()) + w * v, 1e-13);
  EXPECT_NEAR(aF(2), (v - aP.Y()) + w * u, 1e-13);
  const Standard_Real anExpected[2][2] = {{1.0 + v * v, 2.0 * u * v - aP.Z()},
                                         {2.0 * u * v - aP.Z(), 1.0 + u * u}};
  for (Standard_Integer i = 1; i <= 2; ++i)
    for (Standard_Integer j = 1; j <= 2; ++j)
    {
      EXPECT_NEAR(aDF(i, j), anExpected[i - 1][j - 1], 1e-13) << i << "," << j;
      EXPECT_NEAR(aDFOnly(i, j), anExpected[i - 1][j - 1], 1e-13) << i << "," << j;
    }

  // Vectors and matrices numbered from other bounds are read by position.
  math_Vector aUV0(0, 1), aF0(5, 6);
  math_Matrix aDF0(0, 1, 3, 4);
  aUV0(0) = u;
  aUV0(1) = v;
  ASSERT_TRUE(aFunc.Values(aUV0, aF0, aDF0));
  EXPECT_NEAR(aF0(5), aF(1), 1e-15);
  EXPECT_NEAR(aF0(6), aF(2), 1e-15);
  EXPECT_NEAR(aDF0(0, 4), anExpected[0][1], 1e-13);
  EXPECT_NEAR(aDF0(1, 4), anExpected[1][1], 1e-13);
}

// At the foot of the perpendicular on a plane, W is normal to the plane and
// the second derivatives vanish: F = 0 and DF is the first fundamental form,
// the identity for the orthonormal parameterisation of a plane.
TEST(Extrema_FuncExtPS, PlaneFootIsARootWithFundamentalFormJacobian)
{
  const gp_Dir              aN(1.0, 1.0, 1.0);
  const gp_Dir              aX(1.0, -1.0, 0.0);
  const gp_Pnt              anO(1.0, -2.0, 0.5);
  const GeomAdaptor_Surface aPlane(new Geom_Plane(gp_Ax3(anO, aN, aX)));
  const gp_Dir              aY = aN.Crossed(aX);
  const Standard_Real       u = 1.75, v = -0.5, h = 3.0;
  const gp_Pnt aP = anO.Translated(gp_Vec(aX) * u + gp_Vec(aY) * v + gp_Vec(aN) * h);

  Extrema_FuncExtPS aFunc(aP, aPlane);
  math_Vector       aF(1, 2);
  math_Matrix       aDF(1, 2, 1, 2);
  ASSERT_TRUE(aFunc.Values(uv(u, v), aF, aDF));
  EXPECT_NEAR(aF(1), 0.0, 1e-13);
  EXPECT_NEAR(aF(2), 0.0, 1e-13);
  EXPECT_NEAR(aDF(1, 1), 1.0, 1e-13);
  EXPECT_NEAR(aDF(1, 2), 0.0, 1e-13);
  EXPECT_NEAR(aDF(2, 1), 0.0, 1e-13);
  EXPECT_NEAR(aDF(2, 2), 1.0, 1e-13);

  // Away from the foot F is the offset in the plane's own directions.
  ASSERT_TRUE(aFunc.Value(uv(u + 0.5, v - 2.0), aF));
  EXPECT_NEAR(aF(1), 0.5, 1e-13);
  EXPECT_NEAR(aF(2), -2.0, 1e-13);
}

TEST(Extrema_FuncExtPS, RecordsDistinctParameterPairsOnly)
{
  const GeomAdaptor_Surface aCylinder = makeCylinder(1.0);
  const gp_Pnt              aP(0.0, 0.0, 2.0);
  Extrema_FuncExtPS         aFunc(aP, aCylinder);
  math_Vector               aF(1, 2);

  const Standard_Real u = 0.5, v = 0.25;
  aFunc.Value(uv(u, v), aF);
  EXPECT_EQ(aFunc.GetStateNumber(), 0);
  aFunc.Value(uv(u + 5e-10, v), aF); // within 1e-9: the same solution
  aFunc.GetStateNumber();
  ASSERT_EQ(aFunc.NbExt(), 1);
  aFunc.Value(uv(u + 2e-9, v), aF); // beyond 1e-9: a second solution
  aFunc.GetStateNumber();
  ASSERT_EQ(aFunc.NbExt(), 2);

  // The recorded point is the evaluated one; P is at height 2 on the axis,
  // so every point of the unit cylinder at height v is at 1 + (2 - v)^2.
  Standard_Real aU = 0.0, aV = 0.0;
  aFunc.Point(1).Parameters(aU, aV);
  EXPECT_EQ(aU, u);
  EXPECT_EQ(aV, v);
  EXPECT_TRUE(aFunc.Point(1).Pnt().IsEqual(gp_Pnt(std::cos(u), std::sin(u), v), 1e-15));
  EXPECT_NEAR(aFunc.SquareDistance(1), 1.0 + (2.0 - v) * (2.0 - v), 1e-14);
  aFunc.Point(2).Parameters(aU, aV);
  EXPECT_EQ(aU, u + 2e-9);

  // Duplicates are judged in the parameter plane: the two sides of the seam
  // are one 3D point but two solutions.
  aFunc.Value(uv(0.0, 1.0), aF);
  aFunc.GetStateNumber();
  aFunc.Value(uv(2.0 * THE_PI, 1.0), aF);
  aFunc.GetStateNumber();
  ASSERT_EQ(aFunc.NbExt(), 4);
  EXPECT_TRUE(aFunc.Point(3).Pnt().IsEqual(aFunc.Point(4).Pnt(), 1e-14));

  EXPECT_THROW(aFunc.Point(0), Standard_OutOfRange);
  EXPECT_THROW(aFunc.SquareDistance(5), Standard_OutOfRange);

  aFunc.SetPoint(gp_Pnt(3.0, 0.0, 0.0));
  EXPECT_EQ(aFunc.NbExt(), 0);
  aFunc.Value(uv(u, v), aF);
  aFunc.GetStateNumber();
  ASSERT_EQ(aFunc.NbExt(), 1);
  aFunc.Initialize(aCylinder);
  EXPECT_EQ(aFunc.NbExt(), 0);
}

// The root finder records each root it converges to: from both sides of a
// point inside a cylinder it finds the nearest and the farthest generatrix.
TEST(Extrema_FuncExtPS, RootFinderRunsAccumulateSolutions)
{
  const Standard_Real       R = 2.0, r = 0.5;
  const GeomAdaptor_Surface aCylinder = makeCylinder(R);
  Extrema_FuncExtPS         aFunc(gp_Pnt(r, 0.0, 1.0), aCylinder);

  math_Vector aTol(1, 2, 1e-10), aInf(1, 2), aSup(1, 2);
  aInf(1) = -1.0;
  aInf(2) = -10.0;
  aSup(1) = 2.0 * THE_PI - 1.0;
  aSup(2) = 10.0;
  math_FunctionSetRoot aSolver(aFunc, aTol, 100);
  aSolver.Perform(aFunc, uv(0.4, 3.0), aInf, aSup);
  ASSERT_TRUE(aSolver.IsDone());
  aSolver.Perform(aFunc, uv(THE_PI - 0.4, -2.0), aInf, aSup);
  ASSERT_TRUE(aSolver.IsDone());
  // The same root again adds nothing.
  aSolver.Perform(aFunc, uv(0.2, 1.5), aInf, aSup);
  ASSERT_TRUE(aSolver.IsDone());

  ASSERT_EQ(aFunc.NbExt(), 2);
  Standard_Real aU = 0.0, aV = 0.0;
  aFunc.Point(1).Parameters(aU, aV);
  EXPECT_NEAR(aU, 0.0, 1e-8);
  EXPECT_NEAR(aV, 1.0, 1e-8);
  EXPECT_NEAR(aFunc.SquareDistance(1), (R - r) * (R - r), 1e-12);
  aFunc.Point(2).Parameters(aU, aV);
  EXPECT_NEAR(aU, THE_PI, 1e-8);
  EXPECT_NEAR(aV, 1.0, 1e-8);
  EXPECT_NEAR(aFunc.SquareDistance(2), (R + r) * (R + r), 1e-12);
}
