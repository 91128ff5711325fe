// Spline entities against the polynomials they are written with, and the
// knot-removal passes against curves whose shape is known.
#include <IGESConvGeom.hxx>

#include <IGESBasic_HArray2OfHArray1OfReal.hxx>
#include <IGESGeom_TransformationMatrix.hxx>
#include <TColStd_HArray2OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace
{
using Cubic = std::array<double, 4>; // A + B s + C s^2 + D s^3

double cubic(const Cubic& theC, const double theS)
{
  return theC[0] + theS * (theC[1] + theS * (theC[2] + theS * theC[3]));
}

struct Segment
{
  Cubic myX, myY, myZ;
};

Handle(IGESGeom_SplineCurve) splineCurve(const int theType, const int theNbDim, const std::vector<double>& theBreaks,
                                         const std::vector<Segment>& theSegments)
{
  const int                     aNb    = static_cast<int>(theSegments.size());
  Handle(TColStd_HArray1OfReal) aBreak = new TColStd_HArray1OfReal(1, aNb + 1);
  for (int i = 0; i <= aNb; ++i)
    aBreak->SetValue(i + 1, theBreaks[i]);
  Handle(TColStd_HArray2OfReal) aX = new TColStd_HArray2OfReal(1, aNb, 1, 4);
  Handle(TColStd_HArray2OfReal) aY = new TColStd_HArray2OfReal(1, aNb, 1, 4);
  Handle(TColStd_HArray2OfReal) aZ = new TColStd_HArray2OfReal(1, aNb, 1, 4);
  for (int i = 0; i < aNb; ++i)
    for (int k = 0; k < 4; ++k)
    {
      aX->SetValue(i + 1, k + 1, theSegments[i].myX[k]);
      aY->SetValue(i + 1, k + 1, theSegments[i].myY[k]);
      aZ->SetValue(i + 1, k + 1, theSegments[i].myZ[k]);
    }
  Handle(TColStd_HArray1OfReal) aV = new TColStd_HArray1OfReal(1, 4, 0.0);
  Handle(IGESGeom_SplineCurve)  aCurve = new IGESGeom_SplineCurve;
  aCurve->Init(theType, 3, theNbDim, aBreak, aX, aY, aZ, aV, aV, aV);
  return aCurve;
}

// A patch: X, Y and Z as bicubic coefficients, element a + 4b for s^a t^b.
using Bicubic = std::array<double, 16>;
struct Patch
{
  Bicubic myX{}, myY{}, myZ{};
};

Handle(IGESGeom_SplineSurface) splineSurface(const int theType, const std::vector<double>& theU,
                                             const std::vector<double>& theV,
                                             const std::vector<std::vector<Patch>>& thePatches)
{
  const int aNbU = static_cast<int>(theU.size()) - 1, aNbV = static_cast<int>(theV.size()) - 1;
  Handle(TColStd_HArray1OfReal) aU = new TColStd_HArray1OfReal(1, aNbU + 1);
  Handle(TColStd_HArray1OfReal) aV = new TColStd_HArray1OfReal(1, aNbV + 1);
  for (int i = 0; i <= aNbU; ++i)
    aU->SetValue(i + 1, theU[i]);
  for (int i = 0; i <= aNbV; ++i)
    aV->SetValue(i + 1, theV[i]);
  Handle(IGESBasic_HArray2OfHArray1OfReal) aX = new IGESBasic_HArray2OfHArray1OfReal(1, aNbU, 1, aNbV);
  Handle(IGESBasic_HArray2OfHArray1OfReal) aY = new IGESBasic_HArray2OfHArray1OfReal(1, aNbU, 1, aNbV);
  Handle(IGESBasic_HArray2OfHArray1OfReal) aZ = new IGESBasic_HArray2OfHArray1OfReal(1, aNbU, 1, aNbV);
  for (int j = 0; j < aNbU; ++j)
    for (int k = 0; k < aNbV; ++k)
    {
      const auto aFill = [](const Bicubic& theC) {
        Handle(TColStd_HArray1OfReal) anArr = new TColStd_HArray1OfReal(1, 16);
        for (int n = 0; n < 16; ++n)
          anArr->SetValue(n + 1, theC[n]);
        return anArr;
      };
      aX->SetValue(j + 1, k + 1, aFill(thePatches[j][k].myX));
      aY->SetValue(j + 1, k + 1, aFill(thePatches[j][k].myY));
      aZ->SetValue(j + 1, k + 1, aFill(thePatches[j][k].myZ));
    }
  Handle(IGESGeom_SplineSurface) aSurf = new IGESGeom_SplineSurface;
  aSurf->Init(theType, 1, aU, aV, aX, aY, aZ);
  return aSurf;
}

// The knots 0, 1, 2 of two spans of degree 1.
void twoSpanKnots(TColStd_Array1OfReal& theKnots, TColStd_Array1OfInteger& theMults)
{
  for (int i = 1; i <= 3; ++i)
  {
    theKnots.SetValue(i, i - 1);
    theMults.SetValue(i, i == 2 ? 1 : 2);
  }
}

Handle(Geom_BSplineCurve) polyline(const std::vector<gp_Pnt>& thePoints)
{
  const int          aNb = static_cast<int>(thePoints.size());
  TColgp_Array1OfPnt aPoles(1, aNb);
  TColStd_Array1OfReal    aKnots(1, aNb);
  TColStd_Array1OfInteger aMults(1, aNb);
  double                  aLen = 0.0;
  for (int i = 1; i <= aNb; ++i)
  {
    aPoles.SetValue(i, thePoints[i - 1]);
    if (i > 1)
      aLen += thePoints[i - 1].Distance(thePoints[i - 2]);
    aKnots.SetValue(i, aLen);
    aMults.SetValue(i, (i == 1 || i == aNb) ? 2 : 1);
  }
  return new Geom_BSplineCurve(aPoles, aKnots, aMults, 1);
}

// The cubic Bezier of poles (0,0,0), (1,2,0), (3,2,0), (4,0,0) on [0, 1],
// with theMult copies of the knot 0.5 inserted: the shape is unchanged.
Handle(Geom_BSplineCurve) cubicWithKnot(const int theMult)
{
  TColgp_Array1OfPnt      aPoles(1, 4);
  TColStd_Array1OfReal    aKnots(1, 2);
  TColStd_Array1OfInteger aMults(1, 2);
  aPoles.SetValue(1, gp_Pnt(0, 0, 0));
  aPoles.SetValue(2, gp_Pnt(1, 2, 0));
  aPoles.SetValue(3, gp_Pnt(3, 2, 0));
  aPoles.SetValue(4, gp_Pnt(4, 0, 0));
  aKnots.SetValue(1, 0.0);
  aKnots.SetValue(2, 1.0);
  aMults.Init(4);
  Handle(Geom_BSplineCurve) aCurve = new Geom_BSplineCurve(aPoles, aKnots, aMults, 3);
  if (theMult > 0)
    aCurve->InsertKnot(0.5, theMult, 1.e-12);
  return aCurve;
}

gp_Pnt bezierPoint(const double theT)
{
  // Bernstein form of the poles above.
  const double aS = 1.0 - theT;
  const double aB[4] = {aS * aS * aS, 3 * aS * aS * theT, 3 * aS * theT * theT, theT * theT * theT};
  const gp_Pnt aP[4] = {gp_Pnt(0, 0, 0), gp_Pnt(1, 2, 0), gp_Pnt(3, 2, 0), gp_Pnt(4, 0, 0)};
  gp_XYZ       aSum(0, 0, 0);
  for (int i = 0; i < 4; ++i)
    aSum += aP[i].XYZ() * aB[i];
  return gp_Pnt(aSum);
}
} // namespace

TEST(IGESConvGeom, SplineCurveFollowsItsPolynomials)
{
  // Two cubic segments on [1, 3] and [3, 4], the second starting where the
  // first ends: s = t - T(i).
  const Segment aFirst{{1, 2, -1, 0.5}, {0, 1, 0, 0.25}, {2, 0, 1, 0}};
  Segment       aSecond{{0, 1, 1, 1}, {0, 0, 2, -1}, {0, 3, 0, 0}};
  aSecond.myX[0] = cubic(aFirst.myX, 2.0);
  aSecond.myY[0] = cubic(aFirst.myY, 2.0);
  aSecond.myZ[0] = cubic(aFirst.myZ, 2.0);
  Handle(Geom_BSplineCurve) aCurve;
  ASSERT_EQ(IGESConvGeom::SplineCurveFromIGES(splineCurve(3, 3, {1, 3, 4}, {aFirst, aSecond}), 1e-6, 1e-4, aCurve), 0);
  ASSERT_FALSE(aCurve.IsNull());
  EXPECT_EQ(aCurve->Degree(), 3);
  ASSERT_EQ(aCurve->NbKnots(), 3);
  EXPECT_EQ(aCurve->Multiplicity(1), 4);
  EXPECT_EQ(aCurve->Multiplicity(2), 3);
  EXPECT_EQ(aCurve->Multiplicity(3), 4);
  EXPECT_EQ(aCurve->NbPoles(), 7);
  for (double t = 1.0; t <= 4.0; t += 0.125)
  {
    const Segment& aSeg = t <= 3.0 ? aFirst : aSecond;
    const double   aS   = t <= 3.0 ? t - 1.0 : t - 3.0;
    const gp_Pnt   aP   = aCurve->Value(t);
    EXPECT_NEAR(aP.X(), cubic(aSeg.myX, aS), 1e-12) << t;
    EXPECT_NEAR(aP.Y(), cubic(aSeg.myY, aS), 1e-12) << t;
    EXPECT_NEAR(aP.Z(), cubic(aSeg.myZ, aS), 1e-12) << t;
  }
}

TEST(IGESConvGeom, SplineCurveJointsAndDegrees)
{
  // Two linear segments on [0, 1] and [1, 2]: (0,0,0)-(1,0,0) then from
  // (1, g, 0) to (2, g, 0).
  const auto aTwoLines = [](const double theGap) {
    return splineCurve(1, 3, {0, 1, 2}, {{{0, 1, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
                                         {{1, 1, 0, 0}, {theGap, 0, 0, 0}, {0, 0, 0, 0}}});
  };
  Handle(Geom_BSplineCurve) aCurve;
  EXPECT_EQ(IGESConvGeom::SplineCurveFromIGES(aTwoLines(0.0), 1e-6, 1e-4, aCurve), 0);
  ASSERT_FALSE(aCurve.IsNull());
  EXPECT_EQ(aCurve->Degree(), 1);
  EXPECT_EQ(aCurve->NbPoles(), 3);
  EXPECT_EQ(IGESConvGeom::SplineCurveFromIGES(aTwoLines(1e-3), 1e-6, 1e-4, aCurve), 1);
  EXPECT_TRUE(aCurve->Pole(2).IsEqual(gp_Pnt(1, 5e-4, 0), 1e-15));
  EXPECT_TRUE(aCurve->Pole(3).IsEqual(gp_Pnt(2, 1e-3, 0), 1e-15));

  // A planar spline keeps the constant Z of its segment only.
  ASSERT_EQ(IGESConvGeom::SplineCurveFromIGES(
              splineCurve(3, 2, {0, 2}, {{{0, 1, 0, 0}, {0, 0, 1, 0}, {5, 1, 2, 3}}}), 1e-6, 1e-4, aCurve),
            0);
  for (double t = 0.0; t <= 2.0; t += 0.25)
  {
    EXPECT_NEAR(aCurve->Value(t).Z(), 5.0, 1e-12);
    EXPECT_NEAR(aCurve->Value(t).Y(), t * t, 1e-12);
  }

  // A spline type above 3 is a cubic; below 1 nothing is built.
  EXPECT_EQ(IGESConvGeom::SplineCurveFromIGES(splineCurve(6, 3, {0, 1}, {{{0, 1, 0, 1}, {}, {}}}), 1e-6, 1e-4, aCurve),
            0);
  EXPECT_EQ(aCurve->Degree(), 3);
  Handle(Geom_BSplineCurve) aKept = aCurve;
  EXPECT_EQ(IGESConvGeom::SplineCurveFromIGES(splineCurve(0, 3, {0, 1}, {{{0, 1, 0, 0}, {}, {}}}), 1e-6, 1e-4, aCurve),
            5);
  EXPECT_EQ(aCurve, aKept);
  EXPECT_EQ(IGESConvGeom::SplineCurveFromIGES(new IGESGeom_SplineCurve, 1e-6, 1e-4, aCurve), 5);
  EXPECT_EQ(aCurve, aKept);
}

TEST(IGESConvGeom, SplineSurfaceFollowsItsPolynomials)
{
  // Two bicubic patches side by side in U on [0, 2] x [0, 1], [2, 3] x
  // [0, 1]: the second continues the first exactly along u = 2 because its
  // coefficients are those of the first re-expanded at s = 2.
  Patch aFirst;
  aFirst.myX = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}; // x = s
  aFirst.myY = {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}; // y = t
  aFirst.myZ = {1, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}; // z = 1 + s^2 + s t
  Patch aSecond;
  aSecond.myX = {2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  aSecond.myY = aFirst.myY;
  // z(2 + s, t) = 5 + 4 s + s^2 + 2 t + s t
  aSecond.myZ = {5, 4, 1, 0, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  Handle(Geom_BSplineSurface) aSurf;
  ASSERT_EQ(IGESConvGeom::SplineSurfaceFromIGES(splineSurface(3, {0, 2, 3}, {0, 1}, {{aFirst}, {aSecond}}), 1e-6,
                                                1e-4, aSurf),
            1);
  ASSERT_FALSE(aSurf.IsNull());
  EXPECT_EQ(aSurf->NbUPoles(), 7);
  EXPECT_EQ(aSurf->NbVPoles(), 4);
  for (double u = 0.0; u <= 3.0; u += 0.25)
    for (double v = 0.0; v <= 1.0; v += 0.25)
    {
      const gp_Pnt aP = aSurf->Value(u, v);
      EXPECT_NEAR(aP.X(), u, 1e-12);
      EXPECT_NEAR(aP.Y(), v, 1e-12);
      EXPECT_NEAR(aP.Z(), 1 + u * u + u * v, 1e-12) << u << " " << v;
    }

  // A gap along the shared boundary is averaged, code 0.
  Patch aShifted = aSecond;
  aShifted.myZ[0] += 1e-2;
  ASSERT_EQ(IGESConvGeom::SplineSurfaceFromIGES(splineSurface(3, {0, 2, 3}, {0, 1}, {{aFirst}, {aShifted}}), 1e-6,
                                                1e-4, aSurf),
            0);
  EXPECT_NEAR(aSurf->Value(2.0, 0.0).Z(), 5.005, 1e-12);

  // Under a translation matrix the surface comes back translated.
  Handle(IGESGeom_SplineSurface) aMoved = splineSurface(3, {0, 2}, {0, 1}, {{aFirst}});
  Handle(TColStd_HArray2OfReal)  aMat   = new TColStd_HArray2OfReal(1, 3, 1, 4, 0.0);
  aMat->SetValue(1, 1, 1.0);
  aMat->SetValue(2, 2, 1.0);
  aMat->SetValue(3, 3, 1.0);
  aMat->SetValue(1, 4, 10.0);
  Handle(IGESGeom_TransformationMatrix) aTrsf = new IGESGeom_TransformationMatrix;
  aTrsf->Init(aMat);
  aMoved->InitTransf(aTrsf);
  ASSERT_NE(IGESConvGeom::SplineSurfaceFromIGES(aMoved, 1e-6, 1e-4, aSurf), 5);
  EXPECT_TRUE(aSurf->Value(1.0, 0.5).IsEqual(gp_Pnt(11.0, 0.5, 2.5), 1e-12));

  // No segment in V, or a boundary type below 1: nothing built.
  Handle(Geom_BSplineSurface) aKept = aSurf;
  EXPECT_EQ(IGESConvGeom::SplineSurfaceFromIGES(new IGESGeom_SplineSurface, 1e-6, 1e-4, aSurf), 5);
  EXPECT_EQ(IGESConvGeom::SplineSurfaceFromIGES(splineSurface(0, {0, 2}, {0, 1}, {{aFirst}}), 1e-6, 1e-4, aSurf), 5);
  EXPECT_EQ(aSurf, aKept);
}

TEST(IGESConvGeom, CurveContinuityEndsAndReportsWhatWasReached)
{
  struct Case
  {
    const char*               myName;
    Handle(Geom_BSplineCurve) myCurve;
    int                       myAsked, myReached, myKnotsAfter;
  };
  const Case aCases[] = {
    // Degree 1 and C2 asked: the target D - 2 is below 0, a failure.
    {"bent polyline", polyline({gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(1, 1, 0)}), 2, 0, 3},
    {"collinear polyline C2", polyline({gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(3, 0, 0)}), 2, 1, 2},
    {"collinear polyline C1", polyline({gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(3, 0, 0)}), 1, 1, 2},
    {"nothing asked", polyline({gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(1, 1, 0)}), 0, 0, 3},
    {"simple cubic knot", cubicWithKnot(1), 2, 2, 3},
    // C0 in form only: lowered to multiplicity 1, the knot stays.
    {"removable triple knot", cubicWithKnot(3), 2, 2, 3},
  };
  for (const Case& aCase : aCases)
  {
    EXPECT_EQ(IGESConvGeom::IncreaseCurveContinuity(aCase.myCurve, 1e-7, aCase.myAsked), aCase.myReached)
      << aCase.myName;
    EXPECT_EQ(aCase.myCurve->NbKnots(), aCase.myKnotsAfter) << aCase.myName;
  }
  // The triple knot was lowered without moving the curve.
  const Handle(Geom_BSplineCurve) aCurve = cubicWithKnot(3);
  IGESConvGeom::IncreaseCurveContinuity(aCurve, 1e-7, 2);
  EXPECT_EQ(aCurve->Multiplicity(2), 1);
  for (double t = 0.0; t <= 1.0; t += 0.0625)
    EXPECT_LT(aCurve->Value(t).Distance(bezierPoint(t)), 1e-9);

  // A cubic knot of multiplicity 2 that is a real break of the second
  // derivative: the target 1 fails, the target 2 is the multiplicity it
  // already has, so nothing changes and C1 is all that is reached.
  Handle(Geom_BSplineCurve) aKinked = cubicWithKnot(2);
  aKinked->SetPole(3, aKinked->Pole(3).Translated(gp_Vec(0, 0.5, 0)));
  aKinked->SetPole(4, aKinked->Pole(4).Translated(gp_Vec(0, 0.5, 0)));
  aKinked->SetPole(5, aKinked->Pole(5).Translated(gp_Vec(0, 0.5, 0)));
  ASSERT_EQ(aKinked->Multiplicity(2), 2);
  EXPECT_EQ(IGESConvGeom::IncreaseCurveContinuity(aKinked, 1e-7, 2), 1);
  EXPECT_EQ(aKinked->Multiplicity(2), 2);

  // The 2D twin on a bent and a straight polyline.
  const auto a2d = [](const double theY) {
    TColgp_Array1OfPnt2d    aPoles(1, 3);
    TColStd_Array1OfReal    aKnots(1, 3);
    TColStd_Array1OfInteger aMults(1, 3);
    twoSpanKnots(aKnots, aMults);
    aPoles.SetValue(1, gp_Pnt2d(0, 0));
    aPoles.SetValue(2, gp_Pnt2d(1, 0));
    aPoles.SetValue(3, gp_Pnt2d(2, theY));
    return Handle(Geom2d_BSplineCurve)(new Geom2d_BSplineCurve(aPoles, aKnots, aMults, 1));
  };
  EXPECT_EQ(IGESConvGeom::IncreaseCurveContinuity(a2d(1.0), 1e-7, 2), 0);
  const Handle(Geom2d_BSplineCurve) aStraight = a2d(0.0);
  EXPECT_EQ(IGESConvGeom::IncreaseCurveContinuity(aStraight, 1e-7, 2), 1);
  EXPECT_EQ(aStraight->NbKnots(), 2);
}

TEST(IGESConvGeom, SurfaceContinuityEndsOnBilinearGrids)
{
  // A bilinear grid of 3 x 3 poles: flat in U (the inner U knot can go),
  // bent in V (the inner V knot stays).
  TColgp_Array2OfPnt aPoles(1, 3, 1, 3);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      aPoles.SetValue(i, j, gp_Pnt(i - 1, j - 1, j == 2 ? 1.0 : 0.0));
  TColStd_Array1OfReal    aKnots(1, 3);
  TColStd_Array1OfInteger aMults(1, 3);
  twoSpanKnots(aKnots, aMults);
  Handle(Geom_BSplineSurface) aSurf = new Geom_BSplineSurface(aPoles, aKnots, aKnots, aMults, aMults, 1, 1);
  EXPECT_EQ(IGESConvGeom::IncreaseSurfaceContinuity(aSurf, 1e-7, 2), 0);
  EXPECT_EQ(aSurf->NbUKnots(), 2);
  EXPECT_EQ(aSurf->NbVKnots(), 3);
  EXPECT_EQ(IGESConvGeom::IncreaseSurfaceContinuity(aSurf, 1e-7, 0), 0);
}
