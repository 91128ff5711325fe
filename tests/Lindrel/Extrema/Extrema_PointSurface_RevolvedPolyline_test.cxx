// The nearest point of a surface of revolution whose basis curve is a
// polyline (a degree 1 B-spline) lying in a plane parallel to the axis but
// not through it: the sampling solver alone missed feet on the span next to
// a corner of the polyline, and feet its grid stepped over on the whole
// surface.  For any point P, the distance to the surface is the least, over
// the basis points C(v), of the distance in a meridian half-plane from
// (rho, z) of P to (rho, z) of C(v) (turning C(v) about the axis onto P's
// meridian); the expected values come from that problem, solved here by
// dense sampling of every span and golden-section refinement.

#include <Extrema_ExtPRevS.hxx>
#include <Adaptor3d_HSurfaceOfRevolution.hxx>
#include <Adaptor3d_SurfaceOfRevolution.hxx>
#include <GeomAdaptor_HCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>

#include <gtest/gtest.h>

#include "Extrema_DenseMinimum.hxx"

#include <algorithm>
#include <cmath>

namespace
{

const gp_Ax1           THE_Z(gp_Pnt(0.0, 0.0, 0.0), gp_Dir(0.0, 0.0, 1.0));
const Standard_Integer THE_NB_SPANS = 20;
const Standard_Real    THE_SPAN     = 0.1;

// The chord polyline of the half circle of radius 1 about (2, 0, 0) in the
// plane x = 2, with knots 0, 0.1 .. 2: C(k) = (2, cos t_k, sin t_k), t_k =
// -pi/2 + pi k / THE_NB_SPANS.
gp_Pnt vertex(const Standard_Integer k)
{
  const Standard_Real t = -M_PI / 2.0 + M_PI * k / THE_NB_SPANS;
  return gp_Pnt(2.0, std::cos(t), std::sin(t));
}

Handle(Geom_BSplineCurve) polyline()
{
  TColgp_Array1OfPnt      aPoles(1, THE_NB_SPANS + 1);
  TColStd_Array1OfReal    aKnots(1, THE_NB_SPANS + 1);
  TColStd_Array1OfInteger aMults(1, THE_NB_SPANS + 1);
  for (Standard_Integer k = 0; k <= THE_NB_SPANS; ++k)
  {
    aPoles(k + 1) = vertex(k);
    aKnots(k + 1) = THE_SPAN * k;
    aMults(k + 1) = k == 0 || k == THE_NB_SPANS ? 2 : 1;
  }
  return new Geom_BSplineCurve(aPoles, aKnots, aMults, 1);
}

// The distance from P to the surface: in P's meridian half-plane, the least
// distance to the images of the polyline's points, span by span.
Standard_Real expectedDistance(const gp_Pnt& P)
{
  const Standard_Real rho = std::hypot(P.X(), P.Y());
  Standard_Real       aBest = RealLast();
  for (Standard_Integer k = 0; k < THE_NB_SPANS; ++k)
  {
    const gp_XYZ A = vertex(k).XYZ(), B = vertex(k + 1).XYZ();
    const auto   f = [&](const Standard_Real s) {
      const gp_XYZ Q = A + (B - A) * s;
      return std::hypot(rho - std::hypot(Q.X(), Q.Y()), P.Z() - Q.Z());
    };
    aBest = std::min(aBest, minimise(f, 0.0, 1.0));
  }
  return aBest;
}

} // namespace

TEST(Extrema_ExtPRevS, RevolvedPolylineGivesTheNearestFoot)
{
  const Handle(Adaptor3d_HCurve) aHC = new GeomAdaptor_HCurve(polyline());
  const Handle(Adaptor3d_HSurfaceOfRevolution) aS =
    new Adaptor3d_HSurfaceOfRevolution(Adaptor3d_SurfaceOfRevolution(aHC, THE_Z));
  const Standard_Real aUMax[2] = {1.6, 2.0 * M_PI};

  // Points made from a foot (u, v) of the surface moved along its normal,
  // inwards (negative) and outwards.  Near a corner of the polyline (v just
  // past or before a knot) and well inside, the nearest foot may be on the
  // next span (expected below the offset), or the foot made from may be
  // missed between the sampling lines (expected at the offset); mid-span
  // and on the surface as neighbours.
  struct Case
  {
    Standard_Real u, v, offset;
  };
  const Case aCases[] = {
    {0.5, 0.28, -0.3},  {0.5, 0.48, -0.6}, {0.5, 0.495, -0.3}, {0.5, 0.58, -0.6}, {0.5, 0.595, -0.1},
    {0.5, 1.405, -0.1}, {0.5, 1.42, -0.6}, {0.5, 1.505, -0.3}, {0.5, 1.52, -0.6}, {0.5, 1.72, -0.3},
    {0.3, 1.05, -0.4},  {0.3, 1.05, 0.2},  {0.5, 0.58, 0.0},   {0.9, 1.3, 0.0},
  };
  Standard_Integer aNbChecked = 0;
  for (const Standard_Real anUMax : aUMax)
  {
    Extrema_ExtPRevS anExt;
    anExt.Initialize(aS, 0.0, anUMax, 0.0, THE_SPAN * THE_NB_SPANS, 1.0e-9, 1.0e-9);
    for (const Case& c : aCases)
    {
      gp_Pnt P0;
      gp_Vec Du, Dv;
      aS->D1(c.u, c.v, P0, Du, Dv);
      const gp_Pnt P = P0.Translated(Du.Crossed(Dv).Normalized() * c.offset);
      // The nearest point is on P's meridian, inside the U range.
      ASSERT_TRUE(std::atan2(P.Y(), P.X()) > 0.0 && std::atan2(P.Y(), P.X()) < 1.6);
      const Standard_Real anExpected = expectedDistance(P);
      ASSERT_LE(anExpected, std::fabs(c.offset) + 1.0e-12);

      anExt.Perform(P);
      ASSERT_TRUE(anExt.IsDone());
      Standard_Real aMin = RealLast();
      for (Standard_Integer i = 1; i <= anExt.NbExt(); ++i)
      {
        Standard_Real U = 0.0, V = 0.0;
        anExt.Point(i).Parameters(U, V);
        EXPECT_LT(anExt.Point(i).Pnt().Distance(aS->Value(U, V)), 1.0e-12);
        EXPECT_NEAR(anExt.SquareDistance(i), P.SquareDistance(anExt.Point(i).Pnt()), 1.0e-12);
        EXPECT_TRUE(U >= -1.0e-9 && U <= anUMax + 1.0e-9 && V >= -1.0e-9 && V <= THE_SPAN * THE_NB_SPANS + 1.0e-9);
        aMin = std::min(aMin, std::sqrt(anExt.SquareDistance(i)));
      }
      EXPECT_NEAR(aMin, anExpected, 1.0e-7) << "U to " << anUMax << ", foot (" << c.u << ", " << c.v << ") moved "
                                            << c.offset;
      ++aNbChecked;
    }
  }
  EXPECT_EQ(aNbChecked, 28);
}
