/*
 * Builds surfaces from two, three or four boundary B-splines and checks that they pass through
 * those boundaries. The helpers make small curves by hand, so that degrees, weights, knots and
 * parameter ranges can differ between sides. The tests then evaluate the surface along its edges
 * and compare it with the input curves, after mapping parameters where a side was moved to another
 * range or reversed. Failing calls must leave the earlier surface in place, and input curves must
 * stay unchanged.
 */
#include <GeomFill_BSplineCurves.hxx>

#include <Standard_ConstructionError.hxx>
#include <Standard_OutOfRange.hxx>
#include <TColStd_Array1OfInteger.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

namespace
{
// Copies the lists into arrays that start at 1. The counts must agree: for a clamped curve the
// multiplicities sum to poles + degree + 1, as in 3 + 1 + 3 = 4 + 2 + 1. For a periodic one the
// multiplicities without the last sum to the number of poles.
Handle(Geom_BSplineCurve) bspline(std::initializer_list<gp_Pnt> thePoles, std::initializer_list<double> theKnots,
                                  std::initializer_list<int> theMults, int theDeg,
                                  std::initializer_list<double> theW = {}, bool thePeriodic = false)
{
  TColgp_Array1OfPnt      aP(1, static_cast<int>(thePoles.size()));
  TColStd_Array1OfReal    aK(1, static_cast<int>(theKnots.size()));
  TColStd_Array1OfInteger aM(1, static_cast<int>(theMults.size()));
  int                     i = 1;
  for (const gp_Pnt& p : thePoles)
    aP(i++) = p;
  i = 1;
  for (double k : theKnots)
    aK(i++) = k;
  i = 1;
  for (int m : theMults)
    aM(i++) = m;
  // No weights means a polynomial curve; otherwise one weight per pole is needed.
  if (theW.size() == 0)
    return new Geom_BSplineCurve(aP, aK, aM, theDeg, thePeriodic);
  TColStd_Array1OfReal aW(1, static_cast<int>(theW.size()));
  i = 1;
  for (double w : theW)
    aW(i++) = w;
  return new Geom_BSplineCurve(aP, aW, aK, aM, theDeg, thePeriodic);
}

// Straight side with a linear parameter on [a, b]. The range changes only the knots, not the
// shape: with a = 3 and b = 4 the middle is at 3.5.
Handle(Geom_BSplineCurve) segment(const gp_Pnt& A, const gp_Pnt& B, double a = 0, double b = 1)
{
  return bspline({A, B}, {a, b}, {2, 2}, 1);
}
} // namespace

TEST(GeomFill_BSplineCurves, RationalSideWithOtherCornerWeightsIsReproduced)
{
  // The u = 1 side has weights (2, 1.5, 2) against corner weights 1 of its
  // neighbours.  CC2(t) = (x(t), t, 0) with x = (2(1-t)^2 + 3.9 t(1-t) +
  // 2t^2) / (2(1-t)^2 + 3 t(1-t) + 2t^2), so x(0.5) = 1.975 / 1.75, and
  // y = (1.5 t(1-t) + 2t^2) / (the same denominator).
  Handle(Geom_BSplineCurve) c1 = segment(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0));
  Handle(Geom_BSplineCurve) c2 =
      bspline({gp_Pnt(1, 0, 0), gp_Pnt(1.3, 0.5, 0), gp_Pnt(1, 1, 0)}, {0, 1}, {3, 3}, 2, {2, 1.5, 2});
  // Opposite sides run the same way here, c3 from x = 0 to x = 1 like c1. Other tests pass the
  // sides head to tail, and both arrangements are accepted.
  Handle(Geom_BSplineCurve) c3 = segment(gp_Pnt(0, 1, 0), gp_Pnt(1, 1, 0));
  Handle(Geom_BSplineCurve) c4 = bspline({gp_Pnt(0, 0, 0), gp_Pnt(0, 0.5, 0), gp_Pnt(0, 1, 0)}, {0, 1}, {3, 3}, 2);
  // The styles may differ inside the patch, but both must keep the given sides.
  for (GeomFill_FillingStyle aStyle : {GeomFill_StyleStretch, GeomFill_StyleCurved})
  {
    GeomFill_BSplineCurves             aF(c1, c2, c3, c4, aStyle);
    const Handle(Geom_BSplineSurface)& S = aF.Surface();
    EXPECT_NEAR(1.975 / 1.75, S->Value(1, 0.5).X(), 1e-12);
    for (int k = 0; k <= 16; ++k)
    {
      const double t  = k / 16.0;
      const double s  = 1 - t;
      const double x  = (2 * s * s + 3.9 * t * s + 2 * t * t) / (2 * s * s + 3 * t * s + 2 * t * t);
      const double y  = (1.5 * t * s + 2 * t * t) / (2 * s * s + 3 * t * s + 2 * t * t);
      // The rational side is compared at equal parameters, so a surface with the right shape but a
      // shifted parameter would fail too.
      EXPECT_LT(S->Value(1, t).Distance(gp_Pnt(x, y, 0)), 1e-12) << t;
      EXPECT_LT(S->Value(t, 0).Distance(c1->Value(t)), 1e-12);
      EXPECT_LT(S->Value(0, t).Distance(c4->Value(t)), 1e-12);
    }
  }
}

TEST(GeomFill_BSplineCurves, OppositeSidesShareTheMergedKnotsOnTheLongerRange)
{
  // v = 0 side on [0, 2] with a knot at 1; v = 1 side on [0, 1] with a knot
  // at 0.25, which maps to 0.5 on [0, 2].
  Handle(Geom_BSplineCurve) c1 =
      bspline({gp_Pnt(0, 0, 0), gp_Pnt(0.7, -0.3, 0.2), gp_Pnt(1.4, 0.2, 0), gp_Pnt(2, 0, 0)}, {0, 1, 2}, {3, 1, 3}, 2);
  // The v sides have the same length but different ranges, [3, 4] here and [5, 6] for c4.
  Handle(Geom_BSplineCurve) c2 = segment(gp_Pnt(2, 0, 0), gp_Pnt(2, 1, 0.5), 3, 4);
  Handle(Geom_BSplineCurve) c3 =
      bspline({gp_Pnt(0, 1, 0), gp_Pnt(0.5, 1.2, 0), gp_Pnt(1.5, 1.1, 0.3), gp_Pnt(2, 1, 0.5)}, {0, 0.25, 1}, {3, 1, 3}, 2);
  Handle(Geom_BSplineCurve) c4 = segment(gp_Pnt(0, 0, 0), gp_Pnt(0, 1, 0), 5, 6);
  GeomFill_BSplineCurves             aF(c1, c2, c3, c4, GeomFill_StyleStretch);
  const Handle(Geom_BSplineSurface)& S = aF.Surface();
  // The u knots are the union of 0, 1, 2 from c1 and 0, 0.5, 2 from the stretched c3, the shared
  // ends counted once.
  ASSERT_EQ(4, S->NbUKnots());
  const double aK[4] = {0, 0.5, 1, 2};
  for (int i = 1; i <= 4; ++i)
    EXPECT_NEAR(aK[i - 1], S->UKnot(i), 1e-15);
  // Equal lengths: the v = 1 side (a reversed copy of c4 on [5, 6])...
  // both v sides are on the first one's range [3, 4].
  EXPECT_NEAR(3.0, S->VKnot(1), 1e-15);
  EXPECT_NEAR(4.0, S->VKnot(2), 1e-15);
  // The parameter u covers [0, 2]. It is halved for c3, which lives on [0, 1], and gives 3 + u / 2
  // on the v side, which covers [3, 4].
  for (int k = 0; k <= 20; ++k)
  {
    const double u = 2.0 * k / 20;
    EXPECT_LT(S->Value(u, 3).Distance(c1->Value(u)), 1e-12) << u;
    EXPECT_LT(S->Value(u, 4).Distance(c3->Value(u / 2)), 1e-12) << u;
    EXPECT_LT(S->Value(2, 3 + u / 2).Distance(c2->Value(3 + u / 2)), 1e-12) << u;
  }
}

// Covers the refusals, with their exact texts, and then a Coons patch that is accepted. One filler
// is used for the failing Init calls, so a surface lost in one of them would show at once.
TEST(GeomFill_BSplineCurves, CoonsNeedsFourPolesAndErrorsKeepTheSurface)
{
  Handle(Geom_BSplineCurve) a = segment(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0));
  Handle(Geom_BSplineCurve) b = segment(gp_Pnt(1, 0, 0), gp_Pnt(1, 1, 0));
  Handle(Geom_BSplineCurve) c = segment(gp_Pnt(1, 1, 0), gp_Pnt(0, 1, 0));
  Handle(Geom_BSplineCurve) d = segment(gp_Pnt(0, 1, 0), gp_Pnt(0, 0, 0));
  GeomFill_BSplineCurves    aF(a, b, c, d, GeomFill_StyleStretch);
  EXPECT_EQ(2, aF.Surface()->NbUPoles());
  EXPECT_EQ(2, aF.Surface()->NbVPoles());
  // Holds its own handle to the surface; the later comparisons are of handles, so they ask for the
  // same object and not for an equal one.
  const Handle(Geom_BSplineSurface) aKept = aF.Surface();
  // Runs Init with one style and one second side, expects the given text, and checks that the
  // surface is still the kept one.
  auto expectText = [&](GeomFill_FillingStyle theStyle, const Handle(Geom_BSplineCurve)& theB, const char* theText) {
    try
    {
      aF.Init(a, theB, c, d, theStyle);
      ADD_FAILURE() << "no exception";
    }
    catch (const Standard_ConstructionError& e)
    {
      EXPECT_STREQ(theText, e.GetMessageString());
    }
    EXPECT_EQ(aKept, aF.Surface());
  };
  // The sides are straight with two poles each, too few for the Coons style. The refusal has the
  // same text as the value outside the enumeration in the next call.
  expectText(GeomFill_StyleCoons, b, " GeomFill_BSplineCurves: invalid filling style");
  expectText(static_cast<GeomFill_FillingStyle>(-1), b, " GeomFill_BSplineCurves: invalid filling style");
  // The second side starts 1e-6 above the end of the first, which is already too far to count as
  // joined.
  expectText(GeomFill_StyleStretch, segment(gp_Pnt(1, 0, 1e-6), gp_Pnt(1, 1, 0)),
             " GeomFill_BSplineCurves: Courbes non jointives");
  // Three joints met, the last side ending 0.5 away from the first one's
  // start: the loop is open.
  try
  {
    aF.Init(a, b, c, segment(gp_Pnt(0, 1, 0), gp_Pnt(0, -0.5, 0)), GeomFill_StyleStretch);
    ADD_FAILURE() << "no exception";
  }
  catch (const Standard_ConstructionError& e)
  {
    EXPECT_STREQ(" GeomFill_BSplineCurves: Courbes non jointives", e.GetMessageString());
  }
  EXPECT_EQ(aKept, aF.Surface());
  // With two curves that share no end the curved style raises Standard_OutOfRange, not the
  // construction error of the four-sided case.
  EXPECT_THROW(GeomFill_BSplineCurves(a, segment(gp_Pnt(5, 5, 5), gp_Pnt(6, 5, 5)), GeomFill_StyleCurved),
               Standard_OutOfRange);

  // Cubic sides of one span (four poles) are accepted by the Coons style,
  // and the planar square comes out bilinear.
  auto cubic = [](const gp_Pnt& P, const gp_Pnt& Q) {
    // Inner poles at the thirds keep the speed constant: from x = 0 to 2 they are at 2/3 and 4/3,
    // so the point at t is at x = 2t.
    return bspline({P, gp_Pnt((2 * P.XYZ() + Q.XYZ()) / 3), gp_Pnt((P.XYZ() + 2 * Q.XYZ()) / 3), Q}, {0, 1}, {4, 4}, 3);
  };
  GeomFill_BSplineCurves aK(cubic(gp_Pnt(0, 0, 0), gp_Pnt(2, 0, 0)), cubic(gp_Pnt(2, 0, 0), gp_Pnt(2, 1, 0)),
                            cubic(gp_Pnt(2, 1, 0), gp_Pnt(0, 1, 0)), cubic(gp_Pnt(0, 1, 0), gp_Pnt(0, 0, 0)),
                            GeomFill_StyleCoons);
  // On the 2 by 1 rectangle, u = 0.3 gives x = 0.6 and v = 0.6 gives y = 0.6.
  EXPECT_LT(aK.Surface()->Value(0.3, 0.6).Distance(gp_Pnt(0.6, 0.6, 0)), 1e-14);
}

TEST(GeomFill_BSplineCurves, ThreeAndTwoCurves)
{
  Handle(Geom_BSplineCurve) c1 = bspline({gp_Pnt(0, 0, 0), gp_Pnt(1, -0.5, 0.3), gp_Pnt(2, 0, 0)}, {0, 1}, {3, 3}, 2);
  // The range [0, 5] is longer than that of the straight fourth side, so it sets the v range of
  // the surface.
  Handle(Geom_BSplineCurve) c2 = segment(gp_Pnt(2, 0, 0), gp_Pnt(2, 1, 0), 0, 5);
  Handle(Geom_BSplineCurve) c3 = segment(gp_Pnt(2, 1, 0), gp_Pnt(0, 1, 0));
  // The straight fourth side runs from c1's start to c3's end, on [0, 5].
  GeomFill_BSplineCurves             a3(c1, c2, c3, GeomFill_StyleCurved);
  const Handle(Geom_BSplineSurface)& S3 = a3.Surface();
  EXPECT_NEAR(5.0, S3->VKnot(S3->NbVKnots()), 1e-15);
  // At t = 1.5 the added side must be at y = 1.5 / 5 = 0.3.
  for (double t : {0.0, 1.5, 5.0})
    EXPECT_LT(S3->Value(0, t).Distance(gp_Pnt(0, t / 5, 0)), 1e-12) << t;

  // Curved: translational, each curve with its own knots; the end of c1
  // meets the start of the second.
  Handle(Geom_BSplineCurve) up = bspline({gp_Pnt(2, 0, 0), gp_Pnt(2, 0, 1), gp_Pnt(2, 1, 1), gp_Pnt(2, 1, 2)},
                                         {0, 0.5, 1}, {3, 1, 3}, 2);
  GeomFill_BSplineCurves a2(c1, up, GeomFill_StyleCurved);
  EXPECT_EQ(2, a2.Surface()->UDegree());
  EXPECT_EQ(3, a2.Surface()->NbVKnots());
  EXPECT_LT(a2.Surface()->Value(0, 0.5).Distance(up->Value(0.5)), 1e-12);
  // The common point sits at u = 0, so u runs backwards along c1: u = 0.25 meets its parameter
  // 0.75.
  EXPECT_LT(a2.Surface()->Value(0.25, 0).Distance(c1->Value(0.75)), 1e-12);
  EXPECT_EQ(0.0, c1->StartPoint().X()); // the caller's curve is unchanged

  // Ruled: linear in v on [0, 1].
  GeomFill_BSplineCurves             aR(c1, segment(gp_Pnt(0, 3, 0), gp_Pnt(2, 3, 0)), GeomFill_StyleStretch);
  const Handle(Geom_BSplineSurface)& R = aR.Surface();
  EXPECT_EQ(1, R->VDegree());
  EXPECT_EQ(0.0, R->VKnot(1));
  EXPECT_EQ(1.0, R->VKnot(2));
  // Halfway between c1(0.5) = (1, -0.25, 0.15) and (1, 3, 0), that is (1, 1.375, 0.075).
  EXPECT_LT(R->Value(0.5, 0.5).Distance(gp_Pnt(0.5 * (c1->Value(0.5).XYZ() + gp_XYZ(1, 3, 0)))), 1e-12);
}

TEST(GeomFill_BSplineCurves, PeriodicBoundaryIsClampedFirst)
{
  // A periodic quadratic loop and its translate, ruled: the surface
  // follows both loops.
  Handle(Geom_BSplineCurve) aLoop =
      bspline({gp_Pnt(1, 0, 0), gp_Pnt(0, 1, 0), gp_Pnt(-1, 0, 0), gp_Pnt(0, -1, 0)}, {0, 1, 2, 3, 4}, {1, 1, 1, 1, 1}, 2,
              {}, true);
  // Copy returns a general geometry handle, so it is cast back before use. The copy lets the
  // second loop move without moving the first.
  Handle(Geom_BSplineCurve) aTop = Handle(Geom_BSplineCurve)::DownCast(aLoop->Copy());
  aTop->Translate(gp_Vec(0, 0, 1));
  GeomFill_BSplineCurves             aR(aLoop, aTop, GeomFill_StyleStretch);
  const Handle(Geom_BSplineSurface)& S = aR.Surface();
  // The surface is clamped in u although both inputs are periodic; it still covers the full period
  // [0, 4].
  EXPECT_FALSE(S->IsUPeriodic());
  for (int k = 0; k <= 16; ++k)
  {
    const double u = 4.0 * k / 16;
    EXPECT_LT(S->Value(u, 0).Distance(aLoop->Value(u)), 1e-12) << u;
    EXPECT_LT(S->Value(u, 1).Distance(aTop->Value(u)), 1e-12) << u;
  }
  // The clamping must be done on a copy, leaving the caller's loop periodic.
  EXPECT_TRUE(aLoop->IsPeriodic());
}
