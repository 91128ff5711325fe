// Extrema on surfaces whose samples coincide: a bicubic patch collapsed to
// one point answers with one extremum (every sample of its grid used to be
// refined and kept, 90 000 of them, in about ten seconds), and a patch
// collapsed along one edge reports that edge's point once.  Run in a child
// with a time limit: the old behaviour would pass it only on an idle machine.

#include "Extrema_BoundedRun.hxx"

#include <Extrema_ExtCS.hxx>
#include <Extrema_ExtPS.hxx>
#include <Extrema_ExtSS.hxx>
#include <Extrema_GenExtPS.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_Line.hxx>
#include <Precision.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{
// A single-span bicubic B-spline whose 16 poles are all theP.
Handle(Geom_BSplineSurface) pointPatch(const gp_Pnt& theP)
{
  TColgp_Array2OfPnt      aPoles(1, 4, 1, 4);
  TColStd_Array1OfReal    aKnots(1, 2);
  TColStd_Array1OfInteger aMults(1, 2);
  aPoles.Init(theP);
  aKnots(1) = 0.0;
  aKnots(2) = 1.0;
  aMults.Init(4);
  return new Geom_BSplineSurface(aPoles, aKnots, aKnots, aMults, aMults, 3, 3);
}

// Child codes: 0 passed, 1 not done allowed but the count or the distance
// is wrong.
int checkOne(const bool theDone, const int theNb, const double theSqDist, const double theExpected)
{
  if (!theDone)
    return 0; // the documented alternative
  if (theNb != 1)
    return 10 + (theNb > 80 ? 80 : theNb);
  return std::fabs(std::sqrt(theSqDist) - theExpected) <= 1.0e-9 ? 0 : 2;
}
} // namespace

TEST(Extrema_CollapsedSurface, PointSurfaceGivesOneExtremumAtOnce)
{
  // P is at distance |(3, 4, 12)| = 13 from the point (1, 1, 1).
  const gp_Pnt P(4, 5, 13);
  const char*  aNames[] = {"ExtPS grid", "ExtPS tree", "GenExtPS 300 x 300 grid", "GenExtPS 300 x 300 tree",
                           "ExtPS minimum only", "ExtPS maximum only"};
  for (int aCase = 0; aCase < 6; ++aCase)
  {
    const BoundedRun::Outcome aRun = BoundedRun::Run(
      [&P, aCase] {
        const GeomAdaptor_Surface aS(pointPatch(gp_Pnt(1, 1, 1)));
        const double              aTol = 1.0e-9;
        if (aCase == 2 || aCase == 3)
        {
          const Extrema_GenExtPS anExt(P, aS, 300, 300, aTol, aTol, Extrema_SeekBoth,
                                       aCase == 2 ? Extrema_SampleGrid : Extrema_SampleTree);
          return checkOne(anExt.IsDone(), anExt.IsDone() ? anExt.NbExt() : 0,
                          anExt.IsDone() && anExt.NbExt() > 0 ? anExt.SquareDistance(1) : 0.0, 13.0);
        }
        const Extrema_ExtFlag aFlag =
          aCase == 4 ? Extrema_SeekMinimum : (aCase == 5 ? Extrema_SeekMaximum : Extrema_SeekBoth);
        const Extrema_ExtPS anExt(P, aS, aTol, aTol, aFlag, aCase == 1 ? Extrema_SampleTree : Extrema_SampleGrid);
        return checkOne(anExt.IsDone(), anExt.IsDone() ? anExt.NbExt() : 0,
                        anExt.IsDone() && anExt.NbExt() > 0 ? anExt.SquareDistance(1) : 0.0, 13.0);
      },
      10);
    EXPECT_TRUE(aRun.Ok()) << aNames[aCase] << ": " << aRun.Describe();
  }
}

TEST(Extrema_CollapsedSurface, CurveAndSurfaceSearchesOnAPointSurface)
{
  // The line y = 5, z = 13 passes at sqrt(4^2 + 12^2) = sqrt(160) from
  // (1, 1, 1); the point (4, 5, 13) of the second patch is at 13.
  const BoundedRun::Outcome aRun = BoundedRun::Run(
    [] {
      const GeomAdaptor_Surface aS(pointPatch(gp_Pnt(1, 1, 1)));
      const GeomAdaptor_Surface aT(pointPatch(gp_Pnt(4, 5, 13)));
      const GeomAdaptor_Curve   aC(new Geom_Line(gp_Pnt(0, 5, 13), gp_Dir(1, 0, 0)), -20.0, 20.0);
      const double              aTol = 1.0e-9;
      const Extrema_ExtCS       aCS(aC, aS, aTol, aTol);
      if (aCS.IsDone())
      {
        if (aCS.NbExt() < 1 || aCS.NbExt() > 2)
          return 10 + aCS.NbExt();
        for (int i = 1; i <= aCS.NbExt(); ++i)
          if (std::fabs(std::sqrt(aCS.SquareDistance(i)) - std::sqrt(160.0)) > 1.0e-7)
            return 2;
      }
      const Extrema_ExtSS aSS(aS, aT, aTol, aTol);
      if (aSS.IsDone())
      {
        if (aSS.NbExt() < 1 || aSS.NbExt() > 2)
          return 30 + aSS.NbExt();
        for (int i = 1; i <= aSS.NbExt(); ++i)
          if (std::fabs(std::sqrt(aSS.SquareDistance(i)) - 13.0) > 1.0e-7)
            return 4;
      }
      return 0;
    },
    10);
  EXPECT_TRUE(aRun.Ok()) << aRun.Describe();
}

TEST(Extrema_CollapsedSurface, EdgeCollapsedToAPointIsReportedOnce)
{
  // A flat bicubic fan in z = 0: its edge u = 0 is the apex (0, 1.5, 0), its
  // other poles are (i, j, 0).  P = (0, 1.5, 2) stands above the apex, the
  // nearest point of the patch, at distance 2; every sample of the apex
  // row is at that distance, and each is a root of the distance equations
  // (the apex minus P is normal to the plane).
  TColgp_Array2OfPnt aPoles(1, 4, 1, 4);
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j)
      aPoles(i, j) = i == 1 ? gp_Pnt(0, 1.5, 0) : gp_Pnt(i - 1, j - 1, 0);
  const GeomAdaptor_Surface aS(new Geom_BezierSurface(aPoles));
  const gp_Pnt              P(0, 1.5, 2);
  for (const Extrema_ExtAlgo anAlgo : {Extrema_SampleGrid, Extrema_SampleTree})
  {
    const Extrema_ExtPS anExt(P, aS, 1.0e-9, 1.0e-9, Extrema_SeekBoth, anAlgo);
    ASSERT_TRUE(anExt.IsDone());
    int    aNbApex = 0;
    double aMin    = 1.0e100;
    for (int i = 1; i <= anExt.NbExt(); ++i)
    {
      const double d = std::sqrt(anExt.SquareDistance(i));
      aMin           = std::fmin(aMin, d);
      if (anExt.Point(i).Value().Distance(gp_Pnt(0, 1.5, 0)) <= Precision::Confusion())
        ++aNbApex;
    }
    EXPECT_EQ(aNbApex, 1) << "algo " << anAlgo;
    EXPECT_NEAR(aMin, 2.0, 1.0e-9) << "algo " << anAlgo;
  }
}
