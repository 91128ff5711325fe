// Approximated images of curves on elementary surfaces.  Most curves are
// drawn on the surface by a line of its parameter plane, t -> S(P0 + t D),
// so that the image is known in closed form up to whole periods; the others
// are checked densely by evaluating the surface at the image.
#include <ProjLib_ComputeApprox.hxx>

#include <ElCLib.hxx>
#include <ElSLib.hxx>
#include <GeomAdaptor_HCurve.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Standard_NoSuchObject.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include "ProjLib_TestTools.hxx"

#include <cmath>
#include <random>

using ProjLib_TestTools::expectText;

namespace
{
class ParamLine : public Adaptor3d_Curve
{
public:
  ParamLine(const Handle(Adaptor3d_HSurface)& theS, const gp_Pnt2d& theP0, const gp_Vec2d& theD, const double theT0,
            const double theT1)
      : myS(theS), myP0(theP0), myD(theD), myT0(theT0), myT1(theT1)
  {
  }
  gp_Pnt2d         UV(const double t) const { return myP0.Translated(t * myD); }
  Standard_Real    FirstParameter() const override { return myT0; }
  Standard_Real    LastParameter() const override { return myT1; }
  GeomAbs_Shape    Continuity() const override { return GeomAbs_CN; }
  Standard_Boolean IsClosed() const override { return Standard_False; }
  Standard_Boolean IsPeriodic() const override { return Standard_False; }
  void             D0(const Standard_Real t, gp_Pnt& P) const override { P = myS->Value(UV(t).X(), UV(t).Y()); }
  void             D1(const Standard_Real t, gp_Pnt& P, gp_Vec& V) const override
  {
    gp_Vec aDU, aDV;
    myS->D1(UV(t).X(), UV(t).Y(), P, aDU, aDV);
    V = myD.X() * aDU + myD.Y() * aDV;
  }

private:
  Handle(Adaptor3d_HSurface) myS;
  gp_Pnt2d                   myP0;
  gp_Vec2d                   myD;
  double                     myT0, myT1;
};

class HParamLine;
DEFINE_STANDARD_HANDLE(HParamLine, Adaptor3d_HCurve)
class HParamLine : public Adaptor3d_HCurve
{
public:
  explicit HParamLine(const ParamLine& theC) : myC(theC) {}
  const Adaptor3d_Curve& Curve() const override { return myC; }
  Adaptor3d_Curve&       GetCurve() override { return myC; }
  const ParamLine&       Line() const { return myC; }
  DEFINE_STANDARD_RTTI(HParamLine)

private:
  ParamLine myC;
};
IMPLEMENT_STANDARD_RTTI(HParamLine, Adaptor3d_HCurve)

Handle(Adaptor3d_HSurface) surface(const Handle(Geom_Surface)& theS)
{
  return new GeomAdaptor_HSurface(theS);
}

const gp_Ax3 theFrame(gp_Pnt(1, -2, 0.5), gp_Dir(1, 2, 2), gp_Dir(2, -1, 0));

Handle(Adaptor3d_HSurface) cylinder()
{
  return surface(new Geom_CylindricalSurface(theFrame, 2.0));
}
Handle(Adaptor3d_HSurface) cone()
{
  return surface(new Geom_ConicalSurface(theFrame, 0.4, 2.0));
}
Handle(Adaptor3d_HSurface) sphere()
{
  return surface(new Geom_SphericalSurface(theFrame, 2.0));
}
Handle(Adaptor3d_HSurface) torus()
{
  return surface(new Geom_ToroidalSurface(theFrame, 3.0, 1.0));
}

gp_Pnt2d canonical(const Handle(Adaptor3d_HSurface)& theS, const gp_Pnt& theP)
{
  double aU = 0, aV = 0;
  switch (theS->GetType())
  {
    case GeomAbs_Cylinder:
      ElSLib::Parameters(theS->Cylinder(), theP, aU, aV);
      break;
    case GeomAbs_Cone:
      ElSLib::Parameters(theS->Cone(), theP, aU, aV);
      break;
    case GeomAbs_Sphere:
      ElSLib::Parameters(theS->Sphere(), theP, aU, aV);
      break;
    case GeomAbs_Torus:
      ElSLib::Parameters(theS->Torus(), theP, aU, aV);
      break;
    default:
      ElSLib::Parameters(theS->Plane(), theP, aU, aV);
  }
  return gp_Pnt2d(aU, aV);
}

// The image on the curve's range: at 400 parameters the surface at the
// image is the curve's point, successive image points are close (no jump
// of a period), and the image starts at the surface parameters of the
// curve's start.  Returns the largest distance.
double expectDenseImage(const Handle(Geom2d_BSplineCurve)& theB, const Handle(Adaptor3d_HCurve)& theC,
                        const Handle(Adaptor3d_HSurface)& theS, const double theTol3d, const double theMaxStep)
{
  EXPECT_FALSE(theB.IsNull());
  if (theB.IsNull())
    return 1e100;
  const double t0 = theC->FirstParameter(), t1 = theC->LastParameter();
  EXPECT_NEAR(theB->FirstParameter(), t0, 1e-12);
  EXPECT_NEAR(theB->LastParameter(), t1, 1e-12);
  // U is free on a pole.
  const gp_Pnt2d aStart = canonical(theS, theC->Value(t0));
  if (theS->GetType() != GeomAbs_Sphere || std::fabs(aStart.Y()) < M_PI / 2 - 1e-6)
    EXPECT_LT(theB->Value(t0).Distance(aStart), 1e-7) << "start " << theB->Value(t0).X() << " " << theB->Value(t0).Y();
  else
    EXPECT_NEAR(theB->Value(t0).Y(), aStart.Y(), 1e-7);
  double   aMax = 0, aStep = 0;
  gp_Pnt2d aPrev = theB->Value(t0);
  for (int i = 0; i <= 400; ++i)
  {
    const double   t  = t0 + (t1 - t0) * i / 400.0;
    const gp_Pnt2d aP = theB->Value(t);
    aMax              = std::max(aMax, theS->Value(aP.X(), aP.Y()).Distance(theC->Value(t)));
    aStep             = std::max(aStep, aP.Distance(aPrev));
    aPrev             = aP;
  }
  EXPECT_LT(aMax, theTol3d);
  EXPECT_LT(aStep, theMaxStep);
  return aMax;
}

// A curve drawn by a parameter line: its image is the line itself, moved by
// whole periods (the same all along), and starts in the canonical ranges.
void expectLineImage(const Handle(Adaptor3d_HSurface)& theS, const gp_Pnt2d& theP0, const gp_Vec2d& theD,
                     const double theT0, const double theT1, const double theTol = 1e-6)
{
  const Handle(HParamLine) aC = new HParamLine(ParamLine(theS, theP0, theD, theT0, theT1));
  ProjLib_ComputeApprox    anA(aC, theS, theTol);
  const Handle(Geom2d_BSplineCurve) aB = anA.BSpline();
  ASSERT_FALSE(aB.IsNull());
  EXPECT_TRUE(anA.Bezier().IsNull());
  EXPECT_LE(anA.Tolerance(), theTol);
  const gp_Vec2d aShift(aC->Line().UV(theT0), aB->Value(theT0));
  EXPECT_NEAR(std::remainder(aShift.X(), 2 * M_PI), 0.0, 1e-9);
  EXPECT_NEAR(std::remainder(aShift.Y(), theS->IsVPeriodic() ? 2 * M_PI : 1e300), 0.0, 1e-9);
  double aMax = 0;
  for (int i = 0; i <= 400; ++i)
  {
    const double t = theT0 + (theT1 - theT0) * i / 400.0;
    aMax           = std::max(aMax, aB->Value(t).Distance(aC->Line().UV(t).Translated(aShift)));
  }
  EXPECT_LT(aMax, 10 * theTol);
  expectDenseImage(aB, aC, theS, 1e-4, 0.2);
}

Handle(Geom_BSplineCurve) cubic(const TColgp_Array1OfPnt& thePoles, const double theLast)
{
  TColStd_Array1OfReal    aK(1, 2);
  TColStd_Array1OfInteger aM(1, 2);
  aK(1) = 0, aK(2) = theLast, aM(1) = aM(2) = 4;
  return new Geom_BSplineCurve(thePoles, aK, aM, 3);
}
} // namespace

TEST(ProjLibComputeApprox, SplinesOnAPlaneAreMappedPoleByPole)
{
  const gp_Pln aPl(theFrame);
  const Handle(Adaptor3d_HSurface) aS = surface(new Geom_Plane(aPl));
  // A rational quadratic quarter circle lifted onto the plane, and a
  // periodic cubic.
  TColgp_Array1OfPnt      aP(1, 3);
  TColStd_Array1OfReal    aW(1, 3), aK(1, 2);
  TColStd_Array1OfInteger aM(1, 2);
  aP(1) = ElSLib::Value(2, 0, aPl), aP(2) = ElSLib::Value(2, 2, aPl), aP(3) = ElSLib::Value(0, 2, aPl);
  aW(1) = 1, aW(2) = std::sqrt(0.5), aW(3) = 1;
  aK(1) = -1, aK(2) = 3, aM(1) = aM(2) = 3;
  const Handle(Geom_BSplineCurve) aRat = new Geom_BSplineCurve(aP, aW, aK, aM, 2);
  for (const double aTol : {0.0, 1e-12, 1e-3})
  {
    ProjLib_ComputeApprox anA(new GeomAdaptor_HCurve(aRat), aS, aTol);
    EXPECT_EQ(anA.Tolerance(), std::max(1e-8, aTol));
    EXPECT_TRUE(anA.Bezier().IsNull());
    const Handle(Geom2d_BSplineCurve) aB = anA.BSpline();
    ASSERT_FALSE(aB.IsNull());
    ASSERT_TRUE(aB->IsRational());
    EXPECT_EQ(aB->Degree(), 2);
    EXPECT_NEAR(aB->Weight(2), std::sqrt(0.5), 0.0);
    EXPECT_EQ(aB->Knot(1), -1.0);
    EXPECT_EQ(aB->Knot(2), 3.0);
    EXPECT_LT(aB->Pole(2).Distance(gp_Pnt2d(2, 2)), 1e-14);
    // On the circle of radius 2 in the plane's coordinates.
    for (double t = -1; t <= 3; t += 0.25)
      EXPECT_NEAR(aB->Value(t).XY().Modulus(), 2.0, 1e-14);
  }

  TColgp_Array1OfPnt      aQ(1, 5);
  TColStd_Array1OfReal    aPK(1, 6);
  TColStd_Array1OfInteger aPM(1, 6);
  for (int i = 1; i <= 5; ++i)
    aQ(i) = ElSLib::Value(std::cos(i), std::sin(2 * i), aPl);
  for (int i = 1; i <= 6; ++i)
    aPK(i) = i, aPM(i) = 1;
  const Handle(Geom_BSplineCurve) aPer = new Geom_BSplineCurve(aQ, aPK, aPM, 3, Standard_True);
  ProjLib_ComputeApprox           aPA(new GeomAdaptor_HCurve(aPer), aS, 1e-5);
  ASSERT_FALSE(aPA.BSpline().IsNull());
  EXPECT_TRUE(aPA.BSpline()->IsPeriodic());
  EXPECT_FALSE(aPA.BSpline()->IsRational());
  for (double t = 1; t <= 6; t += 0.2)
    EXPECT_LT(ElSLib::Value(aPA.BSpline()->Value(t).X(), aPA.BSpline()->Value(t).Y(), aPl).Distance(aPer->Value(t)),
              1e-13);

  // A Bezier curve gives a Bezier image only.
  const Handle(Geom_BezierCurve) aBez = new Geom_BezierCurve(aP, aW);
  ProjLib_ComputeApprox          aBA(new GeomAdaptor_HCurve(aBez), aS, 1e-5);
  EXPECT_TRUE(aBA.BSpline().IsNull());
  ASSERT_FALSE(aBA.Bezier().IsNull());
  EXPECT_TRUE(aBA.Bezier()->IsRational());
  EXPECT_NEAR(aBA.Bezier()->Value(0.5).XY().Modulus(), 2.0, 1e-14);
}

TEST(ProjLibComputeApprox, ParameterLinesOnTheSurfacesOfRevolution)
{
  struct Case
  {
    const char*                         name;
    Handle(Adaptor3d_HSurface)          (*surface)();
    gp_Pnt2d                            p0;
    gp_Vec2d                            d;
    double                              t0, t1;
  };
  const Case aCases[] = {
    {"helix of 2.5 turns", cylinder, {1.0, -1.0}, {1.0, 0.2}, 0.0, 5 * M_PI},
    {"helix turning back", cylinder, {5.5, 0.0}, {-1.0, 0.1}, -1.0, 8.0},
    {"generatrix", cylinder, {0.3, -2.0}, {0.0, 1.0}, 0.0, 4.0},
    {"arc inside a period", cylinder, {1.0, 0.5}, {1.0, 0.0}, 0.0, 3.0},
    {"conical spiral over the seam", cone, {5.0, 1.0}, {1.0, 0.3}, 0.0, 9.0},
    {"conical spiral downward", cone, {0.2, 3.0}, {-1.0, -0.2}, 0.0, 6.0},
    {"loxodrome on a sphere", sphere, {2.0, -1.0}, {1.0, 0.2}, 0.0, 8.0},
    {"sphere arc inside a period", sphere, {0.5, 0.3}, {0.7, 0.1}, 0.0, 3.0},
    {"torus knot", torus, {0.5, 1.0}, {2.0, 3.0}, 0.0, 2 * M_PI},
    {"around the tube", torus, {4.0, 5.0}, {0.1, -1.0}, 0.0, 9.0},
    {"torus arc inside a period", torus, {1.0, 1.0}, {0.5, 0.5}, 0.0, 2.0},
  };
  for (const Case& c : aCases)
  {
    SCOPED_TRACE(c.name);
    expectLineImage(c.surface(), c.p0, c.d, c.t0, c.t1);
  }
}

TEST(ProjLibComputeApprox, EllipsesAroundACylinder)
{
  // The section of the cylinder of radius R and axis Z by the plane through
  // O of normal (-k cos f, -k sin f, 1): with t from the major axis,
  // E(t) = (R cos(f + t), R sin(f + t), R k cos t), so u = f +- t and
  // v = R k cos t.
  const double                     aR = 2.0, k = 0.75, f = 1.0;
  const Handle(Adaptor3d_HSurface) aS = cylinder();
  const gp_Ax3                     aPos = aS->Cylinder().Position();
  const gp_XYZ aX = aPos.XDirection().XYZ(), aY = aPos.YDirection().XYZ(), aZ = aPos.Direction().XYZ();
  const gp_Dir aMajor(std::cos(f) * aX + std::sin(f) * aY + k * aZ);
  const gp_Dir aN(-k * std::cos(f) * aX - k * std::sin(f) * aY + aZ);
  for (const double aSense : {1.0, -1.0})
    for (const double t0 : {0.0, 2.0})
      for (const double aLength : {2 * M_PI, 3.0})
      {
        const Handle(Geom_Ellipse) anE = new Geom_Ellipse(
          gp_Ax2(aPos.Location(), aSense > 0 ? aN : aN.Reversed(), aMajor), aR * std::sqrt(1 + k * k), aR);
        const Handle(Adaptor3d_HCurve) aC = new GeomAdaptor_HCurve(anE, t0, t0 + aLength);
        ProjLib_ComputeApprox          anA(aC, aS, 1e-7);
        const Handle(Geom2d_BSplineCurve) aB = anA.BSpline();
        ASSERT_FALSE(aB.IsNull());
        const double aU0 = ElCLib::InPeriod(f + aSense * t0, 0.0, 2 * M_PI);
        double       aMax = 0;
        for (int i = 0; i <= 200; ++i)
        {
          const double t = t0 + aLength * i / 200.0;
          aMax = std::max(aMax, aB->Value(t).Distance(gp_Pnt2d(aU0 + aSense * (t - t0), aR * k * std::cos(t))));
        }
        EXPECT_LT(aMax, 1e-6) << aSense << " " << t0 << " " << aLength;
      }
}

TEST(ProjLibComputeApprox, CirclesOnASphereThroughAPole)
{
  // The circle through the north pole (0, 0, R) in the plane of normal
  // n = (sin a, 0, cos a) at distance R cos a: centre R cos a n, radius
  // R sin a, in the sphere's frame.
  const Handle(Adaptor3d_HSurface) aS = sphere();
  const gp_Ax3                     aPos = aS->Sphere().Position();
  const double                     aR = 2.0, a = M_PI / 3;
  const gp_XYZ aX = aPos.XDirection().XYZ(), aY = aPos.YDirection().XYZ(), aZ = aPos.Direction().XYZ();
  for (const double aTurn : {0.0, 2.5})
  {
    // The plane turned about the axis by aTurn.
    const gp_XYZ anE = std::cos(aTurn) * aX + std::sin(aTurn) * aY;
    const gp_Dir aN(std::sin(a) * anE + std::cos(a) * aZ);
    const gp_Pnt aCentre(aPos.Location().XYZ() + aR * std::cos(a) * aN.XYZ());
    const gp_Dir aToPole(aPos.Location().XYZ() + aR * aZ - aCentre.XYZ());
    for (const double aSense : {1.0, -1.0})
      for (const double t0 : {0.0, 0.5, 2.0, 3.0, 4.5})
      {
        SCOPED_TRACE(testing::Message() << aTurn << " " << aSense << " " << t0);
        // The circle starts (t = 0) on the pole.
        const Handle(Geom_Circle) aCirc =
          new Geom_Circle(gp_Ax2(aCentre, aSense > 0 ? aN : aN.Reversed(), aToPole), aR * std::sin(a));
        const Handle(Adaptor3d_HCurve) aC = new GeomAdaptor_HCurve(aCirc, t0, t0 + 5.5);
        ProjLib_ComputeApprox          anA(aC, aS, 1e-7);
        expectDenseImage(anA.BSpline(), aC, aS, 1e-5, 0.1);
      }
  }
}

TEST(ProjLibComputeApprox, TorusImagesStartAtTheCurvesStart)
{
  // V spans more than a turn, so the V window is centred on the scanned
  // range and the start must be brought back by a whole number of turns;
  // the quotient of that move is often an ulp short of an integer.
  const Handle(Adaptor3d_HSurface)       aS = torus();
  std::mt19937                           aGen(27);
  std::uniform_real_distribution<double> aU(0.0, 2 * M_PI), aSpan(2 * M_PI + 0.1, 3 * M_PI);
  for (int i = 0; i < 60; ++i)
  {
    const double   v0 = aU(aGen), aLength = aSpan(aGen);
    const gp_Pnt2d aP0(aU(aGen), v0);
    const Handle(HParamLine) aC = new HParamLine(ParamLine(aS, aP0, gp_Vec2d(0.05, aLength / 4), 0.0, 4.0));
    ProjLib_ComputeApprox    anA(aC, aS, 1e-6);
    ASSERT_FALSE(anA.BSpline().IsNull());
    EXPECT_LT(anA.BSpline()->Value(0.0).Distance(aP0), 1e-8) << i << ": " << aP0.X() << " " << v0 << " " << aLength;
  }
}

TEST(ProjLibComputeApprox, DegenerateRangesEndAtOnce)
{
  TColgp_Array1OfPnt aP(1, 4);
  aP(1) = gp_Pnt(3, 0, 0), aP(2) = gp_Pnt(2, 2, 1), aP(3) = gp_Pnt(0, 3, 2), aP(4) = gp_Pnt(-2, 2, 3);
  const Handle(Geom_BSplineCurve) aB = cubic(aP, 2000.0);
  for (const auto& aS : {cylinder(), cone(), sphere(), torus()})
  {
    SCOPED_TRACE(aS->GetType());
    // An empty range: no image.
    ProjLib_ComputeApprox anEmpty(new GeomAdaptor_HCurve(aB, 0.5, 0.5), aS, 1e-6);
    EXPECT_TRUE(anEmpty.BSpline().IsNull());
    EXPECT_TRUE(anEmpty.Bezier().IsNull());
    EXPECT_EQ(anEmpty.Tolerance(), 1e-6);
    // One ulp: the scan and the fit end; any image has the start's parameters.
    const double          t1 = std::nextafter(1000.0, 2000.0);
    ProjLib_ComputeApprox anUlp(new GeomAdaptor_HCurve(aB, 1000.0, t1), aS, 1e-6);
    if (!anUlp.BSpline().IsNull())
    {
      EXPECT_LT(anUlp.BSpline()->Value(1000.0).Distance(canonical(aS, aB->Value(1000.0))), 1e-6);
    }
  }
}

TEST(ProjLibComputeApprox, SurfacesThatAreNotElementary)
{
  TColgp_Array2OfPnt aP(1, 2, 1, 2);
  aP(1, 1) = gp_Pnt(0, 0, 0), aP(1, 2) = gp_Pnt(0, 1, 0), aP(2, 1) = gp_Pnt(1, 0, 0), aP(2, 2) = gp_Pnt(1, 1, 1);
  TColStd_Array1OfReal    aK(1, 2);
  TColStd_Array1OfInteger aM(1, 2);
  aK(1) = 0, aK(2) = 1, aM(1) = aM(2) = 2;
  const Handle(Adaptor3d_HSurface) aS = surface(new Geom_BSplineSurface(aP, aK, aK, aM, aM, 1, 1));
  const Handle(Adaptor3d_HCurve)   aC = new GeomAdaptor_HCurve(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 1, 1)), 0, 1);
  expectText<Standard_NoSuchObject>([&] { ProjLib_ComputeApprox(aC, aS, 1e-6); }, "ProjLib_ComputeApprox::Value");
}
