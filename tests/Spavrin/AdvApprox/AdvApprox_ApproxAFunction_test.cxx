// One-variable approximation: the result is checked against the closed forms
// of the approximated functions, evaluated on the B-spline through BSplCLib
// at many more points than the approximation samples.
#include <AdvApprox_ApproxAFunction.hxx>
#include <AdvApprox_Cutting.hxx>
#include <AdvApprox_DichoCutting.hxx>
#include <AdvApprox_EvaluatorFunction.hxx>
#include <AdvApprox_PrefAndRec.hxx>
#include <BSplCLib.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_DimensionMismatch.hxx>
#include <Standard_OutOfRange.hxx>
#include <StdFail_NotDone.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace
{
// Value (order 0) or derivative (1, 2) of every component at u.
using Closed = std::function<void(double theU, int theOrder, double* theOut)>;

// An evaluator over a closed form that checks how it is called.
class ClosedFormEvaluator : public AdvApprox_EvaluatorFunction
{
public:
  ClosedFormEvaluator(int theDim, Closed theF, double theFirst, double theLast)
      : myDim(theDim), myF(std::move(theF)), myFirst(theFirst), myLast(theLast)
  {
  }

  void Evaluate(Standard_Integer* theDimension, Standard_Real theStartEnd[2], Standard_Real* theParameter,
                Standard_Integer* theDerivativeRequest, Standard_Real* theResult,
                Standard_Integer* theErrorCode) override
  {
    ++myCalls;
    *theErrorCode = 0;
    const double a = theStartEnd[0], b = theStartEnd[1], u = *theParameter;
    if (*theDimension != myDim || !(a < b) || a < myFirst || b > myLast || u < a || u > b)
      ++myBadCalls;
    myMaxOrder = std::max(myMaxOrder, *theDerivativeRequest);
    if (*theDerivativeRequest < 0 || *theDerivativeRequest > 2)
    {
      ++myBadCalls;
      *theErrorCode = 3;
      return;
    }
    if (u >= myFailFrom)
    {
      *theErrorCode = 1;
      return;
    }
    myF(u, *theDerivativeRequest, theResult);
  }

  int    myDim;
  Closed myF;
  double myFirst, myLast;
  double myFailFrom = 1e300;
  int    myCalls = 0, myBadCalls = 0, myMaxOrder = -1;
};

Handle(TColStd_HArray1OfReal) tolerances(std::vector<double> theTols)
{
  if (theTols.empty())
    return Handle(TColStd_HArray1OfReal)();
  Handle(TColStd_HArray1OfReal) aT = new TColStd_HArray1OfReal(1, static_cast<int>(theTols.size()));
  for (size_t i = 0; i < theTols.size(); ++i)
    aT->SetValue(static_cast<int>(i) + 1, theTols[i]);
  return aT;
}

// sin u.
void sine(double u, int k, double* r)
{
  const double v[3] = {std::sin(u), std::cos(u), -std::sin(u)};
  r[0]              = v[k];
}

// Circle of radius 2 about (1, -1, 0.5) in the plane spanned by the unit
// vectors X = (1, 1, 0)/sqrt 2 and Y = (-1, 1, 1)/sqrt 3.
void circle(double u, int k, double* r)
{
  const double X[3] = {1 / std::sqrt(2.0), 1 / std::sqrt(2.0), 0.0};
  const double Y[3] = {-1 / std::sqrt(3.0), 1 / std::sqrt(3.0), 1 / std::sqrt(3.0)};
  const double C[3] = {1.0, -1.0, 0.5}, R = 2.0;
  const double c[3] = {std::cos(u), -std::sin(u), -std::cos(u)};
  const double s[3] = {std::sin(u), std::cos(u), -std::sin(u)};
  for (int d = 0; d < 3; ++d)
    r[d] = (k == 0 ? C[d] : 0.0) + R * (c[k] * X[d] + s[k] * Y[d]);
}

// Helix of radius 3 and pitch 2 along Z.
void helix(double u, int k, double* r)
{
  const double R = 3.0, P = 2.0 / (2.0 * M_PI);
  const double c[3] = {std::cos(u), -std::sin(u), -std::cos(u)};
  const double s[3] = {std::sin(u), std::cos(u), -std::sin(u)};
  r[0]              = R * c[k];
  r[1]              = R * s[k];
  r[2]              = k == 0 ? P * u : (k == 1 ? P : 0.0);
}

// The result read back: one 1D B-spline per component of the function.
struct Reading
{
  int                               myDegree;
  TColStd_Array1OfReal              myKnots;
  TColStd_Array1OfInteger           myMults;
  std::vector<TColStd_Array1OfReal> myComps; // in the layout of the evaluator
  std::vector<int>                  mySpaceDim, mySpaceIndex, mySpaceOffset;

  explicit Reading(const AdvApprox_ApproxAFunction& theA)
      : myDegree(theA.Degree()), myKnots(theA.Knots()->Array1()), myMults(theA.Multiplicities()->Array1())
  {
    const int aNb = theA.NbPoles();
    int       anOff = 0;
    for (int d = 1; d <= 3; ++d)
      for (int k = 1; k <= theA.NumSubSpaces(d); ++k)
      {
        mySpaceDim.push_back(d);
        mySpaceIndex.push_back(k);
        mySpaceOffset.push_back(anOff);
        anOff += d;
        if (d == 1)
        {
          myComps.emplace_back(1, aNb);
          theA.Poles1d(k, myComps.back());
        }
        else if (d == 2)
        {
          TColgp_Array1OfPnt2d aP(1, aNb);
          theA.Poles2d(k, aP);
          for (int c = 1; c <= 2; ++c)
          {
            myComps.emplace_back(1, aNb);
            for (int j = 1; j <= aNb; ++j)
              myComps.back()(j) = aP(j).Coord(c);
          }
        }
        else
        {
          TColgp_Array1OfPnt aP(1, aNb);
          theA.Poles(k, aP);
          for (int c = 1; c <= 3; ++c)
          {
            myComps.emplace_back(1, aNb);
            for (int j = 1; j <= aNb; ++j)
              myComps.back()(j) = aP(j).Coord(c);
          }
        }
      }
  }

  // Derivatives 0..2 of component c at u on the span starting at knot
  // theSpan (0: located from u).
  void eval(size_t c, double u, int theSpan, double* r) const
  {
    BSplCLib::D2(u, theSpan, myDegree, Standard_False, myComps[c], BSplCLib::NoWeights(), myKnots, &myMults, r[0],
                 r[1], r[2]);
  }

  // Largest distance in each sub-space between the B-spline and theF,
  // sampled at theNbPerSpan + 1 evenly spaced points of every span.
  std::vector<double> sampledErrors(const Closed& theF, int theNbPerSpan) const
  {
    std::vector<double> anErr(mySpaceDim.size(), 0.0);
    std::vector<double> anExact(myComps.size());
    for (int s = myKnots.Lower(); s < myKnots.Upper(); ++s)
      for (int i = 0; i <= theNbPerSpan; ++i)
      {
        const double u = myKnots(s) + (myKnots(s + 1) - myKnots(s)) * i / theNbPerSpan;
        theF(u, 0, anExact.data());
        for (size_t sp = 0; sp < mySpaceDim.size(); ++sp)
        {
          double aSq = 0.0;
          for (int d = 0; d < mySpaceDim[sp]; ++d)
          {
            const size_t c = static_cast<size_t>(mySpaceOffset[sp] + d);
            double       r[3];
            eval(c, u, s, r);
            aSq += (r[0] - anExact[c]) * (r[0] - anExact[c]);
          }
          anErr[sp] = std::max(anErr[sp], std::sqrt(aSq));
        }
      }
    return anErr;
  }

  // Largest jump of the derivative of order theOrder at the interior knots.
  double largestJump(int theOrder) const
  {
    double aJump = 0.0;
    for (int k = myKnots.Lower() + 1; k < myKnots.Upper(); ++k)
      for (size_t c = 0; c < myComps.size(); ++c)
      {
        double aLeft[3], aRight[3];
        eval(c, myKnots(k), k - 1, aLeft);
        eval(c, myKnots(k), k, aRight);
        aJump = std::max(aJump, std::abs(aLeft[theOrder] - aRight[theOrder]));
      }
    return aJump;
  }
};

// Points per span: well above ten times the degree + 1 Gauss points the
// approximation uses per piece.
constexpr int THE_DENSE = 400;

} // namespace

//=================================================================================================
// sin, a circle and a helix within 1e-7, for each continuity; the reported
// error bounds the sampled one and the derivatives up to the continuity do
// not jump at the knots.

struct CurveCase
{
  const char*   myName;
  int           myDim;
  void          (*myF)(double, int, double*);
  double        myFirst, myLast;
  GeomAbs_Shape myCont;
  int           myMaxDeg;
};

void PrintTo(const CurveCase& theCase, std::ostream* theOS)
{
  *theOS << theCase.myName;
}

class ApproxCurves : public ::testing::TestWithParam<CurveCase>
{
};

TEST_P(ApproxCurves, WithinToleranceWithTrueErrorAndContinuity)
{
  const CurveCase&    c   = GetParam();
  const double        aTol = 1e-7;
  ClosedFormEvaluator anEval(c.myDim, c.myF, c.myFirst, c.myLast);
  const Handle(TColStd_HArray1OfReal) aTol1 = c.myDim == 1 ? tolerances({aTol}) : tolerances({});
  const Handle(TColStd_HArray1OfReal) aTol3 = c.myDim == 3 ? tolerances({aTol}) : tolerances({});
  AdvApprox_ApproxAFunction           anApprox(c.myDim == 1 ? 1 : 0, 0, c.myDim == 3 ? 1 : 0, aTol1, tolerances({}),
                                               aTol3, c.myFirst, c.myLast, c.myCont, c.myMaxDeg, 50, anEval);
  ASSERT_TRUE(anApprox.HasResult());
  EXPECT_TRUE(anApprox.IsDone());
  EXPECT_EQ(anEval.myBadCalls, 0);
  EXPECT_EQ(anEval.myMaxOrder, c.myCont == GeomAbs_C2 ? 2 : 1);

  const Reading r(anApprox);
  EXPECT_GT(anApprox.NbKnots(), 2) << "the cases are meant to need several pieces";
  EXPECT_DOUBLE_EQ(r.myKnots(1), c.myFirst);
  EXPECT_DOUBLE_EQ(r.myKnots(r.myKnots.Upper()), c.myLast);
  const double aMaxErr = anApprox.MaxError(c.myDim, 1);
  EXPECT_LE(aMaxErr, aTol);
  EXPECT_LE(r.sampledErrors(c.myF, THE_DENSE)[0], aMaxErr);
  const double anAvg = anApprox.AverageError(c.myDim, 1);
  EXPECT_GT(anAvg, 0.0);
  EXPECT_LT(anAvg, aMaxErr);

  // Value continuity always; derivatives up to the order asked.
  EXPECT_LT(r.largestJump(0), 1e-12);
  if (c.myCont >= GeomAbs_C1)
  {
    EXPECT_LT(r.largestJump(1), 1e-9);
  }
  if (c.myCont >= GeomAbs_C2)
  {
    EXPECT_LT(r.largestJump(2), 1e-7);
  }
}

INSTANTIATE_TEST_SUITE_P(
  AdvApprox, ApproxCurves,
  ::testing::Values(CurveCase{"SinC0", 1, sine, 0.0, 4 * M_PI, GeomAbs_C0, 8},
                    CurveCase{"SinC1", 1, sine, 0.0, 4 * M_PI, GeomAbs_C1, 8},
                    CurveCase{"SinC2", 1, sine, -1.0, 4 * M_PI, GeomAbs_C2, 8},
                    CurveCase{"CircleC0", 3, circle, 0.0, 2 * M_PI, GeomAbs_C0, 7},
                    CurveCase{"CircleC1", 3, circle, 0.0, 2 * M_PI, GeomAbs_C1, 7},
                    CurveCase{"CircleC2", 3, circle, 0.3, 2 * M_PI + 0.3, GeomAbs_C2, 7},
                    CurveCase{"HelixC0", 3, helix, 0.0, 6 * M_PI, GeomAbs_C0, 9},
                    CurveCase{"HelixC1", 3, helix, 0.0, 6 * M_PI, GeomAbs_C1, 9},
                    CurveCase{"HelixC2", 3, helix, 0.0, 6 * M_PI, GeomAbs_C2, 14}),
  [](const ::testing::TestParamInfo<CurveCase>& theInfo) { return std::string(theInfo.param.myName); });

//=================================================================================================
// A tolerance out of reach: the segment budget is honoured, a result exists
// but is not done, and its error is still a true bound.

TEST(AdvApprox_ApproxAFunction, SegmentBudgetHonouredWhenToleranceUnreachable)
{
  for (const int aMaxSeg : {1, 3})
  {
    ClosedFormEvaluator       anEval(1, sine, 0.0, 10.0);
    AdvApprox_ApproxAFunction anApprox(1, 0, 0, tolerances({1e-12}), tolerances({}), tolerances({}), 0.0, 10.0,
                                       GeomAbs_C1, 5, aMaxSeg, anEval);
    ASSERT_TRUE(anApprox.HasResult()) << aMaxSeg;
    EXPECT_FALSE(anApprox.IsDone());
    EXPECT_EQ(anApprox.NbKnots(), aMaxSeg + 1);
    const Reading r(anApprox);
    const double  aMaxErr = anApprox.MaxError(1, 1);
    EXPECT_GT(aMaxErr, 1e-12);
    EXPECT_LE(r.sampledErrors(sine, THE_DENSE)[0], aMaxErr);
    // Degree 5 on [0, 10] in one piece cannot be near sin: the bound says so.
    if (aMaxSeg == 1)
    {
      EXPECT_GT(aMaxErr, 1e-3);
    }
  }
}

//=================================================================================================
// The cutting tool decides where pieces end.  f(u) = max(0, u - 0.3)^2 has a
// break of its second derivative at 0.3: cut there, both pieces are
// polynomials of degree 2 and the result is exact; cut by halves, the break
// stays inside a piece and a small budget is not enough.

namespace
{
void rampSquared(double u, int k, double* r)
{
  const double x = u - 0.3;
  if (x <= 0.0)
    r[0] = 0.0;
  else
    r[0] = k == 0 ? x * x : (k == 1 ? 2 * x : 2.0);
}

class Refusing : public AdvApprox_Cutting
{
public:
  Standard_Boolean Value(const Standard_Real a, const Standard_Real b, Standard_Real& c) const override
  {
    c = 0.5 * (a + b);
    return Standard_False;
  }
};
} // namespace

TEST(AdvApprox_ApproxAFunction, CutsWhereTheCuttingToolSays)
{
  TColStd_Array1OfReal aRec(1, 3), aPref(1, 2);
  aRec(1)  = 0.0;
  aRec(2)  = 0.3;
  aRec(3)  = 1.0;
  aPref(1) = 0.0;
  aPref(2) = 1.0;
  const AdvApprox_PrefAndRec aTool(aRec, aPref, 5.0);
  {
    ClosedFormEvaluator       anEval(1, rampSquared, 0.0, 1.0);
    AdvApprox_ApproxAFunction anApprox(1, 0, 0, tolerances({1e-10}), nullptr, nullptr, 0.0, 1.0, GeomAbs_C1, 5, 4,
                                       anEval, aTool);
    ASSERT_TRUE(anApprox.IsDone());
    ASSERT_EQ(anApprox.NbKnots(), 3);
    EXPECT_DOUBLE_EQ(anApprox.Knots()->Value(2), 0.3);
    const Reading r(anApprox);
    EXPECT_LE(r.sampledErrors(rampSquared, THE_DENSE)[0], anApprox.MaxError(1, 1));
    EXPECT_LT(anApprox.MaxError(1, 1), 1e-10);
  }
  {
    ClosedFormEvaluator       anEval(1, rampSquared, 0.0, 1.0);
    AdvApprox_ApproxAFunction anApprox(1, 0, 0, tolerances({1e-10}), nullptr, nullptr, 0.0, 1.0, GeomAbs_C1, 5, 4,
                                       anEval);
    ASSERT_TRUE(anApprox.HasResult());
    EXPECT_FALSE(anApprox.IsDone());
    EXPECT_EQ(anApprox.NbKnots(), 5);
    const TColStd_Array1OfReal& aK = anApprox.Knots()->Array1();
    EXPECT_EQ(std::count(aK.begin(), aK.end(), 0.5), 1) << "the default cuts in the middle";
    const Reading r(anApprox);
    EXPECT_LE(r.sampledErrors(rampSquared, THE_DENSE)[0], anApprox.MaxError(1, 1));
  }
  {
    ClosedFormEvaluator       anEval(1, rampSquared, 0.0, 1.0);
    AdvApprox_ApproxAFunction anApprox(1, 0, 0, tolerances({1e-10}), nullptr, nullptr, 0.0, 1.0, GeomAbs_C1, 5, 4,
                                       anEval, Refusing());
    ASSERT_TRUE(anApprox.HasResult());
    EXPECT_FALSE(anApprox.IsDone());
    EXPECT_EQ(anApprox.NbKnots(), 2);
  }
}

// A function with a corner (|u - 0.3|) cut by halves: the corner stays
// inside a piece, where the error peaks between two samples; the bound
// still holds.
TEST(AdvApprox_ApproxAFunction, ErrorBoundHoldsAcrossACornerInsideAPiece)
{
  const Closed aCorner = [](double u, int k, double* r) {
    const double x = u - 0.3;
    r[0]           = k == 0 ? std::abs(x) : (k == 1 ? (x > 0 ? 1.0 : -1.0) : 0.0);
  };
  struct Case
  {
    GeomAbs_Shape myCont;
    int           myMaxDeg;
    double        myTol;
    int           myMaxSeg;
  };
  for (const Case& c : {Case{GeomAbs_C0, 20, 1e-3, 50}, Case{GeomAbs_C1, 21, 1e-6, 50}, Case{GeomAbs_C2, 3, 1e-6, 1},
                        Case{GeomAbs_C0, 5, 1e-9, 50}})
  {
    ClosedFormEvaluator       anEval(1, aCorner, 0.0, 1.0);
    AdvApprox_ApproxAFunction anApprox(1, 0, 0, tolerances({c.myTol}), nullptr, nullptr, 0.0, 1.0, c.myCont,
                                       c.myMaxDeg, c.myMaxSeg, anEval);
    ASSERT_TRUE(anApprox.HasResult());
    const Reading r(anApprox);
    EXPECT_LE(r.sampledErrors(aCorner, 4000)[0], anApprox.MaxError(1, 1)) << c.myCont << " " << c.myMaxDeg;
  }
}

//=================================================================================================
// Sub-spaces of every dimension at once, each with its own tolerance; the
// evaluator's layout is 1D, then 2D, then 3D.

namespace
{
// sin u | exp(u / 4) | (cos u, sin 2u) | helix
void mixed(double u, int k, double* r)
{
  sine(u, k, r);
  r[1] = std::exp(u / 4) * std::pow(0.25, k);
  const double c[3] = {std::cos(u), -std::sin(u), -std::cos(u)};
  const double s[3] = {std::sin(2 * u), 2 * std::cos(2 * u), -4 * std::sin(2 * u)};
  r[2]              = c[k];
  r[3]              = s[k];
  helix(u, k, r + 4);
}
} // namespace

TEST(AdvApprox_ApproxAFunction, SeveralSubSpacesShareOneBSpline)
{
  const std::vector<double> aTol1 = {1e-8, 1e-6}, aTol2 = {1e-7}, aTol3 = {1e-5};
  ClosedFormEvaluator       anEval(7, mixed, 0.0, 2 * M_PI);
  AdvApprox_ApproxAFunction anApprox(2, 1, 1, tolerances(aTol1), tolerances(aTol2), tolerances(aTol3), 0.0, 2 * M_PI,
                                     GeomAbs_C2, 12, 30, anEval);
  ASSERT_TRUE(anApprox.IsDone());
  EXPECT_EQ(anEval.myBadCalls, 0);
  EXPECT_EQ(anApprox.NumSubSpaces(1), 2);
  EXPECT_EQ(anApprox.NumSubSpaces(2), 1);
  EXPECT_EQ(anApprox.NumSubSpaces(3), 1);

  const Reading             r(anApprox);
  const std::vector<double> anErr = r.sampledErrors(mixed, THE_DENSE);
  const std::vector<double> aTols = {aTol1[0], aTol1[1], aTol2[0], aTol3[0]};
  for (size_t s = 0; s < anErr.size(); ++s)
  {
    const double aMaxErr = anApprox.MaxError(r.mySpaceDim[s], r.mySpaceIndex[s]);
    EXPECT_LE(anErr[s], aMaxErr) << s;
    EXPECT_LE(aMaxErr, aTols[s]) << s;
    EXPECT_LE(anApprox.AverageError(r.mySpaceDim[s], r.mySpaceIndex[s]), aMaxErr) << s;
  }
  EXPECT_LT(r.largestJump(2), 1e-7);

  // The pole tables hold the same poles as the per-sub-space arrays.
  const Handle(TColStd_HArray2OfReal) aP1 = anApprox.Poles1d();
  const Handle(TColgp_HArray2OfPnt)   aP3 = anApprox.Poles();
  ASSERT_FALSE(aP1.IsNull());
  ASSERT_FALSE(aP3.IsNull());
  EXPECT_EQ(aP1->ColLength(), anApprox.NbPoles());
  EXPECT_EQ(aP1->RowLength(), 2);
  for (int j = 1; j <= anApprox.NbPoles(); ++j)
  {
    EXPECT_EQ(aP1->Value(j, 2), r.myComps[1](j));
    EXPECT_EQ(aP3->Value(j, 1).Z(), r.myComps[6](j));
  }

  // A copy shares the result arrays.
  const AdvApprox_ApproxAFunction aCopy(anApprox);
  EXPECT_EQ(aCopy.Knots().get(), anApprox.Knots().get());
  EXPECT_EQ(aCopy.Multiplicities().get(), anApprox.Multiplicities().get());
  EXPECT_EQ(aCopy.Poles().get(), anApprox.Poles().get());
  EXPECT_EQ(aCopy.MaxError(1, 2), anApprox.MaxError(1, 2));
}

//=================================================================================================
// A polynomial is reproduced with the lowest degree the continuity allows.

TEST(AdvApprox_ApproxAFunction, PolynomialKeepsTheLowestDegree)
{
  const Closed aCubic = [](double u, int k, double* r) {
    const double v[3] = {2 - u + 3 * u * u * u, -1 + 9 * u * u, 18 * u};
    r[0]              = v[k];
  };
  struct Case
  {
    GeomAbs_Shape myCont;
    int           myMaxDeg, myDegree;
  };
  for (const Case& c : {Case{GeomAbs_C0, 8, 3}, Case{GeomAbs_C1, 8, 3}, Case{GeomAbs_C2, 8, 5}, Case{GeomAbs_C2, 2, 5}})
  {
    ClosedFormEvaluator       anEval(1, aCubic, -1.0, 2.0);
    AdvApprox_ApproxAFunction anApprox(1, 0, 0, tolerances({1e-9}), nullptr, nullptr, -1.0, 2.0, c.myCont,
                                       c.myMaxDeg, 10, anEval);
    ASSERT_TRUE(anApprox.IsDone());
    EXPECT_EQ(anApprox.NbKnots(), 2);
    EXPECT_EQ(anApprox.Degree(), c.myDegree) << c.myCont << " " << c.myMaxDeg;
    EXPECT_EQ(anApprox.NbPoles(), c.myDegree + 1);
    const Reading r(anApprox);
    EXPECT_LT(r.sampledErrors(aCubic, THE_DENSE)[0], 1e-12);
    EXPECT_LE(r.sampledErrors(aCubic, THE_DENSE)[0], anApprox.MaxError(1, 1));
  }
}

//=================================================================================================
// An evaluation that fails leaves no result.

TEST(AdvApprox_ApproxAFunction, EvaluatorErrorGivesNoResult)
{
  ClosedFormEvaluator anEval(3, helix, 0.0, 10.0);
  anEval.myFailFrom = 6.0;
  AdvApprox_ApproxAFunction anApprox(0, 0, 1, nullptr, nullptr, tolerances({1e-7}), 0.0, 10.0, GeomAbs_C1, 8, 20,
                                     anEval);
  EXPECT_FALSE(anApprox.HasResult());
  EXPECT_FALSE(anApprox.IsDone());
  EXPECT_EQ(anApprox.NbPoles(), 0);
  EXPECT_EQ(anApprox.NbKnots(), 0);
  EXPECT_EQ(anApprox.MaxError(3, 1), 0.0);
  EXPECT_EQ(anApprox.AverageError(3, 1), 0.0);
  EXPECT_THROW(anApprox.Knots(), StdFail_NotDone);
  EXPECT_THROW(anApprox.Multiplicities(), StdFail_NotDone);
  TColgp_Array1OfPnt aPoles(1, 2);
  EXPECT_THROW(anApprox.Poles(1, aPoles), StdFail_NotDone);
}

//=================================================================================================
// Misuse.

TEST(AdvApprox_ApproxAFunction, BadArgumentsRaise)
{
  ClosedFormEvaluator                  anEval(1, sine, 0.0, 1.0);
  const Handle(TColStd_HArray1OfReal)  aOne = tolerances({1e-7}), aNone;
  const Handle(TColStd_HArray1OfReal)  aNegative = tolerances({-1e-7});
  const Handle(TColStd_HArray1OfReal)  aShort    = tolerances({1e-7});
  struct Case
  {
    int                           myN1, myN2;
    Handle(TColStd_HArray1OfReal) myTol1, myTol2;
    double                        myFirst, myLast;
  };
  const Case aCases[] = {
    {-1, 0, aOne, aNone, 0.0, 1.0},     // negative count
    {0, 0, aOne, aNone, 0.0, 1.0},      // nothing to approximate
    {1, 0, aNone, aNone, 0.0, 1.0},     // missing tolerances
    {2, 0, aShort, aNone, 0.0, 1.0},    // too few tolerances
    {1, 0, aNegative, aNone, 0.0, 1.0}, // negative tolerance
    {1, 0, aOne, aNone, 1.0, 1.0},      // empty range
    {1, 0, aOne, aNone, 1.0, 0.0},      // reversed range
  };
  for (const Case& c : aCases)
    EXPECT_THROW(AdvApprox_ApproxAFunction(c.myN1, c.myN2, 0, c.myTol1, c.myTol2, aNone, c.myFirst, c.myLast,
                                           GeomAbs_C1, 8, 10, anEval),
                 Standard_ConstructionError)
      << c.myN1 << " " << c.myFirst << " " << c.myLast;

  AdvApprox_ApproxAFunction anApprox(1, 0, 0, aOne, aNone, aNone, 0.0, 1.0, GeomAbs_C1, 8, 10, anEval);
  ASSERT_TRUE(anApprox.IsDone());
  EXPECT_THROW(anApprox.NumSubSpaces(4), Standard_OutOfRange);
  EXPECT_THROW(anApprox.MaxError(0, 1), Standard_OutOfRange);
  EXPECT_THROW(anApprox.MaxError(1, 2), Standard_OutOfRange);
  EXPECT_THROW(anApprox.AverageError(3, 1), Standard_OutOfRange);
  TColStd_Array1OfReal aWrongLength(1, anApprox.NbPoles() + 1), aRight(1, anApprox.NbPoles());
  TColgp_Array1OfPnt   a3d(1, anApprox.NbPoles());
  EXPECT_THROW(anApprox.Poles1d(1, aWrongLength), Standard_DimensionMismatch);
  EXPECT_THROW(anApprox.Poles1d(2, aRight), Standard_OutOfRange);
  EXPECT_THROW(anApprox.Poles(1, a3d), Standard_OutOfRange);
  EXPECT_TRUE(anApprox.Poles().IsNull());
}

//=================================================================================================
// One piece takes the lowest degree that keeps the tolerance: with a work
// degree one lower the same piece misses it.

TEST(AdvApprox_ApproxAFunction, OnePieceTakesTheLowestDegreeWithinTolerance)
{
  const Closed anExp = [](double u, int, double* r) { r[0] = std::exp(u); };
  struct Case
  {
    const char*   myName;
    Closed        myF;
    GeomAbs_Shape myCont;
    double        myTol;
  };
  const Case aCases[] = {{"sin C0", sine, GeomAbs_C0, 1e-4},  {"sin C1", sine, GeomAbs_C1, 1e-7},
                         {"sin C2", sine, GeomAbs_C2, 1e-10}, {"exp C1", anExp, GeomAbs_C1, 1e-4},
                         {"exp C2", anExp, GeomAbs_C2, 1e-8}, {"exp C0", anExp, GeomAbs_C0, 1e-11}};
  for (const Case& c : aCases)
  {
    ClosedFormEvaluator       anEval(1, c.myF, 0.0, 2.0);
    AdvApprox_ApproxAFunction anApprox(1, 0, 0, tolerances({c.myTol}), nullptr, nullptr, 0.0, 2.0, c.myCont, 16, 1,
                                       anEval);
    ASSERT_TRUE(anApprox.IsDone()) << c.myName;
    const int aDegree = anApprox.Degree();
    EXPECT_LT(aDegree, 16) << c.myName;
    const Reading r(anApprox);
    EXPECT_LE(r.sampledErrors(c.myF, THE_DENSE)[0], anApprox.MaxError(1, 1)) << c.myName;

    ClosedFormEvaluator       aLowEval(1, c.myF, 0.0, 2.0);
    AdvApprox_ApproxAFunction aLower(1, 0, 0, tolerances({c.myTol}), nullptr, nullptr, 0.0, 2.0, c.myCont,
                                     aDegree - 1, 1, aLowEval);
    ASSERT_TRUE(aLower.HasResult()) << c.myName;
    EXPECT_FALSE(aLower.IsDone()) << c.myName << " degree " << aDegree;
    EXPECT_GT(aLower.MaxError(1, 1), c.myTol) << c.myName;
  }

  // Tolerances close to the error of the work degree itself, where the
  // bound of a dropped function alone says nothing can go: a slowly
  // converging series (sin over more than a turn), tolerances 5 % apart.
  for (double anExp10 = -1.0; anExp10 > -7.0; anExp10 -= 0.02)
  {
    const double              aTol = std::pow(10.0, anExp10);
    ClosedFormEvaluator       anEval(1, sine, 0.0, 8.0);
    AdvApprox_ApproxAFunction anApprox(1, 0, 0, tolerances({aTol}), nullptr, nullptr, 0.0, 8.0, GeomAbs_C1, 9, 1,
                                       anEval);
    if (!anApprox.IsDone() || anApprox.Degree() <= 3)
      continue;
    ClosedFormEvaluator       aLowEval(1, sine, 0.0, 8.0);
    AdvApprox_ApproxAFunction aLower(1, 0, 0, tolerances({aTol}), nullptr, nullptr, 0.0, 8.0, GeomAbs_C1,
                                     anApprox.Degree() - 1, 1, aLowEval);
    EXPECT_FALSE(aLower.IsDone()) << "tolerance " << aTol << " degree " << anApprox.Degree();
  }
}
