// Closed-form intersection of two elementary surfaces.  Expected values are
// worked out here from the surfaces' equations; every computed curve is also
// sampled and checked against both surfaces.

#include <IntAna_QuadQuadGeo.hxx>

#include <ElCLib.hxx>
#include <gp_Ax3.hxx>
#include <gp_Circ.hxx>
#include <gp_Cone.hxx>
#include <gp_Cylinder.hxx>
#include <gp_Elips.hxx>
#include <gp_Hypr.hxx>
#include <gp_Lin.hxx>
#include <gp_Parab.hxx>
#include <gp_Pln.hxx>
#include <gp_Sphere.hxx>
#include <gp_Torus.hxx>

#include <Standard_DomainError.hxx>
#include <Standard_OutOfRange.hxx>
#include <StdFail_NotDone.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace
{
using Residual = std::function<double(const gp_Pnt&)>;

const double PI = 3.141592653589793;

gp_Ax3 frame(const gp_Pnt& P, const gp_Dir& N)
{
  return gp_Ax3(P, N);
}

Residual onPlane(const gp_Pln& P)
{
  return [P](const gp_Pnt& X) { return P.Distance(X); };
}
Residual onCylinder(const gp_Cylinder& C)
{
  return [C](const gp_Pnt& X) { return std::fabs(gp_Lin(C.Axis()).Distance(X) - C.Radius()); };
}
Residual onSphere(const gp_Sphere& S)
{
  return [S](const gp_Pnt& X) { return std::fabs(X.Distance(S.Location()) - S.Radius()); };
}
// Distance to the double cone, measured in the meridian plane.
Residual onCone(const gp_Cone& K)
{
  return [K](const gp_Pnt& X) {
    const gp_XYZ v   = X.XYZ() - K.Apex().XYZ();
    const gp_XYZ& D  = K.Axis().Direction().XYZ();
    const double z   = v.Dot(D);
    const double rho = (v - D * z).Modulus();
    const double a   = std::fabs(K.SemiAngle());
    return std::fabs(rho * std::cos(a) - std::fabs(z) * std::sin(a));
  };
}
Residual onTorus(const gp_Torus& T)
{
  return [T](const gp_Pnt& X) {
    const gp_XYZ  v   = X.XYZ() - T.Location().XYZ();
    const gp_XYZ& D   = T.Axis().Direction().XYZ();
    const double  z   = v.Dot(D);
    const double  rho = (v - D * z).Modulus();
    return std::fabs(std::hypot(rho - T.MajorRadius(), z) - T.MinorRadius());
  };
}

// Points sampled on every solution of the result.
std::vector<gp_Pnt> samples(const IntAna_QuadQuadGeo& G)
{
  std::vector<gp_Pnt> aPnts;
  const int           n = G.NbSolutions();
  for (int i = 1; i <= n; ++i)
  {
    switch (G.ResultKind())
    {
      case IntAna_GeoPoints:
        aPnts.push_back(G.Point(i));
        break;
      case IntAna_GeoLines:
        for (double t = -4.0; t <= 4.0; t += 1.0)
          aPnts.push_back(ElCLib::Value(t, G.Line(i)));
        break;
      case IntAna_GeoCircles:
        for (double u = 0.0; u < 2.0 * PI; u += 0.5)
          aPnts.push_back(ElCLib::Value(u, G.Circle(i)));
        break;
      case IntAna_GeoPointAndCircle:
        if (i == 1)
        {
          aPnts.push_back(G.Point(1));
          for (double u = 0.0; u < 2.0 * PI; u += 0.5)
            aPnts.push_back(ElCLib::Value(u, G.Circle(1)));
        }
        break;
      case IntAna_GeoEllipses:
        for (double u = 0.0; u < 2.0 * PI; u += 0.5)
          aPnts.push_back(ElCLib::Value(u, G.Ellipse(i)));
        break;
      case IntAna_GeoParabola:
        for (double u = -3.0; u <= 3.0; u += 0.5)
          aPnts.push_back(ElCLib::Value(u, G.Parabola(1)));
        break;
      case IntAna_GeoHyperbolas:
        for (double u = -2.0; u <= 2.0; u += 0.5)
          aPnts.push_back(ElCLib::Value(u, G.Hyperbola(i)));
        break;
      default:
        break;
    }
  }
  return aPnts;
}

// Largest residual of the sampled solutions on both surfaces.
double maxResidual(const IntAna_QuadQuadGeo& G, const Residual& f1, const Residual& f2)
{
  double aMax = 0.0;
  for (const gp_Pnt& P : samples(G))
    aMax = std::max(aMax, std::max(f1(P), f2(P)));
  return aMax;
}

void expectPnt(const gp_Pnt& P, double x, double y, double z, double tol = 1e-9)
{
  EXPECT_NEAR(P.X(), x, tol);
  EXPECT_NEAR(P.Y(), y, tol);
  EXPECT_NEAR(P.Z(), z, tol);
}

// Radii of the circles of a result, sorted.
std::vector<double> circleRadii(const IntAna_QuadQuadGeo& G)
{
  std::vector<double> r;
  for (int i = 1; i <= G.NbSolutions(); ++i)
    r.push_back(G.Circle(i).Radius());
  std::sort(r.begin(), r.end());
  return r;
}

const gp_Pln    planeZ(double z) { return gp_Pln(gp_Pnt(0, 0, z), gp_Dir(0, 0, 1)); }
const gp_Cone   cone(const gp_Pnt& apex, const gp_Dir& axis, double angle) { return gp_Cone(frame(apex, axis), angle, 0.0); }
} // namespace

//=================================================================================================
// Plane / plane

TEST(IntAna_QuadQuadGeoTest, PlanePlaneCrossingGivesTheCommonLine)
{
  const gp_Pln P1(gp_Pnt(1, 2, 3), gp_Dir(0, 0, 1));
  const gp_Pln P2(gp_Pnt(-4, 5, 0), gp_Dir(1, 1, 0));
  IntAna_QuadQuadGeo G(P1, P2, 1e-12, 1e-7);
  ASSERT_TRUE(G.IsDone());
  ASSERT_EQ(G.ResultKind(), IntAna_GeoLines);
  ASSERT_EQ(G.NbSolutions(), 1);
  // z = 3 and x + y = 1: direction along (1, -1, 0).
  const gp_Lin L = G.Line(1);
  EXPECT_NEAR(std::fabs(L.Direction().XYZ().Dot(gp_XYZ(1, -1, 0).Normalized())), 1.0, 1e-12);
  EXPECT_LT(maxResidual(G, onPlane(P1), onPlane(P2)), 1e-12);
  // A point of kind lines reads as the origin.
  expectPnt(G.Point(1), 0, 0, 0, 0.0);
}

TEST(IntAna_QuadQuadGeoTest, ParallelPlanesAreSameOrEmpty)
{
  struct Case
  {
    double               offset;
    IntAna_GeoResultKind kind;
  } cases[] = {{0.0, IntAna_GeoSameSurface}, {5e-8, IntAna_GeoSameSurface}, {2e-7, IntAna_GeoEmpty},
               {1.0, IntAna_GeoEmpty}};
  for (const Case& c : cases)
  {
    // Normals within the angular tolerance; the second plane reversed.
    const gp_Pln       P2(gp_Pnt(7, -3, c.offset), gp_Dir(1e-13, 0, -1));
    IntAna_QuadQuadGeo G(planeZ(0), P2, 1e-12, 1e-7);
    ASSERT_TRUE(G.IsDone());
    EXPECT_EQ(G.ResultKind(), c.kind) << c.offset;
    EXPECT_EQ(G.NbSolutions(), 0);
  }
}

TEST(IntAna_QuadQuadGeoTest, NearlyParallelPlanesLineLiesOnBoth)
{
  // Sine of the angle 1e-6: the line is about 1e6 away, at x = cot(1e-6).
  const double       th = 1e-6;
  const gp_Pln       P2(gp_Pnt(0, 0, 1), gp_Dir(std::sin(th), 0, std::cos(th)));
  IntAna_QuadQuadGeo G(planeZ(0), P2, 1e-12, 1e-7);
  ASSERT_TRUE(G.IsDone());
  ASSERT_EQ(G.ResultKind(), IntAna_GeoLines);
  const gp_Lin L = G.Line(1);
  EXPECT_NEAR(std::fabs(L.Direction().Y()), 1.0, 1e-12);
  EXPECT_NEAR(L.Location().X(), std::cos(th) / std::sin(th), 1e-3);
  EXPECT_LT(planeZ(0).Distance(L.Location()), 1e-9);
  EXPECT_LT(P2.Distance(L.Location()), 1e-9);
}

//=================================================================================================
// Plane / cylinder

TEST(IntAna_QuadQuadGeoTest, PlaneCylinderCircleAndEllipse)
{
  const gp_Cylinder C(frame(gp_Pnt(1, 1, 0), gp_Dir(0, 0, 1)), 2.0);
  {
    IntAna_QuadQuadGeo G(planeZ(3), C, 1e-12, 1e-7, 0.0);
    ASSERT_TRUE(G.IsDone());
    ASSERT_EQ(G.ResultKind(), IntAna_GeoCircles);
    ASSERT_EQ(G.NbSolutions(), 1);
    expectPnt(G.Circle(1).Location(), 1, 1, 3);
    EXPECT_DOUBLE_EQ(G.Circle(1).Radius(), 2.0);
  }
  {
    // Normal at 60 degrees to the axis: major radius R / cos 60 = 4.
    const gp_Pln       P(gp_Pnt(1, 1, 5), gp_Dir(0, std::sin(PI / 3), std::cos(PI / 3)));
    IntAna_QuadQuadGeo G(P, C, 1e-12, 1e-7, 0.0);
    ASSERT_TRUE(G.IsDone());
    ASSERT_EQ(G.ResultKind(), IntAna_GeoEllipses);
    const gp_Elips E = G.Ellipse(1);
    EXPECT_NEAR(E.MajorRadius(), 4.0, 1e-12);
    EXPECT_NEAR(E.MinorRadius(), 2.0, 1e-12);
    expectPnt(E.Location(), 1, 1, 5);
    EXPECT_LT(maxResidual(G, onPlane(P), onCylinder(C)), 1e-12);
  }
}

TEST(IntAna_QuadQuadGeoTest, PlaneParallelToCylinderAxisGivesLines)
{
  const gp_Cylinder C(frame(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 2.0);
  struct Case
  {
    double               x;
    IntAna_GeoResultKind kind;
    int                  nb;
  } cases[] = {{1.0, IntAna_GeoLines, 2}, {2.0, IntAna_GeoLines, 1}, {-2.0 - 5e-8, IntAna_GeoLines, 1},
               {3.0, IntAna_GeoEmpty, 0}};
  for (const Case& c : cases)
  {
    const gp_Pln       P(gp_Pnt(c.x, 0, 7), gp_Dir(1, 0, 0));
    IntAna_QuadQuadGeo G(P, C, 1e-12, 1e-7, 0.0);
    ASSERT_TRUE(G.IsDone());
    ASSERT_EQ(G.ResultKind(), c.kind) << c.x;
    ASSERT_EQ(G.NbSolutions(), c.nb);
    EXPECT_LT(maxResidual(G, onPlane(P), onCylinder(C)), 1e-7);
  }
  // x = 1: the lines at y = +-sqrt(3).
  IntAna_QuadQuadGeo G(gp_Pln(gp_Pnt(1, 0, 0), gp_Dir(1, 0, 0)), C, 1e-12, 1e-7, 0.0);
  const double       y1 = G.Line(1).Location().Y(), y2 = G.Line(2).Location().Y();
  EXPECT_NEAR(std::min(y1, y2), -std::sqrt(3.0), 1e-12);
  EXPECT_NEAR(std::max(y1, y2), std::sqrt(3.0), 1e-12);
}

TEST(IntAna_QuadQuadGeoTest, PlaneCylinderSlightlyLeaningAxisDecidedByLength)
{
  // The axis leans towards the plane y = 1 with a sine of 1e-8, below 2 Tol:
  // with H = 0 the plane touches the cylinder along a line; over H = 1e8 the
  // axis leaves the plane by 1 and the section is an ellipse.
  const gp_Cylinder C(frame(gp_Pnt(0, 0, 0), gp_Dir(1, 1e-8, 0)), 1.0);
  const gp_Pln      P(gp_Pnt(0, 1, 0), gp_Dir(0, 1, 0));
  {
    IntAna_QuadQuadGeo G(P, C, 1e-12, 1e-7, 0.0);
    ASSERT_TRUE(G.IsDone());
    ASSERT_EQ(G.ResultKind(), IntAna_GeoLines);
    ASSERT_EQ(G.NbSolutions(), 1);
    const gp_Lin L = G.Line(1);
    expectPnt(L.Location(), 0, 1, 0, 1e-12);
    // The line lies in the plane.
    EXPECT_NEAR(L.Direction().Y(), 0.0, 1e-15);
  }
  {
    IntAna_QuadQuadGeo G(P, C, 1e-12, 1e-7, 1e8);
    ASSERT_TRUE(G.IsDone());
    EXPECT_EQ(G.ResultKind(), IntAna_GeoEllipses);
  }
}

//=================================================================================================
// Plane / sphere

TEST(IntAna_QuadQuadGeoTest, PlaneSphereCircleTangentPointAndEmpty)
{
  const gp_Sphere S(frame(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 5.0);
  {
    IntAna_QuadQuadGeo G(planeZ(3), S);
    ASSERT_EQ(G.ResultKind(), IntAna_GeoCircles);
    expectPnt(G.Circle(1).Location(), 0, 0, 3);
    EXPECT_DOUBLE_EQ(G.Circle(1).Radius(), 4.0);
    EXPECT_NEAR(G.Circle(1).Axis().Direction().Z(), 1.0, 0.0);
  }
  {
    // A left-handed plane gives the reversed normal.
    gp_Ax3 A(gp_Pnt(0, 0, 3), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0));
    A.YReverse();
    IntAna_QuadQuadGeo G(gp_Pln(A), S);
    ASSERT_EQ(G.ResultKind(), IntAna_GeoCircles);
    EXPECT_NEAR(G.Circle(1).Axis().Direction().Z(), -1.0, 0.0);
  }
  {
    IntAna_QuadQuadGeo G(planeZ(-5), S);
    ASSERT_EQ(G.ResultKind(), IntAna_GeoPoints);
    expectPnt(G.Point(1), 0, 0, -5, 0.0);
  }
  {
    // Slightly inside: a small circle of radius sqrt(25 - z^2).
    const double       z = 5.0 - 1e-9;
    IntAna_QuadQuadGeo G(planeZ(z), S);
    ASSERT_EQ(G.ResultKind(), IntAna_GeoCircles);
    EXPECT_NEAR(G.Circle(1).Radius(), std::sqrt((5.0 - z) * (5.0 + z)), 1e-9);
  }
  EXPECT_EQ(IntAna_QuadQuadGeo(planeZ(5.1), S).ResultKind(), IntAna_GeoEmpty);
}

//=================================================================================================
// Plane / cone

TEST(IntAna_QuadQuadGeoTest, PlaneThroughConeApex)
{
  // Apex at the origin, axis z, half-angle 45 degrees; the cone is located
  // at z = 1 with reference radius 1.
  const gp_Cone K(frame(gp_Pnt(0, 0, 1), gp_Dir(0, 0, 1)), PI / 4, 1.0);
  {
    IntAna_QuadQuadGeo G(planeZ(0), K, 1e-12, 1e-7);
    ASSERT_EQ(G.ResultKind(), IntAna_GeoPoints);
    expectPnt(G.Point(1), 0, 0, 0, 1e-15);
  }
  {
    // The plane x = 0 cuts along the lines (0, +-1, 1).
    const gp_Pln       P(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0));
    IntAna_QuadQuadGeo G(P, K, 1e-12, 1e-7);
    ASSERT_EQ(G.ResultKind(), IntAna_GeoLines);
    ASSERT_EQ(G.NbSolutions(), 2);
    EXPECT_NEAR(std::fabs(G.Line(1).Direction().Y()), std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(G.Line(1).Direction().Y(), -G.Line(2).Direction().Y(), 1e-12);
    EXPECT_LT(maxResidual(G, onPlane(P), onCone(K)), 1e-12);
  }
  {
    // Tangent along the generatrix (1, 0, 1).
    const gp_Pln       P(gp_Pnt(0, 0, 0), gp_Dir(1, 0, -1));
    IntAna_QuadQuadGeo G(P, K, 1e-12, 1e-7);
    ASSERT_EQ(G.ResultKind(), IntAna_GeoLines);
    ASSERT_EQ(G.NbSolutions(), 1);
    EXPECT_NEAR(std::fabs(G.Line(1).Direction().XYZ().Dot(gp_XYZ(1, 0, 1).Normalized())), 1.0, 1e-12);
  }
}

TEST(IntAna_QuadQuadGeoTest, PlaneConeConics)
{
  const gp_Cone K(frame(gp_Pnt(0, 0, 1), gp_Dir(0, 0, 1)), PI / 4, 1.0);
  struct Case
  {
    gp_Pln               plane;
    IntAna_GeoResultKind kind;
  } cases[] = {
    {planeZ(2), IntAna_GeoCircles},
    {planeZ(-3), IntAna_GeoCircles},
    {gp_Pln(gp_Pnt(0, 0, 2), gp_Dir(std::sin(0.5), 0, std::cos(0.5))), IntAna_GeoEllipses},
    {gp_Pln(gp_Pnt(0, 0, -2), gp_Dir(0, std::sin(0.5), std::cos(0.5))), IntAna_GeoEllipses},
    {gp_Pln(gp_Pnt(0, 0, 2), gp_Dir(std::sin(1.2), 0, std::cos(1.2))), IntAna_GeoHyperbolas},
    {gp_Pln(gp_Pnt(0, 0, 1), gp_Dir(1, 0, -1)), IntAna_GeoParabola},
    {gp_Pln(gp_Pnt(0, 0, -1), gp_Dir(1, 1, 1.4142135623730951)), IntAna_GeoParabola},
    {gp_Pln(gp_Pnt(1, 0, 0), gp_Dir(1, 0, 0)), IntAna_GeoHyperbolas},
  };
  for (const Case& c : cases)
  {
    IntAna_QuadQuadGeo G(c.plane, K, 1e-12, 1e-7);
    ASSERT_TRUE(G.IsDone());
    ASSERT_EQ(G.ResultKind(), c.kind);
    EXPECT_LT(maxResidual(G, onPlane(c.plane), onCone(K)), 1e-9);
  }
  // Plane z = 2: circle of radius 2; plane x = 1: hyperbola centred at
  // (1, 0, 0) with radii 1 and 1, whose branches lie on both nappes.
  EXPECT_NEAR(IntAna_QuadQuadGeo(planeZ(2), K, 1e-12, 1e-7).Circle(1).Radius(), 2.0, 1e-12);
  IntAna_QuadQuadGeo H(gp_Pln(gp_Pnt(1, 0, 0), gp_Dir(1, 0, 0)), K, 1e-12, 1e-7);
  ASSERT_EQ(H.NbSolutions(), 2);
  const gp_Hypr B1 = H.Hyperbola(1), B2 = H.Hyperbola(2);
  expectPnt(B1.Location(), 1, 0, 0, 1e-12);
  EXPECT_NEAR(B1.MajorRadius(), 1.0, 1e-12);
  EXPECT_NEAR(B1.MinorRadius(), 1.0, 1e-12);
  EXPECT_NEAR(ElCLib::Value(0.0, B1).Z() * ElCLib::Value(0.0, B2).Z(), -1.0, 1e-12);
}

TEST(IntAna_QuadQuadGeoTest, PlaneConeTooLargeConicsAreNotDone)
{
  const gp_Cone K(frame(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), PI / 4, 0.0);
  // Parallel to the axis 3e6 away: hyperbola radii 3e6 > 2e6.
  EXPECT_FALSE(IntAna_QuadQuadGeo(gp_Pln(gp_Pnt(3e6, 0, 0), gp_Dir(1, 0, 0)), K, 1e-12, 1e-7).IsDone());
  EXPECT_TRUE(IntAna_QuadQuadGeo(gp_Pln(gp_Pnt(1e6, 0, 0), gp_Dir(1, 0, 0)), K, 1e-12, 1e-7).IsDone());
  // Within 1e-10 of the generatrix direction: the ellipse is longer than 1e9.
  const double       phi = PI / 4 - 1e-10;
  IntAna_QuadQuadGeo G(gp_Pln(gp_Pnt(0, 0, 1), gp_Dir(std::sin(phi), 0, std::cos(phi))), K, 1e-12, 1e-7);
  EXPECT_FALSE(G.IsDone());
  EXPECT_THROW(G.ResultKind(), StdFail_NotDone);
}

//=================================================================================================
// Cylinder / cylinder

TEST(IntAna_QuadQuadGeoTest, ParallelCylinders)
{
  const gp_Cylinder C1(frame(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 1.0);
  const auto        cyl = [](double x, double R) {
    return gp_Cylinder(frame(gp_Pnt(x, 0, 5), gp_Dir(0, 0, -1)), R);
  };
  EXPECT_EQ(IntAna_QuadQuadGeo(C1, cyl(0, 1 + 5e-8), 1e-7).ResultKind(), IntAna_GeoSameSurface);
  EXPECT_EQ(IntAna_QuadQuadGeo(C1, cyl(0, 2), 1e-7).ResultKind(), IntAna_GeoEmpty);
  EXPECT_EQ(IntAna_QuadQuadGeo(C1, cyl(3.1, 2), 1e-7).ResultKind(), IntAna_GeoEmpty);
  EXPECT_EQ(IntAna_QuadQuadGeo(C1, cyl(0.5, 2), 1e-7).ResultKind(), IntAna_GeoEmpty);

  struct Case
  {
    double x, R;
    double px, py; // a point of the (first) line
  } single[] = {
    {3.0, 2.0, 1.0, 0.0},          // outer tangency, at R1 / (R1 + R2) of the way
    {3.0 + 5e-8, 2.0, 1.0, 0.0},   // a little farther apart
    {2.0, 3.0, -1.0, 0.0},         // first inside the second, tangent
  };
  for (const Case& c : single)
  {
    IntAna_QuadQuadGeo G(C1, cyl(c.x, c.R), 1e-7);
    ASSERT_EQ(G.ResultKind(), IntAna_GeoLines) << c.x;
    ASSERT_EQ(G.NbSolutions(), 1);
    EXPECT_NEAR(G.Line(1).Location().X(), c.px, 1e-7);
    EXPECT_NEAR(G.Line(1).Location().Y(), c.py, 1e-7);
  }
  // Second inside the first, tangent at (1, 0): radii 1 and 0.5.
  {
    IntAna_QuadQuadGeo G(C1, cyl(0.5, 0.5), 1e-7);
    ASSERT_EQ(G.ResultKind(), IntAna_GeoLines);
    expectPnt(G.Line(1).Location(), 1, 0, 0);
  }
  // Secant: x^2 + y^2 = 1 and (x - 2)^2 + y^2 = 4 meet at x = 1/4.
  IntAna_QuadQuadGeo G(C1, cyl(2, 2), 1e-7);
  ASSERT_EQ(G.ResultKind(), IntAna_GeoLines);
  ASSERT_EQ(G.NbSolutions(), 2);
  const gp_Pnt Q1 = G.Line(1).Location(), Q2 = G.Line(2).Location();
  EXPECT_NEAR(Q1.X(), 0.25, 1e-12);
  EXPECT_NEAR(Q2.X(), 0.25, 1e-12);
  EXPECT_NEAR(std::fabs(Q1.Y()), std::sqrt(15.0) / 4, 1e-12);
  EXPECT_NEAR(Q1.Y(), -Q2.Y(), 1e-12);
}

TEST(IntAna_QuadQuadGeoTest, CrossingCylinders)
{
  const gp_Cylinder C1(frame(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 1.0);
  // Equal radii, axes crossing at 60 degrees: ellipses with minor radius 1
  // and major radii 1 / cos 30 and 1 / sin 30.
  {
    const gp_Cylinder  C2(frame(gp_Pnt(0, 0, 0), gp_Dir(std::sin(PI / 3), 0, std::cos(PI / 3))), 1.0);
    IntAna_QuadQuadGeo G(C1, C2, 1e-7);
    ASSERT_EQ(G.ResultKind(), IntAna_GeoEllipses);
    ASSERT_EQ(G.NbSolutions(), 2);
    std::vector<double> majors = {G.Ellipse(1).MajorRadius(), G.Ellipse(2).MajorRadius()};
    std::sort(majors.begin(), majors.end());
    EXPECT_NEAR(majors[0], 1.0 / std::cos(PI / 6), 1e-12);
    EXPECT_NEAR(majors[1], 2.0, 1e-12);
    EXPECT_NEAR(G.Ellipse(1).MinorRadius(), 1.0, 1e-12);
    EXPECT_LT(maxResidual(G, onCylinder(C1), onCylinder(C2)), 1e-12);
  }
  // Tangent from outside: axes z and x at distance 3 = 1 + 2.
  {
    const gp_Cylinder  C2(frame(gp_Pnt(4, 3, 5), gp_Dir(1, 0, 0)), 2.0);
    IntAna_QuadQuadGeo G(C1, C2, 1e-7);
    ASSERT_EQ(G.ResultKind(), IntAna_GeoPoints);
    expectPnt(G.Point(1), 0, 1, 5);
  }
  // Any other crossing position is left to a general intersector.
  const gp_Cylinder C3(frame(gp_Pnt(4, 1, 5), gp_Dir(1, 0, 0)), 2.0);
  EXPECT_EQ(IntAna_QuadQuadGeo(C1, C3, 1e-7).ResultKind(), IntAna_GeoNotElementary);
}

//=================================================================================================
// Cylinder / sphere, cylinder / cone

TEST(IntAna_QuadQuadGeoTest, CylinderSphereAndConeOnTheAxis)
{
  const gp_Cylinder C(frame(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 3.0);
  {
    // Centre on the axis, sphere axis across it.
    const gp_Sphere    S(frame(gp_Pnt(0, 0, 2), gp_Dir(1, 0, 0)), 5.0);
    IntAna_QuadQuadGeo G(C, S, 1e-7);
    ASSERT_EQ(G.ResultKind(), IntAna_GeoCircles);
    ASSERT_EQ(G.NbSolutions(), 2);
    std::vector<double> z = {G.Circle(1).Location().Z(), G.Circle(2).Location().Z()};
    std::sort(z.begin(), z.end());
    EXPECT_NEAR(z[0], -2.0, 1e-12);
    EXPECT_NEAR(z[1], 6.0, 1e-12);
    EXPECT_EQ(circleRadii(G), (std::vector<double>{3.0, 3.0}));
  }
  {
    const gp_Sphere    S(frame(gp_Pnt(0, 0, 2), gp_Dir(0, 0, 1)), 3.0);
    IntAna_QuadQuadGeo G(C, S, 1e-7);
    ASSERT_EQ(G.ResultKind(), IntAna_GeoCircles);
    ASSERT_EQ(G.NbSolutions(), 1);
    expectPnt(G.Circle(1).Location(), 0, 0, 2, 0.0);
  }
  EXPECT_EQ(IntAna_QuadQuadGeo(C, gp_Sphere(frame(gp_Pnt(0, 0, 2), gp_Dir(0, 0, 1)), 2.0), 1e-7).ResultKind(),
            IntAna_GeoEmpty);
  EXPECT_EQ(IntAna_QuadQuadGeo(C, gp_Sphere(frame(gp_Pnt(1, 0, 2), gp_Dir(0, 0, 1)), 5.0), 1e-7).ResultKind(),
            IntAna_GeoNotElementary);

  // Coaxial cone, apex at the origin, 45 degrees: circles at z = +-3.
  {
    const gp_Cone      K = cone(gp_Pnt(0, 0, 0), gp_Dir(0, 0, -1), PI / 4);
    IntAna_QuadQuadGeo G(C, K, 1e-7);
    ASSERT_EQ(G.ResultKind(), IntAna_GeoCircles);
    ASSERT_EQ(G.NbSolutions(), 2);
    EXPECT_NEAR(std::fabs(G.Circle(1).Location().Z()), 3.0, 1e-12);
    EXPECT_NEAR(G.Circle(1).Location().Z(), -G.Circle(2).Location().Z(), 1e-12);
    EXPECT_LT(maxResidual(G, onCylinder(C), onCone(K)), 1e-12);
  }
  EXPECT_EQ(IntAna_QuadQuadGeo(C, cone(gp_Pnt(0, 1, 0), gp_Dir(0, 0, 1), PI / 4), 1e-7).ResultKind(),
            IntAna_GeoNotElementary);
}

//=================================================================================================
// Sphere / sphere

TEST(IntAna_QuadQuadGeoTest, SphereSphere)
{
  const auto sph = [](double x, double R) { return gp_Sphere(frame(gp_Pnt(x, 0, 0), gp_Dir(0, 0, 1)), R); };
  EXPECT_EQ(IntAna_QuadQuadGeo(sph(0, 5), sph(5e-8, 5), 1e-7).ResultKind(), IntAna_GeoSameSurface);
  EXPECT_EQ(IntAna_QuadQuadGeo(sph(0, 5), sph(0, 4), 1e-7).ResultKind(), IntAna_GeoEmpty);
  EXPECT_EQ(IntAna_QuadQuadGeo(sph(0, 5), sph(11, 5), 1e-7).ResultKind(), IntAna_GeoEmpty);
  EXPECT_EQ(IntAna_QuadQuadGeo(sph(0, 5), sph(1, 2), 1e-7).ResultKind(), IntAna_GeoEmpty);
  {
    // x^2 = 25 - r^2 and (x - 8)^2 = 25 - r^2: x = 4, r = 3.
    IntAna_QuadQuadGeo G(sph(0, 5), sph(8, 5), 1e-7);
    ASSERT_EQ(G.ResultKind(), IntAna_GeoCircles);
    expectPnt(G.Circle(1).Location(), 4, 0, 0);
    EXPECT_NEAR(G.Circle(1).Radius(), 3.0, 1e-12);
    EXPECT_NEAR(std::fabs(G.Circle(1).Axis().Direction().X()), 1.0, 0.0);
  }
  // Tangent spheres: the contact point, whichever sphere comes first and on
  // whichever side rounding puts the centre distance.
  struct Case
  {
    double x1, R1, x2, R2;
    double contact;
  } cases[] = {
    {0, 5, 10, 5, 5},                  // outside
    {0, 5, 10 + 5e-8, 5, 5},           // outside, a little apart
    {0, 5, 3, 2, 5},                   // inside
    {0, 5, 3.0000000000000004, 2, 5},  // inside, centre distance rounded up
    {0, 5, 2.9999999999999996, 2, 5},  // inside, rounded down
    {3, 2, 0, 5, 5},                   // inside, small sphere first
    {3.0000000000000004, 2, 0, 5, 5},
  };
  for (const Case& c : cases)
  {
    IntAna_QuadQuadGeo G(sph(c.x1, c.R1), sph(c.x2, c.R2), 1e-7);
    ASSERT_EQ(G.ResultKind(), IntAna_GeoPoints) << c.x1 << " " << c.x2;
    expectPnt(G.Point(1), c.contact, 0, 0, 1e-7);
  }
  // Without tolerance the inner contact is still found at the right place.
  IntAna_QuadQuadGeo G(sph(0, 5), sph(3.0000000000000004, 2), 0.0);
  ASSERT_EQ(G.ResultKind(), IntAna_GeoPoints);
  expectPnt(G.Point(1), 5, 0, 0, 1e-7);
}

//=================================================================================================
// Sphere / cone

TEST(IntAna_QuadQuadGeoTest, SphereCentredOnConeAxis)
{
  // Apex at the origin, axis z, 45 degrees.  A centre at (0, 0, 3): a point of
  // the cone at height h is at squared distance (h - 3)^2 + h^2.
  const gp_Cone K = cone(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), PI / 4);
  {
    // R^2 = 5: h = 1 and h = 2.
    const gp_Sphere    S(frame(gp_Pnt(0, 0, 3), gp_Dir(0, 1, 0)), std::sqrt(5.0));
    IntAna_QuadQuadGeo G(S, K, 1e-7);
    ASSERT_EQ(G.ResultKind(), IntAna_GeoCircles);
    ASSERT_EQ(G.NbSolutions(), 2);
    const std::vector<double> r = circleRadii(G);
    EXPECT_NEAR(r[0], 1.0, 1e-12);
    EXPECT_NEAR(r[1], 2.0, 1e-12);
    EXPECT_LT(maxResidual(G, onSphere(S), onCone(K)), 1e-12);
  }
  {
    // R = 3 passes through the apex: the apex and the circle at h = 3.
    const gp_Sphere    S(frame(gp_Pnt(0, 0, 3), gp_Dir(0, 0, 1)), 3.0);
    IntAna_QuadQuadGeo G(S, K, 1e-7);
    ASSERT_EQ(G.ResultKind(), IntAna_GeoPointAndCircle);
    expectPnt(G.Point(1), 0, 0, 0, 1e-9);
    EXPECT_NEAR(G.Circle(1).Radius(), 3.0, 1e-12);
    expectPnt(G.Circle(1).Location(), 0, 0, 3, 1e-12);
    EXPECT_THROW(G.Circle(2), Standard_DomainError);
    EXPECT_THROW(G.Point(2), Standard_DomainError);
  }
  // Too small to reach the cone: (h - 3)^2 + h^2 >= 4.5.
  EXPECT_EQ(IntAna_QuadQuadGeo(gp_Sphere(frame(gp_Pnt(0, 0, 3), gp_Dir(0, 0, 1)), 2.0), K, 1e-7).ResultKind(),
            IntAna_GeoEmpty);
  EXPECT_EQ(IntAna_QuadQuadGeo(gp_Sphere(frame(gp_Pnt(1, 0, 3), gp_Dir(0, 0, 1)), 2.0), K, 1e-7).ResultKind(),
            IntAna_GeoNotElementary);
}

//=================================================================================================
// Cone / cone

TEST(IntAna_QuadQuadGeoTest, CoaxialCones)
{
  const gp_Cone K1    = cone(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), PI / 4);
  const double  a2    = std::atan(2.0);
  EXPECT_EQ(IntAna_QuadQuadGeo(K1, cone(gp_Pnt(0, 0, 0), gp_Dir(0, 0, -1), PI / 4), 1e-7).ResultKind(),
            IntAna_GeoSameSurface);
  {
    IntAna_QuadQuadGeo G(K1, cone(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), a2), 1e-7);
    ASSERT_EQ(G.ResultKind(), IntAna_GeoPoints);
    expectPnt(G.Point(1), 0, 0, 0, 0.0);
  }
  {
    // Same angle, apexes 2 apart: one circle half-way.
    IntAna_QuadQuadGeo G(K1, cone(gp_Pnt(0, 0, 2), gp_Dir(0, 0, 1), PI / 4), 1e-7);
    ASSERT_EQ(G.ResultKind(), IntAna_GeoCircles);
    ASSERT_EQ(G.NbSolutions(), 1);
    expectPnt(G.Circle(1).Location(), 0, 0, 1, 1e-12);
    EXPECT_NEAR(G.Circle(1).Radius(), 1.0, 1e-12);
  }
  {
    // |z| = |2 (z - 3)|: z = 2 and z = 6.
    const gp_Cone      K2 = cone(gp_Pnt(0, 0, 3), gp_Dir(0, 0, 1), a2);
    IntAna_QuadQuadGeo G(K1, K2, 1e-7);
    ASSERT_EQ(G.ResultKind(), IntAna_GeoCircles);
    ASSERT_EQ(G.NbSolutions(), 2);
    const std::vector<double> r = circleRadii(G);
    EXPECT_NEAR(r[0], 2.0, 1e-12);
    EXPECT_NEAR(r[1], 6.0, 1e-12);
    EXPECT_LT(maxResidual(G, onCone(K1), onCone(K2)), 1e-12);
  }
}

TEST(IntAna_QuadQuadGeoTest, EqualConesOnParallelAxes)
{
  // x^2 + y^2 = z^2 and (x - dx)^2 + y^2 = (z - dz)^2 meet in the plane
  // 2 dx x - 2 dz z = dx^2 - dz^2.
  const gp_Cone K1 = cone(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), PI / 4);
  struct Case
  {
    double               dx, dz;
    IntAna_GeoResultKind kind;
  } cases[] = {{2, 0, IntAna_GeoHyperbolas}, {2, 1, IntAna_GeoHyperbolas}, {1, 3, IntAna_GeoEllipses}};
  for (const Case& c : cases)
  {
    const gp_Cone      K2 = cone(gp_Pnt(c.dx, 0, c.dz), gp_Dir(0, 0, 1), PI / 4);
    IntAna_QuadQuadGeo G(K1, K2, 1e-7);
    ASSERT_TRUE(G.IsDone());
    ASSERT_EQ(G.ResultKind(), c.kind) << c.dx << " " << c.dz;
    const gp_Pln P(2 * c.dx, 0, -2 * c.dz, c.dz * c.dz - c.dx * c.dx);
    EXPECT_LT(maxResidual(G, onCone(K1), onCone(K2)), 1e-9);
    EXPECT_LT(maxResidual(G, onPlane(P), onPlane(P)), 1e-9);
    EXPECT_FALSE(G.HasCommonGen());
  }
}

TEST(IntAna_QuadQuadGeoTest, ConesWithCommonApex)
{
  // Both cones 30 degrees, apex at the origin, the second axis turned by V
  // about y.
  const double  a  = PI / 6;
  const gp_Cone K1 = cone(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), a);
  const auto    K2 = [a](double V) { return cone(gp_Pnt(0, 0, 0), gp_Dir(std::sin(V), 0, std::cos(V)), a); };
  {
    // V = 20 degrees: the two generatrices at 30 degrees from both axes,
    // cos(beta) cos(V / 2) = cos(30) about the bisector.
    const double       V = PI / 9;
    IntAna_QuadQuadGeo G(K1, K2(V), 1e-7);
    ASSERT_EQ(G.ResultKind(), IntAna_GeoLines);
    ASSERT_EQ(G.NbSolutions(), 2);
    const double cb = std::cos(a) / std::cos(V / 2);
    const double sb = std::sqrt(1 - cb * cb);
    for (int i = 1; i <= 2; ++i)
    {
      const gp_Dir d = G.Line(i).Direction();
      expectPnt(G.Line(i).Location(), 0, 0, 0, 1e-12);
      EXPECT_NEAR(std::fabs(d.X()), std::fabs(cb * std::sin(V / 2)), 1e-9);
      EXPECT_NEAR(std::fabs(d.Y()), sb, 1e-9);
      EXPECT_NEAR(std::fabs(d.Z()), cb * std::cos(V / 2), 1e-9);
    }
    EXPECT_NEAR(G.Line(1).Direction().Y(), -G.Line(2).Direction().Y(), 1e-9);
  }
  {
    // V = 60 degrees: tangent along the generatrix (sin 30, 0, cos 30).
    IntAna_QuadQuadGeo G(K1, K2(PI / 3), 1e-7);
    ASSERT_EQ(G.ResultKind(), IntAna_GeoLines);
    ASSERT_EQ(G.NbSolutions(), 1);
    EXPECT_NEAR(std::fabs(G.Line(1).Direction().XYZ().Dot(gp_XYZ(0.5, 0, std::sqrt(0.75)))), 1.0, 1e-9);
  }
  // V = 80 degrees: the cones meet only at the apex.
  EXPECT_EQ(IntAna_QuadQuadGeo(K1, K2(4 * PI / 9), 1e-7).ResultKind(), IntAna_GeoEmpty);
}

TEST(IntAna_QuadQuadGeoTest, ConesWithCommonGeneratrix)
{
  // x^2 + y^2 = z^2 and y^2 + (z - 1)^2 = (x - 1)^2 share the line x = z,
  // y = 0; the rest is the section by x + z = 1, a parabola.
  const gp_Cone      K1 = cone(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), PI / 4);
  const gp_Cone      K2 = cone(gp_Pnt(1, 0, 1), gp_Dir(-1, 0, 0), PI / 4);
  IntAna_QuadQuadGeo G(K1, K2, 1e-7);
  ASSERT_TRUE(G.IsDone());
  EXPECT_TRUE(G.HasCommonGen());
  expectPnt(G.PChar(), 0.5, 0, 0.5, 1e-12);
  ASSERT_EQ(G.ResultKind(), IntAna_GeoParabola);
  const gp_Pln P(1, 0, 1, -1);
  EXPECT_LT(maxResidual(G, onCone(K1), onCone(K2)), 1e-9);
  EXPECT_LT(maxResidual(G, onPlane(P), onPlane(P)), 1e-9);
}

//=================================================================================================
// Tori

TEST(IntAna_QuadQuadGeoTest, PlaneTorus)
{
  const gp_Torus T(frame(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 5.0, 1.0);
  {
    IntAna_QuadQuadGeo G(planeZ(0.5), T, 1e-7);
    ASSERT_EQ(G.ResultKind(), IntAna_GeoCircles);
    ASSERT_EQ(G.NbSolutions(), 2);
    const std::vector<double> r = circleRadii(G);
    EXPECT_NEAR(r[0], 5 - std::sqrt(0.75), 1e-12);
    EXPECT_NEAR(r[1], 5 + std::sqrt(0.75), 1e-12);
    EXPECT_LT(maxResidual(G, onPlane(planeZ(0.5)), onTorus(T)), 1e-12);
  }
  // Planes touching the top and the bottom of the tube: one circle of radius
  // R, on the side of the plane.
  for (const double z : {1.0, -1.0, 1.0 + 5e-14, -1.0 - 5e-14, 1.0 - 5e-14})
  {
    IntAna_QuadQuadGeo G(planeZ(z), T, 1e-7);
    ASSERT_EQ(G.ResultKind(), IntAna_GeoCircles) << z;
    ASSERT_EQ(G.NbSolutions(), 1);
    EXPECT_NEAR(G.Circle(1).Radius(), 5.0, 1e-6);
    EXPECT_NEAR(G.Circle(1).Location().Z(), z, 1e-13);
  }
  EXPECT_EQ(IntAna_QuadQuadGeo(planeZ(1.5), T, 1e-7).ResultKind(), IntAna_GeoEmpty);
  {
    // Through the axis: the meridian circles, centred at distance R.
    const gp_Pln       P(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0));
    IntAna_QuadQuadGeo G(P, T, 1e-7);
    ASSERT_EQ(G.ResultKind(), IntAna_GeoCircles);
    ASSERT_EQ(G.NbSolutions(), 2);
    EXPECT_NEAR(G.Circle(1).Radius(), 1.0, 0.0);
    EXPECT_NEAR(std::fabs(G.Circle(1).Location().Y()), 5.0, 1e-12);
    EXPECT_NEAR(G.Circle(1).Location().Y(), -G.Circle(2).Location().Y(), 1e-12);
    EXPECT_LT(maxResidual(G, onPlane(P), onTorus(T)), 1e-12);
  }
  EXPECT_EQ(IntAna_QuadQuadGeo(gp_Pln(gp_Pnt(0.5, 0, 0), gp_Dir(1, 0, 0)), T, 1e-7).ResultKind(),
            IntAna_GeoNotElementary);
  EXPECT_EQ(IntAna_QuadQuadGeo(gp_Pln(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 1)), T, 1e-7).ResultKind(),
            IntAna_GeoNotElementary);
}

TEST(IntAna_QuadQuadGeoTest, CoaxialSurfacesWithTorus)
{
  const gp_Torus T(frame(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 5.0, 1.0);
  const auto     cyl = [](double R) { return gp_Cylinder(frame(gp_Pnt(0, 0, 3), gp_Dir(0, 0, -1)), R); };
  {
    // (Rc - 5)^2 + z^2 = 1 at Rc = 5.5: z = +-sqrt(0.75).
    IntAna_QuadQuadGeo G(cyl(5.5), T, 1e-7);
    ASSERT_EQ(G.ResultKind(), IntAna_GeoCircles);
    ASSERT_EQ(G.NbSolutions(), 2);
    EXPECT_NEAR(std::fabs(G.Circle(1).Location().Z()), std::sqrt(0.75), 1e-12);
    EXPECT_LT(maxResidual(G, onCylinder(cyl(5.5)), onTorus(T)), 1e-12);
  }
  EXPECT_EQ(IntAna_QuadQuadGeo(cyl(6), T, 1e-7).NbSolutions(), 1);
  EXPECT_EQ(IntAna_QuadQuadGeo(cyl(7), T, 1e-7).ResultKind(), IntAna_GeoEmpty);
  EXPECT_EQ(IntAna_QuadQuadGeo(gp_Cylinder(frame(gp_Pnt(1e-3, 0, 0), gp_Dir(0, 0, 1)), 5), T, 1e-7).ResultKind(),
            IntAna_GeoNotElementary);

  {
    // x^2 + z^2 = 25 and (x - 5)^2 + z^2 = 1: x = 4.9, z = +-sqrt(0.99).
    const gp_Sphere    S(frame(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), 5.0);
    IntAna_QuadQuadGeo G(S, T, 1e-7);
    ASSERT_EQ(G.ResultKind(), IntAna_GeoCircles);
    ASSERT_EQ(G.NbSolutions(), 2);
    EXPECT_NEAR(G.Circle(1).Radius(), 4.9, 1e-12);
    EXPECT_NEAR(G.Circle(2).Radius(), 4.9, 1e-12);
    EXPECT_NEAR(std::fabs(G.Circle(1).Location().Z()), std::sqrt(0.99), 1e-12);
    EXPECT_NEAR(G.Circle(1).Location().Z(), -G.Circle(2).Location().Z(), 1e-12);
  }
  {
    // Tangent inside the hole: the circle of radius 4 at z = 0.
    IntAna_QuadQuadGeo G(gp_Sphere(frame(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 4.0), T, 1e-7);
    ASSERT_EQ(G.ResultKind(), IntAna_GeoCircles);
    ASSERT_EQ(G.NbSolutions(), 1);
    EXPECT_NEAR(G.Circle(1).Radius(), 4.0, 1e-12);
  }
  EXPECT_EQ(IntAna_QuadQuadGeo(gp_Sphere(frame(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 3.0), T, 1e-7).ResultKind(),
            IntAna_GeoEmpty);

  {
    // Second torus raised by 1: (rho - 5)^2 + z^2 = 1 = (rho - 5)^2 + (z - 1)^2.
    const gp_Torus     T2(frame(gp_Pnt(0, 0, 1), gp_Dir(0, 0, -1)), 5.0, 1.0);
    IntAna_QuadQuadGeo G(T, T2, 1e-7);
    ASSERT_EQ(G.ResultKind(), IntAna_GeoCircles);
    ASSERT_EQ(G.NbSolutions(), 2);
    const std::vector<double> r = circleRadii(G);
    EXPECT_NEAR(r[0], 5 - std::sqrt(0.75), 1e-12);
    EXPECT_NEAR(r[1], 5 + std::sqrt(0.75), 1e-12);
    EXPECT_NEAR(G.Circle(1).Location().Z(), 0.5, 1e-12);
  }
  EXPECT_EQ(IntAna_QuadQuadGeo(T, gp_Torus(frame(gp_Pnt(0, 0, 5e-8), gp_Dir(0, 0, 1)), 5.0, 1.0), 1e-7).ResultKind(),
            IntAna_GeoSameSurface);
}

TEST(IntAna_QuadQuadGeoTest, ConeTorus)
{
  {
    // Apex at the centre, 70 degrees: each nappe crosses the tube (the
    // generatrix passes 5 cos 70 < r from the tube centre): four circles.
    const gp_Torus     T(frame(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 5.0, 2.0);
    const gp_Cone      K = cone(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), 70 * PI / 180);
    IntAna_QuadQuadGeo G(K, T, 1e-7);
    ASSERT_EQ(G.ResultKind(), IntAna_GeoCircles);
    ASSERT_EQ(G.NbSolutions(), 4);
    EXPECT_LT(maxResidual(G, onCone(K), onTorus(T)), 1e-12);
    int nbAbove = 0;
    for (int i = 1; i <= 4; ++i)
      nbAbove += G.Circle(i).Location().Z() > 0 ? 1 : 0;
    EXPECT_EQ(nbAbove, 2);
  }
  {
    // The generatrix through the tube centre (5, 0, 0): two circles at
    // distance r along it.
    const gp_Torus     T(frame(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 5.0, 1.0);
    const gp_Cone      K = cone(gp_Pnt(0, 0, -5), gp_Dir(0, 0, 1), PI / 4);
    IntAna_QuadQuadGeo G(K, T, 1e-7);
    ASSERT_EQ(G.ResultKind(), IntAna_GeoCircles);
    ASSERT_EQ(G.NbSolutions(), 2);
    const std::vector<double> r = circleRadii(G);
    EXPECT_NEAR(r[0], 5 - std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(r[1], 5 + std::sqrt(0.5), 1e-12);
  }
  const gp_Torus T(frame(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 5.0, 1.0);
  EXPECT_EQ(IntAna_QuadQuadGeo(cone(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), PI / 4), T, 1e-7).ResultKind(),
            IntAna_GeoEmpty);
  EXPECT_EQ(IntAna_QuadQuadGeo(cone(gp_Pnt(0, 1, 0), gp_Dir(0, 0, 1), PI / 4), T, 1e-7).ResultKind(),
            IntAna_GeoNotElementary);
}

TEST(IntAna_QuadQuadGeoTest, DegenerateTorusIsNotElementary)
{
  const gp_Torus T(frame(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 1.0, 1.0);
  const gp_Torus Tok(frame(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 5.0, 1.0);
  EXPECT_EQ(IntAna_QuadQuadGeo(planeZ(0), T, 1e-7).ResultKind(), IntAna_GeoNotElementary);
  EXPECT_EQ(IntAna_QuadQuadGeo(gp_Cylinder(frame(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 1), T, 1e-7).ResultKind(),
            IntAna_GeoNotElementary);
  EXPECT_EQ(IntAna_QuadQuadGeo(gp_Sphere(frame(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 1), T, 1e-7).ResultKind(),
            IntAna_GeoNotElementary);
  EXPECT_EQ(IntAna_QuadQuadGeo(T, Tok, 1e-7).ResultKind(), IntAna_GeoNotElementary);
  EXPECT_EQ(IntAna_QuadQuadGeo(Tok, T, 1e-7).ResultKind(), IntAna_GeoNotElementary);
}

//=================================================================================================
// Accessors

TEST(IntAna_QuadQuadGeoTest, AccessorErrors)
{
  const IntAna_QuadQuadGeo G0;
  EXPECT_FALSE(G0.IsDone());
  EXPECT_FALSE(G0.HasCommonGen());
  EXPECT_THROW(G0.NbSolutions(), StdFail_NotDone);
  EXPECT_THROW(G0.ResultKind(), StdFail_NotDone);
  EXPECT_THROW(G0.Point(1), StdFail_NotDone);
  EXPECT_THROW(G0.Line(1), StdFail_NotDone);
  EXPECT_THROW(G0.Circle(1), StdFail_NotDone);
  EXPECT_THROW(G0.Parabola(1), StdFail_NotDone);

  const gp_Cone      K(frame(gp_Pnt(0, 0, 1), gp_Dir(0, 0, 1)), PI / 4, 1.0);
  IntAna_QuadQuadGeo G(planeZ(2), K, 1e-12, 1e-7);
  ASSERT_EQ(G.ResultKind(), IntAna_GeoCircles);
  EXPECT_THROW(G.Circle(0), Standard_DomainError);
  EXPECT_THROW(G.Circle(2), Standard_DomainError);
  EXPECT_THROW(G.Line(1), Standard_DomainError);
  EXPECT_THROW(G.Ellipse(1), Standard_DomainError);
  EXPECT_THROW(G.Hyperbola(1), Standard_DomainError);
  EXPECT_THROW(G.Parabola(1), Standard_DomainError);
  EXPECT_THROW(G.Point(2), Standard_DomainError);

  G.Perform(gp_Pln(gp_Pnt(0, 0, 1), gp_Dir(1, 0, -1)), K, 1e-12, 1e-7);
  ASSERT_EQ(G.ResultKind(), IntAna_GeoParabola);
  EXPECT_NO_THROW(G.Parabola(1));
  EXPECT_THROW(G.Parabola(2), Standard_OutOfRange);
  EXPECT_THROW(G.Parabola(0), Standard_OutOfRange);
  EXPECT_THROW(G.Circle(1), Standard_DomainError);
}
