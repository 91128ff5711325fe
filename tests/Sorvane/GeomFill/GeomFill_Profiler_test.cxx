/*
 * Checks that curves of different kinds are brought to one common B-spline form, and that the
 * ruled surface and the section data built on such curves match the input. Each profiler or
 * generator is filled with AddCurve, then Perform unifies the curves within a tolerance, and only
 * then are degree, poles, weights and knots read. The helpers make segments and splines as input
 * and turn a performed profile back into a curve of its own. Shapes are then compared at equal
 * fractions of their ranges, because unification may stretch a curve onto a wider range.
 */
#include <GeomFill_Generator.hxx>
#include <GeomFill_Line.hxx>
#include <GeomFill_Profiler.hxx>
#include <GeomFill_SectionGenerator.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_DomainError.hxx>
#include <Standard_OutOfRange.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_Array1OfVec.hxx>
#include <TColgp_Array1OfVec2d.hxx>
#include <gp_Ax2.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// theB gives only the direction, since a Geom_Line is parametrised by length: the segment ends at
// theA plus theL along that direction. From (0, 0, 1) towards (0, 1, 1) with theL = 5 it ends at
// (0, 5, 1). The two points must differ, or gp_Dir raises.
Handle(Geom_Curve) segment(const gp_Pnt& theA, const gp_Pnt& theB, const double theL)
{
  return new Geom_TrimmedCurve(new Geom_Line(theA, gp_Dir(gp_Vec(theA, theB))), 0., theL);
}

//! A curve of degree theDeg on [0, 1] with the given interior knots.
Handle(Geom_BSplineCurve) spline(const int theDeg, const std::vector<double>& theKnots, const std::vector<int>& theMults,
                                 const double theZ)
{
  // theKnots must increase strictly inside ]0, 1[ and have one entry in theMults for each knot.
  const int               n = static_cast<int>(theKnots.size());
  TColStd_Array1OfReal    aK(1, n + 2);
  TColStd_Array1OfInteger aM(1, n + 2);
  aK(1)     = 0.;
  // A multiplicity of degree + 1 at both ends clamps the curve, so it starts and ends on its first
  // and last poles.
  aM(1)     = theDeg + 1;
  aK(n + 2) = 1.;
  aM(n + 2) = theDeg + 1;
  // The pole count is the sum of all multiplicities minus degree + 1, which leaves degree + 1 plus
  // the interior ones. Degree 3 with interior multiplicities {2, 2} gives 4 + 4 = 8 poles.
  int aNbPoles = theDeg + 1;
  for (int i = 0; i < n; i++)
  {
    aK(i + 2) = theKnots[static_cast<size_t>(i)];
    aM(i + 2) = theMults[static_cast<size_t>(i)];
    aNbPoles += theMults[static_cast<size_t>(i)];
  }
  TColgp_Array1OfPnt aP(1, aNbPoles);
  for (int i = 1; i <= aNbPoles; i++)
    aP(i) = gp_Pnt(i, std::sin(1.3 * i), theZ + 0.1 * i * i);
  return new Geom_BSplineCurve(aP, aK, aM, theDeg);
}

//! Profile Index of a performed profiler as a curve of its own.
Handle(Geom_BSplineCurve) profile(const GeomFill_Profiler& theP, const int theIndex)
{
  TColgp_Array1OfPnt      aP(1, theP.NbPoles());
  TColStd_Array1OfReal    aW(1, theP.NbPoles());
  TColStd_Array1OfReal    aK(1, theP.NbKnots());
  TColStd_Array1OfInteger aM(1, theP.NbKnots());
  theP.Poles(theIndex, aP);
  // The weights are passed on even for a polynomial profile. Geom_BSplineCurve takes equal weights
  // as non-rational, and the conic test relies on that.
  theP.Weights(theIndex, aW);
  theP.KnotsAndMults(aK, aM);
  return new Geom_BSplineCurve(aP, aW, aK, aM, theP.Degree(), theP.IsPeriodic());
}

//! Largest distance between the curves at the same normalised parameter.
double gap(const Handle(Geom_Curve)& theA, const Handle(Geom_Curve)& theB)
{
  // The points are paired by parameter and not by nearest distance, so a curve with the right
  // shape but an uneven parametrisation also shows a gap.
  double aMax = 0.;
  for (int i = 0; i <= 50; i++)
  {
    const double s  = i / 50.;
    const double ua = theA->FirstParameter() + s * (theA->LastParameter() - theA->FirstParameter());
    const double ub = theB->FirstParameter() + s * (theB->LastParameter() - theB->FirstParameter());
    aMax            = std::max(aMax, theA->Value(ua).Distance(theB->Value(ub)));
  }
  return aMax;
}
} // namespace

TEST(GeomFill_Profiler, SegmentsGetOneDegreeAndTheWidestRange)
{
  // The inputs have ranges of length 1, 1 and 5 and degrees 1, 3 and 1, so the common form must
  // take its range from the third curve and its degree from the second.
  GeomFill_Profiler aP;
  aP.AddCurve(segment(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), 1.));
  aP.AddCurve(spline(3, {0.5}, {1}, 2.));
  aP.AddCurve(segment(gp_Pnt(0, 0, 1), gp_Pnt(0, 1, 1), 5.));
  aP.Perform(1e-9);
  EXPECT_EQ(aP.Degree(), 3);
  TColStd_Array1OfReal    aK(1, aP.NbKnots());
  TColStd_Array1OfInteger aM(1, aP.NbKnots());
  aP.KnotsAndMults(aK, aM);
  EXPECT_DOUBLE_EQ(aK(1), 0.);
  EXPECT_DOUBLE_EQ(aK(aK.Upper()), 5.);
  EXPECT_NEAR(aK(2), 2.5, 1e-12); // the spline's knot 0.5, rescaled onto [0, 5]
  // The shapes are kept: the segments stay straight from end to end.
  EXPECT_LT(gap(profile(aP, 1), segment(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), 1.)), 1e-12);
  EXPECT_LT(gap(profile(aP, 3), segment(gp_Pnt(0, 0, 1), gp_Pnt(0, 1, 1), 5.)), 1e-12);
  EXPECT_FALSE(aP.IsPeriodic());
}

TEST(GeomFill_Profiler, KnotsAreUnitedWithTheLargestMultiplicity)
{
  // The knot 0.3 occurs once in the first curve and twice in the second, and 0.6 only in the
  // second. The union is therefore 0.3 twice and 0.6 twice, and the first curve needs both knots
  // inserted without changing its shape.
  const Handle(Geom_BSplineCurve) aC1 = spline(3, {0.3}, {1}, 0.);
  const Handle(Geom_BSplineCurve) aC2 = spline(3, {0.3, 0.6}, {2, 2}, 1.);
  GeomFill_Profiler               aP;
  aP.AddCurve(aC1);
  aP.AddCurve(aC2);
  aP.Perform(1e-9);
  ASSERT_EQ(aP.NbKnots(), 4);
  TColStd_Array1OfReal    aK(1, 4);
  TColStd_Array1OfInteger aM(1, 4);
  aP.KnotsAndMults(aK, aM);
  const double    aKnots[] = {0., 0.3, 0.6, 1.};
  const int       aMults[] = {4, 2, 2, 4};
  for (int i = 1; i <= 4; i++)
  {
    EXPECT_NEAR(aK(i), aKnots[i - 1], 1e-12);
    EXPECT_EQ(aM(i), aMults[i - 1]);
  }
  EXPECT_LT(gap(profile(aP, 1), aC1), 1e-12);
  EXPECT_LT(gap(profile(aP, 2), aC2), 1e-12);
  // The caller's curves are not changed.
  EXPECT_EQ(aC1->NbKnots(), 3);
}

TEST(GeomFill_Profiler, ConicsAreApproximatedPolynomially)
{
  const gp_Ax2      anAx(gp_Pnt(1, 2, 3), gp_Dir(0, 0, 1));
  GeomFill_Profiler aP;
  // An exact B-spline of a half circle needs weights. The profile is expected without them, so it
  // can only be close to the circle, and the tolerances below are wider than in the tests on
  // splines.
  aP.AddCurve(new Geom_TrimmedCurve(new Geom_Circle(anAx, 2.), 0., M_PI));
  aP.Perform(1e-9);
  const Handle(Geom_BSplineCurve) aC = profile(aP, 1);
  EXPECT_FALSE(aC->IsRational());
  double aMax = 0.;
  for (int i = 0; i <= 100; i++)
  {
    const gp_Pnt p = aC->Value(aC->FirstParameter() + i * (aC->LastParameter() - aC->FirstParameter()) / 100.);
    // Adds the error in radius to the error in height, so one bound covers leaving the cylinder
    // and leaving the plane z = 3.
    aMax           = std::max(aMax, std::abs(std::hypot(p.X() - 1., p.Y() - 2.) - 2.) + std::abs(p.Z() - 3.));
  }
  EXPECT_LT(aMax, 1e-6);
  EXPECT_NEAR(aC->StartPoint().Distance(gp_Pnt(3, 2, 3)), 0., 1e-7);
  EXPECT_NEAR(aC->EndPoint().Distance(gp_Pnt(-1, 2, 3)), 0., 1e-7);
}

TEST(GeomFill_Profiler, PeriodicProfilesAreCutWhenAnotherIsNot)
{
  TColgp_Array1OfPnt aPoles(1, 4);
  for (int i = 1; i <= 4; i++)
    aPoles(i) = gp_Pnt(std::cos(i * M_PI / 2), std::sin(i * M_PI / 2), 0.);
  TColStd_Array1OfReal    aK(1, 5);
  TColStd_Array1OfInteger aM(1, 5);
  for (int i = 1; i <= 5; i++)
  {
    // In a periodic curve the last knot repeats the first, so the pole count is the sum of the
    // multiplicities without the last one: four poles for five simple knots.
    aK(i) = (i - 1) * 0.25;
    aM(i) = 1;
  }
  const Handle(Geom_BSplineCurve) aPer = new Geom_BSplineCurve(aPoles, aK, aM, 2, true);

  GeomFill_Profiler aOnly;
  aOnly.AddCurve(aPer);
  // Periodicity is known as soon as curves are added; no Perform is needed here.
  EXPECT_TRUE(aOnly.IsPeriodic());

  GeomFill_Profiler aP;
  aP.AddCurve(aPer);
  // The segment's range has length 1, the same as the period. The common range stays [0, 1], and
  // the loop below can compare both curves at equal parameters.
  aP.AddCurve(segment(gp_Pnt(0, 0, 1), gp_Pnt(1, 0, 1), 1.));
  EXPECT_FALSE(aP.IsPeriodic());
  aP.Perform(1e-9);
  const Handle(Geom_BSplineCurve) aC = profile(aP, 1);
  EXPECT_FALSE(aC->IsPeriodic());
  for (int i = 0; i <= 20; i++)
    EXPECT_NEAR(aC->Value(i / 20.).Distance(aPer->Value(i / 20.)), 0., 1e-12);
}

TEST(GeomFill_Profiler, RationalWeightsAreScaledToAMeanOfOne)
{
  TColgp_Array1OfPnt   aPoles(1, 3);
  TColStd_Array1OfReal aW(1, 3);
  aPoles(1) = gp_Pnt(0, 0, 0);
  aPoles(2) = gp_Pnt(1, 1, 0);
  aPoles(3) = gp_Pnt(2, 0, 0);
  aW(1)     = 1.;
  aW(2)     = 2.;
  aW(3)     = 1.;
  TColStd_Array1OfReal    aK(1, 2);
  TColStd_Array1OfInteger aM(1, 2);
  aK(1) = 0.;
  aK(2) = 1.;
  aM.Init(3);
  GeomFill_Profiler aP;
  aP.AddCurve(new Geom_BSplineCurve(aPoles, aW, aK, aM, 2));
  aP.Perform(1e-9);
  TColStd_Array1OfReal aOut(1, 3);
  aP.Weights(1, aOut);
  // The mean of 1, 2, 1 is 4/3, and dividing by it gives 0.75, 1.5, 0.75. A common factor on all
  // weights leaves the shape as it is.
  EXPECT_NEAR(aOut(1), 0.75, 1e-15);
  EXPECT_NEAR(aOut(2), 1.5, 1e-15);
  EXPECT_NEAR(aOut(3), 0.75, 1e-15);
}

// Knots merged within the tolerance leave the copies with different counts:
// curves of one count then share the averaged knots, others are refused.
TEST(GeomFill_Profiler, AveragedKnotsWhenUnificationFails)
{
  {
    GeomFill_Profiler aP;
    aP.AddCurve(spline(3, {0.2, 0.5}, {1, 1}, 0.));
    aP.AddCurve(spline(3, {0.45, 0.55}, {1, 1}, 1.));
    // With a tolerance of 0.1, both 0.45 and 0.55 lie within reach of 0.5, while 0.2 is near
    // neither. Both curves have four knots, so these are averaged by position: 0.2 with 0.45 gives
    // 0.325, and 0.5 with 0.55 gives 0.525.
    aP.Perform(0.1);
    ASSERT_EQ(aP.NbKnots(), 4);
    TColStd_Array1OfReal    aK(1, 4);
    TColStd_Array1OfInteger aM(1, 4);
    aP.KnotsAndMults(aK, aM);
    EXPECT_NEAR(aK(2), (0.2 + 0.45) / 2, 1e-12);
    EXPECT_NEAR(aK(3), (0.5 + 0.55) / 2, 1e-12);
  }
  {
    GeomFill_Profiler aP;
    aP.AddCurve(spline(3, {0.5}, {1}, 0.));
    aP.AddCurve(spline(3, {0.45, 0.55}, {1, 1}, 1.));
    // Here the counts are three and four knots, so no pairing by position exists. The failed
    // Perform leaves the profiler not done, and reading the degree raises as well.
    EXPECT_THROW(aP.Perform(0.1), Standard_ConstructionError);
    EXPECT_THROW(aP.Degree(), StdFail_NotDone);
  }
}

TEST(GeomFill_Profiler, Errors)
{
  GeomFill_Profiler aP;
  aP.AddCurve(segment(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), 1.));
  aP.AddCurve(segment(gp_Pnt(0, 0, 1), gp_Pnt(1, 0, 1), 1.));
  try
  {
    aP.NbPoles();
    FAIL();
  }
  catch (const StdFail_NotDone& e)
  {
    // The message names Degree although NbPoles was called, so the exact text is checked and not
    // just the exception type.
    EXPECT_STREQ(e.GetMessageString(), "GeomFill_Profiler::Degree");
  }
  aP.Perform(1e-9);
  // aBad and aW are one entry too long: arrays must match the pole count exactly, and a larger one
  // is refused too.
  TColgp_Array1OfPnt   aGood(1, aP.NbPoles()), aBad(1, aP.NbPoles() + 1);
  TColStd_Array1OfReal aW(1, aP.NbPoles() + 1);
  // Two curves were added, so 0 and 3 are the nearest indices outside the valid range 1 to 2.
  EXPECT_THROW(aP.Poles(0, aGood), Standard_DomainError);
  EXPECT_THROW(aP.Poles(3, aGood), Standard_DomainError);
  EXPECT_THROW(aP.Poles(1, aBad), Standard_DomainError);
  EXPECT_THROW(aP.Weights(1, aW), Standard_DomainError);
  TColStd_Array1OfReal    aK(1, aP.NbKnots() + 1);
  TColStd_Array1OfInteger aM(1, aP.NbKnots());
  EXPECT_THROW(aP.KnotsAndMults(aK, aM), Standard_DomainError);
  EXPECT_NO_THROW(aP.Poles(2, aGood));
}

TEST(GeomFill_Generator, RuledSurfaceThroughTheSections)
{
  const gp_Pnt aA[] = {gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 1), gp_Pnt(0, 1, 3)};
  const gp_Pnt aB[] = {gp_Pnt(2, 0, 0), gp_Pnt(2, 0, 1), gp_Pnt(2, 2, 3)};
  for (int n = 2; n <= 3; n++)
  {
    GeomFill_Generator aG;
    EXPECT_TRUE(aG.Surface().IsNull());
    // The distance as length makes each segment end exactly at its aB point. The third section is
    // longer (sqrt(5) against 2), so the U range is read from the surface and not assumed.
    for (int i = 0; i < n; i++)
      aG.AddCurve(segment(aA[i], aB[i], aA[i].Distance(aB[i])));
    aG.Perform(1e-9);
    const Handle(Geom_BSplineSurface) aS = Handle(Geom_BSplineSurface)::DownCast(aG.Surface());
    ASSERT_FALSE(aS.IsNull());
    EXPECT_EQ(aS->VDegree(), 1);
    ASSERT_EQ(aS->NbVKnots(), n);
    for (int i = 1; i <= n; i++)
    {
      EXPECT_DOUBLE_EQ(aS->VKnot(i), i - 1.);
      // Degree 1 in V with end multiplicities 2 and inner ones 1 gives one row of poles for each
      // section.
      EXPECT_EQ(aS->VMultiplicity(i), i == 1 || i == n ? 2 : 1);
    }
    double U1, U2, V1, V2;
    aS->Bounds(U1, U2, V1, V2);
    // Section i at V = i - 1, straight lines between sections.
    for (int i = 0; i < n; i++)
    {
      EXPECT_NEAR(aS->Value(U1, i).Distance(aA[i]), 0., 1e-12);
      EXPECT_NEAR(aS->Value(U2, i).Distance(aB[i]), 0., 1e-12);
    }
    // Halfway in U and V between the first two sections a ruled surface passes through the mean of
    // their four end points, here (1, 0, 0.5).
    const gp_Pnt aMid((aA[0].XYZ() + aB[0].XYZ() + aA[1].XYZ() + aB[1].XYZ()) / 4.);
    EXPECT_NEAR(aS->Value((U1 + U2) / 2, 0.5).Distance(aMid), 0., 1e-12);
  }
}

TEST(GeomFill_SectionGenerator, ServesSectionsAndParameters)
{
  GeomFill_SectionGenerator aG;
  aG.AddCurve(segment(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), 1.));
  aG.AddCurve(segment(gp_Pnt(0, 0, 1), gp_Pnt(3, 0, 1), 3.));
  aG.Perform(1e-9);
  EXPECT_THROW(aG.Parameter(1), Standard_OutOfRange);

  // The array starts at 0 while Parameter counts from 1, so Parameter(1) must read element 0. It
  // holds three values for two sections: the index is bounded by the array and not by the number
  // of curves.
  Handle(TColStd_HArray1OfReal) aParams = new TColStd_HArray1OfReal(0, 2);
  aParams->SetValue(0, 5.);
  aParams->SetValue(1, 6.);
  aParams->SetValue(2, 7.);
  aG.SetParam(aParams);
  EXPECT_EQ(aG.Parameter(1), 5.);
  EXPECT_EQ(aG.Parameter(3), 7.);
  EXPECT_THROW(aG.Parameter(4), Standard_OutOfRange);

  // Starting aNb2d at -1 shows that GetShape really writes the 0.
  int aNbPoles, aNbKnots, aDeg, aNb2d = -1;
  aG.GetShape(aNbPoles, aNbKnots, aDeg, aNb2d);
  EXPECT_EQ(aNb2d, 0);
  EXPECT_EQ(aNbPoles, aG.NbPoles());
  TColgp_Array1OfPnt   aP(1, aNbPoles);
  TColgp_Array1OfPnt2d aP2d(1, 1);
  TColgp_Array1OfVec   aDP(1, aNbPoles);
  TColgp_Array1OfVec2d aDP2d(1, 1);
  TColStd_Array1OfReal aW(1, aNbPoles), aDW(1, aNbPoles);
  // The version with derivatives returns false, yet the poles and weights are filled and are
  // checked below.
  EXPECT_FALSE(aG.Section(2, aP, aDP, aP2d, aDP2d, aW, aDW));
  EXPECT_NEAR(aP(aNbPoles).Distance(gp_Pnt(3, 0, 1)), 0., 1e-12);
  EXPECT_EQ(aW(1), 1.);
}

TEST(GeomFill_Line, CountsSections)
{
  const Handle(GeomFill_Line) aL = new GeomFill_Line(4);
  EXPECT_EQ(aL->NbPoints(), 4);
  EXPECT_EQ(aL->Point(3), 3);
  EXPECT_EQ(GeomFill_Line().NbPoints(), 0);
  EXPECT_STREQ(aL->DynamicType()->Name(), "GeomFill_Line");
}
