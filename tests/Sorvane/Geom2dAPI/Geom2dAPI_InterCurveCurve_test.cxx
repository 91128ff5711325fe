// Intersection of curves of the plane through the 2D front.
#include <Geom2dAPI_InterCurveCurve.hxx>

#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Standard_NotImplemented.hxx>
#include <Standard_NullObject.hxx>
#include <Standard_OutOfRange.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

#include "Geom2dAPI_TestKit.hxx"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
Handle(Geom2d_Curve) line(const double theX, const double theY, const double theDx, const double theDy)
{
  return new Geom2d_Line(gp_Pnt2d(theX, theY), gp_Dir2d(theDx, theDy));
}

Handle(Geom2d_Curve) segment(const double theX, const double theY, const double theDx, const double theDy,
                             const double theU1, const double theU2)
{
  return new Geom2d_TrimmedCurve(line(theX, theY, theDx, theDy), theU1, theU2);
}

// The polyline (0,0), (1,1), (2,0), (3,1) as a degree-1 B-spline on [0, 3].
Handle(Geom2d_Curve) zigzag()
{
  TColgp_Array1OfPnt2d aPoles(1, 4);
  aPoles(1) = gp_Pnt2d(0, 0);
  aPoles(2) = gp_Pnt2d(1, 1);
  aPoles(3) = gp_Pnt2d(2, 0);
  aPoles(4) = gp_Pnt2d(3, 1);
  TColStd_Array1OfReal    aKnots(1, 4);
  TColStd_Array1OfInteger aMults(1, 4);
  for (int i = 1; i <= 4; ++i)
  {
    aKnots(i) = i - 1;
    aMults(i) = (i == 1 || i == 4) ? 2 : 1;
  }
  return new Geom2d_BSplineCurve(aPoles, aKnots, aMults, 1);
}

std::vector<double> sortedX(const Geom2dAPI_InterCurveCurve& theI)
{
  std::vector<double> aX;
  for (int i = 1; i <= theI.NbPoints(); ++i)
    aX.push_back(theI.Point(i).X());
  std::sort(aX.begin(), aX.end());
  return aX;
}
} // namespace

TEST(Geom2dAPI_InterCurveCurve, CrossingPoints)
{
  // y = x and y = 2 - x meet at (1, 1).
  Geom2dAPI_InterCurveCurve aLines(line(0, 0, 1, 1), line(0, 2, 1, -1), 1e-7);
  ASSERT_EQ(aLines.NbPoints(), 1);
  EXPECT_NEAR(aLines.Point(1).Distance(gp_Pnt2d(1, 1)), 0.0, 1e-9);
  EXPECT_EQ(aLines.NbSegments(), 0);

  // The unit circle and y = 0.5: x = +-sqrt(0.75).
  Handle(Geom2d_Curve) aCircle = new Geom2d_Circle(gp_Ax2d(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 1.0);
  Geom2dAPI_InterCurveCurve aCL(aCircle, line(-2, 0.5, 1, 0), 1e-7);
  const std::vector<double> aX = sortedX(aCL);
  ASSERT_EQ(aX.size(), 2u);
  EXPECT_NEAR(aX[0], -std::sqrt(0.75), 1e-9);
  EXPECT_NEAR(aX[1], std::sqrt(0.75), 1e-9);

  // The zigzag and y = 0.5: x = 0.5, 1.5, 2.5.
  Geom2dAPI_InterCurveCurve aZ(zigzag(), line(-1, 0.5, 1, 0), 1e-7);
  const std::vector<double> aZX = sortedX(aZ);
  ASSERT_EQ(aZX.size(), 3u);
  for (int k = 0; k < 3; ++k)
    EXPECT_NEAR(aZX[k], 0.5 + k, 1e-8);
}

TEST(Geom2dAPI_InterCurveCurve, OverlapsAsTrimmedCurves)
{
  // y = 0 over x in [0, 2] and over x in [1, 3]: they share [1, 2].
  Handle(Geom2d_Curve)      aC1 = segment(0, 0, 1, 0, 0, 2);
  Handle(Geom2d_Curve)      aC2 = segment(0, 0, 1, 0, 1, 3);
  Geom2dAPI_InterCurveCurve anI(aC1, aC2, 1e-7);
  ASSERT_EQ(anI.NbSegments(), 1);
  Handle(Geom2d_Curve) aS1, aS2;
  anI.Segment(1, aS1, aS2);
  EXPECT_NEAR(aS1->FirstParameter(), 1.0, 1e-9);
  EXPECT_NEAR(aS1->LastParameter(), 2.0, 1e-9);
  EXPECT_NEAR(aS2->FirstParameter(), 1.0, 1e-9);
  EXPECT_NEAR(aS2->LastParameter(), 2.0, 1e-9);

  // The second one run backwards: x = 3 - v, v in [1, 2] for x in [1, 2];
  // its stretch still runs from the lower parameter.
  Geom2dAPI_InterCurveCurve anOpp(aC1, segment(3, 0, -1, 0, 0, 2), 1e-7);
  ASSERT_EQ(anOpp.NbSegments(), 1);
  anOpp.Segment(1, aS1, aS2);
  EXPECT_NEAR(aS2->FirstParameter(), 1.0, 1e-9);
  EXPECT_NEAR(aS2->LastParameter(), 2.0, 1e-9);
  EXPECT_NEAR(aS2->Value(aS2->FirstParameter()).X(), 2.0, 1e-9);

  // The stored curves are copies: moving the caller's curve later does not
  // move the stretches.
  aC1->Translate(gp_Vec2d(0, 5));
  anI.Segment(1, aS1, aS2);
  EXPECT_NEAR(aS1->Value(1.5).Y(), 0.0, 1e-12);
}

TEST(Geom2dAPI_InterCurveCurve, SelfIntersectionOfAFigureEight)
{
  // A uniform periodic cubic on the 16 poles (sin t, sin 2t), t = (2k + 1)
  // pi / 16: the curve is a figure eight symmetric in both axes, so its one
  // crossing is the origin.
  const int               n = 16;
  TColgp_Array1OfPnt2d    aPoles(1, n);
  TColStd_Array1OfReal    aKnots(1, n + 1);
  TColStd_Array1OfInteger aMults(1, n + 1);
  for (int i = 1; i <= n; ++i)
  {
    const double t = (2 * i - 1) * M_PI / n;
    aPoles(i)      = gp_Pnt2d(std::sin(t), std::sin(2 * t));
  }
  for (int k = 1; k <= n + 1; ++k)
    aKnots(k) = k - 1;
  aMults.Init(1);
  Handle(Geom2d_Curve) anEight = new Geom2d_BSplineCurve(aPoles, aKnots, aMults, 3, Standard_True);
  Geom2dAPI_InterCurveCurve anI(anEight, 1e-7);
  ASSERT_EQ(anI.NbPoints(), 1);
  EXPECT_NEAR(anI.Point(1).Distance(gp_Pnt2d(0, 0)), 0.0, 1e-7);
  EXPECT_EQ(anI.NbSegments(), 0);
}

TEST(Geom2dAPI_InterCurveCurve, Failures)
{
  Geom2dAPI_InterCurveCurve aDefault;
  EXPECT_EQ(aDefault.NbPoints(), 0);
  EXPECT_EQ(aDefault.NbSegments(), 0);
  EXPECT_EQ(messageOf<Standard_OutOfRange>([&] { aDefault.Point(1); }), "Geom2dAPI_InterCurveCurve::Points");

  Geom2dAPI_InterCurveCurve anI(line(0, 0, 1, 1), line(0, 2, 1, -1), 1e-7);
  for (int i : {0, anI.NbPoints() + 1})
    EXPECT_EQ(messageOf<Standard_OutOfRange>([&] { anI.Point(i); }), "Geom2dAPI_InterCurveCurve::Points");
  Handle(Geom2d_Curve) aS1, aS2;
  EXPECT_EQ(messageOf<Standard_OutOfRange>([&] { anI.Segment(1, aS1, aS2); }), "Geom2dAPI_InterCurveCurve::Segment");
  EXPECT_EQ(messageOf<Standard_NotImplemented>([&] { anI.Segment(1, aS1); }), " ");
  EXPECT_THROW(Geom2dAPI_InterCurveCurve(Handle(Geom2d_Curve)(), line(0, 0, 1, 0)), Standard_NullObject);
}

namespace
{
// A clamped cubic wave of theNb poles along x over [0, 1]: pole i at
// ((i - 1) / (theNb - 1), theAmplitude sin(theFrequency i + thePhase)), on
// knots whose steps range from 0.5 to 1.5 times their mean when theUneven.
Handle(Geom2d_BSplineCurve) wave(const int theNb, const double theAmplitude, const double theFrequency,
                                 const double thePhase, const bool theUneven)
{
  const int               p = 3, aNbKnots = theNb - p + 1;
  TColgp_Array1OfPnt2d    aPoles(1, theNb);
  TColStd_Array1OfReal    aKnots(1, aNbKnots);
  TColStd_Array1OfInteger aMults(1, aNbKnots);
  for (int i = 1; i <= theNb; ++i)
    aPoles(i) = gp_Pnt2d(double(i - 1) / (theNb - 1), theAmplitude * std::sin(theFrequency * i + thePhase));
  double u = 0.0;
  for (int k = 1; k <= aNbKnots; ++k)
  {
    aKnots(k) = u;
    aMults(k) = (k == 1 || k == aNbKnots) ? p + 1 : 1;
    u += theUneven ? 1.0 + 0.5 * std::sin(1.7 * k) : 1.0;
  }
  return new Geom2d_BSplineCurve(aPoles, aKnots, aMults, p);
}

// The parameter of a curve whose x grows with its parameter where x = theX,
// by Newton's method from theU, kept in [theA, theB].
double parameterAtX(const Handle(Geom2d_Curve)& theC, const double theX, double theU, const double theA,
                    const double theB)
{
  for (int k = 0; k < 50; ++k)
  {
    gp_Pnt2d P;
    gp_Vec2d V;
    theC->D1(theU, P, V);
    const double aStep = (P.X() - theX) / V.X();
    theU               = std::min(theB, std::max(theA, theU - aStep));
    if (std::abs(aStep) < 1e-15 * (1.0 + std::abs(theU)))
      break;
  }
  return theU;
}

// The crossings of two curves that are graphs over x on [theX0, theX1]: the
// sign changes of the gap of their ordinates on a dense grid, each refined
// by bisection in x.
std::vector<double> crossingsInX(const Handle(Geom2d_Curve)& theC1, const Handle(Geom2d_Curve)& theC2,
                                 const double theX0, const double theX1, const int theNb)
{
  const double a1 = theC1->FirstParameter(), b1 = theC1->LastParameter();
  const double a2 = theC2->FirstParameter(), b2 = theC2->LastParameter();
  double       u1 = a1, u2 = a2;
  auto         gap = [&](const double x, double& theU1, double& theU2) {
    theU1 = parameterAtX(theC1, x, theU1, a1, b1);
    theU2 = parameterAtX(theC2, x, theU2, a2, b2);
    return theC1->Value(theU1).Y() - theC2->Value(theU2).Y();
  };
  std::vector<double> aRes;
  double              xPrev = theX0, gPrev = gap(theX0, u1, u2);
  for (int i = 1; i <= theNb; ++i)
  {
    const double x = theX0 + (theX1 - theX0) * i / theNb;
    double       uu1 = u1, uu2 = u2;
    const double g   = gap(x, u1, u2);
    if ((gPrev < 0.0) != (g < 0.0))
    {
      double lo = xPrev, hi = x, gLo = gPrev;
      while (hi - lo > 1e-14)
      {
        const double m  = 0.5 * (lo + hi);
        const double gm = gap(m, uu1, uu2);
        if ((gm < 0.0) == (gLo < 0.0))
        {
          lo  = m;
          gLo = gm;
        }
        else
          hi = m;
      }
      aRes.push_back(0.5 * (lo + hi));
    }
    xPrev = x;
    gPrev = g;
  }
  return aRes;
}
} // namespace

// Wavy cubic B-splines of hundreds of poles (the second one with a
// different number of poles and uneven knots, so that their spans do not
// line up), whole and trimmed: every crossing of a dense scan is found, at
// its place, and no other.
TEST(Geom2dAPI_InterCurveCurve, LongWavyBSplinesCrossEverywhere)
{
  struct Case
  {
    int    nb1, nb2;
    bool   uneven;
    double x0, x1; // the trimmed range in x, or [0, 1]
  };
  for (const Case& aCase : {Case{90, 90, false, 0.0, 1.0}, Case{200, 200, false, 0.0, 1.0},
                            Case{400, 290, true, 0.0, 1.0}, Case{1000, 1000, false, 0.0, 1.0},
                            Case{700, 530, true, 0.137, 0.861}})
  {
    SCOPED_TRACE(testing::Message() << aCase.nb1 << " and " << aCase.nb2 << " poles");
    const double aF2 = 0.31 * (aCase.nb1 - 1.0) / (aCase.nb2 - 1.0);
    Handle(Geom2d_Curve) aC1 = wave(aCase.nb1, 1.0, 0.45, 0.0, false);
    Handle(Geom2d_Curve) aC2 = wave(aCase.nb2, 0.6, aF2, 0.5 + 0.5 * M_PI, aCase.uneven);
    if (aCase.x0 > 0.0 || aCase.x1 < 1.0)
    {
      const auto trim = [&](const Handle(Geom2d_Curve)& theC) -> Handle(Geom2d_Curve) {
        const double a = theC->FirstParameter(), b = theC->LastParameter();
        return new Geom2d_TrimmedCurve(theC, parameterAtX(theC, aCase.x0, a, a, b),
                                       parameterAtX(theC, aCase.x1, b, a, b));
      };
      aC1 = trim(aC1);
      aC2 = trim(aC2);
    }
    const std::vector<double> aRef = crossingsInX(aC1, aC2, aCase.x0, aCase.x1, 30 * aCase.nb1);
    ASSERT_GT(aRef.size(), size_t(5));
    Geom2dAPI_InterCurveCurve anInter(aC1, aC2, 1e-6);
    EXPECT_EQ(anInter.NbSegments(), 0);
    ASSERT_EQ(anInter.NbPoints(), int(aRef.size()));
    std::vector<gp_Pnt2d> aFound;
    for (int i = 1; i <= anInter.NbPoints(); ++i)
      aFound.push_back(anInter.Point(i));
    std::sort(aFound.begin(), aFound.end(), [](const gp_Pnt2d& a, const gp_Pnt2d& b) { return a.X() < b.X(); });
    for (size_t k = 0; k < aRef.size(); ++k)
    {
      const double u1 = parameterAtX(aC1, aRef[k], aC1->FirstParameter(), aC1->FirstParameter(),
                                     aC1->LastParameter());
      EXPECT_TRUE(aFound[k].IsEqual(aC1->Value(u1), 1e-9)) << "crossing " << k << " at x = " << aRef[k];
    }
  }
}

namespace
{
// A B-spline of the plane written out independently of the kernel: degree,
// flat knot vector and poles; points by de Boor's algorithm.
struct PlainSpline
{
  int                 p;
  std::vector<double> U;
  std::vector<double> X, Y;

  gp_XY eval(const double t) const
  {
    int k = p;
    while (k + 1 < int(X.size()) && U[k + 1] <= t)
      ++k;
    std::vector<double> dx(X.begin() + (k - p), X.begin() + (k + 1)), dy(Y.begin() + (k - p), Y.begin() + (k + 1));
    for (int r = 1; r <= p; ++r)
      for (int j = p; j >= r; --j)
      {
        const int    i = j + k - p;
        const double a = (t - U[i]) / (U[i + p + 1 - r] - U[i]);
        dx[j]          = (1 - a) * dx[j - 1] + a * dx[j];
        dy[j]          = (1 - a) * dy[j - 1] + a * dy[j];
      }
    return gp_XY(dx[p], dy[p]);
  }
};

// The bench's wave: pole i at ((i - 1) / (n - 1), A sin(f i + phase)) on
// clamped uniform knots, as the kernel's curve and written out.
PlainSpline plainWave(const int theNb, const double theA, const double theF, const double thePhase)
{
  PlainSpline aS;
  aS.p = 3;
  for (int i = 1; i <= theNb; ++i)
  {
    aS.X.push_back(double(i - 1) / (theNb - 1));
    aS.Y.push_back(theA * std::sin(theF * i + thePhase));
  }
  const int aNbKnots = theNb - 2;
  for (int k = 0; k < 3; ++k)
    aS.U.push_back(0.0);
  for (int k = 0; k < aNbKnots; ++k)
    aS.U.push_back(double(k) / (aNbKnots - 1));
  for (int k = 0; k < 3; ++k)
    aS.U.push_back(1.0);
  return aS;
}

Handle(Geom2d_BSplineCurve) kernelCurve(const PlainSpline& theS)
{
  TColgp_Array1OfPnt2d aPoles(1, int(theS.X.size()));
  for (int i = 1; i <= aPoles.Length(); ++i)
    aPoles(i) = gp_Pnt2d(theS.X[i - 1], theS.Y[i - 1]);
  std::vector<double> aKnots;
  std::vector<int>    aMults;
  for (const double u : theS.U)
    if (!aKnots.empty() && aKnots.back() == u)
      ++aMults.back();
    else
    {
      aKnots.push_back(u);
      aMults.push_back(1);
    }
  TColStd_Array1OfReal    aK(1, int(aKnots.size()));
  TColStd_Array1OfInteger aM(1, int(aKnots.size()));
  for (int k = 1; k <= aK.Length(); ++k)
  {
    aK(k) = aKnots[k - 1];
    aM(k) = aMults[k - 1];
  }
  return new Geom2d_BSplineCurve(aPoles, aK, aM, theS.p);
}

// The parameters where theF changes sign over [theA, theB], from theNb
// samples and bisection to rounding.
template <class F>
std::vector<double> signChanges(const F& theF, const double theA, const double theB, const int theNb)
{
  std::vector<double> aRoots;
  double              tPrev = theA, fPrev = theF(theA);
  for (int i = 1; i <= theNb; ++i)
  {
    const double t = theA + (theB - theA) * i / theNb, f = theF(t);
    if ((fPrev < 0.0) != (f < 0.0))
    {
      double lo = tPrev, hi = t;
      for (int k = 0; k < 200 && hi - lo > 1e-16; ++k)
      {
        const double m = 0.5 * (lo + hi);
        ((theF(m) < 0.0) == (fPrev < 0.0) ? lo : hi) = m;
      }
      aRoots.push_back(0.5 * (lo + hi));
    }
    tPrev = t;
    fPrev = f;
  }
  return aRoots;
}

// Points found sorted by x, and the reference points sorted by x: equal in
// number and each within theTol.
void expectSamePoints(const Geom2dAPI_InterCurveCurve& theI, std::vector<gp_XY> theRef, const double theTol)
{
  std::vector<gp_XY> aFound;
  for (int i = 1; i <= theI.NbPoints(); ++i)
    aFound.push_back(theI.Point(i).XY());
  const auto byX = [](const gp_XY& a, const gp_XY& b) { return a.X() < b.X(); };
  std::sort(aFound.begin(), aFound.end(), byX);
  std::sort(theRef.begin(), theRef.end(), byX);
  ASSERT_EQ(aFound.size(), theRef.size());
  for (size_t k = 0; k < theRef.size(); ++k)
    EXPECT_LE((aFound[k] - theRef[k]).Modulus(), theTol)
        << "crossing " << k << " at (" << theRef[k].X() << ", " << theRef[k].Y() << ")";
}
} // namespace

// The benchmark's two waves share their knots and the abscissae of their
// poles, so that they cross where the ordinates of the same parameter
// agree: the roots of a cubic spline whose coefficients are the differences
// of the ordinates.  The count of sign changes of those coefficients bounds
// its roots (the spline varies less than its control polygon), so that a
// scan finding as many roots has found all of them.
TEST(Geom2dAPI_InterCurveCurve, BenchWavesCrossWhereTheirOrdinatesAgree)
{
  for (const int n : {50, 100, 200, 400, 1000, 4000})
  {
    SCOPED_TRACE(testing::Message() << n << " poles");
    const PlainSpline aW1 = plainWave(n, 1.0, 0.45, 0.0);
    const PlainSpline aW2 = plainWave(n, 0.6, 0.31, 0.5 + 0.5 * M_PI);
    int               aBound = 0;
    for (int i = 1; i < n; ++i)
      aBound += ((aW1.Y[i - 1] - aW2.Y[i - 1]) < 0.0) != ((aW1.Y[i] - aW2.Y[i]) < 0.0);
    const std::vector<double> aT = signChanges(
        [&](const double t) { return aW1.eval(t).Y() - aW2.eval(t).Y(); }, 0.0, 1.0, 40 * n);
    ASSERT_EQ(int(aT.size()), aBound);
    std::vector<gp_XY> aRef;
    for (const double t : aT)
      aRef.push_back(aW1.eval(t));

    Geom2dAPI_InterCurveCurve anI(kernelCurve(aW1), kernelCurve(aW2), 1e-6);
    EXPECT_EQ(anI.NbSegments(), 0);
    expectSamePoints(anI, aRef, 1e-9);
  }
}

namespace
{
// A closed uniform cubic B-spline on the poles theP, written out: the point
// and the first derivative at s in [0, n), span i = floor(s).
struct PlainClosed
{
  std::vector<gp_XY> P;

  gp_XY eval(const double s, gp_XY* theD1 = nullptr) const
  {
    const int    n = int(P.size());
    const double w = std::floor(s);
    const double t = s - w;
    const int    i = ((int(w) % n) + n) % n;
    const double b[4] = {(1 - t) * (1 - t) * (1 - t) / 6, (3 * t * t * t - 6 * t * t + 4) / 6,
                         (-3 * t * t * t + 3 * t * t + 3 * t + 1) / 6, t * t * t / 6};
    const double d[4] = {-(1 - t) * (1 - t) / 2, (9 * t * t - 12 * t) / 6, (-9 * t * t + 6 * t + 3) / 6, t * t / 2};
    gp_XY        aP(0, 0), aD(0, 0);
    for (int k = 0; k < 4; ++k)
    {
      aP += b[k] * P[(i + k) % n];
      aD += d[k] * P[(i + k) % n];
    }
    if (theD1)
      *theD1 = aD;
    return aP;
  }
};

Handle(Geom2d_BSplineCurve) kernelClosed(const PlainClosed& theS)
{
  const int               n = int(theS.P.size());
  TColgp_Array1OfPnt2d    aPoles(1, n);
  TColStd_Array1OfReal    aKnots(1, n + 1);
  TColStd_Array1OfInteger aMults(1, n + 1);
  for (int i = 1; i <= n; ++i)
    aPoles(i) = gp_Pnt2d(theS.P[i - 1]);
  for (int k = 1; k <= n + 1; ++k)
    aKnots(k) = k - 1;
  aMults.Init(1);
  return new Geom2d_BSplineCurve(aPoles, aKnots, aMults, 3, Standard_True);
}

// The crossings of two closed curves: the crossings of their polylines of
// theNb samples per span, each polished by Newton's method on the curves.
std::vector<gp_XY> closedCrossings(const PlainClosed& theA, const PlainClosed& theB, const int theNb)
{
  std::vector<gp_XY> aRes;
  const int          nA = int(theA.P.size()) * theNb, nB = int(theB.P.size()) * theNb;
  for (int i = 0; i < nA; ++i)
  {
    const gp_XY a0 = theA.eval(double(i) / theNb), a1 = theA.eval(double(i + 1) / theNb);
    for (int j = 0; j < nB; ++j)
    {
      const gp_XY  b0 = theB.eval(double(j) / theNb), b1 = theB.eval(double(j + 1) / theNb);
      const gp_XY  da = a1 - a0, db = b1 - b0, w = b0 - a0;
      const double aDet = da.Crossed(db);
      if (aDet == 0.0)
        continue;
      const double s = w.Crossed(db) / aDet, t = w.Crossed(da) / aDet;
      if (s < 0.0 || s >= 1.0 || t < 0.0 || t >= 1.0)
        continue;
      double u = (i + s) / theNb, v = (j + t) / theNb;
      for (int k = 0; k < 30; ++k)
      {
        gp_XY        dA, dB;
        const gp_XY  f    = theA.eval(u, &dA) - theB.eval(v, &dB);
        const double aJ   = dB.Crossed(dA);
        const double du   = f.Crossed(dB) / aJ;
        const double dv   = f.Crossed(dA) / aJ;
        u += du;
        v += dv;
      }
      aRes.push_back(theA.eval(u));
    }
  }
  return aRes;
}
} // namespace

// Crossings through pieces: a wave against level lines (degree-one
// B-splines) through its value at knots where its pieces meet, through a
// value at a span's middle, and two closed (periodic) curves, a flower and a
// ring of unlike numbers of poles.  The references come from the written-out
// curves: sign changes of the wave's ordinate less the level, and crossings
// of fine polylines polished by Newton's method.
TEST(Geom2dAPI_InterCurveCurve, CrossingsAtPieceEndsAndOfClosedCurves)
{
  const PlainSpline                 aW  = plainWave(200, 1.0, 0.45, 0.0);
  const Handle(Geom2d_BSplineCurve) aWC = kernelCurve(aW);
  // Knot 3 + 10 k is the start of the wave's span 10 k.
  for (const double t : {aW.U[3 + 30], aW.U[3 + 120], 0.5 * (aW.U[3 + 77] + aW.U[3 + 78])})
  {
    const double c = aW.eval(t).Y();
    SCOPED_TRACE(testing::Message() << "level " << c);
    PlainSpline aL;
    aL.p = 1;
    aL.U = {0, 0, 1, 1};
    aL.X = {-0.1, 1.1};
    aL.Y = {c, c};
    std::vector<gp_XY> aRef;
    for (const double r : signChanges([&](const double s) { return aW.eval(s).Y() - c; }, 0.0, 1.0, 40 * 200))
      aRef.push_back(aW.eval(r));
    // The level itself is a root that the scan may see on either side.
    if (std::none_of(aRef.begin(), aRef.end(),
                     [&](const gp_XY& P) { return (P - aW.eval(t)).Modulus() < 1e-9; }))
      aRef.push_back(aW.eval(t));
    ASSERT_GT(aRef.size(), size_t(10));
    Geom2dAPI_InterCurveCurve anI(aWC, kernelCurve(aL), 1e-6);
    EXPECT_EQ(anI.NbSegments(), 0);
    expectSamePoints(anI, aRef, 1e-9);
  }

  PlainClosed aFlower, aRing;
  for (int i = 0; i < 40; ++i)
  {
    const double a = 2 * M_PI * i / 40;
    aFlower.P.push_back((1.0 + 0.3 * std::sin(5 * a)) * gp_XY(std::cos(a), std::sin(a)));
  }
  for (int i = 0; i < 23; ++i)
  {
    const double a = 2 * M_PI * (i + 0.3) / 23;
    aRing.P.push_back(1.0 * gp_XY(std::cos(a), std::sin(a)));
  }
  const std::vector<gp_XY> aRef = closedCrossings(aFlower, aRing, 32);
  ASSERT_EQ(aRef.size(), size_t(10));
  Geom2dAPI_InterCurveCurve anI(kernelClosed(aFlower), kernelClosed(aRing), 1e-6);
  EXPECT_EQ(anI.NbSegments(), 0);
  expectSamePoints(anI, aRef, 1e-9);
}

// A cubic touching a line: y = 4 (x - 0.3)^2 (x - 0.8), on one span and cut
// into up to forty, against the x axis as a degree-one B-spline.  The
// crossing at 0.8 is found once where it is; the touch at 0.3, a double root
// on which the solve may not settle, gives at most one point, on both curves;
// there is nothing else.
TEST(Geom2dAPI_InterCurveCurve, CubicTouchingALine)
{
  for (const int aNbSpans : {1, 2, 3, 5, 9, 40})
  {
    SCOPED_TRACE(testing::Message() << aNbSpans << " spans");
    TColgp_Array1OfPnt2d aPoles(1, 4);
    // Bernstein coefficients of -0.288 + 2.28 x - 5.6 x^2 + 4 x^3.
    aPoles(1) = gp_Pnt2d(0, -0.288);
    aPoles(2) = gp_Pnt2d(1.0 / 3, -0.288 + 2.28 / 3);
    aPoles(3) = gp_Pnt2d(2.0 / 3, -0.288 + 2 * 2.28 / 3 - 5.6 / 3);
    aPoles(4) = gp_Pnt2d(1, 0.392);
    TColStd_Array1OfReal aKnots(1, 2);
    aKnots(1) = 0;
    aKnots(2) = 1;
    TColStd_Array1OfInteger aMults(1, 2);
    aMults.Init(4);
    Handle(Geom2d_BSplineCurve) aC = new Geom2d_BSplineCurve(aPoles, aKnots, aMults, 3);
    for (int k = 1; k < aNbSpans; ++k)
      aC->InsertKnot(k / double(aNbSpans));
    TColgp_Array1OfPnt2d aEnds(1, 2);
    aEnds(1) = gp_Pnt2d(-0.1, 0);
    aEnds(2) = gp_Pnt2d(1.1, 0);
    aMults.Init(2);
    Geom2dAPI_InterCurveCurve anI(aC, new Geom2d_BSplineCurve(aEnds, aKnots, aMults, 1), 1e-6);
    EXPECT_EQ(anI.NbSegments(), 0);
    const std::vector<double> aX = sortedX(anI);
    ASSERT_GE(aX.size(), 1u);
    ASSERT_LE(aX.size(), 2u);
    EXPECT_NEAR(aX.back(), 0.8, 1e-9);
    if (aX.size() == 2)
    {
      EXPECT_NEAR(aX[0], 0.3, 1e-3);
    }
    for (int i = 1; i <= anI.NbPoints(); ++i)
    {
      const double x = anI.Point(i).X();
      EXPECT_NEAR(anI.Point(i).Y(), 0.0, 1e-6);
      EXPECT_NEAR(4 * (x - 0.3) * (x - 0.3) * (x - 0.8), 0.0, 1e-6);
    }
  }
}

// A wave of a hundred poles against a copy of itself: one stretch, the
// whole curve, as one piece of the result, though the search would cut such
// curves in pieces where they only cross.
TEST(Geom2dAPI_InterCurveCurve, WaveAgainstItsCopyIsOneStretch)
{
  const Handle(Geom2d_BSplineCurve) aW = kernelCurve(plainWave(100, 1.0, 0.45, 0.0));
  Geom2dAPI_InterCurveCurve         anI(aW, Handle(Geom2d_Curve)::DownCast(aW->Copy()), 1e-6);
  EXPECT_EQ(anI.NbPoints(), 0);
  ASSERT_EQ(anI.NbSegments(), 1);
  Handle(Geom2d_Curve) aS1, aS2;
  anI.Segment(1, aS1, aS2);
  EXPECT_NEAR(aS1->FirstParameter(), 0.0, 1e-9);
  EXPECT_NEAR(aS1->LastParameter(), 1.0, 1e-9);
  EXPECT_NEAR(aS2->FirstParameter(), 0.0, 1e-9);
  EXPECT_NEAR(aS2->LastParameter(), 1.0, 1e-9);
}
