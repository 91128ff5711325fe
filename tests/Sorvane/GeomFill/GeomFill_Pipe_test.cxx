#include <GeomFill_Pipe.hxx>

#include <GeomAPI_PointsToBSpline.hxx>
#include <GeomAdaptor_HCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_ConstructionError.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <gp.hxx>
#include <gp_Ax2.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace
{
Handle(Geom_Curve) segmentZ(double First, double Last, const gp_Pnt& Origin = gp_Pnt(0, 0, 0))
{
  return new Geom_TrimmedCurve(new Geom_Line(Origin, gp_Dir(0, 0, 1)), First, Last);
}

Handle(Geom_Circle) circle(const gp_Pnt& C, double R, const gp_Dir& N = gp_Dir(0, 0, 1))
{
  return new Geom_Circle(gp_Ax2(C, N), R);
}

// The unit circle about Z at the origin running clockwise from (1, 0, 0), as
// a rational quadratic B-spline on [0, 0.5].
Handle(Geom_BSplineCurve) clockwiseUnitCircle()
{
  const double            w = std::sqrt(0.5);
  TColgp_Array1OfPnt      P(1, 9);
  TColStd_Array1OfReal    W(1, 9), K(1, 5);
  TColStd_Array1OfInteger M(1, 5);
  const double            xy[9][2] = {{1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}};
  for (int i = 1; i <= 9; ++i)
  {
    P(i) = gp_Pnt(xy[i - 1][0], xy[i - 1][1], 0.);
    W(i) = (i % 2 == 0) ? w : 1.;
  }
  for (int i = 1; i <= 5; ++i)
  {
    K(i) = 0.125 * (i - 1);
    M(i) = (i == 1 || i == 5) ? 3 : 2;
  }
  return new Geom_BSplineCurve(P, W, K, M, 2);
}

// A helix of radius 3 and pitch 2 pi, fitted by a B-spline.
Handle(Geom_BSplineCurve) helixPath()
{
  TColgp_Array1OfPnt P(1, 121);
  for (int i = 1; i <= 121; ++i)
  {
    const double t = 4. * M_PI * (i - 1) / 120.;
    P(i)           = gp_Pnt(3. * std::cos(t), 3. * std::sin(t), t);
  }
  return GeomAPI_PointsToBSpline(P, 3, 8, GeomAbs_C2, 1e-6).Curve();
}

// Sampled over the surface's bounds: the largest of F(u, v).
template <class F> double maxOver(const Handle(Geom_Surface)& S, F f, int n = 40)
{
  double u1, u2, v1, v2;
  S->Bounds(u1, u2, v1, v2);
  double aMax = 0.;
  for (int i = 0; i <= n; ++i)
    for (int j = 0; j <= n; ++j)
    {
      const double u = u1 + (u2 - u1) * i / n, v = v1 + (v2 - v1) * j / n;
      aMax           = std::max(aMax, f(u, v, S->Value(u, v)));
    }
  return aMax;
}

std::string messageOf(const std::function<void()>& theCall)
{
  try
  {
    theCall();
  }
  catch (const Standard_Failure& e)
  {
    return e.GetMessageString();
  }
  return "no exception";
}
} // namespace

// A path and a radius: the tube about the path.  Along a line it is the
// exact cylinder, along a circle the exact torus with U along the path.
TEST(GeomFill_Pipe, TubesAlongALineAndACircle)
{
  GeomFill_Pipe aCyl(segmentZ(0., 10.), 2.);
  aCyl.Perform(true, false);
  ASSERT_FALSE(aCyl.Surface().IsNull());
  EXPECT_FALSE(aCyl.ExchangeUV());
  EXPECT_LT(maxOver(aCyl.Surface(), [](double, double, const gp_Pnt& P) { return std::abs(std::hypot(P.X(), P.Y()) - 2.); }),
            1e-9);

  // The torus of major radius 5 and minor radius 1; its U runs along the path.
  GeomFill_Pipe aTorus(circle(gp_Pnt(0, 0, 0), 5.), 1.);
  aTorus.Perform(true, false);
  ASSERT_FALSE(aTorus.Surface().IsNull());
  EXPECT_TRUE(aTorus.ExchangeUV());
  EXPECT_LT(maxOver(aTorus.Surface(),
                    [](double, double, const gp_Pnt& P) {
                      const double rho = std::hypot(P.X(), P.Y()) - 5.;
                      return std::abs(std::hypot(rho, P.Z()) - 1.);
                    }),
            1e-9);
}

// Along a helix the pipe is approximated: each point lies at the radius
// from the path point of its V parameter, in the plane normal to the path.
TEST(GeomFill_Pipe, HelicalTube)
{
  Handle(Geom_BSplineCurve) aPath = helixPath();
  GeomFill_Pipe             aPipe(aPath, 0.5);
  aPipe.Perform(1e-5, false, GeomAbs_C1, 11, 50);
  ASSERT_FALSE(aPipe.Surface().IsNull());
  EXPECT_FALSE(aPipe.ExchangeUV());
  EXPECT_LE(aPipe.ErrorOnSurface(), 1e-5);
  const double aDev = maxOver(aPipe.Surface(), [&](double, double v, const gp_Pnt& P) {
    gp_Pnt C;
    gp_Vec T;
    aPath->D1(v, C, T);
    const gp_Vec R(C, P);
    return std::max(std::abs(R.Magnitude() - 0.5), std::abs(R.Dot(T)) / T.Magnitude());
  });
  EXPECT_LT(aDev, 1e-4);
}

// The options of the moving frame; an unknown one raises before any law.
TEST(GeomFill_Pipe, FrameOptions)
{
  Handle(Geom_Curve) aSection = circle(gp_Pnt(0, 0, 0), 1.);
  for (GeomFill_Trihedron anOption : {GeomFill_TrihedronCorrectedFrenet, GeomFill_TrihedronFixed,
                                      GeomFill_TrihedronFrenet, GeomFill_TrihedronConstantBinormal,
                                      GeomFill_TrihedronOption4})
  {
    GeomFill_Pipe aPipe(segmentZ(0., 6.), aSection, anOption);
    aPipe.Perform(true, false);
    ASSERT_FALSE(aPipe.Surface().IsNull()) << anOption;
    EXPECT_LT(maxOver(aPipe.Surface(), [](double, double, const gp_Pnt& P) { return std::abs(std::hypot(P.X(), P.Y()) - 1.); }),
              1e-7)
        << anOption;
  }
  EXPECT_EQ(messageOf([&] { GeomFill_Pipe(segmentZ(0., 6.), aSection, GeomFill_Trihedron(5)); }),
            "GeomFill::Init : Unknown Option");
  EXPECT_EQ(messageOf([&] { GeomFill_Pipe(segmentZ(0., 6.), aSection, GeomFill_TrihedronOption9); }),
            "GeomFill::Init : Unknown Option");
}

// The frames fixed by a bi-normal, by a support surface and by a guide
// curve all carry the circle about the path unchanged.
TEST(GeomFill_Pipe, FramesByDirectionSupportAndGuide)
{
  auto radialError = [](const GeomFill_Pipe& thePipe) {
    return maxOver(thePipe.Surface(), [](double, double, const gp_Pnt& P) {
      return std::abs(std::hypot(P.X(), P.Y()) - 1.) + std::max(0., -P.Z()) + std::max(0., P.Z() - 6.);
    });
  };
  GeomFill_Pipe aByDir(segmentZ(0., 6.), circle(gp_Pnt(0, 0, 0), 1.), gp_Dir(1, 0, 0));
  aByDir.Perform(true, false);
  EXPECT_LT(radialError(aByDir), 1e-7);

  Handle(Adaptor3d_HCurve) aGuide = new GeomAdaptor_HCurve(segmentZ(0., 6., gp_Pnt(1, 0, 0)));
  for (bool byLength : {true, false})
  {
    GeomFill_Pipe aGuided(segmentZ(0., 6.), aGuide, circle(gp_Pnt(0, 0, 0), 1.), byLength, false);
    aGuided.Perform(1e-5, false);
    EXPECT_LT(radialError(aGuided), 1e-5) << byLength;
  }

  // A straight path drawn on the plane z = 0 along X, the circle about X.
  Handle(Geom2d_Curve) aLine2d = new Geom2d_TrimmedCurve(new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 0., 5.);
  GeomFill_Pipe        aOnPlane(aLine2d, new Geom_Plane(gp::XOY()), circle(gp_Pnt(0, 0, 0), 1., gp_Dir(1, 0, 0)));
  aOnPlane.Perform(1e-5, false);
  EXPECT_LT(maxOver(aOnPlane.Surface(),
                    [](double, double, const gp_Pnt& P) {
                      return std::abs(std::hypot(P.Y(), P.Z()) - 1.) + std::max(0., -P.X()) + std::max(0., P.X() - 5.);
                    }),
            1e-5);
}

// Sections given out of path order are sorted with their parameters, and
// the skin passes through each of them; two at one place are refused.
TEST(GeomFill_Pipe, SequenceOfSectionsIsSortedAlongThePath)
{
  TColGeom_SequenceOfCurve aSections;
  aSections.Append(circle(gp_Pnt(0, 0, 8), 1.));
  aSections.Append(circle(gp_Pnt(0, 0, 2), 2.));
  aSections.Append(circle(gp_Pnt(0, 0, 5), 3.));
  GeomFill_Pipe aPipe(segmentZ(0., 10.), aSections);
  aPipe.Perform(1e-6, false);
  ASSERT_FALSE(aPipe.Surface().IsNull());
  const struct
  {
    double z, r;
  } expected[] = {{2., 2.}, {5., 3.}, {8., 1.}};
  double u1, u2, v1, v2;
  aPipe.Surface()->Bounds(u1, u2, v1, v2);
  for (const auto& e : expected)
    for (double u = u1; u <= u2; u += (u2 - u1) / 16.)
    {
      const gp_Pnt P = aPipe.Surface()->Value(u, e.z);
      EXPECT_NEAR(P.Z(), e.z, 1e-5);
      EXPECT_NEAR(std::hypot(P.X(), P.Y()), e.r, 1e-5);
    }

  TColGeom_SequenceOfCurve aTwins;
  aTwins.Append(circle(gp_Pnt(0, 0, 4), 1.));
  aTwins.Append(circle(gp_Pnt(0, 0, 4), 2.));
  EXPECT_EQ(messageOf([&] { GeomFill_Pipe(segmentZ(0., 10.), aTwins); }),
            "GeomFill_Pipe::Init with NSections : invalid parameters");
}

// A first and a last section, both read as drawn at the start of the path:
// the last one closes the pipe at the path's end.  A last section running
// the other way on a much shorter range is turned to run as the first one,
// so that the skin does not twist through its axis.
TEST(GeomFill_Pipe, FirstAndLastSectionsTurnTheSameWay)
{
  GeomFill_Pipe aCone(segmentZ(0., 10.), circle(gp_Pnt(0, 0, 0), 1.), circle(gp_Pnt(0, 0, 0), 2.));
  aCone.Perform(1e-6, false);
  ASSERT_FALSE(aCone.Surface().IsNull());
  double u1, u2, v1, v2;
  aCone.Surface()->Bounds(u1, u2, v1, v2);
  const gp_Pnt anEnd = aCone.Surface()->Value(u1, v2);
  EXPECT_NEAR(anEnd.Z(), 10., 1e-6);
  EXPECT_NEAR(std::hypot(anEnd.X(), anEnd.Y()), 2., 1e-6);

  GeomFill_Pipe aPipe(segmentZ(0., 10.), circle(gp_Pnt(0, 0, 0), 1.), clockwiseUnitCircle());
  aPipe.Perform(1e-6, false);
  ASSERT_FALSE(aPipe.Surface().IsNull());
  aPipe.Surface()->Bounds(u1, u2, v1, v2);
  // A quarter of the way along the section, both ends are near (0, 1)
  // (the skin's U is not the angle); an unturned last section gives (0, -1).
  for (double v : {v1, v2})
  {
    const gp_Pnt P = aPipe.Surface()->Value(u1 + (u2 - u1) / 4., v);
    EXPECT_NEAR(P.X(), 0., 1e-2) << v;
    EXPECT_NEAR(P.Y(), 1., 1e-2) << v;
  }
}

// The conical pipe on a path range away from 0: the radius at parameter 0
// would be negative; the cone is placed on the first circle.
TEST(GeomFill_Pipe, ConicalPipeOnAShiftedRange)
{
  GeomFill_Pipe aPipe(segmentZ(6., 10.), circle(gp_Pnt(0, 0, 6), 1.), circle(gp_Pnt(0, 0, 6), 2.));
  aPipe.Perform(true, false);
  ASSERT_FALSE(aPipe.Surface().IsNull());
  // Radius 1 at z = 6 growing to 2 at z = 10: r = 1 + (z - 6) / 4.
  EXPECT_LT(maxOver(aPipe.Surface(),
                    [](double, double, const gp_Pnt& P) {
                      if (P.Z() < 6. - 1e-9 || P.Z() > 10. + 1e-9)
                        return 1.;
                      return std::abs(std::hypot(P.X(), P.Y()) - (1. + (P.Z() - 6.) / 4.));
                    }),
            1e-7);
}

// Three parallel lines a quarter turn apart at the radius: the quarter
// cylinder.  Curves that do not lie at the radius, or run the other way,
// are approximated instead.
TEST(GeomFill_Pipe, TwoCurvesOnLines)
{
  GeomFill_Pipe aPipe(segmentZ(0., 5.), segmentZ(0., 5., gp_Pnt(1, 0, 0)), segmentZ(0., 5., gp_Pnt(0, 1, 0)), 1.);
  aPipe.Perform(true, false);
  Handle(Geom_RectangularTrimmedSurface) aTrim = Handle(Geom_RectangularTrimmedSurface)::DownCast(aPipe.Surface());
  ASSERT_FALSE(aTrim.IsNull());
  EXPECT_TRUE(aTrim->BasisSurface()->IsKind(STANDARD_TYPE(Geom_CylindricalSurface)));
  EXPECT_FALSE(aPipe.ExchangeUV());
  double u1, u2, v1, v2;
  aTrim->Bounds(u1, u2, v1, v2);
  EXPECT_NEAR(u1, M_PI / 2., 1e-12);
  EXPECT_NEAR(u2, M_PI, 1e-12);
  for (double v : {0., 2.5, 5.})
  {
    EXPECT_NEAR(aTrim->Value(u1, v).Distance(gp_Pnt(1, 0, v)), 0., 1e-12);
    EXPECT_NEAR(aTrim->Value(u2, v).Distance(gp_Pnt(0, 1, v)), 0., 1e-12);
  }

  // Curves at distance 2 from the path with a radius of 1: no exact surface.
  GeomFill_Pipe aFar(segmentZ(0., 5.), segmentZ(0., 5., gp_Pnt(2, 0, 0)), segmentZ(0., 5., gp_Pnt(0, 2, 0)), 1.);
  try
  {
    aFar.Perform(true, false);
  }
  catch (const Standard_Failure&)
  {
  }
  EXPECT_TRUE(aFar.Surface().IsNull() || !aFar.Surface()->IsKind(STANDARD_TYPE(Geom_RectangularTrimmedSurface)));

  // The last curve running down: refused as an exact surface.
  Handle(Geom_Curve) aDown = new Geom_TrimmedCurve(new Geom_Line(gp_Pnt(0, 1, 5), gp_Dir(0, 0, -1)), 0., 5.);
  GeomFill_Pipe      aRev(segmentZ(0., 5.), segmentZ(0., 5., gp_Pnt(1, 0, 0)), aDown, 1.);
  try
  {
    aRev.Perform(true, false);
  }
  catch (const Standard_Failure&)
  {
  }
  EXPECT_TRUE(aRev.Surface().IsNull() || !aRev.Surface()->IsKind(STANDARD_TYPE(Geom_RectangularTrimmedSurface)));
}

// Curves 6 apart about a path between them, radius 1: no circle of the
// radius about the path reaches them, and a section that joins neither is
// refused by both forms of Perform.  Curves at the radius are accepted.
TEST(GeomFill_Pipe, TwoCurvesTheSectionCannotJoin)
{
  auto expectRefused = [](const std::function<void()>& theCall) {
    try
    {
      theCall();
      ADD_FAILURE() << "no exception";
    }
    catch (const Standard_ConstructionError& e)
    {
      EXPECT_STREQ("GeomFill_Pipe::Perform : Cannot make a surface", e.GetMessageString());
    }
  };
  GeomFill_Pipe aFar(segmentZ(0., 5.), segmentZ(0., 5., gp_Pnt(3, 0, 0)), segmentZ(0., 5., gp_Pnt(-3, 0, 0)), 1.);
  expectRefused([&] { aFar.Perform(true, false); });
  expectRefused([&] { aFar.Perform(1e-4, false); });
  EXPECT_TRUE(aFar.Surface().IsNull());

  // Curves at the radius a quarter turn apart: the section approximation
  // (asked polynomial, so not exact) on curves over the path's range, and
  // the tolerance form on curves over longer ranges (read at the path's
  // parameter, no exact surface either) are built and lie on the cylinder
  // of radius 1 about the path.
  GeomFill_Pipe aSections(segmentZ(0., 5.), segmentZ(0., 5., gp_Pnt(1, 0, 0)), segmentZ(0., 5., gp_Pnt(0, 1, 0)), 1.);
  aSections.Perform(true, true);
  GeomFill_Pipe aBlend(segmentZ(0., 5.), segmentZ(-1., 6., gp_Pnt(1, 0, 0)), segmentZ(-1., 6., gp_Pnt(0, 1, 0)), 1.);
  aBlend.Perform(1e-4, false);
  for (const GeomFill_Pipe* aPipe : {&aSections, &aBlend})
  {
    ASSERT_FALSE(aPipe->Surface().IsNull());
    double u1, u2, v1, v2;
    aPipe->Surface()->Bounds(u1, u2, v1, v2);
    for (int i = 0; i <= 4; ++i)
      for (int j = 0; j <= 4; ++j)
      {
        const gp_Pnt P = aPipe->Surface()->Value(u1 + i * (u2 - u1) / 4, v1 + j * (v2 - v1) / 4);
        EXPECT_NEAR(std::hypot(P.X(), P.Y()), 1., 1e-3) << (aPipe == &aBlend) << " " << i << " " << j;
      }
  }
  // The curves of the longer ranges read in proportion along the path are
  // off the radius: the section approximation refuses them.
  expectRefused([&] { aBlend.Perform(true, true); });
}

// Three coaxial circles: the path and two parallels of its torus give the
// trimmed torus with U along the path; a polynomial request approximates
// it, the tolerance form builds it exactly all the same.
TEST(GeomFill_Pipe, TwoCurvesOnCircles)
{
  Handle(Geom_Curve) aPath = circle(gp_Pnt(0, 0, 0), 5.);
  Handle(Geom_Curve) anOuter = circle(gp_Pnt(0, 0, 0), 6.);
  Handle(Geom_Curve) anUpper = circle(gp_Pnt(0, 0, 1), 5.);
  GeomFill_Pipe      aPipe(aPath, anOuter, anUpper, 1.);
  aPipe.Perform(true, false);
  Handle(Geom_RectangularTrimmedSurface) aTrim = Handle(Geom_RectangularTrimmedSurface)::DownCast(aPipe.Surface());
  ASSERT_FALSE(aTrim.IsNull());
  EXPECT_TRUE(aTrim->BasisSurface()->IsKind(STANDARD_TYPE(Geom_ToroidalSurface)));
  EXPECT_TRUE(aPipe.ExchangeUV());
  double u1, u2, v1, v2;
  aTrim->Bounds(u1, u2, v1, v2);
  for (double u = 0.; u < 6.; u += 0.7)
  {
    EXPECT_NEAR(aTrim->Value(u, v1).Distance(anOuter->Value(u)), 0., 1e-9) << u;
    EXPECT_NEAR(aTrim->Value(u, v2).Distance(anUpper->Value(u)), 0., 1e-9) << u;
  }
  EXPECT_NEAR(v2 - v1, M_PI / 2., 1e-12);

  // The same with the curves exchanged: the other quarter turn is wanted,
  // so the torus runs the other way in V.
  GeomFill_Pipe aSwapped(aPath, anUpper, anOuter, 1.);
  aSwapped.Perform(true, false);
  aTrim = Handle(Geom_RectangularTrimmedSurface)::DownCast(aSwapped.Surface());
  ASSERT_FALSE(aTrim.IsNull());
  aTrim->Bounds(u1, u2, v1, v2);
  EXPECT_NEAR(aTrim->Value(1., v1).Distance(anUpper->Value(1.)), 0., 1e-9);
  EXPECT_NEAR(aTrim->Value(1., v2).Distance(anOuter->Value(1.)), 0., 1e-9);
  EXPECT_NEAR(v2 - v1, M_PI / 2., 1e-12);

  GeomFill_Pipe aPoly(aPath, anOuter, anUpper, 1.);
  aPoly.Perform(true, true);
  EXPECT_TRUE(aPoly.Surface()->IsKind(STANDARD_TYPE(Geom_BSplineSurface)));
  EXPECT_FALSE(aPoly.ExchangeUV());

  aPoly.Perform(1e-4, true);
  EXPECT_TRUE(aPoly.Surface()->IsKind(STANDARD_TYPE(Geom_RectangularTrimmedSurface)));
  EXPECT_TRUE(aPoly.ExchangeUV());
}

// A pipe never described cannot be built.
TEST(GeomFill_Pipe, EmptyPipeRaises)
{
  GeomFill_Pipe anEmpty;
  EXPECT_EQ(messageOf([&] { anEmpty.Perform(true, true); }), "GeomFill_Pipe");
  EXPECT_EQ(messageOf([&] { anEmpty.Perform(true, false); }), "GeomFill_Pipe");
  EXPECT_EQ(messageOf([&] { anEmpty.Perform(1e-4, false); }), "GeomFill_Pipe");
  EXPECT_TRUE(anEmpty.Surface().IsNull());
}
