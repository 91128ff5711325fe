#include "GeomAPI_TestTools.hxx"

#include <GeomAPI_PointsToBSpline.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>

#include <AppDef_BSplineCompute.hxx>
#include <AppDef_MultiLine.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_DomainError.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_OutOfRange.hxx>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using GeomAPI_Test::expectRaise;

namespace
{
TColgp_Array1OfPnt helix(const int theNb)
{
  TColgp_Array1OfPnt aP(1, theNb);
  for (int i = 1; i <= theNb; ++i)
  {
    const double t = 4.0 * M_PI * (i - 1) / (theNb - 1);
    aP(i)          = gp_Pnt(2 * std::cos(t), 2 * std::sin(t), 0.5 * t);
  }
  return aP;
}

double largestGap(const TColgp_Array1OfPnt& thePoints, const Handle(Geom_Curve)& theC)
{
  double aMax = 0;
  for (int i = thePoints.Lower(); i <= thePoints.Upper(); ++i)
  {
    GeomAPI_ProjectPointOnCurve aProj(thePoints(i), theC);
    aMax = std::max(aMax, aProj.LowerDistance());
  }
  return aMax;
}
} // namespace

// The front gives the driver's curve, run directly with the same settings.
TEST(GeomAPI_PointsToBSpline, DriverResult)
{
  const TColgp_Array1OfPnt aP = helix(40);
  GeomAPI_PointsToBSpline  aFit(aP, 3, 8, GeomAbs_C2, 1e-3);
  ASSERT_TRUE(aFit.IsDone());
  const Handle(Geom_BSplineCurve)& aC = aFit.Curve();
  EXPECT_FALSE(aC->IsPeriodic());

  AppDef_BSplineCompute aDriver(3, 8, 1e-3, 0.0, 2, true, Approx_ChordLength, true);
  aDriver.SetContinuity(2);
  aDriver.Perform(AppDef_MultiLine(aP));
  const AppParCurves_MultiBSpCurve& aMC = aDriver.Value();
  ASSERT_EQ(aC->NbPoles(), aMC.NbPoles());
  ASSERT_EQ(aC->NbKnots(), aMC.Knots().Length());
  EXPECT_EQ(aC->Degree(), aMC.Degree());
  for (int i = 1; i <= aC->NbPoles(); ++i)
    EXPECT_TRUE(aC->Pole(i).IsEqual(aMC.Pole(1, i), 0.0));
  for (int k = 1; k <= aC->NbKnots(); ++k)
    EXPECT_EQ(aC->Knot(k), aMC.Knots()(aMC.Knots().Lower() + k - 1));
  EXPECT_LE(largestGap(aP, aC), 1e-3);

  GeomAPI_PointsToBSpline aCentripetal(aP, Approx_Centripetal, 3, 8, GeomAbs_C2, 1e-3);
  ASSERT_TRUE(aCentripetal.IsDone());
  EXPECT_LE(largestGap(aP, aCentripetal.Curve()), 1e-3);
}

// A tolerance of at most 0.001 fits by plain least squares on fixed
// parameters; a coarser one lets the driver move the parameters too.
TEST(GeomAPI_PointsToBSpline, LeastSquaresOnlyUpToOneThousandth)
{
  TColgp_Array1OfPnt aP(1, 30);
  for (int i = 1; i <= 30; ++i)
  {
    // Unevenly spaced points: chord lengths are poor parameters.
    const double s = double(i - 1) / 29.0, t = 3.0 * s * s;
    aP(i)          = gp_Pnt(std::cos(t) * (1 + t), std::sin(t) * (1 + t), 0.3 * t * t);
  }
  auto direct = [&](const double theTol, const bool theSquares) {
    AppDef_BSplineCompute aDriver(3, 3, theTol, 0.0, 2, true, Approx_ChordLength, theSquares);
    aDriver.SetContinuity(2);
    aDriver.Perform(AppDef_MultiLine(aP));
    return aDriver.Value();
  };
  auto poles = [](const AppParCurves_MultiBSpCurve& theMC) {
    std::vector<gp_XYZ> aPoles;
    for (int i = 1; i <= theMC.NbPoles(); ++i)
      aPoles.push_back(theMC.Pole(1, i).XYZ());
    return aPoles;
  };
  auto curvePoles = [](const Handle(Geom_BSplineCurve)& theC) {
    std::vector<gp_XYZ> aPoles;
    for (int i = 1; i <= theC->NbPoles(); ++i)
      aPoles.push_back(theC->Pole(i).XYZ());
    return aPoles;
  };
  auto same = [](const std::vector<gp_XYZ>& theA, const std::vector<gp_XYZ>& theB) {
    if (theA.size() != theB.size())
      return false;
    for (size_t i = 0; i < theA.size(); ++i)
      if (!theA[i].IsEqual(theB[i], 0.0))
        return false;
    return true;
  };
  for (const double aTol : {1e-3, 1.5e-3})
  {
    SCOPED_TRACE(aTol);
    const std::vector<gp_XYZ> aSquares = poles(direct(aTol, true)), aMoved = poles(direct(aTol, false));
    ASSERT_FALSE(same(aSquares, aMoved));
    const std::vector<gp_XYZ> aFront = curvePoles(GeomAPI_PointsToBSpline(aP, 3, 3, GeomAbs_C2, aTol).Curve());
    EXPECT_TRUE(same(aFront, aTol <= 1e-3 ? aSquares : aMoved));
  }
}

// Points of the parabola (u, u^2, 1) at their own parameters u: the fit is
// exact and parameterised like them.
TEST(GeomAPI_PointsToBSpline, GivenParameters)
{
  const double         aU[] = {10, 11, 12.5, 14, 15, 17, 20};
  TColgp_Array1OfPnt   aP(1, 7);
  TColStd_Array1OfReal aPar(1, 7);
  for (int i = 1; i <= 7; ++i)
  {
    aPar(i) = aU[i - 1];
    aP(i)   = gp_Pnt(aU[i - 1], aU[i - 1] * aU[i - 1], 1.0);
  }
  GeomAPI_PointsToBSpline aFit(aP, aPar, 3, 8, GeomAbs_C2, 1e-6);
  ASSERT_TRUE(aFit.IsDone());
  const Handle(Geom_BSplineCurve)& aC = aFit.Curve();
  EXPECT_NEAR(aC->FirstParameter(), 10.0, 1e-12);
  EXPECT_NEAR(aC->LastParameter(), 20.0, 1e-12);
  for (int i = 1; i <= 7; ++i)
    EXPECT_TRUE(aC->Value(aU[i - 1]).IsEqual(aP(i), 1e-6)) << i;
  EXPECT_TRUE(aC->Value(16.0).IsEqual(gp_Pnt(16, 256, 1), 1e-6));

  // A wrong count raises before anything is computed; equal end
  // parameters leave nothing to normalise by.
  TColStd_Array1OfReal aShort(1, 6);
  aShort.Init(0.0);
  expectRaise<Standard_OutOfRange>([&] { aFit.Init(aP, aShort); }, "");
  TColStd_Array1OfReal aFlat(aPar);
  aFlat(7) = aFlat(1);
  expectRaise<Standard_ConstructionError>([&] { aFit.Init(aP, aFlat); }, "");
  EXPECT_TRUE(aFit.IsDone());
  EXPECT_NEAR(aFit.Curve()->LastParameter(), 20.0, 1e-12);
}

// Interior knots of a degree-4 fit carry the multiplicity 4 - order, the
// order following the continuity: C0 0, G1 and C1 1, G2 and C2 2, C3 3.
TEST(GeomAPI_PointsToBSpline, ContinuityOrder)
{
  TColgp_Array1OfPnt aP(1, 300);
  for (int i = 1; i <= 300; ++i)
  {
    const double t = 6.0 * M_PI * (i - 1) / 299.0;
    aP(i)          = gp_Pnt(t, std::sin(t) + 0.3 * std::sin(3 * t), 0.2 * std::cos(2 * t));
  }
  const struct
  {
    GeomAbs_Shape shape;
    int           mult;
  } aCases[] = {{GeomAbs_C0, 4}, {GeomAbs_G1, 3}, {GeomAbs_C1, 3}, {GeomAbs_G2, 2}, {GeomAbs_C2, 2}, {GeomAbs_C3, 1}};
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(int(aCase.shape));
    GeomAPI_PointsToBSpline aFit(aP, 4, 4, aCase.shape, 1e-3);
    ASSERT_TRUE(aFit.IsDone());
    const Handle(Geom_BSplineCurve)& aC = aFit.Curve();
    ASSERT_GT(aC->NbKnots(), 2);
    EXPECT_EQ(aC->Degree(), 4);
    for (int k = 2; k < aC->NbKnots(); ++k)
      EXPECT_EQ(aC->Multiplicity(k), aCase.mult);
  }
}

TEST(GeomAPI_PointsToBSpline, VariationalSmoothing)
{
  const TColgp_Array1OfPnt aP = helix(30);
  GeomAPI_PointsToBSpline  aFit(aP, 0.4, 0.2, 0.4, 8, GeomAbs_C2, 1e-2);
  ASSERT_TRUE(aFit.IsDone());
  EXPECT_LE(aFit.Curve()->Degree(), 8);
  EXPECT_LE(largestGap(aP, aFit.Curve()), 0.1);

  GeomAPI_PointsToBSpline aOther;
  EXPECT_THROW(aOther.Init(aP, 0.4, 0.2, 0.4, 8, GeomAbs_G1, 1e-2), Standard_ConstructionError);
  EXPECT_THROW(aOther.Init(aP, -0.4, 0.2, 0.4, 8, GeomAbs_C2, 1e-2), Standard_DomainError);
  EXPECT_FALSE(aOther.IsDone());
  expectRaise<StdFail_NotDone>([&] { aOther.Curve(); }, "GeomAPI_PointsToBSpline::Curve ");
  EXPECT_TRUE(static_cast<Handle(Geom_BSplineCurve)>(aOther).IsNull());
}

// Points too few for the unknowns of the asked degrees: the cubic that
// interpolates them is raised to the smallest asked degree.  The result
// still passes through every point at its chord-length parameter (worked
// out here), and its degree lies in the asked range.
TEST(GeomAPI_PointsToBSpline, FewPointsKeepTheDegreeRange)
{
  struct Case
  {
    int    nb, degMin, degMax;
    double tol;
  };
  const Case aCases[] = {{40, 8, 8, 1e-6}, {7, 8, 8, 1e-3}, {5, 6, 9, 1e-6}, {12, 4, 5, 1e-9}};
  for (const Case& c : aCases)
  {
    TColgp_Array1OfPnt aP(1, c.nb);
    for (int i = 1; i <= c.nb; ++i)
      aP(i) = gp_Pnt(0.3 * i, std::sin(1.3 * i), 0.2 * std::cos(0.9 * i));
    GeomAPI_PointsToBSpline aFit(aP, c.degMin, c.degMax, GeomAbs_C2, c.tol);
    ASSERT_TRUE(aFit.IsDone()) << c.nb;
    const Handle(Geom_BSplineCurve)& aC = aFit.Curve();
    EXPECT_GE(aC->Degree(), c.degMin) << c.nb;
    EXPECT_LE(aC->Degree(), c.degMax) << c.nb;
    std::vector<double> aT(c.nb + 1, 0.0);
    for (int i = 2; i <= c.nb; ++i)
      aT[i] = aT[i - 1] + aP(i).Distance(aP(i - 1));
    for (int i = 1; i <= c.nb; ++i)
      EXPECT_LT(aC->Value(aT[i] / aT[c.nb]).Distance(aP(i)), std::max(c.tol, 1e-9)) << c.nb << " " << i;
  }
}

// A non-finite coordinate, parameter, weight or tolerance leaves the fit not
// done, with no curve, whatever an earlier fit gave.
TEST(GeomAPI_PointsToBSpline, NonFiniteInputIsRefused)
{
  const double             aNaN = std::numeric_limits<double>::quiet_NaN();
  const double             anInf = std::numeric_limits<double>::infinity();
  const TColgp_Array1OfPnt aGood = helix(12);
  TColgp_Array1OfPnt       aBad  = helix(12);
  aBad(1).SetX(aNaN);
  TColStd_Array1OfReal aPar(1, 12);
  for (int i = 1; i <= 12; ++i)
    aPar(i) = i;

  GeomAPI_PointsToBSpline aFit(aGood);
  ASSERT_TRUE(aFit.IsDone());
  aFit.Init(aBad);
  EXPECT_FALSE(aFit.IsDone());
  EXPECT_TRUE(static_cast<Handle(Geom_BSplineCurve)>(aFit).IsNull());
  expectRaise<StdFail_NotDone>([&] { aFit.Curve(); }, "GeomAPI_PointsToBSpline::Curve ");

  EXPECT_FALSE(GeomAPI_PointsToBSpline(aBad, Approx_Centripetal).IsDone());
  EXPECT_FALSE(GeomAPI_PointsToBSpline(aBad, aPar).IsDone());
  EXPECT_FALSE(GeomAPI_PointsToBSpline(aBad, 1.0, 0.0, 0.0).IsDone());
  EXPECT_FALSE(GeomAPI_PointsToBSpline(aGood, 3, 8, GeomAbs_C2, aNaN).IsDone());
  EXPECT_FALSE(GeomAPI_PointsToBSpline(aGood, anInf, 0.0, 0.0).IsDone());
  aPar(5) = anInf;
  EXPECT_FALSE(GeomAPI_PointsToBSpline(aGood, aPar).IsDone());
}

// Many points, where the driver searches its knot count: the fit is within
// the tolerance of every point (distance to the curve found by projection),
// of a degree in the asked range, and of the asked continuity at every inner
// knot (multiplicity degree - order).  The pole counts stay within 5 % of
// those of the knot counts tried one by one (375, 747 and 3 711 for 1 000,
// 2 000 and 10 000 points of the wavy curve at 0.001, which need a span per
// 2.7 points).
TEST(GeomAPI_PointsToBSpline, ManyPointsWithinToleranceDegreesAndContinuity)
{
  auto wavy = [](const int theNb) {
    TColgp_Array1OfPnt aP(1, theNb);
    for (int i = 0; i < theNb; ++i)
      aP(i + 1) = gp_Pnt(0.01 * i, 0.01 * std::sin(0.7 * i), 0.003 * std::cos(0.4 * i));
    return aP;
  };
  struct Case
  {
    const char*        name;
    TColgp_Array1OfPnt points;
    int                degMin, degMax;
    GeomAbs_Shape      shape;
    int                order;
    double             tol;
    int                formerPoles;
  };
  const Case aCases[] = {
    {"wavy 1000 C2", wavy(1000), 3, 8, GeomAbs_C2, 2, 1e-3, 375},
    {"wavy 2000 C2", wavy(2000), 3, 8, GeomAbs_C2, 2, 1e-3, 747},
    {"wavy 10000 C2", wavy(10000), 3, 8, GeomAbs_C2, 2, 1e-3, 3711},
    {"wavy 1500 C1 degrees 4-6", wavy(1500), 4, 6, GeomAbs_C1, 1, 2e-4, 0},
    {"wavy 1200 C2 parameters refined", wavy(1200), 3, 8, GeomAbs_C2, 2, 1e-2, 0},
    {"helix 1500 C3", helix(1500), 4, 8, GeomAbs_C3, 3, 1e-6, 0},
  };
  for (const Case& c : aCases)
  {
    SCOPED_TRACE(c.name);
    GeomAPI_PointsToBSpline aFit(c.points, c.degMin, c.degMax, c.shape, c.tol);
    ASSERT_TRUE(aFit.IsDone());
    const Handle(Geom_BSplineCurve)& aC = aFit.Curve();
    EXPECT_GE(aC->Degree(), c.degMin);
    EXPECT_LE(aC->Degree(), c.degMax);
    ASSERT_GT(aC->NbKnots(), 2);
    // A fit, not the interpolation at every point.
    EXPECT_LT(aC->NbKnots(), c.points.Length());
    for (int k = 2; k < aC->NbKnots(); ++k)
      EXPECT_EQ(aC->Multiplicity(k), std::max(1, aC->Degree() - c.order));
    EXPECT_LE(largestGap(c.points, aC), c.tol * (1 + 1e-6));
    if (c.formerPoles > 0)
    {
      EXPECT_LE(aC->NbPoles(), 1.05 * c.formerPoles);
    }
  }
}

// Repeated points, fitted with the parameters refined (tolerance 0.01): the
// refinement meets singular systems on the way, and the final interpolation
// cannot pass a curve through coincident points with distinct parameters.
// No exception leaves the front: it is done, with every point within the
// tolerance (distance by projection), or not done with no curve.
TEST(GeomAPI_PointsToBSpline, RepeatedPointsLeaveItDoneOrNotDone)
{
  auto zigzag = [](const int theNb, const int theRepeat) {
    TColgp_Array1OfPnt aP(1, theNb);
    for (int i = 0; i < theNb; ++i)
      aP(i + 1) = gp_Pnt((i / theRepeat) % 2, (i / theRepeat) % 3, 0.0);
    return aP;
  };
  TColgp_Array1OfPnt aScattered(1, 30);
  unsigned           aSeed = 7u;
  for (int i = 1; i <= 30; ++i)
  {
    double aX[3];
    for (double& x : aX)
    {
      aSeed = aSeed * 1103515245u + 12345u;
      x     = static_cast<double>((aSeed >> 8) & 0xFFFF) / 65536.0;
    }
    aScattered(i) = gp_Pnt(aX[0], aX[1], aX[2]);
  }
  aScattered(2) = aScattered(1);
  struct Case
  {
    const char*        name;
    TColgp_Array1OfPnt points;
  };
  const Case aCases[] = {
    {"zigzag of 366 points, each twice", zigzag(366, 2)},
    {"zigzag of 9 points, each three times", zigzag(9, 3)},
    {"30 scattered points, the first twice", aScattered},
  };
  for (const Case& c : aCases)
  {
    SCOPED_TRACE(c.name);
    GeomAPI_PointsToBSpline aFit;
    EXPECT_NO_THROW(aFit.Init(c.points, 3, 8, GeomAbs_C2, 1e-2));
    if (aFit.IsDone())
    {
      EXPECT_LE(largestGap(c.points, aFit.Curve()), 1e-2 * (1 + 1e-6));
    }
    else
    {
      EXPECT_TRUE(static_cast<Handle(Geom_BSplineCurve)>(aFit).IsNull());
      expectRaise<StdFail_NotDone>([&] { aFit.Curve(); }, "GeomAPI_PointsToBSpline::Curve ");
    }
  }
}

namespace
{
// The chord-length parameters of the points, 0 at the first and 1 at the
// last (uniform when they all coincide).
std::vector<double> chordLengths(const TColgp_Array1OfPnt& thePoints)
{
  const int           n = thePoints.Length();
  std::vector<double> aT(n, 0.0);
  for (int i = 1; i < n; ++i)
    aT[i] = aT[i - 1] + thePoints(thePoints.Lower() + i).Distance(thePoints(thePoints.Lower() + i - 1));
  for (int i = 1; i < n; ++i)
    aT[i] = aT[n - 1] > 0.0 ? aT[i] / aT[n - 1] : double(i) / (n - 1);
  return aT;
}
} // namespace

// Noisy points of three turns of a helix (noise of at most 2e-4 a
// coordinate, well below the tolerance 1e-3), fitted with the defaults at
// several sizes: degrees 3 to 8, C2 at every inner knot (multiplicity degree
// - 2), a fit and not an interpolation, and every point within the
// tolerance of the curve at its chord-length parameter (computed here; the
// distance to the curve is no larger), so within the tolerance of the
// curve; the curve keeps to the helix between the points too (its distance
// at the midpoints of the parameters to the noise-free helix there).
TEST(GeomAPI_PointsToBSpline, NoisyHelixWithinToleranceAtEverySize)
{
  for (const int n : {200, 1000, 5000, 20000})
  {
    SCOPED_TRACE(n);
    TColgp_Array1OfPnt aP(1, n);
    std::vector<double> aAngle(n);
    unsigned           aSeed  = 99u;
    auto               aNoise = [&] {
      aSeed = aSeed * 1664525u + 1013904223u;
      return 2e-4 * (2.0 * (aSeed >> 8) / 16777216.0 - 1.0);
    };
    auto aHelix = [](const double t) { return gp_Pnt(std::cos(t), std::sin(t), 0.08 * t); };
    for (int i = 0; i < n; ++i)
    {
      aAngle[i] = 6.0 * M_PI * i / (n - 1);
      const gp_Pnt aH = aHelix(aAngle[i]);
      aP(i + 1)       = gp_Pnt(aH.X() + aNoise(), aH.Y() + aNoise(), aH.Z() + aNoise());
    }
    GeomAPI_PointsToBSpline aFit(aP);
    ASSERT_TRUE(aFit.IsDone());
    const Handle(Geom_BSplineCurve)& aC = aFit.Curve();
    EXPECT_GE(aC->Degree(), 3);
    EXPECT_LE(aC->Degree(), 8);
    ASSERT_GE(aC->NbKnots(), 2);
    EXPECT_LT(aC->NbPoles(), std::max(40, n / 10));
    for (int k = 2; k < aC->NbKnots(); ++k)
      EXPECT_EQ(aC->Multiplicity(k), aC->Degree() - 2);
    EXPECT_EQ(aC->FirstParameter(), 0.0);
    EXPECT_EQ(aC->LastParameter(), 1.0);
    const std::vector<double> aT = chordLengths(aP);
    double                    aMax = 0.0, aMid = 0.0;
    for (int i = 0; i < n; ++i)
      aMax = std::max(aMax, aC->Value(aT[i]).Distance(aP(i + 1)));
    EXPECT_LE(aMax, 1e-3);
    for (int i = 0; i + 1 < n; ++i)
    {
      const gp_Pnt aH = aHelix(0.5 * (aAngle[i] + aAngle[i + 1]));
      aMid            = std::max(aMid, aC->Value(0.5 * (aT[i] + aT[i + 1])).Distance(aH));
    }
    EXPECT_LE(aMid, 1e-3 + 1e-3);
  }
}

// Degenerate point sets, as the fit defines them (smallest degree 3, C2,
// tolerance 1e-3): one point is not done; two points give the segment
// between them as a cubic (poles at its thirds); collinear points, evenly
// or unevenly spaced, give a cubic on their line through the end points,
// every point within the tolerance at its chord-length parameter;
// coincident points give a cubic whose poles are that point.
TEST(GeomAPI_PointsToBSpline, DegeneratePointSets)
{
  TColgp_Array1OfPnt aOne(1, 1);
  aOne(1) = gp_Pnt(1, 2, 3);
  EXPECT_FALSE(GeomAPI_PointsToBSpline(aOne).IsDone());

  const gp_Pnt       aA(0, 0, 0), aB(1, 2, 3);
  TColgp_Array1OfPnt aTwo(1, 2);
  aTwo(1) = aA;
  aTwo(2) = aB;
  GeomAPI_PointsToBSpline aSegment(aTwo);
  ASSERT_TRUE(aSegment.IsDone());
  ASSERT_EQ(aSegment.Curve()->Degree(), 3);
  ASSERT_EQ(aSegment.Curve()->NbPoles(), 4);
  for (int j = 1; j <= 4; ++j)
    EXPECT_LT(aSegment.Curve()->Pole(j).Distance(gp_Pnt(aA.XYZ() + (aB.XYZ() - aA.XYZ()) * ((j - 1) / 3.0))), 1e-12);

  const gp_XYZ aDir(1, 2, -1);
  auto         aLine = [&](const int theNb, const bool theEven) {
    TColgp_Array1OfPnt aP(1, theNb);
    for (int i = 1; i <= theNb; ++i)
    {
      const double s = theEven ? double(i) : 0.01 * i * i;
      aP(i)          = gp_Pnt(gp_XYZ(1, 0, 0) + aDir * s);
    }
    return aP;
  };
  for (const auto& aPoints : {aLine(3, true), aLine(50, false), aLine(400, false)})
  {
    SCOPED_TRACE(aPoints.Length());
    GeomAPI_PointsToBSpline aFit(aPoints);
    ASSERT_TRUE(aFit.IsDone());
    const Handle(Geom_BSplineCurve)& aC = aFit.Curve();
    EXPECT_EQ(aC->Degree(), 3);
    EXPECT_LT(aC->StartPoint().Distance(aPoints(1)), 1e-12);
    EXPECT_LT(aC->EndPoint().Distance(aPoints(aPoints.Upper())), 1e-12);
    // Every pole on the line through the first point along aDir.
    for (int j = 1; j <= aC->NbPoles(); ++j)
      EXPECT_LT((aC->Pole(j).XYZ() - aPoints(1).XYZ()).Crossed(aDir).Modulus() / aDir.Modulus(), 1e-9) << j;
    const std::vector<double> aT = chordLengths(aPoints);
    for (int i = 1; i <= aPoints.Length(); ++i)
      EXPECT_LE(aC->Value(aT[i - 1]).Distance(aPoints(i)), 1e-3) << i;
  }

  for (const int n : {2, 20})
  {
    TColgp_Array1OfPnt aSame(1, n);
    aSame.Init(gp_Pnt(1, 1, 1));
    GeomAPI_PointsToBSpline aFit(aSame);
    ASSERT_TRUE(aFit.IsDone()) << n;
    EXPECT_EQ(aFit.Curve()->Degree(), 3);
    for (int j = 1; j <= aFit.Curve()->NbPoles(); ++j)
      EXPECT_LT(aFit.Curve()->Pole(j).Distance(gp_Pnt(1, 1, 1)), 1e-12) << n << " " << j;
  }
}

// Points whose noise is comparable to the tolerance (defaults: degrees 3 to
// 8, C2, 1e-3), where the fit needs many knots: a helix with noise of at
// most 8e-4 a coordinate (the largest distance of a point to the helix
// above the tolerance), a wavy curve of 111 waves with noise of at most
// 5e-4, a helix at random parameters, a planar spiral with noise in its
// plane.  Each fit keeps every point within the tolerance of the curve at
// its chord-length parameter and has fewer poles than points.
TEST(GeomAPI_PointsToBSpline, NoiseNearTheToleranceWithinItAtEveryPoint)
{
  for (const int aInput : {0, 1, 2, 3})
  {
    SCOPED_TRACE(aInput);
    const int          n = 1000;
    TColgp_Array1OfPnt aP(1, n);
    unsigned           aSeed   = 7u + aInput;
    auto               aRandom = [&] {
      aSeed = aSeed * 1664525u + 1013904223u;
      return 2.0 * (aSeed >> 8) / 16777216.0 - 1.0;
    };
    std::vector<double> aS(n);
    for (int i = 0; i < n; ++i)
      aS[i] = aInput == 2 ? 0.5 * (aRandom() + 1.0) : double(i) / (n - 1);
    std::sort(aS.begin(), aS.end());
    const double aNoise = aInput == 0 ? 8e-4 : aInput == 3 ? 7e-4 : 5e-4;
    for (int i = 0; i < n; ++i)
    {
      const double t = 6.0 * M_PI * aS[i], j = 1000.0 * aS[i];
      gp_XYZ       aXYZ = aInput == 1 ? gp_XYZ(0.01 * j, 0.01 * std::sin(0.7 * j), 0.003 * std::cos(0.4 * j))
                        : aInput == 3 ? gp_XYZ((1 + 0.2 * t) * std::cos(t), (1 + 0.2 * t) * std::sin(t), 0.0)
                                      : gp_XYZ(std::cos(t), std::sin(t), 0.08 * t);
      aXYZ += gp_XYZ(aNoise * aRandom(), aNoise * aRandom(), aInput == 3 ? 0.0 : aNoise * aRandom());
      aP(i + 1) = gp_Pnt(aXYZ);
    }
    GeomAPI_PointsToBSpline aFit(aP);
    ASSERT_TRUE(aFit.IsDone());
    const Handle(Geom_BSplineCurve)& aC = aFit.Curve();
    EXPECT_LT(aC->NbPoles(), n);
    const std::vector<double> aT = chordLengths(aP);
    for (int i = 0; i < n; ++i)
      ASSERT_LE(aC->Value(aT[i]).Distance(aP(i + 1)), 1e-3) << i;
  }
}
