// Splitting, knot splitting and Bezier cutting of B-spline curves and
// surfaces: pieces compared with the original at the same parameters.

#include "GeomConvert_TestTools.hxx"

#include <GeomConvert.hxx>
#include <GeomConvert_BSplineCurveKnotSplitting.hxx>
#include <GeomConvert_BSplineCurveToBezierCurve.hxx>
#include <GeomConvert_BSplineSurfaceKnotSplitting.hxx>
#include <GeomConvert_BSplineSurfaceToBezierSurface.hxx>
#include <Standard_DomainError.hxx>
#include <Standard_OutOfRange.hxx>
#include <Standard_RangeError.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <gtest/gtest.h>

#include <cmath>

using namespace GeomConvertTest;

namespace
{
// A clamped cubic on [0, 4] with interior knots 1, 2, 3 of multiplicities
// 1, 2, 3 (continuity C2, C1, C0).
Handle(Geom_BSplineCurve) mixedCubic(const bool theRational = false)
{
  // The terms are the multiplicities 4, 1, 2, 3 and 4, with the -4 standing for degree + 1: 14 - 4
  // gives 10 poles. A change to the multiplicities below must be repeated here, or the pole count
  // no longer fits the knots.
  const int          n = 4 + 1 + 2 + 3 - 4 + 4; // sum of mults - degree - 1
  TColgp_Array1OfPnt aP(1, n);
  TColStd_Array1OfReal aW(1, n);
  for (int i = 1; i <= n; ++i)
  {
    aP(i) = gp_Pnt(i, std::sin(i), 0.3 * i * i - 2.0);
    aW(i) = 1.0 + 0.25 * (i % 3);
  }
  const TColStd_Array1OfReal    aK = reals({0, 1, 2, 3, 4});
  const TColStd_Array1OfInteger aM = ints({4, 1, 2, 3, 4});
  if (theRational)
    return new Geom_BSplineCurve(aP, aW, aK, aM, 3);
  return new Geom_BSplineCurve(aP, aK, aM, 3);
}

// A closed curve of period 6. On a periodic curve the multiplicity of the last knot adds no pole,
// so seven simple knots go with six poles, and simple knots in a cubic give C2 joints.
Handle(Geom_BSplineCurve) periodicCubic()
{
  TColgp_Array1OfPnt aP(1, 6);
  for (int i = 1; i <= 6; ++i)
    aP(i) = gp_Pnt(std::cos(i), std::sin(2.0 * i), 0.1 * i);
  return new Geom_BSplineCurve(aP, reals({0, 1, 2, 3, 4, 5, 6}), ints({1, 1, 1, 1, 1, 1, 1}), 3, Standard_True);
}

// A bicubic by quadratic surface on [0, 3] x [0, 2], U knots mults
// (4, 1, 2, 4), V knots (3, 1, 3), rational in V only when asked.
Handle(Geom_BSplineSurface) grid(const bool theVRational = false)
{
  const int            nu = 4 + 1 + 2 + 4 - 4, nv = 3 + 1 + 3 - 3;
  TColgp_Array2OfPnt   aP(1, nu, 1, nv);
  TColStd_Array2OfReal aW(1, nu, 1, nv);
  for (int i = 1; i <= nu; ++i)
    for (int j = 1; j <= nv; ++j)
    {
      aP(i, j) = gp_Pnt(i, j, std::cos(i + 2.0 * j));
      // The weight depends on j alone, 1.5 for odd and 1.0 for even, so it varies along V and
      // stays constant along U.
      aW(i, j) = 1.0 + 0.5 * (j % 2);
    }
  if (theVRational)
    return new Geom_BSplineSurface(aP, aW, reals({0, 1, 2, 3}), reals({0, 1, 2}), ints({4, 1, 2, 4}), ints({3, 1, 3}),
                                   3, 2);
  return new Geom_BSplineSurface(aP, reals({0, 1, 2, 3}), reals({0, 1, 2}), ints({4, 1, 2, 4}), ints({3, 1, 3}), 3, 2);
}

// Largest distance between A and B over a 13 x 13 grid. B is read at (u, v); a reversal flag makes
// A be read at the mirrored parameter instead, so on [0, 2] the point of B at 0.5 is held against
// A at 1.5. Both surfaces must cover the given range.
double surfaceGap(const Handle(Geom_Surface)& A, const Handle(Geom_Surface)& B, double u1, double u2, double v1,
                  double v2, bool theURev = false, bool theVRev = false)
{
  double aMax = 0.0;
  for (int i = 0; i <= 12; ++i)
    for (int j = 0; j <= 12; ++j)
    {
      const double u = u1 + (u2 - u1) * i / 12.0, v = v1 + (v2 - v1) * j / 12.0;
      const double ua = theURev ? u1 + u2 - u : u, va = theVRev ? v1 + v2 - v : v;
      aMax            = std::max(aMax, A->Value(ua, va).Distance(B->Value(u, v)));
    }
  return aMax;
}
} // namespace

TEST(GeomConvert_Split, CurvePiecesAndOrientation)
{
  const Handle(Geom_BSplineCurve) aC = mixedCubic();
  // On this non-periodic curve the order of the two indices alone sets the direction: 2 to 4 is
  // not reversed even with the flag false, and 4 to 2 is reversed even with it true.
  struct Case
  {
    int  from, to;
    bool same, reversed;
  } aCases[] = {{2, 4, true, false}, {4, 2, true, true}, {2, 4, false, false}, {5, 1, false, true}};
  for (const Case& aCase : aCases)
  {
    const Handle(Geom_BSplineCurve) aP = GeomConvert::SplitBSplineCurve(aC, aCase.from, aCase.to, aCase.same);
    const double a = aC->Knot(std::min(aCase.from, aCase.to)), b = aC->Knot(std::max(aCase.from, aCase.to));
    EXPECT_NEAR(aP->FirstParameter(), a, 1e-15);
    EXPECT_NEAR(aP->LastParameter(), b, 1e-15);
    for (int i = 0; i <= 10; ++i)
    {
      const double u = a + (b - a) * i / 10.0;
      // A reversed piece runs backwards over the same range, so on [1, 3] its value at 2.8 must
      // match the curve at 1.2.
      EXPECT_LT(aP->Value(aCase.reversed ? a + b - u : u).Distance(aC->Value(u)), 1e-13);
    }
    // the parameter form gives the same piece; its tolerance has no effect
    const Handle(Geom_BSplineCurve) aQ =
        GeomConvert::SplitBSplineCurve(aC, aC->Knot(aCase.from), aC->Knot(aCase.to), 123.0, aCase.same);
    EXPECT_LT(maxGap(aP, aQ, a, b), 1e-15);
  }
  EXPECT_THROW(GeomConvert::SplitBSplineCurve(aC, 2, 2), Standard_DomainError);
  EXPECT_THROW(GeomConvert::SplitBSplineCurve(aC, 0, 2), Standard_DomainError);
  EXPECT_THROW(GeomConvert::SplitBSplineCurve(aC, 2, 6), Standard_DomainError);

  // Periodic: the flag decides, whatever the order.
  const Handle(Geom_BSplineCurve) aPer = periodicCubic();
  const Handle(Geom_BSplineCurve) aRev = GeomConvert::SplitBSplineCurve(aPer, 1.5, 4.0, 0.0, Standard_False);
  const Handle(Geom_BSplineCurve) aDir = GeomConvert::SplitBSplineCurve(aPer, 4.0, 1.5, 0.0, Standard_True);
  // The start point tells the direction: the false flag starts at the higher parameter 4.0
  // although the bounds came in rising order, and the true flag starts at 1.5 although they came
  // in falling order.
  EXPECT_LT(aRev->StartPoint().Distance(aPer->Value(4.0)), 1e-13);
  EXPECT_LT(aDir->StartPoint().Distance(aPer->Value(1.5)), 1e-13);
  EXPECT_TRUE(aPer->IsPeriodic());
  EXPECT_EQ(aPer->NbPoles(), 6);
}

TEST(GeomConvert_Split, SurfacePiecesAndOrientation)
{
  const Handle(Geom_BSplineSurface) aS = grid();
  // Index form, U decreasing on a non-periodic surface: reversed in U even
  // with the flag true.
  const Handle(Geom_BSplineSurface) aP = GeomConvert::SplitBSplineSurface(aS, 3, 1, 1, 3, Standard_True, Standard_False);
  // U knots 3 and 1 are the parameters 2 and 0. V stays direct although its flag is false, since
  // its indices rise.
  EXPECT_LT(surfaceGap(aS, aP, 0.0, 2.0, 0.0, 2.0, true, false), 1e-13);
  // One direction by parameters: V over [0.5, 1.5] reversed, U whole.
  const Handle(Geom_BSplineSurface) aQ = GeomConvert::SplitBSplineSurface(aS, 1.5, 0.5, Standard_False, 1e-3);
  EXPECT_LT(surfaceGap(aS, aQ, 0.0, 3.0, 0.5, 1.5, false, true), 1e-13);
  const Handle(Geom_BSplineSurface) aR =
      GeomConvert::SplitBSplineSurface(aS, 0.5, 2.5, 1.5, 0.2, 0.0, Standard_True, Standard_True);
  EXPECT_LT(surfaceGap(aS, aR, 0.5, 2.5, 0.2, 1.5, false, true), 1e-13);
  const Handle(Geom_BSplineSurface) aU = GeomConvert::SplitBSplineSurface(aS, 2, 4, Standard_True, Standard_True);
  EXPECT_LT(surfaceGap(aS, aU, 1.0, 3.0, 0.0, 2.0), 1e-13);

  EXPECT_THROW(GeomConvert::SplitBSplineSurface(aS, 2, 2, 1, 3), Standard_DomainError);
  EXPECT_THROW(GeomConvert::SplitBSplineSurface(aS, 1, 3, 1, 4), Standard_DomainError);
  EXPECT_THROW(GeomConvert::SplitBSplineSurface(aS, 1, 1, Standard_False), Standard_DomainError);
  // The width 0.1 is refused against a tolerance of -0.2, so the magnitude of the tolerance
  // counts. The next line shows that a zero width is refused with zero tolerance as well.
  EXPECT_THROW(GeomConvert::SplitBSplineSurface(aS, 0.5, 0.6, Standard_True, -0.2), Standard_DomainError);
  EXPECT_THROW(GeomConvert::SplitBSplineSurface(aS, 0.5, 0.5, Standard_True, 0.0), Standard_DomainError);
}

TEST(GeomConvert_KnotSplitting, CurveAndSurface)
{
  const Handle(Geom_BSplineCurve) aC = mixedCubic();
  // splits holds the knot indices expected for the continuity range cont. The two ends are in each
  // list; an interior knot joins them when degree minus multiplicity is below cont. For cont 2
  // that is knot 3 (3 - 2 = 1) and knot 4 (3 - 3 = 0), but not knot 2 (3 - 1 = 2). Beyond 3
  // nothing more can be added.
  struct Case
  {
    int              cont;
    std::vector<int> splits;
  } aCases[] = {{0, {1, 5}}, {1, {1, 4, 5}}, {2, {1, 3, 4, 5}}, {3, {1, 2, 3, 4, 5}}, {7, {1, 2, 3, 4, 5}}};
  for (const Case& aCase : aCases)
  {
    GeomConvert_BSplineCurveKnotSplitting aSplit(aC, aCase.cont);
    ASSERT_EQ(aSplit.NbSplits(), static_cast<int>(aCase.splits.size())) << aCase.cont;
    TColStd_Array1OfInteger anOut(1, aSplit.NbSplits());
    aSplit.Splitting(anOut);
    for (int i = 1; i <= aSplit.NbSplits(); ++i)
    {
      EXPECT_EQ(aSplit.SplitValue(i), aCase.splits[i - 1]);
      EXPECT_EQ(anOut(i), aCase.splits[i - 1]);
    }
    EXPECT_THROW(aSplit.SplitValue(0), Standard_RangeError);
    EXPECT_THROW(aSplit.SplitValue(aSplit.NbSplits() + 1), Standard_RangeError);
  }
  EXPECT_THROW(GeomConvert_BSplineCurveKnotSplitting(aC, -1), Standard_RangeError);
  // A periodic curve with simple knots is C2 everywhere.
  EXPECT_EQ(GeomConvert_BSplineCurveKnotSplitting(periodicCubic(), 2).NbSplits(), 2);

  // U range 0, V range 1: V knot 2 has multiplicity 1 of degree 2 (C1), kept
  // for V range 2 only.
  const Handle(Geom_BSplineSurface)       aS = grid();
  GeomConvert_BSplineSurfaceKnotSplitting aSS(aS, 0, 1);
  EXPECT_EQ(aSS.NbUSplits(), 2);
  EXPECT_EQ(aSS.NbVSplits(), 2);
  // U knot 2 has continuity 3 - 1 = 2 and is dropped, U knot 3 has 3 - 2 = 1 and is kept, so the U
  // splits are 1, 3 and 4.
  GeomConvert_BSplineSurfaceKnotSplitting aSS2(aS, 2, 2);
  EXPECT_EQ(aSS2.NbUSplits(), 3);
  EXPECT_EQ(aSS2.USplitValue(2), 3);
  EXPECT_EQ(aSS2.NbVSplits(), 3);
  EXPECT_THROW(aSS2.VSplitValue(4), Standard_RangeError);
  EXPECT_THROW(GeomConvert_BSplineSurfaceKnotSplitting(aS, 1, -1), Standard_RangeError);
}

TEST(GeomConvert_ToBezier, CurveArcsMatchTheCurve)
{
  for (const bool aRational : {false, true})
  {
    const Handle(Geom_BSplineCurve)       aC = mixedCubic(aRational);
    GeomConvert_BSplineCurveToBezierCurve aConv(aC);
    ASSERT_EQ(aConv.NbArcs(), 4);
    // Bounds 0 to 4 rather than 1 to 5: Knots has to fill an array from its own lower bound, and
    // entry k - 1 is then the start of arc k.
    TColStd_Array1OfReal aK(0, 4);
    aConv.Knots(aK);
    TColGeom_Array1OfBezierCurve anArcs(1, 4);
    aConv.Arcs(anArcs);
    for (int k = 1; k <= 4; ++k)
    {
      const Handle(Geom_BezierCurve)& anArc = anArcs(k);
      EXPECT_EQ(anArc->IsRational(), aRational);
      EXPECT_EQ(aK(k - 1), k - 1.0);
      // Each span is one unit long, so parameter t of arc k is k - 1 + t on the curve: arc 3 at
      // 0.5 is the curve at 2.5.
      for (int i = 0; i <= 10; ++i)
        EXPECT_LT(anArc->Value(i / 10.0).Distance(aC->Value(k - 1 + i / 10.0)), 1e-13);
      if (k > 1)
      {
        // Exact equality is meant: neighbouring arcs must end and start on identical coordinates,
        // with no rounding gap.
        EXPECT_EQ(anArc->StartPoint().Distance(anArcs(k - 1)->EndPoint()), 0.0);
      }
    }
    EXPECT_THROW(aConv.Arc(0), Standard_OutOfRange);
    EXPECT_THROW(aConv.Arc(5), Standard_OutOfRange);
  }
  // A range whose start lies just below knot 1 starts at the knot; just
  // above, at the bound itself.
  const Handle(Geom_BSplineCurve) aC = mixedCubic();
  GeomConvert_BSplineCurveToBezierCurve aBelow(aC, 1.0 - 1e-4, 3.5, 1e-3);
  GeomConvert_BSplineCurveToBezierCurve anAbove(aC, 1.0 + 1e-4, 3.5, 1e-3);
  TColStd_Array1OfReal aK1(1, aBelow.NbArcs() + 1), aK2(1, anAbove.NbArcs() + 1);
  aBelow.Knots(aK1);
  anAbove.Knots(aK2);
  EXPECT_EQ(aK1(1), 1.0);
  EXPECT_EQ(aK2(1), 1.0 + 1e-4);
  // [1, 3.5] crosses the knots 2 and 3, which gives three arcs. Without the snap to knot 1 there
  // would be a sliver arc from 0.9999 in front.
  EXPECT_EQ(aBelow.NbArcs(), 3);
  try
  {
    // The width 0.0005 is under the tolerance 0.001. A try block is used because the message is
    // compared too, and ADD_FAILURE reports a call that returns without throwing.
    GeomConvert_BSplineCurveToBezierCurve(aC, 1.0, 1.0005, 1e-3);
    ADD_FAILURE();
  }
  catch (const Standard_DomainError& anE)
  {
    EXPECT_STREQ(anE.GetMessageString(), "GeomConvert_BSplineCurveToBezierSurface");
  }
  // A periodic curve: arcs of its non-periodic form, one per span.
  const Handle(Geom_BSplineCurve)       aPer = periodicCubic();
  GeomConvert_BSplineCurveToBezierCurve aPerConv(aPer);
  ASSERT_EQ(aPerConv.NbArcs(), 6);
  for (int k = 1; k <= 6; ++k)
    EXPECT_LT(aPerConv.Arc(k)->Value(0.5).Distance(aPer->Value(k - 0.5)), 1e-13);
}

TEST(GeomConvert_ToBezier, SurfacePatchesMatchTheSurface)
{
  for (const bool aRational : {false, true})
  {
    const Handle(Geom_BSplineSurface)         aS = grid(aRational);
    GeomConvert_BSplineSurfaceToBezierSurface aConv(aS);
    ASSERT_EQ(aConv.NbUPatches(), 3);
    ASSERT_EQ(aConv.NbVPatches(), 2);
    TColGeom_Array2OfBezierSurface aPatches(1, 3, 1, 2);
    aConv.Patches(aPatches);
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 2; ++j)
      {
        const Handle(Geom_BezierSurface)& aB = aPatches(i, j);
        EXPECT_EQ(aB->IsVRational(), aRational);
        for (int k = 0; k <= 4; ++k)
          for (int l = 0; l <= 4; ++l)
            EXPECT_LT(aB->Value(k / 4.0, l / 4.0).Distance(aS->Value(i - 1 + k / 4.0, j - 1 + l / 4.0)), 1e-13);
      }
    EXPECT_THROW(aConv.Patch(4, 1), Standard_OutOfRange);
    EXPECT_THROW(aConv.Patch(1, 0), Standard_OutOfRange);
  }
  // The upper U bound lies 1e-5 past knot 2, within the tolerance, and is pulled back to the knot;
  // the lower bound 0.5 is near no knot and stays.
  GeomConvert_BSplineSurfaceToBezierSurface aPart(grid(), 0.5, 2.0 + 1e-5, 0.0, 1.5, 1e-3);
  TColStd_Array1OfReal                      aUK(1, aPart.NbUPatches() + 1);
  aPart.UKnots(aUK);
  EXPECT_EQ(aUK(1), 0.5);
  EXPECT_EQ(aUK(aUK.Upper()), 2.0);
  EXPECT_THROW(GeomConvert_BSplineSurfaceToBezierSurface(grid(), 0.5, 2.0, 1.0, 1.0001, 1e-3), Standard_DomainError);
}
