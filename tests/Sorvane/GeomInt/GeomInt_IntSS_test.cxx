// The geometry-level intersection end to end: elementary pairs against
// their closed forms, spline surfaces checked densely on both surfaces,
// parameter curves mapped back onto their 3D curves, empty, tangent and
// coincident cases, and the accessors' errors.
#include "GeomInt_IntSSCheck.hxx"
#include "GeomInt_SurfaceFixtures.hxx"

#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <GeomInt_IntSS.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Standard_NullObject.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <gp_Ax3.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// A bicubic Bezier-like B-spline patch over [0, 1]^2 of the graph
// z = theF(x, y) on [x0, x0 + w] x [y0, y0 + w], exact for a bilinear theF.
Handle(Geom_BSplineSurface) bilinearPatch(const double theX0, const double theY0, const double theW,
                                          const double theZ0, const double theZx, const double theZy)
{
  TColgp_Array2OfPnt aPoles(1, 4, 1, 4);
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j)
    {
      const double x = theX0 + theW * (i - 1) / 3.0, y = theY0 + theW * (j - 1) / 3.0;
      aPoles(i, j)   = gp_Pnt(x, y, theZ0 + theZx * (x - theX0) + theZy * (y - theY0));
    }
  return GeomIntTest::SingleSpanSurface(aPoles);
}
} // namespace

TEST(GeomInt_IntSS, PlaneCylinderGivesTheEllipseOnBothSurfaces)
{
  // z = 1 + 0.5 x cuts the cylinder x^2 + y^2 = 4 along an ellipse of
  // semi-axes 2 sqrt(1.25) and 2.
  Handle(Geom_Surface) aPln = new Geom_Plane(gp_Pln(gp_Pnt(0, 0, 1), gp_Dir(-0.5, 0, 1)));
  Handle(Geom_Surface) aCyl = new Geom_RectangularTrimmedSurface(
      new Geom_CylindricalSurface(gp_Ax3(gp::Origin(), gp::DZ()), 2.0), 0.0, 2 * M_PI, -10.0, 10.0);
  GeomInt_IntSS anInt(aPln, aCyl, 1e-7, Standard_True, Standard_True, Standard_True);
  ASSERT_TRUE(anInt.IsDone());
  ASSERT_GE(anInt.NbLines(), 1);
  const GeomInt_IntSSCheck aCheck(anInt, aPln, aCyl);
  EXPECT_LT(aCheck.onSurfaces, 1e-6);
  EXPECT_LT(aCheck.pcurves, 1e-6);
  ASSERT_EQ(anInt.NbLines(), 1);
  const Handle(Geom_TrimmedCurve) aT = Handle(Geom_TrimmedCurve)::DownCast(anInt.Line(1));
  ASSERT_FALSE(aT.IsNull());
  const Handle(Geom_Ellipse) anE = Handle(Geom_Ellipse)::DownCast(aT->BasisCurve());
  ASSERT_FALSE(anE.IsNull());
  EXPECT_NEAR(anE->MajorRadius(), 2.0 * std::sqrt(1.25), 1e-9);
  EXPECT_NEAR(anE->MinorRadius(), 2.0, 1e-9);
  EXPECT_NEAR(aT->LastParameter() - aT->FirstParameter(), 2 * M_PI, 1e-9);
}

TEST(GeomInt_IntSS, TwoBSplinePatchesCrossAlongTheirCommonLine)
{
  // z = x - 0.5 and z = 0.25 - y/2 meet along x = 0.75 - y/2 in the unit square.
  Handle(Geom_Surface) aS1 = bilinearPatch(0, 0, 1, -0.5, 1.0, 0.0);
  Handle(Geom_Surface) aS2 = bilinearPatch(0, 0, 1, 0.25, 0.0, -0.5);
  GeomInt_IntSS anInt(aS1, aS2, 1e-7, Standard_True, Standard_True, Standard_True);
  ASSERT_TRUE(anInt.IsDone());
  ASSERT_GE(anInt.NbLines(), 1);
  const GeomInt_IntSSCheck aCheck(anInt, aS1, aS2);
  EXPECT_LT(aCheck.onSurfaces, 1e-5);
  EXPECT_LT(aCheck.pcurves, 1e-5);
  // Every point of the curve lies on x = 0.75 - y / 2, z = x - 0.5, from
  // the side y = 0 to the side y = 1.
  ASSERT_EQ(anInt.NbLines(), 1);
  const Handle(Geom_Curve)& aC = anInt.Line(1);
  EXPECT_TRUE(aC->IsKind(STANDARD_TYPE(Geom_BSplineCurve)));
  for (int k = 0; k <= 50; ++k)
  {
    const gp_Pnt aP = aC->Value(aC->FirstParameter() + (aC->LastParameter() - aC->FirstParameter()) * k / 50.0);
    EXPECT_NEAR(aP.X(), 0.75 - aP.Y() / 2, 1e-6);
    EXPECT_NEAR(aP.Z(), aP.X() - 0.5, 1e-6);
  }
  const double aY1 = aC->Value(aC->FirstParameter()).Y(), aY2 = aC->Value(aC->LastParameter()).Y();
  EXPECT_NEAR(std::min(aY1, aY2), 0.0, 1e-6);
  EXPECT_NEAR(std::max(aY1, aY2), 1.0, 1e-6);
  EXPECT_LE(anInt.TolReached3d(), 1e-6);
}

namespace
{
Handle(Geom_Surface) trimmedCylinder(const gp_Ax3& theAx, const double theR, const double theU1, const double theU2)
{
  return new Geom_RectangularTrimmedSurface(new Geom_CylindricalSurface(theAx, theR), theU1, theU2, -5.0, 5.0);
}

Handle(Geom_Surface) square(const gp_Ax3& theAx, const double theH)
{
  return new Geom_RectangularTrimmedSurface(new Geom_Plane(theAx), -theH, theH, -theH, theH);
}

// Smallest distance from P to the curves of the intersection.
double distanceToCurves(const GeomInt_IntSS& theInt, const gp_Pnt& theP)
{
  double aMin = 1e100;
  for (int i = 1; i <= theInt.NbLines(); ++i)
  {
    GeomAPI_ProjectPointOnCurve aProj(theP, theInt.Line(i));
    if (aProj.NbPoints() > 0)
      aMin = std::min(aMin, aProj.LowerDistance());
    aMin = std::min({aMin, theP.Distance(theInt.Line(i)->Value(theInt.Line(i)->FirstParameter())),
                     theP.Distance(theInt.Line(i)->Value(theInt.Line(i)->LastParameter()))});
  }
  return aMin;
}
} // namespace

TEST(GeomInt_IntSS, ElementaryPairsAgainstClosedForms)
{
  {
    // Planes z = 0 and x = 0, unbounded: the whole Y axis, untrimmed.
    Handle(Geom_Surface) aP1 = new Geom_Plane(gp_Ax3(gp::Origin(), gp::DZ()));
    Handle(Geom_Surface) aP2 = new Geom_Plane(gp_Ax3(gp::Origin(), gp::DX()));
    GeomInt_IntSS        anInt(aP1, aP2, 1e-7, Standard_True, Standard_True, Standard_True);
    ASSERT_TRUE(anInt.IsDone());
    ASSERT_EQ(anInt.NbLines(), 1);
    const Handle(Geom_Line) aL = Handle(Geom_Line)::DownCast(anInt.Line(1));
    ASSERT_FALSE(aL.IsNull());
    EXPECT_TRUE(aL->Lin().Direction().IsParallel(gp::DY(), 1e-12));
    EXPECT_LT(aL->Lin().Distance(gp::Origin()), 1e-12);
    EXPECT_FALSE(anInt.HasLineOnS1(1));
    EXPECT_FALSE(anInt.HasLineOnS2(1));
  }
  {
    // The same planes bounded to [-1, 1]^2: the segment y in [-1, 1].
    Handle(Geom_Surface) aP1 = square(gp_Ax3(gp::Origin(), gp::DZ(), gp::DX()), 1.0);
    Handle(Geom_Surface) aP2 = square(gp_Ax3(gp::Origin(), gp::DX(), gp::DY()), 1.0);
    GeomInt_IntSS        anInt(aP1, aP2, 1e-7, Standard_True, Standard_True, Standard_True);
    ASSERT_TRUE(anInt.IsDone());
    ASSERT_EQ(anInt.NbLines(), 1);
    const Handle(Geom_Curve)& aC = anInt.Line(1);
    const gp_Pnt              aA = aC->Value(aC->FirstParameter()), aB = aC->Value(aC->LastParameter());
    EXPECT_NEAR(std::abs(aA.Y() - aB.Y()), 2.0, 1e-7);
    EXPECT_NEAR(std::max(std::abs(aA.X()), std::abs(aA.Z())), 0.0, 1e-12);
    const GeomInt_IntSSCheck aCheck(anInt, aP1, aP2);
    EXPECT_LT(aCheck.onSurfaces, 1e-9);
    EXPECT_LT(aCheck.pcurves, 1e-9);
  }
  {
    // Sphere of radius 2 and the plane z = 1: the circle of radius sqrt 3.
    Handle(Geom_Surface) aSph = new Geom_SphericalSurface(gp_Ax3(gp::Origin(), gp::DZ()), 2.0);
    Handle(Geom_Surface) aPln = new Geom_Plane(gp_Ax3(gp_Pnt(0, 0, 1), gp::DZ()));
    GeomInt_IntSS        anInt(aSph, aPln, 1e-7, Standard_True, Standard_True, Standard_True);
    ASSERT_TRUE(anInt.IsDone());
    ASSERT_GE(anInt.NbLines(), 1);
    for (int k = 0; k < 12; ++k)
    {
      const double a = k * M_PI / 6;
      EXPECT_LT(distanceToCurves(anInt, gp_Pnt(std::sqrt(3.0) * std::cos(a), std::sqrt(3.0) * std::sin(a), 1)), 1e-7);
    }
    const GeomInt_IntSSCheck aCheck(anInt, aSph, aPln);
    EXPECT_LT(aCheck.onSurfaces, 1e-7);
    EXPECT_LT(aCheck.pcurves, 1e-6);
  }
  {
    // Half a cylinder (U in [0, pi]) and the plane z = 1: the half circle,
    // its parameter curves each on its own surface.
    Handle(Geom_Surface) aCyl = trimmedCylinder(gp_Ax3(gp::Origin(), gp::DZ(), gp::DX()), 2.0, 0.0, M_PI);
    Handle(Geom_Surface) aPln = new Geom_Plane(gp_Ax3(gp_Pnt(0, 0, 1), gp::DZ()));
    GeomInt_IntSS        anInt(aPln, aCyl, 1e-7, Standard_True, Standard_True, Standard_True);
    ASSERT_TRUE(anInt.IsDone());
    ASSERT_EQ(anInt.NbLines(), 1);
    ASSERT_TRUE(anInt.HasLineOnS1(1));
    ASSERT_TRUE(anInt.HasLineOnS2(1));
    const Handle(Geom_Curve)& aC = anInt.Line(1);
    EXPECT_NEAR(aC->LastParameter() - aC->FirstParameter(), M_PI, 1e-9);
    EXPECT_NEAR(aC->Value(0.5 * (aC->FirstParameter() + aC->LastParameter())).Distance(gp_Pnt(0, 2, 1)), 0, 1e-9);
    const GeomInt_IntSSCheck aCheck(anInt, aPln, aCyl);
    EXPECT_LT(aCheck.onSurfaces, 1e-7);
    EXPECT_LT(aCheck.pcurves, 1e-6);
  }
}

TEST(GeomInt_IntSS, TwoCylindersGiveBothClosedCurves)
{
  // x^2 + y^2 = 4 and y^2 + z^2 = 1 meet along x = +-sqrt(4 - sin^2 s),
  // y = sin s, z = cos s.
  Handle(Geom_Surface) aC1 = trimmedCylinder(gp_Ax3(gp::Origin(), gp::DZ(), gp::DX()), 2.0, 0, 2 * M_PI);
  Handle(Geom_Surface) aC2 = trimmedCylinder(gp_Ax3(gp::Origin(), gp::DX(), gp::DY()), 1.0, 0, 2 * M_PI);
  GeomInt_IntSS        anInt(aC1, aC2, 1e-7, Standard_True, Standard_True, Standard_True);
  ASSERT_TRUE(anInt.IsDone());
  ASSERT_GE(anInt.NbLines(), 2);
  for (int k = 0; k < 24; ++k)
  {
    const double s = k * M_PI / 12, y = std::sin(s), z = std::cos(s), x = std::sqrt(4 - y * y);
    EXPECT_LE(distanceToCurves(anInt, gp_Pnt(x, y, z)), anInt.TolReached3d()) << s;
    EXPECT_LE(distanceToCurves(anInt, gp_Pnt(-x, y, z)), anInt.TolReached3d()) << s;
  }
  // The fitted curves keep within the tolerances they report.
  EXPECT_LT(anInt.TolReached3d(), 1e-3);
  const GeomInt_IntSSCheck aCheck(anInt, aC1, aC2);
  EXPECT_LE(aCheck.onSurfaces, anInt.TolReached3d());
  EXPECT_LE(aCheck.pcurves, anInt.TolReached3d() + anInt.TolReached2d());
}

TEST(GeomInt_IntSS, PlaneAndBSplinePatch)
{
  // z = 0.1 on the patch z = x - 0.5: the segment x = 0.6, y in [0, 1].
  Handle(Geom_Surface) aPatch = bilinearPatch(0, 0, 1, -0.5, 1.0, 0.0);
  Handle(Geom_Surface) aPln   = new Geom_Plane(gp_Ax3(gp_Pnt(0, 0, 0.1), gp::DZ()));
  for (const bool isApprox : {true, false})
  {
    GeomInt_IntSS anInt(aPln, aPatch, 1e-7, isApprox, Standard_True, Standard_True);
    ASSERT_TRUE(anInt.IsDone());
    ASSERT_EQ(anInt.NbLines(), 1);
    const Handle(Geom_BSplineCurve) aC = Handle(Geom_BSplineCurve)::DownCast(anInt.Line(1));
    ASSERT_FALSE(aC.IsNull());
    if (!isApprox)
    {
      EXPECT_EQ(aC->Degree(), 1);
    }
    for (int k = 0; k <= 20; ++k)
    {
      const gp_Pnt aP = aC->Value(aC->FirstParameter() + (aC->LastParameter() - aC->FirstParameter()) * k / 20.0);
      EXPECT_NEAR(aP.X(), 0.6, 1e-6);
      EXPECT_NEAR(aP.Z(), 0.1, 1e-9);
    }
    const GeomInt_IntSSCheck aCheck(anInt, aPln, aPatch);
    EXPECT_LT(aCheck.onSurfaces, 1e-6);
    EXPECT_LT(aCheck.pcurves, 1e-6);
    // The straight segment is fitted exactly, and the reached 3D tolerance
    // is the distance measured on the fitted curve.
    if (isApprox)
    {
      EXPECT_LT(anInt.TolReached3d(), 1e-12);
    }
  }
}

TEST(GeomInt_IntSS, EmptyTangentAndCoincidentPairs)
{
  // Parallel squares: nothing.
  Handle(Geom_Surface) aP1 = square(gp_Ax3(gp::Origin(), gp::DZ(), gp::DX()), 1.0);
  Handle(Geom_Surface) aP2 = square(gp_Ax3(gp_Pnt(0, 0, 1), gp::DZ(), gp::DX()), 1.0);
  GeomInt_IntSS        anEmpty(aP1, aP2, 1e-7);
  ASSERT_TRUE(anEmpty.IsDone());
  EXPECT_EQ(anEmpty.NbLines(), 0);

  // A sphere far from a plane, and a sphere touching it at one point.
  Handle(Geom_Surface) aSph = new Geom_SphericalSurface(gp_Ax3(gp_Pnt(0, 0, 3), gp::DZ()), 1.0);
  Handle(Geom_Surface) aPln = new Geom_Plane(gp_Ax3(gp::Origin(), gp::DZ()));
  GeomInt_IntSS        aFar(aSph, aPln, 1e-7);
  ASSERT_TRUE(aFar.IsDone());
  EXPECT_EQ(aFar.NbLines(), 0);
  Handle(Geom_Surface) aTouch = new Geom_SphericalSurface(gp_Ax3(gp_Pnt(0, 0, 1), gp::DZ()), 1.0);
  GeomInt_IntSS        aTangent(aTouch, aPln, 1e-7, Standard_True, Standard_True, Standard_True);
  ASSERT_TRUE(aTangent.IsDone());
  for (int i = 1; i <= aTangent.NbLines(); ++i)
    EXPECT_LT(distanceToCurves(aTangent, gp::Origin()), 1e-6);
  for (int i = 1; i <= aTangent.NbPoints(); ++i)
    EXPECT_LT(aTangent.Pnt2d(i, Standard_False).Distance(gp_Pnt2d(0, 0)), 1e-6);

  // Two handles on one square, and one handle twice.
  Handle(Geom_Surface) aSame = square(gp_Ax3(gp::Origin(), gp::DZ(), gp::DX()), 1.0);
  GeomInt_IntSS        aCoincident(aP1, aSame, 1e-7, Standard_True, Standard_True, Standard_True);
  ASSERT_TRUE(aCoincident.IsDone());
  const GeomInt_IntSSCheck aCheck(aCoincident, aP1, aSame);
  EXPECT_LT(aCheck.onSurfaces, 1e-7);
  GeomInt_IntSS aSelf(aP1, aP1, 1e-7);
  ASSERT_TRUE(aSelf.IsDone());
  EXPECT_EQ(aSelf.NbLines(), 0);
}

TEST(GeomInt_IntSS, AccessorsAndRepeatedPerform)
{
  GeomInt_IntSS anInt;
  auto expectNotDone = [](auto theCall, const char* theName) {
    try
    {
      theCall();
      ADD_FAILURE() << theName;
    }
    catch (const StdFail_NotDone& e)
    {
      EXPECT_STREQ(e.GetMessageString(), theName);
    }
  };
  expectNotDone([&] { anInt.Line(1); }, "GeomInt_IntSS::Line");
  expectNotDone([&] { anInt.LineOnS1(1); }, "GeomInt_IntSS::LineOnS1");
  expectNotDone([&] { anInt.HasLineOnS2(1); }, "GeomInt_IntSS::HasLineOnS2");
  expectNotDone([&] { anInt.Boundary(1); }, "GeomInt_IntSS::Boundary");

  Handle(Geom_Surface) aPln = new Geom_Plane(gp_Ax3(gp_Pnt(0, 0, 1), gp::DZ()));
  Handle(Geom_Surface) aCyl = trimmedCylinder(gp_Ax3(gp::Origin(), gp::DZ(), gp::DX()), 2.0, 0.0, M_PI);
  Handle(Geom_Surface) aSph = new Geom_SphericalSurface(gp_Ax3(gp::Origin(), gp::DZ()), 2.0);
  anInt.Perform(aPln, aCyl, 1e-7, Standard_True, Standard_True, Standard_False);
  ASSERT_TRUE(anInt.IsDone());
  ASSERT_EQ(anInt.NbLines(), 1);
  EXPECT_TRUE(anInt.HasLineOnS1(1));
  EXPECT_FALSE(anInt.HasLineOnS2(1));
  EXPECT_TRUE(anInt.LineOnS2(1).IsNull());
  for (const int i : {0, 1, 2})
  {
    try
    {
      anInt.Boundary(i);
      ADD_FAILURE() << i;
    }
    catch (const Standard_OutOfRange& e)
    {
      EXPECT_STREQ(e.GetMessageString(), "GeomInt_IntSS::Boundary");
    }
  }
  EXPECT_THROW(anInt.Line(2), Standard_OutOfRange);

  // A second Perform keeps only its own curves; a tolerance of 0 is taken
  // as the smallest the driver accepts.
  anInt.Perform(aSph, aPln, 0.0, Standard_True, Standard_True, Standard_True);
  ASSERT_TRUE(anInt.IsDone());
  ASSERT_EQ(anInt.NbLines(), 1);
  EXPECT_TRUE(anInt.HasLineOnS2(1));
  const GeomInt_IntSSCheck aCheck(anInt, aSph, aPln);
  EXPECT_LT(aCheck.onSurfaces, 1e-7);

  EXPECT_THROW(anInt.Perform(aSph, Handle(Geom_Surface)(), 1e-7), Standard_NullObject);
}

TEST(GeomInt_IntSS, CylinderAndSplinePlaneAcrossTheSeam)
{
  // The patch z = 0.1 + 0.2 x over [-2, 2]^2 (a plane as a B-spline) cuts
  // the unit cylinder along z = 0.1 + 0.2 cos a, which crosses the seam.
  Handle(Geom_Surface) aCyl   = trimmedCylinder(gp_Ax3(gp::Origin(), gp::DZ(), gp::DX()), 1.0, 0, 2 * M_PI);
  Handle(Geom_Surface) aPatch = bilinearPatch(-2, -2, 4, 0.1 - 0.4, 0.2, 0.0);
  GeomInt_IntSS        anInt(aCyl, aPatch, 1e-7, Standard_True, Standard_True, Standard_True);
  ASSERT_TRUE(anInt.IsDone());
  ASSERT_GE(anInt.NbLines(), 1);
  for (int k = 0; k < 36; ++k)
  {
    const double a = k * M_PI / 18;
    EXPECT_LE(distanceToCurves(anInt, gp_Pnt(std::cos(a), std::sin(a), 0.1 + 0.2 * std::cos(a))),
              std::max(anInt.TolReached3d(), 1e-7))
        << a;
  }
  const GeomInt_IntSSCheck aCheck(anInt, aCyl, aPatch);
  EXPECT_LE(aCheck.onSurfaces, std::max(anInt.TolReached3d(), 1e-7));
  EXPECT_LE(aCheck.pcurves, 1e-6);
  // The parameter curves on the cylinder lie in its period.
  for (int i = 1; i <= anInt.NbLines(); ++i)
  {
    const Handle(Geom2d_Curve)& aC2d = anInt.LineOnS1(i);
    const double                u    = aC2d->Value(0.5 * (aC2d->FirstParameter() + aC2d->LastParameter())).X();
    EXPECT_GE(u, -1e-9);
    EXPECT_LE(u, 2 * M_PI + 1e-9);
  }
}

TEST(GeomInt_IntSS, PolygonsSelfIntersectionAndStartPoint)
{
  Handle(Geom_Surface) aS1 = bilinearPatch(0, 0, 1, -0.5, 1.0, 0.0);
  Handle(Geom_Surface) aS2 = bilinearPatch(0, 0, 1, 0.25, 0.0, -0.5);

  // Without approximation: polygons through the marched points, each pole
  // on both surfaces, with polygons in both parameter planes.
  GeomInt_IntSS aPoly(aS1, aS2, 1e-7, Standard_False, Standard_True, Standard_True);
  ASSERT_TRUE(aPoly.IsDone());
  ASSERT_EQ(aPoly.NbLines(), 1);
  const Handle(Geom_BSplineCurve) aC = Handle(Geom_BSplineCurve)::DownCast(aPoly.Line(1));
  ASSERT_FALSE(aC.IsNull());
  EXPECT_EQ(aC->Degree(), 1);
  ASSERT_GE(aC->NbPoles(), 2);
  for (int i = 1; i <= aC->NbPoles(); ++i)
  {
    EXPECT_NEAR(aC->Pole(i).X(), 0.75 - aC->Pole(i).Y() / 2, 1e-6);
    EXPECT_NEAR(aC->Pole(i).Z(), aC->Pole(i).X() - 0.5, 1e-6);
  }
  const Handle(Geom2d_BSplineCurve) aP1 = Handle(Geom2d_BSplineCurve)::DownCast(aPoly.LineOnS1(1));
  ASSERT_FALSE(aP1.IsNull());
  EXPECT_EQ(aP1->NbPoles(), aC->NbPoles());
  EXPECT_EQ(aP1->Degree(), 1);

  // From a start point on the common line.
  GeomInt_IntSS aStart;
  aStart.Perform(aS1, aS2, 1e-7, 0.6, 0.3, 0.6, 0.3, Standard_True, Standard_False, Standard_False);
  ASSERT_TRUE(aStart.IsDone());
  ASSERT_GE(aStart.NbLines(), 1);
  const GeomInt_IntSSCheck aCheck(aStart, aS1, aS2);
  EXPECT_LT(aCheck.onSurfaces, 1e-6);

  // One handle twice: the self-intersection of a flat patch is empty, a
  // start point given or not.
  GeomInt_IntSS aSelf(aS1, aS1, 1e-7);
  ASSERT_TRUE(aSelf.IsDone());
  EXPECT_EQ(aSelf.NbLines(), 0);
  aSelf.Perform(aS1, aS1, 1e-7, 0.5, 0.5, 0.5, 0.5);
  ASSERT_TRUE(aSelf.IsDone());
  EXPECT_EQ(aSelf.NbLines(), 0);
}

namespace
{
// The paraboloid z = theZ0 + theS (x^2 + y^2) over [-1, 1]^2, exact as a
// biquadratic patch.
Handle(Geom_Surface) bowl(const double theZ0, const double theS)
{
  const double       a[3] = {1.0, -1.0, 1.0};
  TColgp_Array2OfPnt aPoles(1, 3, 1, 3);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      aPoles(i + 1, j + 1) = gp_Pnt(i - 1.0, j - 1.0, theZ0 + theS * (a[i] + a[j]));
  return GeomIntTest::SingleSpanSurface(aPoles);
}
} // namespace

TEST(GeomInt_IntSS, ClosedCurveOfTwoSplineSurfaces)
{
  // z = x^2 + y^2 and z = 0.5 - (x^2 + y^2) meet on the circle of radius
  // 0.5 at z = 0.25; the fitted curve closes exactly.
  Handle(Geom_Surface) aS1 = bowl(0.0, 1.0);
  Handle(Geom_Surface) aS2 = bowl(0.5, -1.0);
  GeomInt_IntSS        anInt(aS1, aS2, 1e-7, Standard_True, Standard_True, Standard_True);
  ASSERT_TRUE(anInt.IsDone());
  ASSERT_GE(anInt.NbLines(), 1);
  for (int k = 0; k < 24; ++k)
  {
    const double a = k * M_PI / 12;
    EXPECT_LE(distanceToCurves(anInt, gp_Pnt(0.5 * std::cos(a), 0.5 * std::sin(a), 0.25)),
              std::max(anInt.TolReached3d(), 1e-7))
        << a;
  }
  const GeomInt_IntSSCheck aCheck(anInt, aS1, aS2);
  EXPECT_LE(aCheck.onSurfaces, std::max(anInt.TolReached3d(), 1e-7));
  EXPECT_LE(aCheck.pcurves, 1e-6);
  ASSERT_EQ(anInt.NbLines(), 1);
  const Handle(Geom_Curve)& aC = anInt.Line(1);
  EXPECT_EQ(aC->Value(aC->FirstParameter()).Distance(aC->Value(aC->LastParameter())), 0.0);
}
