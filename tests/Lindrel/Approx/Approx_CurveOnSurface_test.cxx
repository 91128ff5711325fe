// Curves on surfaces, 2D and 3D curves through the approximation service:
// the results measured on a dense sample against the surface image of the
// 2D curve (or the curve itself), the choice of results and the evaluator's
// error codes.
#include <Approx_Curve2d.hxx>
#include <Approx_Curve3d.hxx>
#include <Approx_CurveEvaluator.hxx>
#include <Approx_CurveOnSurface.hxx>

#include <GeomAdaptor_HCurve.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <Geom2dAdaptor_HCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Standard_ConstructionError.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace
{
// A bicubic patch on [0, 1]^2 with an interior knot in u.
Handle(Geom_BSplineSurface) bicubic()
{
  TColgp_Array2OfPnt aP(1, 5, 1, 4);
  for (int i = 1; i <= 5; ++i)
    for (int j = 1; j <= 4; ++j)
      aP(i, j) = gp_Pnt(0.25 * (i - 1), (j - 1) / 3.0, 0.3 * std::sin(1.1 * i + 0.8 * j));
  TColStd_Array1OfReal    aUK(1, 3), aVK(1, 2);
  TColStd_Array1OfInteger aUM(1, 3), aVM(1, 2);
  aUK(1) = 0, aUK(2) = 0.5, aUK(3) = 1;
  aUM(1) = 4, aUM(2) = 1, aUM(3) = 4;
  aVK(1) = 0, aVK(2) = 1;
  aVM(1) = aVM(2) = 4;
  return new Geom_BSplineSurface(aP, aUK, aVK, aUM, aVM, 3, 3);
}

struct Fixture
{
  Handle(Geom_BSplineSurface)  surf = bicubic();
  Handle(Geom2d_Circle)        circle = new Geom2d_Circle(gp_Ax2d(gp_Pnt2d(0.5, 0.5), gp_Dir2d(1, 0)), 0.35);
  Handle(Adaptor3d_HSurface)   hsurf  = new GeomAdaptor_HSurface(surf);
  Handle(Adaptor2d_HCurve2d)   hc2d   = new Geom2dAdaptor_HCurve(circle);
  static constexpr double      first = 0.4, last = 5.0;

  // The largest 3D distance, over 2001 parameters of [first, last], between
  // the 3D result and the surface image of the 2D curve, and between the
  // surface image of the 2D result and that of the 2D curve.
  void gaps(const Approx_CurveOnSurface& theA, double& the3d, double& theImage2d) const
  {
    the3d = theImage2d = 0;
    for (int k = 0; k <= 2000; ++k)
    {
      const double   t = first + (last - first) * k / 2000.0;
      const gp_Pnt2d q = circle->Value(t);
      const gp_Pnt   P = surf->Value(q.X(), q.Y());
      if (!theA.Curve3d().IsNull())
        the3d = std::max(the3d, theA.Curve3d()->Value(t).Distance(P));
      if (!theA.Curve2d().IsNull())
      {
        const gp_Pnt2d r = theA.Curve2d()->Value(t);
        theImage2d       = std::max(theImage2d, surf->Value(r.X(), r.Y()).Distance(P));
      }
    }
  }
};
} // namespace

TEST(Approx_CurveOnSurface, BothCurvesFollowTheSurfaceImage)
{
  const Fixture         X;
  const double          aTol = 1e-5;
  Approx_CurveOnSurface A(X.hc2d, X.hsurf, X.first, X.last, aTol, GeomAbs_C2, 10, 20, Standard_False,
                          Standard_False);
  ASSERT_TRUE(A.HasResult());
  EXPECT_TRUE(A.IsDone());
  ASSERT_FALSE(A.Curve3d().IsNull());
  ASSERT_FALSE(A.Curve2d().IsNull());
  double g3, g2;
  X.gaps(A, g3, g2);
  EXPECT_LE(g3, aTol / 2);
  EXPECT_LE(g3, A.MaxError3d() * 1.0001 + 1e-15);
  // The 2D result within a surface resolution of the tolerance: its image
  // stays near the image of the 2D curve.
  EXPECT_LE(g2, 2 * aTol);
  EXPECT_GT(A.MaxError2dU(), 0.0);
  EXPECT_GT(A.MaxError2dV(), 0.0);
  // One knot vector, one degree, one pole count; the range is [first, last].
  EXPECT_EQ(A.Curve3d()->Degree(), A.Curve2d()->Degree());
  ASSERT_EQ(A.Curve3d()->NbKnots(), A.Curve2d()->NbKnots());
  for (int i = 1; i <= A.Curve3d()->NbKnots(); ++i)
  {
    EXPECT_EQ(A.Curve3d()->Knot(i), A.Curve2d()->Knot(i));
    EXPECT_EQ(A.Curve3d()->Multiplicity(i), A.Curve2d()->Multiplicity(i));
  }
  EXPECT_EQ(A.Curve3d()->NbPoles(), A.Curve2d()->NbPoles());
  EXPECT_NEAR(A.Curve3d()->FirstParameter(), X.first, 1e-14);
  EXPECT_NEAR(A.Curve3d()->LastParameter(), X.last, 1e-14);
}

TEST(Approx_CurveOnSurface, OneCurveOnlyAndBadRequests)
{
  const Fixture         X;
  Approx_CurveOnSurface A3(X.hc2d, X.hsurf, X.first, X.last, 1e-4, GeomAbs_C1, 8, 20, Standard_True,
                           Standard_False);
  ASSERT_TRUE(A3.HasResult());
  EXPECT_TRUE(A3.Curve2d().IsNull());
  EXPECT_EQ(A3.MaxError2dU(), 0.0);
  EXPECT_EQ(A3.MaxError2dV(), 0.0);
  double g3, g2;
  X.gaps(A3, g3, g2);
  EXPECT_LE(g3, 0.5e-4);

  Approx_CurveOnSurface A2(X.hc2d, X.hsurf, X.first, X.last, 1e-4, GeomAbs_C1, 8, 20, Standard_False,
                           Standard_True);
  ASSERT_TRUE(A2.HasResult());
  EXPECT_TRUE(A2.Curve3d().IsNull());
  EXPECT_EQ(A2.MaxError3d(), 0.0);
  X.gaps(A2, g3, g2);
  EXPECT_LE(g2, 2e-4);

  EXPECT_THROW(Approx_CurveOnSurface(X.hc2d, X.hsurf, X.first, X.last, 1e-4, GeomAbs_C1, 8, 20, Standard_True,
                                     Standard_True),
               Standard_ConstructionError);

  // A tolerance out of reach of one cubic span: a result outside it.
  Approx_CurveOnSurface aTight(X.hc2d, X.hsurf, X.first, X.last, 1e-9, GeomAbs_C1, 3, 1, Standard_True,
                               Standard_False);
  ASSERT_TRUE(aTight.HasResult());
  EXPECT_FALSE(aTight.IsDone());
  EXPECT_GT(aTight.MaxError3d(), 0.5e-9);
  X.gaps(aTight, g3, g2);
  EXPECT_LE(g3, aTight.MaxError3d() * 1.0001);
}

TEST(Approx_CurveOnSurface, DegenerateRequests)
{
  const Fixture X;
  // A zero tolerance: a result within the segment budget, not done.
  Approx_CurveOnSurface aZero(X.hc2d, X.hsurf, X.first, X.last, 0.0, GeomAbs_C1, 6, 8, Standard_False,
                              Standard_False);
  EXPECT_TRUE(aZero.HasResult());
  EXPECT_FALSE(aZero.IsDone());
  // An empty or reversed range, a negative tolerance: the service refuses.
  for (const auto& aBad : {std::make_pair(1.0, 1.0), std::make_pair(2.0, 1.0)})
    EXPECT_THROW(Approx_CurveOnSurface(X.hc2d, X.hsurf, aBad.first, aBad.second, 1e-4, GeomAbs_C1, 6, 8,
                                       Standard_False, Standard_False),
                 Standard_Failure);
  EXPECT_THROW(Approx_CurveOnSurface(X.hc2d, X.hsurf, X.first, X.last, -1e-4, GeomAbs_C1, 6, 8, Standard_False,
                                     Standard_False),
               Standard_ConstructionError);
}

TEST(Approx_Curve3d, CircleWithinTolerance)
{
  const Handle(Geom_Circle)  aC  = new Geom_Circle(gp_Ax2(gp_Pnt(1, 2, 3), gp_Dir(0, 0, 1)), 2.0);
  const Handle(Adaptor3d_HCurve) aHC = new GeomAdaptor_HCurve(aC, 0.5, 4.0);
  Approx_Curve3d                 A(aHC, 1e-6, GeomAbs_C2, 10, 9);
  ASSERT_TRUE(A.HasResult());
  EXPECT_TRUE(A.IsDone());
  double aGap = 0;
  for (int k = 0; k <= 2000; ++k)
  {
    const double t = 0.5 + 3.5 * k / 2000.0;
    aGap           = std::max(aGap, A.Curve()->Value(t).Distance(aC->Value(t)));
  }
  EXPECT_LE(aGap, 1e-6);
  EXPECT_LE(aGap, A.MaxError() * 1.0001);
  std::ostringstream anOut;
  A.Dump(anOut);
  std::ostringstream anExpected;
  anExpected << "******* Dump of ApproxCurve *******\n*******Degree     " << A.Curve()->Degree()
             << "\n*******NbSegments " << A.Curve()->NbKnots() - 1 << "\n*******Error      " << A.MaxError() << "\n";
  EXPECT_EQ(anOut.str(), anExpected.str());
}

TEST(Approx_Curve2d, EllipseArcWithinBothTolerances)
{
  const Handle(Geom2d_Ellipse) anE = new Geom2d_Ellipse(gp_Ax2d(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 3.0, 1.0);
  const Handle(Adaptor2d_HCurve2d) aHC = new Geom2dAdaptor_HCurve(anE);
  Approx_Curve2d                   A(aHC, 1.0, 3.0, 1e-5, 1e-7, GeomAbs_C2, 12, 20);
  ASSERT_TRUE(A.HasResult());
  EXPECT_TRUE(A.IsDone());
  double du = 0, dv = 0;
  for (int k = 0; k <= 2000; ++k)
  {
    const double   t = 1.0 + 2.0 * k / 2000.0;
    const gp_Pnt2d p = A.Curve()->Value(t), q(3 * std::cos(t), std::sin(t));
    du               = std::max(du, std::abs(p.X() - q.X()));
    dv               = std::max(dv, std::abs(p.Y() - q.Y()));
  }
  EXPECT_LE(du, 1e-5);
  EXPECT_LE(dv, 1e-7);
  EXPECT_LE(du, A.MaxError2dU() * 1.0001);
  EXPECT_LE(dv, A.MaxError2dV() * 1.0001);
}

TEST(Approx_CurveEvaluator, ErrorCodes)
{
  const Handle(Geom2d_Ellipse) anE = new Geom2d_Ellipse(gp_Ax2d(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 3.0, 1.0);
  const Handle(Geom_Circle)    aC  = new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 2.0);
  Approx_CurveEvaluator<true, false, true>  aPlane(new Geom2dAdaptor_HCurve(anE), nullptr, 0.0, 1.0);
  Approx_CurveEvaluator<false, true, false> aSpace(nullptr, new GeomAdaptor_HCurve(aC), 0.0, 1.0);
  Approx_CurveEvaluator<true, true, false>  aBoth(new Geom2dAdaptor_HCurve(anE), new GeomAdaptor_HCurve(aC), 0.0,
                                                  1.0);
  double se[2] = {0.0, 1.0}, t = 1.5, r[5];
  int    dim = 2, order = 0, code = -1;
  aPlane.Evaluate(&dim, se, &t, &order, r, &code);
  EXPECT_EQ(code, 2);
  EXPECT_NEAR(r[0], 3 * std::cos(1.5), 1e-15);
  dim = 3;
  aSpace.Evaluate(&dim, se, &t, &order, r, &code);
  EXPECT_EQ(code, 0);
  EXPECT_NEAR(r[1], 2 * std::sin(1.5), 1e-15);
  // Second derivative of the combined layout: u'', v'' then x'', y'', z''.
  dim = 5, order = 2, t = 0.5;
  aBoth.Evaluate(&dim, se, &t, &order, r, &code);
  EXPECT_EQ(code, 0);
  EXPECT_NEAR(r[0], -3 * std::cos(0.5), 1e-14);
  EXPECT_NEAR(r[3], -2 * std::sin(0.5), 1e-14);
  dim = 4;
  aBoth.Evaluate(&dim, se, &t, &order, r, &code);
  EXPECT_EQ(code, 1);
  dim = 5, order = 3;
  aBoth.Evaluate(&dim, se, &t, &order, r, &code);
  EXPECT_EQ(code, 3);
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(r[i], 0.0);
}
