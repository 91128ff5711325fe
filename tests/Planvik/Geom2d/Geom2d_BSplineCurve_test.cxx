// B-spline curves: evaluation against the Cox-de Boor recursion and the
// closed form of the uniform periodic cubic, periodic curves across the
// seam, editing operations that keep the shape, the rationality check and
// the errors of misuse.
#include "Geom2dReference.hxx"

#include <Convert_CircleToBSplineCurve.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Precision.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_DomainError.hxx>
#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using Geom2dReference::maxGap;

namespace
{
// Moves a vector numbered from 0 into an array numbered from 1, as the curve constructors take it:
// {4, 1, 2} puts 4 at index 1 and 2 at index 3.
template <class T>
TCollection_Array1<T> array(const std::vector<T>& theV)
{
  TCollection_Array1<T> aA(1, static_cast<Standard_Integer>(theV.size()));
  for (std::size_t i = 0; i < theV.size(); ++i)
    aA(static_cast<Standard_Integer>(i) + 1) = theV[i];
  return aA;
}

// Repeats each knot as often as its multiplicity says. Knots {-1, 0, 2} with multiplicities {3, 1,
// 3} become {-1, -1, -1, 0, 2, 2, 2}, the 7 flat knots that 4 poles of degree 2 need. Both vectors
// must have the same length.
std::vector<double> flatKnots(const std::vector<double>& theK, const std::vector<int>& theM)
{
  std::vector<double> aF;
  for (std::size_t i = 0; i < theK.size(); ++i)
    aF.insert(aF.end(), theM[i], theK[i]);
  return aF;
}

// One curve under test with its name for failure messages. The curve is held by handle, so a test
// that edits it works on copyOf(curve) and keeps this one as the unchanged shape to compare with.
struct Fixture
{
  std::string                 name;
  Handle(Geom2d_BSplineCurve) curve;
  // Non-periodic curves: the reference spline.
  Geom2dReference::Spline     ref;
};

// The fixtures take the first 4, 5 or all 8 of these poles, so changing one of the first four
// alters all the fixture curves.
const std::vector<gp_Pnt2d> THE_POLES = {{0.0, 0.0}, {1.0, 2.0}, {2.5, 2.2}, {3.0, 0.5}, {4.0, -1.0},
                                         {5.5, 0.0}, {6.0, 1.5}, {7.0, 3.0}};
const std::vector<double>   THE_WEIGHTS = {1.0, 2.0, 0.5, 1.5, 1.0, 3.0, 0.8, 1.2};

// A cubic with a double knot, rational; a polynomial quadratic; a
// periodic cubic on uniform knots; a periodic rational quadratic whose seam
// has multiplicity 2.
std::vector<Fixture> fixtures()
{
  // Tests pick curves by position, fixtures()[0] to fixtures()[3], so the order below matters and
  // a new curve belongs at the end.
  std::vector<Fixture> aRes;
  {
    const std::vector<double> aK = {0.0, 1.0, 2.5, 3.0, 4.0};
    // The multiplicities add up to 12 = 8 poles + degree 3 + 1. The 2 at knot 2.5 lowers the
    // continuity there to C1, which QueriesAndContinuity relies on.
    const std::vector<int>    aM = {4, 1, 2, 1, 4};
    Fixture                   f;
    f.name  = "rational cubic";
    f.curve = new Geom2d_BSplineCurve(array(THE_POLES), array(THE_WEIGHTS), array(aK), array(aM), 3);
    f.ref   = {3, flatKnots(aK, aM), THE_POLES, THE_WEIGHTS};
    aRes.push_back(f);
  }
  {
    const std::vector<double>   aK = {-1.0, 0.0, 2.0};
    const std::vector<int>      aM = {3, 1, 3};
    const std::vector<gp_Pnt2d> aP(THE_POLES.begin(), THE_POLES.begin() + 4);
    Fixture                     f;
    f.name  = "quadratic";
    f.curve = new Geom2d_BSplineCurve(array(aP), array(aK), array(aM), 2);
    f.ref   = {2, flatKnots(aK, aM), aP, {}};
    aRes.push_back(f);
  }
  {
    const std::vector<gp_Pnt2d> aP(THE_POLES.begin(), THE_POLES.begin() + 5);
    Fixture                     f;
    f.name  = "periodic cubic";
    // For a periodic curve the first and last knots are the same seam, so its multiplicity counts
    // once: 6 - 1 = 5 poles. The reference spline stays empty, and uniformCubic serves for
    // comparison instead.
    f.curve = new Geom2d_BSplineCurve(array(aP), array(std::vector<double>{0, 1, 2, 3, 4, 5}),
                                      array(std::vector<int>{1, 1, 1, 1, 1, 1}), 3, Standard_True);
    aRes.push_back(f);
  }
  {
    const std::vector<gp_Pnt2d> aP(THE_POLES.begin(), THE_POLES.begin() + 4);
    const std::vector<double>   aW(THE_WEIGHTS.begin(), THE_WEIGHTS.begin() + 4);
    Fixture                     f;
    f.name  = "periodic rational quadratic";
    // The seam multiplicity 2 is counted once here as well: 2 + 1 + 1 = 4 poles. The period is 3.
    f.curve = new Geom2d_BSplineCurve(array(aP), array(aW), array(std::vector<double>{0.0, 0.5, 1.75, 3.0}),
                                      array(std::vector<int>{2, 1, 1, 2}), 2, Standard_True);
    aRes.push_back(f);
  }
  return aRes;
}

// Copy returns a handle to the general geometry class, so it is cast back to the B-spline type.
// The result can be edited without touching theC.
Handle(Geom2d_BSplineCurve) copyOf(const Handle(Geom2d_BSplineCurve)& theC)
{
  return Handle(Geom2d_BSplineCurve)::DownCast(theC->Copy());
}

// The uniform periodic cubic on knots 0 .. n with poles P(1 .. n): on
// [j, j + 1) it is b0 P(j+1) + b1 P(j+2) + b2 P(j+3) + b3 P(j+4), indices
// modulo n, with the uniform cubic basis in t = u - j.
gp_XY uniformCubic(const std::vector<gp_Pnt2d>& theP, const double u, const int theDeriv)
{
  const int    n = static_cast<int>(theP.size());
  // Floor rather than truncation keeps t in [0, 1) for negative u too: u = -0.3 gives j = -1 and t
  // = 0.7.
  const double j = std::floor(u);
  const double t = u - j;
  double       b[4];
  switch (theDeriv)
  {
    // The four values add up to 1 for any t. At t = 0 they are 1/6, 4/6, 1/6 and 0, so the curve
    // at u = 0 is (P1 + 4 P2 + P3) / 6, about (1.083, 1.7) for the test poles.
    case 0:
      b[0] = (1 - t) * (1 - t) * (1 - t) / 6;
      b[1] = (3 * t * t * t - 6 * t * t + 4) / 6;
      b[2] = (-3 * t * t * t + 3 * t * t + 3 * t + 1) / 6;
      b[3] = t * t * t / 6;
      break;
    // First derivatives of the four values above. They add up to 0, so moving all the poles
    // together leaves the tangent alone.
    case 1:
      b[0] = -(1 - t) * (1 - t) / 2;
      b[1] = (9 * t * t - 12 * t) / 6;
      b[2] = (-9 * t * t + 6 * t + 3) / 6;
      b[3] = t * t / 2;
      break;
    // Any order other than 0 and 1 ends here and gets the second derivative, so callers must not
    // ask for a higher one.
    default:
      b[0] = 1 - t;
      b[1] = 3 * t - 2;
      b[2] = -3 * t + 1;
      b[3] = t;
  }
  gp_XY   aRes(0.0, 0.0);
  const int j0 = static_cast<int>(j);
  // Adding n after the first remainder keeps the index in range when j0 is negative. With 5 poles,
  // j0 = 4 uses indices 4, 0, 1 and 2, which is how the curve closes over the seam.
  for (int i = 0; i < 4; ++i)
    aRes += theP[((j0 + i) % n + n) % n].XY() * b[i];
  return aRes;
}
} // namespace

TEST(Geom2d_BSplineCurve, EvaluationMatchesCoxDeBoor)
{
  for (const Fixture& f : fixtures())
  {
    // Periodic fixtures carry no reference spline. Its flat knots are empty, and the lookup by
    // degree below would read past their end.
    if (f.curve->IsPeriodic())
      continue;
    const double aF = f.curve->FirstParameter(), aL = f.curve->LastParameter();
    // The range of a B-spline starts at the flat knot with index equal to the degree, counted from
    // 0, not simply at the first one.
    EXPECT_DOUBLE_EQ(aF, f.ref.flat[f.ref.degree]);
    for (int i = 0; i <= 40; ++i)
    {
      // For the rational cubic this is u = i / 10, so samples fall on the interior knots 1, 2.5
      // and 3. The reference takes the span to the right of a knot, and D3 has to choose the same
      // side because higher derivatives jump there.
      const double u = aF + (aL - aF) * i / 40.0;
      gp_XY        aRef[4];
      f.ref.eval(u, aRef);
      gp_Pnt2d aP;
      gp_Vec2d aV1, aV2, aV3;
      f.curve->D3(u, aP, aV1, aV2, aV3);
      // The allowance grows tenfold with each derivative order, as each differentiation divides by
      // knot differences and enlarges rounding errors.
      const double aTol = 1e-11;
      EXPECT_NEAR(aP.Distance(gp_Pnt2d(aRef[0])), 0.0, aTol) << f.name << " u=" << u;
      EXPECT_NEAR((aV1.XY() - aRef[1]).Modulus(), 0.0, aTol * 10) << f.name << " u=" << u;
      EXPECT_NEAR((aV2.XY() - aRef[2]).Modulus(), 0.0, aTol * 100) << f.name << " u=" << u;
      EXPECT_NEAR((aV3.XY() - aRef[3]).Modulus(), 0.0, aTol * 1000) << f.name << " u=" << u;
      // DN is a separate entry point, so it is held to the same reference as the second derivative
      // from D3.
      EXPECT_NEAR((f.curve->DN(u, 2).XY() - aRef[2]).Modulus(), 0.0, aTol * 100) << f.name;
    }
  }
}

TEST(Geom2d_BSplineCurve, PeriodicCubicMatchesClosedFormAcrossTheSeam)
{
  const Fixture               f = fixtures()[2];
  const std::vector<gp_Pnt2d> aP(THE_POLES.begin(), THE_POLES.begin() + 5);
  EXPECT_DOUBLE_EQ(f.curve->FirstParameter(), 0.0);
  EXPECT_DOUBLE_EQ(f.curve->LastParameter(), 5.0);
  EXPECT_DOUBLE_EQ(f.curve->Period(), 5.0);
  EXPECT_TRUE(f.curve->IsClosed());
  // Parameters around the seam, in and out of the first period.
  for (const double u : {0.0, 1e-9, 0.3, 2.5, 4.7, 5.0 - 1e-9, 5.0, 5.2, -0.3, -7.1, 12.9})
  {
    gp_Pnt2d aPt;
    gp_Vec2d aV1, aV2;
    f.curve->D2(u, aPt, aV1, aV2);
    // Folds u into [0, 5), where uniformCubic is compared: -7.1 and 12.9 both become 2.9, and 5.0
    // becomes 0. The curve itself gets the unfolded u, so its own reduction is what is tested.
    const double v = u - 5.0 * std::floor(u / 5.0);
    EXPECT_NEAR(aPt.Distance(gp_Pnt2d(uniformCubic(aP, v, 0))), 0.0, 1e-12) << u;
    EXPECT_NEAR((aV1.XY() - uniformCubic(aP, v, 1)).Modulus(), 0.0, 1e-11) << u;
    EXPECT_NEAR((aV2.XY() - uniformCubic(aP, v, 2)).Modulus(), 0.0, 1e-10) << u;
  }
  // Simple knots on a cubic leave 3 - 1 = 2 continuous derivatives, at the seam as well.
  EXPECT_EQ(f.curve->Continuity(), GeomAbs_C2);
  // Flat knots of a periodic curve: NbPoles + 2 Degree + 1, spaced by 1.
  TColStd_Array1OfReal aFlat(1, 5 + 2 * 3 + 1);
  f.curve->KnotSequence(aFlat);
  for (int i = 1; i < aFlat.Length(); ++i)
    EXPECT_DOUBLE_EQ(aFlat(i + 1) - aFlat(i), 1.0);
  // Index Degree + 1 holds the first parameter. With the spacing of 1 checked above, the twelve
  // flat knots therefore run from -3 to 8.
  EXPECT_DOUBLE_EQ(aFlat(4), 0.0);
}

TEST(Geom2d_BSplineCurve, PeriodicRationalSeamIsContinuousAndRepeats)
{
  const Fixture       f = fixtures()[3];
  const double        T = f.curve->Period();
  EXPECT_DOUBLE_EQ(T, 3.0);
  // Multiplicity 2 on a quadratic: C0 at the seam, and there only.
  EXPECT_EQ(f.curve->Continuity(), GeomAbs_C0);
  for (const double u : {0.1, 0.5, 1.2, 2.9})
  {
    gp_Pnt2d aP, aQ;
    gp_Vec2d aV, aW;
    f.curve->D1(u, aP, aV);
    // Two periods ahead and, below, one period back: u = 0.1 is also evaluated at 6.1 and -2.9.
    // Tangents are compared too, since a wrong span could still give a nearby point.
    f.curve->D1(u + 2.0 * T, aQ, aW);
    EXPECT_NEAR(aP.Distance(aQ), 0.0, 1e-12);
    EXPECT_NEAR((aV - aW).Magnitude(), 0.0, 1e-10);
    f.curve->D1(u - T, aQ, aW);
    EXPECT_NEAR(aP.Distance(aQ), 0.0, 1e-12);
  }
  // The curve passes through pole 1 at the seam (double knot of a
  // quadratic) from both sides.
  const double h = 1e-7;
  EXPECT_NEAR(f.curve->Value(0.0).Distance(THE_POLES[0]), 0.0, 1e-14);
  // Just after the seam the speed is 2 / 0.5 times the weight ratio 2 times |P2 - P1|, about 17.9,
  // so a step of 1e-7 moves the point about 1.8e-6. The bound 1e-5 leaves room for that motion but
  // not for a jump.
  EXPECT_NEAR(f.curve->Value(T - h).Distance(THE_POLES[0]), 0.0, 1e-5);
  EXPECT_NEAR(f.curve->Value(h).Distance(THE_POLES[0]), 0.0, 1e-5);
}

TEST(Geom2d_BSplineCurve, EditingKeepsTheShape)
{
  struct Edit
  {
    std::string                                    name;
    std::function<void(Geom2d_BSplineCurve&)>      apply;
  };
  // The edits read knots, degree and range from the curve they receive, so the same list applies
  // to all the fixtures, periodic or not.
  const std::vector<Edit> anEdits = {
    {"InsertKnot", [](Geom2d_BSplineCurve& c) { c.InsertKnot(0.5 * (c.Knot(1) + c.Knot(2)), 2); }},
    {"InsertKnot at an end", [](Geom2d_BSplineCurve& c) { c.InsertKnot(c.FirstParameter(), 1); }},
    {"InsertKnot beyond the degree", [](Geom2d_BSplineCurve& c) { c.InsertKnot(0.5 * (c.Knot(1) + c.Knot(2)), 9); }},
    {"InsertKnots",
     [](Geom2d_BSplineCurve& c) {
       // The new knots are placed as fractions of the range and in increasing order. For the
       // rational cubic they are 0.52 and 3.08.
       const double aF = c.FirstParameter(), aL = c.LastParameter();
       c.InsertKnots(array(std::vector<double>{aF + 0.13 * (aL - aF), aF + 0.77 * (aL - aF)}),
                     array(std::vector<int>{1, 2}), 1e-10, Standard_False);
     }},
    {"IncreaseMultiplicity", [](Geom2d_BSplineCurve& c) { c.IncreaseMultiplicity(1, c.NbKnots(), c.Degree()); }},
    {"IncreaseDegree", [](Geom2d_BSplineCurve& c) { c.IncreaseDegree(c.Degree() + 2); }},
    {"InsertKnot then RemoveKnot",
     [](Geom2d_BSplineCurve& c) {
       const double u = 0.5 * (c.Knot(1) + c.Knot(2));
       c.InsertKnot(u, 1);
       Standard_Integer i1 = 0, i2 = 0;
       c.LocateU(u, 1e-12, i1, i2);
       // Equal indices mean that u lies on a knot, the one just inserted. A failed ASSERT leaves
       // this lambda only, so the comparison of shapes in the loop still runs.
       ASSERT_EQ(i1, i2);
       // Multiplicity 0 takes the knot out altogether. This must succeed, because a knot that was
       // merely inserted carries no shape of its own.
       EXPECT_TRUE(c.RemoveKnot(i1, 0, 1e-9));
     }},
    {"SetNotPeriodic", [](Geom2d_BSplineCurve& c) { c.SetNotPeriodic(); }},
  };
  for (const Fixture& f : fixtures())
    for (const Edit& e : anEdits)
    {
      // A fresh copy for each edit keeps the effects of one from reaching the next.
      Handle(Geom2d_BSplineCurve) aC = copyOf(f.curve);
      try
      {
        e.apply(*aC);
      }
      catch (const Standard_Failure& theF)
      {
        // The failure is recorded with the names of curve and edit, and the loop goes on, so one
        // raised error does not hide the remaining combinations.
        ADD_FAILURE() << f.name << ", " << e.name << ": " << theF.GetMessageString();
        continue;
      }
      const double aF = f.curve->FirstParameter(), aL = f.curve->LastParameter();
      EXPECT_DOUBLE_EQ(aC->FirstParameter(), aF) << f.name << ", " << e.name;
      EXPECT_DOUBLE_EQ(aC->LastParameter(), aL) << f.name << ", " << e.name;
      EXPECT_LE(maxGap(*f.curve, *aC, aF, aL, 1000), 1e-12) << f.name << ", " << e.name;
    }
}

TEST(Geom2d_BSplineCurve, IncreaseDegreeOfAnUnclampedCurve)
{
  // Uniform knots 0 .. 8, all simple: a cubic on [3, 5] whose ends are not
  // clamped.  Raised to degree 5 it is the same curve on the same range,
  // now clamped.
  const std::vector<double>   aK = {0, 1, 2, 3, 4, 5, 6, 7, 8};
  const std::vector<int>      aM(aK.size(), 1);
  const std::vector<gp_Pnt2d> aP(THE_POLES.begin(), THE_POLES.begin() + 5);
  // The reference keeps degree 3 and the original nine knots, so it still describes the curve from
  // before the degree was raised.
  const Geom2dReference::Spline aRef = {3, flatKnots(aK, aM), aP, {}};
  Geom2d_BSplineCurve           aC(array(aP), array(aK), array(aM), 3);
  // Nine flat knots serve five poles of degree 3, and the range runs from flat knot 3 to flat knot
  // 5, counted from 0. The knots outside it still shape the curve.
  ASSERT_DOUBLE_EQ(aC.FirstParameter(), 3.0);
  ASSERT_DOUBLE_EQ(aC.LastParameter(), 5.0);
  aC.IncreaseDegree(5);
  EXPECT_EQ(aC.Degree(), 5);
  EXPECT_DOUBLE_EQ(aC.FirstParameter(), 3.0);
  EXPECT_DOUBLE_EQ(aC.LastParameter(), 5.0);
  // Six is the new degree plus one, the multiplicity of a clamped end.
  EXPECT_EQ(aC.Multiplicity(1), 6);
  EXPECT_EQ(aC.Multiplicity(aC.NbKnots()), 6);
  for (int i = 0; i <= 20; ++i)
  {
    const double u = 3.0 + i / 10.0;
    gp_XY        aD[4];
    aRef.eval(u, aD);
    gp_Pnt2d aPt;
    gp_Vec2d aV1;
    aC.D1(u, aPt, aV1);
    EXPECT_NEAR(aPt.Distance(gp_Pnt2d(aD[0])), 0.0, 1e-12) << u;
    EXPECT_NEAR((aV1.XY() - aD[1]).Modulus(), 0.0, 1e-11) << u;
  }
}

TEST(Geom2d_BSplineCurve, InsertKnotCapsMultiplicities)
{
  // At the ends of a clamped curve and at the full seam of a periodic one
  // nothing changes; inside, the multiplicity stops at the degree.
  for (const Fixture& f : fixtures())
  {
    Handle(Geom2d_BSplineCurve) aC = copyOf(f.curve);
    aC->InsertKnot(aC->LastParameter(), 1, 0.0);
    // Three more are asked for at the start. The periodic cubic stops at 3, its degree, while the
    // other curves already have a full end or seam and keep their counts.
    aC->InsertKnot(aC->FirstParameter(), 3, 0.0, Standard_True);
    if (f.name != "periodic cubic")
    {
      EXPECT_EQ(aC->NbPoles(), f.curve->NbPoles()) << f.name;
      EXPECT_EQ(aC->NbKnots(), f.curve->NbKnots()) << f.name;
    }
    else
      EXPECT_EQ(aC->Multiplicity(1), 3);
    // The midpoint becomes knot 2, between the old first and second knots. Of the 7 requested, a
    // cubic keeps 3 and a quadratic 2.
    aC->InsertKnot(0.5 * (aC->Knot(1) + aC->Knot(2)), 7);
    EXPECT_EQ(aC->Multiplicity(2), aC->Degree()) << f.name;
  }
}

TEST(Geom2d_BSplineCurve, ReverseSegmentAndPeriodicity)
{
  for (const Fixture& f : fixtures())
  {
    const double aF = f.curve->FirstParameter(), aL = f.curve->LastParameter();
    // Reverse: the point at U is the point at ReversedParameter(U).
    Handle(Geom2d_BSplineCurve) aR = copyOf(f.curve);
    aR->Reverse();
    // The map pairs each parameter with its mirror in the same range: on [-1, 2], u = -1 is
    // compared with 2 on the reversed curve.
    EXPECT_LE(maxGap(*f.curve, *aR, aF, aL, 1000, [&](double u) { return f.curve->ReversedParameter(u); }), 1e-12)
      << f.name;
    EXPECT_EQ(aR->IsPeriodic(), f.curve->IsPeriodic());

    // Segment keeps the parameterisation and gives a clamped curve.
    const double aU1 = aF + 0.21 * (aL - aF), aU2 = aF + 0.83 * (aL - aF);
    // Segment changes the curve in place, hence another copy, taken from the fixture and not from
    // the reversed curve.
    Handle(Geom2d_BSplineCurve) aS = copyOf(f.curve);
    aS->Segment(aU1, aU2);
    EXPECT_FALSE(aS->IsPeriodic());
    EXPECT_NEAR(aS->FirstParameter(), aU1, 1e-15) << f.name;
    EXPECT_NEAR(aS->LastParameter(), aU2, 1e-15) << f.name;
    EXPECT_EQ(aS->Multiplicity(1), aS->Degree() + 1);
    EXPECT_LE(maxGap(*f.curve, *aS, aU1, aU2, 1000), 1e-12) << f.name;
    // Poles + degree + 1 is the flat knot count of a non-periodic curve, so this catches poles or
    // knots left over from the cut.
    EXPECT_EQ(aS->KnotSequence().Length(), aS->NbPoles() + aS->Degree() + 1);
  }
  // A periodic piece across the seam, given in a later period.
  const Fixture               f = fixtures()[2];
  Handle(Geom2d_BSplineCurve) aS = copyOf(f.curve);
  // In the first period these bounds are 3.5 and 6.25, so the piece runs across the seam at 15. It
  // must keep the parameters as given, not the folded ones.
  aS->Segment(13.5, 16.25);
  EXPECT_NEAR(aS->FirstParameter(), 13.5, 1e-13);
  EXPECT_NEAR(aS->LastParameter(), 16.25, 1e-13);
  EXPECT_LE(maxGap(*f.curve, *aS, 13.5, 16.25, 1000), 1e-12);
  // A length of 5.5 exceeds the period of 5, and a segment may not overlap itself.
  EXPECT_THROW(copyOf(f.curve)->Segment(0.0, 5.5), Standard_DomainError);
}

TEST(Geom2d_BSplineCurve, SetPeriodicOnAClosedCurveKeepsTheShape)
{
  // The periodic cubic written as a clamped curve, then made periodic again.
  const Fixture               f = fixtures()[2];
  Handle(Geom2d_BSplineCurve) aC = copyOf(f.curve);
  aC->SetNotPeriodic();
  EXPECT_FALSE(aC->IsPeriodic());
  EXPECT_TRUE(aC->IsClosed());
  // The clamped form has 8 poles. Closing it drops the repeated last one and leaves 7, with the
  // seam at multiplicity 3.
  aC->SetPeriodic();
  EXPECT_TRUE(aC->IsPeriodic());
  EXPECT_EQ(aC->Multiplicity(1), 3);
  // Sampling from -1 to 6 covers a full period and a stretch beyond the seam on both sides.
  EXPECT_LE(maxGap(*f.curve, *aC, -1.0, 6.0, 1000), 1e-12);
  // Lowering the seam back to multiplicity 1 succeeds for this C2 curve.
  EXPECT_TRUE(aC->RemoveKnot(aC->LastUKnotIndex(), 1, 1e-7));
  // Going from multiplicity 3 to 1 at the seam removes two of the seven poles, which restores the
  // original count.
  EXPECT_EQ(aC->NbPoles(), 5);
  EXPECT_EQ(aC->Continuity(), GeomAbs_C2);
  // The bound is looser than before the removal, because RemoveKnot recomputes poles within a
  // tolerance instead of keeping the curve exactly.
  EXPECT_LE(maxGap(*f.curve, *aC, -1.0, 6.0, 1000), 1e-9);
}

TEST(Geom2d_BSplineCurve, RemoveKnotRefusesAndLeavesTheCurve)
{
  const Fixture               f  = fixtures()[0];
  Handle(Geom2d_BSplineCurve) aC = copyOf(f.curve);
  // Knot 2 is a true knot of this curve: removing it moves the curve.
  EXPECT_FALSE(aC->RemoveKnot(2, 0, 1e-6));
  EXPECT_EQ(aC->NbPoles(), f.curve->NbPoles());
  EXPECT_EQ(aC->NbKnots(), f.curve->NbKnots());
  // Exactly zero, not merely small: a refused removal must not leave partly changed poles behind.
  EXPECT_EQ(maxGap(*f.curve, *aC, 0.0, 4.0, 200), 0.0);
  // End knots of a clamped curve cannot go; multiplicities already low are
  // fine.
  EXPECT_FALSE(aC->RemoveKnot(1, 0, 1e3));
  // Knot 3 already has multiplicity 2, so nothing needs removing and even a zero tolerance is met.
  EXPECT_TRUE(aC->RemoveKnot(3, 2, 0.0));
  EXPECT_THROW(aC->RemoveKnot(0, 0, 1.0), Standard_OutOfRange);
  EXPECT_THROW(aC->RemoveKnot(2, -1, 1.0), Standard_ConstructionError);
  // A large tolerance accepts the change.
  EXPECT_TRUE(aC->RemoveKnot(3, 1, 1e5));
  // The knot keeps multiplicity 1, so it is still there and its index is still 3.
  EXPECT_EQ(aC->Multiplicity(3), 1);
}

TEST(Geom2d_BSplineCurve, RationalityCheck)
{
  const std::vector<gp_Pnt2d> aP(THE_POLES.begin(), THE_POLES.begin() + 4);
  const auto                  aK = array(std::vector<double>{0.0, 1.0});
  const auto                  aM = array(std::vector<int>{4, 4});
  const auto                  aW = array(std::vector<double>{2.0, 2.0, 2.0, 2.0});
  // The last argument asks for the rationality check. Four equal weights of 2 describe a
  // polynomial curve, so they are dropped and Weight then reports 1.
  Geom2d_BSplineCurve         aChecked(array(aP), aW, aK, aM, 3, Standard_False, Standard_True);
  EXPECT_FALSE(aChecked.IsRational());
  EXPECT_DOUBLE_EQ(aChecked.Weight(2), 1.0);
  Geom2d_BSplineCurve aKept(array(aP), aW, aK, aM, 3, Standard_False, Standard_False);
  EXPECT_TRUE(aKept.IsRational());
  // The common factor 2 cancels between numerator and denominator, so both curves have the same
  // points although only one counts as rational.
  EXPECT_LE(maxGap(aChecked, aKept, 0.0, 1.0), 1e-15);
  // A weight made different makes the curve rational; back to equal, not.
  aChecked.SetWeight(2, 3.0);
  EXPECT_TRUE(aChecked.IsRational());
  // The value must be 1, not the 2 passed at construction, because the other weights have been 1
  // since the check dropped them.
  aChecked.SetWeight(2, 1.0);
  EXPECT_FALSE(aChecked.IsRational());
}

TEST(Geom2d_BSplineCurve, QueriesAndContinuity)
{
  const Fixture f = fixtures()[0];
  EXPECT_EQ(f.curve->NbPoles(), 8);
  EXPECT_EQ(f.curve->FirstUKnotIndex(), 1);
  EXPECT_EQ(f.curve->LastUKnotIndex(), 5);
  EXPECT_EQ(f.curve->KnotSequence().Length(), 8 + 3 + 1);
  // At the double knot 2.5 a cubic keeps 3 - 2 = 1 continuous derivative, and the weakest knot
  // decides for the whole curve.
  EXPECT_EQ(f.curve->Continuity(), GeomAbs_C1);
  EXPECT_TRUE(f.curve->IsCN(1));
  EXPECT_FALSE(f.curve->IsCN(2));
  EXPECT_NEAR(f.curve->StartPoint().Distance(THE_POLES.front()), 0.0, 0.0);
  EXPECT_NEAR(f.curve->EndPoint().Distance(THE_POLES.back()), 0.0, 0.0);
  EXPECT_EQ(fixtures()[1].curve->Continuity(), GeomAbs_C1);

  // A single span has no interior knot: CN.
  const std::vector<gp_Pnt2d> aP(THE_POLES.begin(), THE_POLES.begin() + 3);
  Geom2d_BSplineCurve         aBez(array(aP), array(std::vector<double>{0.0, 1.0}), array(std::vector<int>{3, 3}), 2);
  EXPECT_EQ(aBez.Continuity(), GeomAbs_CN);
  EXPECT_EQ(aBez.KnotDistribution(), GeomAbs_PiecewiseBezier);
  // A polynomial is C^N for every N, beyond the highest degree too.
  for (const int N : {0, 2, 3, 26, 100})
    EXPECT_TRUE(aBez.IsCN(N)) << N;

  Standard_Integer i1 = -1, i2 = -1;
  // The parameter is 1e-11 past knot 3 and the tolerance is 1e-10, so it counts as lying on the
  // knot and both indices agree.
  f.curve->LocateU(2.5 + 1e-11, 1e-10, i1, i2);
  EXPECT_EQ(i1, 3);
  EXPECT_EQ(i2, 3);
  f.curve->LocateU(2.7, 1e-10, i1, i2);
  EXPECT_EQ(i1, 3);
  EXPECT_EQ(i2, 4);
  // Outside the range the indices still bracket the parameter: 0 and 1 before the first knot, 5
  // and 6 after the last of five. Index 0 or 6 is not a valid knot.
  f.curve->LocateU(-1.0, 1e-10, i1, i2);
  EXPECT_EQ(i1, 0);
  EXPECT_EQ(i2, 1);
  f.curve->LocateU(9.0, 1e-10, i1, i2);
  EXPECT_EQ(i1, 5);
  EXPECT_EQ(i2, 6);

  // Resolution: parameters closer than it give points closer than the
  // tolerance.
  for (const Fixture& g : fixtures())
  {
    Standard_Real aUTol = 0.0;
    g.curve->Resolution(1e-3, aUTol);
    EXPECT_GT(aUTol, 0.0);
    const double aF = g.curve->FirstParameter(), aL = g.curve->LastParameter();
    for (int i = 0; i < 100; ++i)
    {
      // The span is shortened by aUTol so that u + aUTol ends at the last parameter and does not
      // run past it for i = 99.
      const double u = aF + (aL - aF - aUTol) * i / 99.0;
      // The factor 1 + 1e-9 forgives rounding where the distance comes right up to the tolerance.
      EXPECT_LE(g.curve->Value(u).Distance(g.curve->Value(u + aUTol)), 1e-3 * (1 + 1e-9)) << g.name;
    }
  }
}

TEST(Geom2d_BSplineCurve, ClosedPolygonOfDegreeOne)
{
  // Two poles, three knots: a periodic back-and-forth segment.
  Geom2d_BSplineCurve aC(array(std::vector<gp_Pnt2d>{{0.0, 0.0}, {2.0, 0.0}}),
                         array(std::vector<double>{0.0, 1.0, 2.0}), array(std::vector<int>{1, 1, 1}), 1,
                         Standard_True);
  EXPECT_TRUE(aC.IsPeriodic());
  EXPECT_NEAR(aC.Value(0.0).Distance(gp_Pnt2d(0.0, 0.0)), 0.0, 1e-15);
  EXPECT_NEAR(aC.Value(1.0).Distance(gp_Pnt2d(2.0, 0.0)), 0.0, 1e-15);
  // Halfway along the return segment from (2, 0) to (0, 0).
  EXPECT_NEAR(aC.Value(1.5).Distance(gp_Pnt2d(1.0, 0.0)), 0.0, 1e-15);
  // One period of 2 is taken off, leaving 0.25, a quarter of the way out.
  EXPECT_NEAR(aC.Value(2.25).Distance(gp_Pnt2d(0.5, 0.0)), 0.0, 1e-15);
}

TEST(Geom2d_BSplineCurve, MisuseRaises)
{
  // These poles, knots and multiplicities form a valid cubic, 4 + 4 = 4 poles + 3 + 1, from which
  // the refused calls depart.
  const auto aP4 = array(std::vector<gp_Pnt2d>(THE_POLES.begin(), THE_POLES.begin() + 4));
  const auto aK  = array(std::vector<double>{0.0, 1.0});
  const auto aM  = array(std::vector<int>{4, 4});
  // Degree, knots, multiplicities, pole and weight counts, weight values.
  EXPECT_THROW(Geom2d_BSplineCurve(aP4, aK, array(std::vector<int>{1, 1}), 0), Standard_ConstructionError);
  EXPECT_THROW(Geom2d_BSplineCurve(aP4, aK, aM, 26), Standard_ConstructionError);
  EXPECT_THROW(Geom2d_BSplineCurve(aP4, array(std::vector<double>{1.0, 0.0}), aM, 3), Standard_ConstructionError);
  EXPECT_THROW(Geom2d_BSplineCurve(aP4, array(std::vector<double>{0.0, 0.0}), aM, 3), Standard_ConstructionError);
  // The sum is still 8, so the count of poles fits. The fault is the first multiplicity, which
  // exceeds degree + 1 = 4.
  EXPECT_THROW(Geom2d_BSplineCurve(aP4, aK, array(std::vector<int>{5, 3}), 3), Standard_ConstructionError);
  EXPECT_THROW(Geom2d_BSplineCurve(aP4, aK, array(std::vector<int>{3, 3}), 3), Standard_ConstructionError);
  EXPECT_THROW(Geom2d_BSplineCurve(aP4, array(std::vector<double>{0.0, 0.5, 1.0}), array(std::vector<int>{3, 3, 3}),
                                   2),
               Standard_ConstructionError);
  EXPECT_THROW(Geom2d_BSplineCurve(aP4, array(std::vector<double>{1.0, 1.0, 0.0, 1.0}), aK, aM, 3),
               Standard_ConstructionError);
  EXPECT_THROW(Geom2d_BSplineCurve(aP4, array(std::vector<double>{1.0, 1.0}), aK, aM, 3), Standard_ConstructionError);
  // Counting the seam once gives 2 + 2 = 4 poles, as supplied, but the two ends of a periodic
  // curve must have equal multiplicities and here they are 2 and 1.
  EXPECT_THROW(Geom2d_BSplineCurve(aP4, array(std::vector<double>{0, 1, 2}), array(std::vector<int>{2, 2, 1}), 2,
                                   Standard_True),
               Standard_ConstructionError);

  Geom2d_BSplineCurve aC(aP4, aK, aM, 3);
  EXPECT_THROW(aC.SetPole(5, gp_Pnt2d()), Standard_OutOfRange);
  EXPECT_THROW(aC.SetWeight(1, 0.0), Standard_ConstructionError);
  EXPECT_THROW(aC.Pole(0), Standard_OutOfRange);
  EXPECT_THROW(aC.Knot(3), Standard_OutOfRange);
  EXPECT_THROW(aC.IncreaseDegree(2), Standard_ConstructionError);
  EXPECT_THROW(aC.IncreaseDegree(26), Standard_ConstructionError);
  EXPECT_THROW(aC.InsertKnot(1.5), Standard_ConstructionError);
  EXPECT_THROW(aC.InsertKnot(0.5, -1), Standard_ConstructionError);
  EXPECT_THROW(aC.Segment(-0.5, 0.5), Standard_DomainError);
  EXPECT_THROW(aC.Segment(0.5, 0.5), Standard_DomainError);
  EXPECT_THROW(aC.SetKnots(array(std::vector<double>{1.0, 0.0})), Standard_ConstructionError);
  // Knot 2 would fall below knot 1, which is 0, and the knots must stay strictly increasing.
  EXPECT_THROW(aC.SetKnot(2, -1.0), Standard_ConstructionError);
  // Nothing changed by the refused operations.
  EXPECT_EQ(aC.Degree(), 3);
  EXPECT_EQ(aC.NbPoles(), 4);
  EXPECT_EQ(aC.NbKnots(), 2);
  EXPECT_FALSE(aC.IsRational());
}

TEST(Geom2d_BSplineCurve, SetPoleAndSetKnots)
{
  const Fixture               f  = fixtures()[1];
  Handle(Geom2d_BSplineCurve) aC = copyOf(f.curve);
  aC->SetPole(1, gp_Pnt2d(-5.0, -5.0));
  EXPECT_NEAR(aC->StartPoint().Distance(gp_Pnt2d(-5.0, -5.0)), 0.0, 0.0);
  // Poles 1 .. 3 act on the first span only: the second span is unchanged.
  EXPECT_EQ(maxGap(*f.curve, *aC, 0.0, 2.0, 50), 0.0);
  // New knot values keep the poles: the curve is the old one reparameterised
  // affinely when the knots are mapped affinely.
  aC = copyOf(f.curve);
  // The map 2u + 3 takes -1, 0 and 2 to 1, 3 and 7, so the new curve at 2u + 3 must give the old
  // point at u.
  aC->SetKnots(array(std::vector<double>{1.0, 3.0, 7.0}));
  EXPECT_LE(maxGap(*f.curve, *aC, -1.0, 2.0, 300, [](double u) { return 2.0 * u + 3.0; }), 1e-13);
}

TEST(Geom2d_BSplineCurve, ConvertedCircleMadePeriodicStaysOnTheCircle)
{
  // The whole circle as a clamped rational B-spline, made periodic and its
  // seam lowered as the concatenation does; every point stays on the circle.
  const gp_Pnt2d                     aC(1.0, -2.0);
  const double                       aR = 3.0;
  const Convert_CircleToBSplineCurve aConv(gp_Circ2d(gp_Ax22d(aC, gp_Dir2d(1.0, 1.0)), aR));
  TColgp_Array1OfPnt2d               aP(1, aConv.NbPoles());
  TColStd_Array1OfReal               aW(1, aConv.NbPoles());
  TColStd_Array1OfReal               aK(1, aConv.NbKnots());
  TColStd_Array1OfInteger            aM(1, aConv.NbKnots());
  for (int i = 1; i <= aConv.NbPoles(); ++i)
  {
    aP(i) = aConv.Pole(i);
    aW(i) = aConv.Weight(i);
  }
  for (int i = 1; i <= aConv.NbKnots(); ++i)
  {
    aK(i) = aConv.Knot(i);
    aM(i) = aConv.Multiplicity(i);
  }
  Geom2d_BSplineCurve aCurve(aP, aW, aK, aM, aConv.Degree());
  ASSERT_TRUE(aCurve.IsClosed());
  aCurve.SetPeriodic();
  ASSERT_TRUE(aCurve.IsPeriodic());
  // The first and last poles of the closed curve coincide, so the periodic form stores them once.
  EXPECT_EQ(aCurve.NbPoles(), aConv.NbPoles() - 1);
  // The curve is captured by reference, so each call checks its state at that moment, first after
  // SetPeriodic and then after the seam is lowered.
  auto onCircle = [&](const double theTol) {
    const double aT = aCurve.Period();
    // From a quarter period before the start to a quarter period after the end, so the seam is
    // crossed at both ends.
    for (int i = -50; i <= 250; ++i)
    {
      const double u = aCurve.FirstParameter() + aT * i / 200.0;
      ASSERT_NEAR(aCurve.Value(u).Distance(aC), aR, theTol) << u;
    }
  };
  onCircle(1e-14);
  // Lowers the seam by one multiplicity, allowing the curve to move by up to 1e-7. The check after
  // it uses that same bound instead of 1e-14.
  aCurve.RemoveKnot(aCurve.LastUKnotIndex(), aCurve.Multiplicity(aCurve.LastUKnotIndex()) - 1, 1e-7);
  onCircle(1e-7);
}
