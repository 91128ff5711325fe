// The finiteness test of curves and surfaces, and the bounding fronts that
// refuse non-finite input instead of returning a box that misses finite
// points of the curve.

#include <BndLib_Add2dCurve.hxx>
#include <BndLib_Add3dCurve.hxx>
#include <BndLib_AddSurface.hxx>
#include <BndLib_FiniteData.hxx>
#include <Bnd_Box.hxx>
#include <Bnd_Box2d.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Standard_ConstructionError.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <gp_Ax2.hxx>
#include <gp_Pln.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
// Every ordered comparison with NaN is false, so a minimum or maximum taken by comparison can pass
// over a NaN point without a trace.
const double THE_NAN = std::numeric_limits<double>::quiet_NaN();
const double THE_INF = std::numeric_limits<double>::infinity();

// A cubic B-spline of 7 poles along a wave; pole theBad (from 1, 0 for
// none) gets theValue as y.
Handle(Geom_BSplineCurve) wave(const int theBad = 0, const double theValue = 0.0)
{
  TColgp_Array1OfPnt aP(1, 7);
  for (int i = 1; i <= 7; ++i)
    aP(i) = gp_Pnt(i, std::sin(1.3 * i), 0.2 * i);
  // Poles are numbered from 1, so 0 can mean "none"; only y is overwritten, and x and z stay
  // finite.
  if (theBad > 0)
    aP(theBad).SetY(theValue);
  // The multiplicities 4, 1, 1, 1, 4 sum to 11, which is 7 poles plus degree 3 plus 1, as a
  // non-periodic B-spline requires; a new pole count or degree needs new multiplicities. The knots
  // 0 to 4 make [0, 4] the curve's range.
  TColStd_Array1OfReal    aK(1, 5);
  TColStd_Array1OfInteger aM(1, 5);
  for (int i = 1; i <= 5; ++i)
  {
    aK(i) = i - 1;
    aM(i) = (i == 1 || i == 5) ? 4 : 1;
  }
  return new Geom_BSplineCurve(aP, aK, aM, 3);
}
} // namespace

TEST(BndLib_FiniteData, CurvesAndSurfacesOfEveryKind)
{
  // Only the middle pole is infinite, so a check of the two end points alone would accept this
  // curve.
  TColgp_Array1OfPnt aBz(1, 3);
  aBz(1) = gp_Pnt(0, 0, 0);
  aBz(2) = gp_Pnt(1, THE_INF, 0);
  aBz(3) = gp_Pnt(2, 0, 0);
  const Handle(Geom_BSplineCurve) aGood = wave();
  struct Case
  {
    const char*       Name;
    GeomAdaptor_Curve C;
    bool              Finite;
  };
  // The table separates bad data from a mere lack of bounds. The good spline is refused once its
  // range holds a NaN, while the unbounded line passes: its origin and direction are finite, and
  // its parameter limits are large finite numbers. In the offset entry the NaN sits in the basis
  // curve, so the test has to look through the offset.
  const Case aCases[] = {
    {"finite B-spline", GeomAdaptor_Curve(aGood), true},
    {"NaN pole", GeomAdaptor_Curve(wave(4, THE_NAN)), false},
    {"infinite first pole", GeomAdaptor_Curve(wave(1, -THE_INF)), false},
    {"infinite Bezier pole", GeomAdaptor_Curve(new Geom_BezierCurve(aBz)), false},
    {"NaN bound of a range", GeomAdaptor_Curve(aGood, 0.0, THE_NAN), false},
    {"line of NaN origin", GeomAdaptor_Curve(new Geom_Line(gp_Pnt(THE_NAN, 0, 0), gp_Dir(1, 0, 0))), false},
    {"unbounded line", GeomAdaptor_Curve(new Geom_Line(gp_Pnt(1, 2, 3), gp_Dir(1, 1, 0))), true},
    {"circle", GeomAdaptor_Curve(new Geom_Circle(gp_Ax2(), 2.0)), true},
    {"offset of a NaN pole", GeomAdaptor_Curve(new Geom_OffsetCurve(wave(3, THE_NAN), 0.1, gp_Dir(0, 0, 1))),
     false},
  };
  for (const Case& aCase : aCases)
    EXPECT_EQ(BndLib_FiniteData::IsFinite(aCase.C), aCase.Finite) << aCase.Name;

  TColgp_Array1OfPnt2d aP2(1, 3);
  aP2(1) = gp_Pnt2d(0, 0);
  aP2(2) = gp_Pnt2d(THE_NAN, 1);
  aP2(3) = gp_Pnt2d(2, 0);
  EXPECT_FALSE(BndLib_FiniteData::IsFinite(Geom2dAdaptor_Curve(new Geom2d_BezierCurve(aP2))));
  // Replacing this single pole turns the answer round, so nothing else in the array caused the
  // refusal above.
  aP2(2) = gp_Pnt2d(1, 1);
  EXPECT_TRUE(BndLib_FiniteData::IsFinite(Geom2dAdaptor_Curve(new Geom2d_BezierCurve(aP2))));

  TColgp_Array2OfPnt aSP(1, 3, 1, 3);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      aSP(i, j) = gp_Pnt(i, j, (i + j) % 2);
  EXPECT_TRUE(BndLib_FiniteData::IsFinite(GeomAdaptor_Surface(new Geom_BezierSurface(aSP))));
  // One coordinate of one pole out of nine must be enough for a refusal.
  aSP(2, 3).SetZ(THE_NAN);
  EXPECT_FALSE(BndLib_FiniteData::IsFinite(GeomAdaptor_Surface(new Geom_BezierSurface(aSP))));
  EXPECT_TRUE(BndLib_FiniteData::IsFinite(GeomAdaptor_Surface(new Geom_Plane(gp_Pln()))));
  EXPECT_FALSE(
    BndLib_FiniteData::IsFinite(GeomAdaptor_Surface(new Geom_Plane(gp_Pln(gp_Pnt(0, THE_INF, 0), gp_Dir(0, 0, 1))))));
  // The bad pole belongs to the swept curve; the extrusion direction itself is finite.
  EXPECT_FALSE(BndLib_FiniteData::IsFinite(
    GeomAdaptor_Surface(new Geom_SurfaceOfLinearExtrusion(wave(5, THE_NAN), gp_Dir(0, 0, 1)))));
}

TEST(BndLib_FiniteData, BoundingFrontsRefuseNonFiniteInput)
{
  // A NaN pole used to give a box that excludes finite points of the
  // curve; now the front refuses the curve and leaves the box as it was.
  Bnd_Box aBox;
  // The box starts with one point because Get, used below, raises on an empty box.
  aBox.Add(gp_Pnt(-1, -1, -1));
  // The three calls place the non-finite value in turn in a pole, in a range end and in the
  // tolerance.
  EXPECT_THROW(BndLib_Add3dCurve::Add(GeomAdaptor_Curve(wave(4, THE_NAN)), 0.0, aBox), Standard_ConstructionError);
  EXPECT_THROW(BndLib_Add3dCurve::Add(GeomAdaptor_Curve(wave()), 0.0, THE_NAN, 0.0, aBox), Standard_ConstructionError);
  EXPECT_THROW(BndLib_Add3dCurve::Add(GeomAdaptor_Curve(wave()), THE_INF, aBox), Standard_ConstructionError);
  double x1, y1, z1, x2, y2, z2;
  aBox.Get(x1, y1, z1, x2, y2, z2);
  // The wave's poles have x from 1 to 7, so adding any part of the curve would have moved the
  // upper side away from -1.
  EXPECT_EQ(x1, -1.0);
  EXPECT_EQ(x2, -1.0);

  // The finite curve: every point of a dense sample lies in its box.
  Bnd_Box                 aGood;
  const GeomAdaptor_Curve aC(wave());
  BndLib_Add3dCurve::Add(aC, 0.0, aGood);
  // The step 4.0 * k / 400.0 covers the whole knot range [0, 4], both ends included.
  for (int k = 0; k <= 400; ++k)
    EXPECT_FALSE(aGood.IsOut(aC.Value(4.0 * k / 400.0)));

  TColgp_Array1OfPnt2d aP2(1, 3);
  aP2(1) = gp_Pnt2d(0, 0);
  aP2(2) = gp_Pnt2d(1, THE_NAN);
  aP2(3) = gp_Pnt2d(2, 0);
  Bnd_Box2d aBox2;
  EXPECT_THROW(BndLib_Add2dCurve::Add(Geom2dAdaptor_Curve(new Geom2d_BezierCurve(aP2)), 0.0, aBox2),
               Standard_ConstructionError);

  TColgp_Array2OfPnt aSP(1, 2, 1, 2);
  aSP(1, 1) = gp_Pnt(0, 0, 0);
  aSP(1, 2) = gp_Pnt(0, 1, 0);
  // A single NaN height at one corner of this bilinear patch must stop the surface front.
  aSP(2, 1) = gp_Pnt(1, 0, THE_NAN);
  aSP(2, 2) = gp_Pnt(1, 1, 0);
  Bnd_Box aBox3;
  EXPECT_THROW(BndLib_AddSurface::Add(GeomAdaptor_Surface(new Geom_BezierSurface(aSP)), 0.0, aBox3),
               Standard_ConstructionError);
}
