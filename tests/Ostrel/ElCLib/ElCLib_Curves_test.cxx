// Points, derivatives and parameters of the elementary curves in space and in
// the plane, checked against the curves' implicit equations, finite
// differences and nearest points found by sampling.
#include <ElCLib.hxx>

#include <Standard_RangeError.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace
{
// Evaluates circles, ellipses, hyperbolas, parabolas and lines and feeds the results back into the
// checks. In space, curves3d() wraps the calls for five curves as functions of U, so the same
// loops can test position, derivatives and inversion for them. In the plane, the tests use a
// direct and an indirect frame to show that the sense of the stored Y decides the direction of
// travel. Derivative and parameter checks start from computed points, so an error in Value shows
// up in several tests at once. The last tests cover conics with a zero radius or focal length and
// refused derivative orders.
const double THE_PI = M_PI;

// A tilted right-handed frame of space and two plane frames, the second
// one indirect.
gp_Ax2 frame3d()
{
  // The second direction is perpendicular to the first (1 - 1 + 0 = 0), so it becomes the X axis
  // unchanged apart from its length. No axis of the frame is parallel to a global one except where
  // a component is 0, so mixed-up coordinates show.
  return gp_Ax2(gp_Pnt(1.0, -2.0, 0.5), gp_Dir(1.0, 1.0, 1.0), gp_Dir(1.0, -1.0, 0.0));
}
gp_Ax22d frame2d(const bool theDirect)
{
  // Both senses share the origin and the X axis and differ just in the sign of Y, which is what
  // lets a point of one frame be read in the other.
  return gp_Ax22d(gp_Pnt2d(0.5, -1.0), gp_Dir2d(0.6, 0.8), theDirect);
}

// Local coordinates by projection on the axes.
void local3d(const gp_Ax2& theA, const gp_Pnt& theP, double& theX, double& theY, double& theZ)
{
  // The axes are orthonormal, so dot products with the offset from the origin give the coordinates
  // directly.
  const gp_XYZ aD = theP.XYZ() - theA.Location().XYZ();
  theX            = aD.Dot(theA.XDirection().XYZ());
  theY            = aD.Dot(theA.YDirection().XYZ());
  theZ            = aD.Dot(theA.Direction().XYZ());
}

// A curve of space seen as functions of U: the point and the derivative of
// order n (n >= 1), with the implicit equation of the curve in local
// coordinates (zero on the curve).
struct Curve3d
{
  std::string                                    name;
  std::function<gp_Pnt(double)>                  value;
  std::function<gp_Vec(double, int)>             dn;
  // Point and first derivative from one call, compared later with value and dn.
  std::function<void(double, gp_Pnt&, gp_Vec&)>  d1;
  std::function<double(double, double)>          implicit;
  // Inverse of value for a point on the curve.
  std::function<double(const gp_Pnt&)>           parameter;
  // Parameters to test. For closed curves they must lie in [0, 2 pi), because the round trip
  // compares the returned parameter with the original without removing turns.
  std::vector<double>                            params;
};

std::vector<Curve3d> curves3d()
{
  // The tests call frame3d() again to get local coordinates, so the curves must be built on that
  // same frame.
  const gp_Ax2 aPos = frame3d();
  std::vector<Curve3d> aRes;
  // Includes pi/2 and pi, where a coordinate vanishes, and values in the lower half, where the raw
  // result of atan2 would be negative.
  const std::vector<double> aTrig = {0.0, 0.3, 1.5707963267948966, 2.5, 3.141592653589793, 4.0, 5.9};
  // Open curves take parameters of both signs; 0 is the vertex or the origin.
  const std::vector<double> aReal = {-2.0, -0.7, 0.0, 0.4, 1.5};

  const gp_Circ aCirc(aPos, 2.0);
  // The lambdas capture the curve by value, since they outlive this function in the returned
  // table.
  aRes.push_back({"circle", [=](double u) { return ElCLib::Value(u, aCirc); },
                  [=](double u, int n) { return ElCLib::DN(u, aCirc, n); },
                  [=](double u, gp_Pnt& p, gp_Vec& v) { ElCLib::D1(u, aCirc, p, v); },
                  [](double x, double y) { return x * x + y * y - 4.0; },
                  [=](const gp_Pnt& p) { return ElCLib::Parameter(aCirc, p); }, aTrig});

  const gp_Elips anEl(aPos, 3.0, 1.5);
  aRes.push_back({"ellipse", [=](double u) { return ElCLib::Value(u, anEl); },
                  [=](double u, int n) { return ElCLib::DN(u, anEl, n); },
                  [=](double u, gp_Pnt& p, gp_Vec& v) { ElCLib::D1(u, anEl, p, v); },
                  [](double x, double y) { return x * x / 9.0 + y * y / 2.25 - 1.0; },
                  [=](const gp_Pnt& p) { return ElCLib::Parameter(anEl, p); }, aTrig});

  // Minor radius above the major one is allowed.
  const gp_Hypr aHyp(aPos, 1.0, 3.0);
  // The extra 1 for x <= 0 rejects the other branch, which also satisfies the plain equation: the
  // point (-1, 0) gives 1 + 1 - 0 - 1 = 1 instead of 0.
  aRes.push_back({"hyperbola", [=](double u) { return ElCLib::Value(u, aHyp); },
                  [=](double u, int n) { return ElCLib::DN(u, aHyp, n); },
                  [=](double u, gp_Pnt& p, gp_Vec& v) { ElCLib::D1(u, aHyp, p, v); },
                  [](double x, double y) { return (x > 0.0 ? 0.0 : 1.0) + x * x - y * y / 9.0 - 1.0; },
                  [=](const gp_Pnt& p) { return ElCLib::Parameter(aHyp, p); }, aReal});

  const gp_Parab aPar(aPos, 0.75);
  // With focal length 0.75 the equation y^2 = 4 F x becomes y^2 = 3 x.
  aRes.push_back({"parabola", [=](double u) { return ElCLib::Value(u, aPar); },
                  [=](double u, int n) { return ElCLib::DN(u, aPar, n); },
                  [=](double u, gp_Pnt& p, gp_Vec& v) { ElCLib::D1(u, aPar, p, v); },
                  [](double x, double y) { return y * y - 3.0 * x; },
                  [=](const gp_Pnt& p) { return ElCLib::Parameter(aPar, p); }, aReal});

  // Laid along the frame's X axis, so that y = 0 serves as its equation.
  const gp_Lin aLin(aPos.Location(), aPos.XDirection());
  aRes.push_back({"line", [=](double u) { return ElCLib::Value(u, aLin); },
                  [=](double u, int n) { return ElCLib::DN(u, aLin, n); },
                  [=](double u, gp_Pnt& p, gp_Vec& v) { ElCLib::D1(u, aLin, p, v); },
                  [](double, double y) { return y; },
                  [=](const gp_Pnt& p) { return ElCLib::Parameter(aLin, p); }, aReal});
  return aRes;
}

// Compares by the length of the difference, so the tolerance is absolute; callers scale it where
// values may be large.
void expectVec(const gp_Vec& theA, const gp_Vec& theB, const double theTol, const std::string& theWhat)
{
  EXPECT_NEAR((theA - theB).Magnitude(), 0.0, theTol) << theWhat;
}
} // namespace

TEST(ElCLib_Curves3d, PointsLieOnTheImplicitCurveInTheFramePlane)
{
  const gp_Ax2 aPos = frame3d();
  for (const Curve3d& aC : curves3d())
    for (const double u : aC.params)
    {
      double x, y, z;
      // The equation takes x and y alone, so z is tested separately to show that the curve lies in
      // the plane of the frame.
      local3d(aPos, aC.value(u), x, y, z);
      EXPECT_NEAR(z, 0.0, 1e-13) << aC.name << " u=" << u;
      EXPECT_NEAR(aC.implicit(x, y), 0.0, 1e-12) << aC.name << " u=" << u;
    }

  // Where the parameter starts and which way it runs.
  double x, y, z;
  // The equation alone would also accept a curve that starts elsewhere or runs backwards. A
  // quarter turn must land on the positive minor axis, which settles both.
  local3d(aPos, ElCLib::EllipseValue(THE_PI / 2, aPos, 3.0, 1.5), x, y, z);
  EXPECT_NEAR(x, 0.0, 1e-14);
  EXPECT_NEAR(y, 1.5, 1e-14);
  // Parameter 0 is the vertex, at the major radius on the positive X side.
  local3d(aPos, ElCLib::HyperbolaValue(0.0, aPos, 2.0, 0.5), x, y, z);
  EXPECT_NEAR(x, 2.0, 1e-14);
  EXPECT_NEAR(y, 0.0, 1e-14);
  local3d(aPos, ElCLib::HyperbolaValue(std::log(2.0), aPos, 2.0, 0.5), x, y, z);
  EXPECT_NEAR(y, 0.5 * 0.75, 1e-14); // sinh(ln 2) = 3/4
  // Parabola: u^2 / (2p) along the axis with p = 2F, u along Y.
  local3d(aPos, ElCLib::ParabolaValue(3.0, aPos, 0.75), x, y, z);
  EXPECT_NEAR(x, 9.0 / 3.0, 1e-14);
  EXPECT_NEAR(y, 3.0, 1e-14);
  // Line: signed arc length.
  EXPECT_NEAR(ElCLib::LineValue(-2.5, aPos.Axis()).Distance(aPos.Location()), 2.5, 1e-14);
}

TEST(ElCLib_Curves3d, DerivativesMatchFiniteDifferences)
{
  // Truncation shrinks with h^2 while rounding grows with 1 / h. At 1e-5 both remain far below the
  // 2e-6 allowed.
  const double h = 1e-5;
  for (const Curve3d& aC : curves3d())
    for (const double u : aC.params)
    {
      // Order 0 is the point, as a vector from the origin.
      auto aD = [&](double t, int n) { return n == 0 ? gp_Vec(aC.value(t).XYZ()) : aC.dn(t, n); };
      // The derivative of order n is compared with the central difference of order n - 1, so the
      // chain starts at the point itself and a wrong order shows up against its neighbour.
      for (int n = 1; n <= 5; ++n)
      {
        const gp_Vec aFD = (aD(u + h, n - 1) - aD(u - h, n - 1)) / (2.0 * h);
        // The added 1 keeps a usable tolerance where the derivative is zero, as for a line from
        // order 2 on; for long vectors the tolerance grows with their length.
        const double aScale = 1.0 + aD(u, n).Magnitude();
        expectVec(aD(u, n), aFD, 2e-6 * aScale, aC.name + " order " + std::to_string(n) + " u=" + std::to_string(u));
      }
      gp_Pnt aP;
      gp_Vec aV1;
      aC.d1(u, aP, aV1);
      EXPECT_NEAR(aP.Distance(aC.value(u)), 0.0, 1e-14) << aC.name;
      expectVec(aV1, aC.dn(u, 1), 1e-14, aC.name + " D1");
    }
}

TEST(ElCLib_Curves3d, SecondAndThirdDerivativesAgreeWithDN)
{
  const gp_Ax2 aPos = frame3d();
  // Reaches below 0 and past pi, since evaluation does not require a parameter in [0, 2 pi).
  for (const double u : {-1.2, 0.0, 0.7, 3.5})
  {
    gp_Pnt aP;
    gp_Vec aV1, aV2, aV3;
    ElCLib::CircleD3(u, aPos, 2.0, aP, aV1, aV2, aV3);
    EXPECT_NEAR(aP.Distance(ElCLib::CircleValue(u, aPos, 2.0)), 0.0, 1e-14);
    expectVec(aV1, ElCLib::CircleDN(u, aPos, 2.0, 1), 1e-14, "circle D1");
    expectVec(aV2, ElCLib::CircleDN(u, aPos, 2.0, 2), 1e-14, "circle D2");
    expectVec(aV3, ElCLib::CircleDN(u, aPos, 2.0, 3), 1e-14, "circle D3");
    // On a circle the second derivative points to the centre.
    expectVec(aV2, gp_Vec(aP, aPos.Location()), 1e-14, "circle centripetal");

    ElCLib::EllipseD3(u, aPos, 3.0, 1.5, aP, aV1, aV2, aV3);
    expectVec(aV2, ElCLib::EllipseDN(u, aPos, 3.0, 1.5, 2), 1e-14, "ellipse D2");
    expectVec(aV3, ElCLib::EllipseDN(u, aPos, 3.0, 1.5, 3), 1e-14, "ellipse D3");
    ElCLib::HyperbolaD3(u, aPos, 2.0, 0.5, aP, aV1, aV2, aV3);
    // The hyperbola gets a wider tolerance than the ellipse: at u = 3.5 its terms hold cosh(3.5),
    // about 16.6, times the radius, and rounding grows with them.
    expectVec(aV2, ElCLib::HyperbolaDN(u, aPos, 2.0, 0.5, 2), 1e-13, "hyperbola D2");
    expectVec(aV3, ElCLib::HyperbolaDN(u, aPos, 2.0, 0.5, 3), 1e-13, "hyperbola D3");
    ElCLib::ParabolaD2(u, aPos, 0.75, aP, aV1, aV2);
    // The point is u^2 / (2p) along X and u along Y. With p = 2 * 0.75 = 1.5 its second derivative
    // is the constant X / 1.5, and the third is exactly zero, which is why the next check uses
    // equality.
    expectVec(aV2, gp_Vec(aPos.XDirection()) / 1.5, 1e-14, "parabola D2 = X / p");
    EXPECT_EQ(ElCLib::ParabolaDN(u, aPos, 0.75, 3).Magnitude(), 0.0);
  }
}

TEST(ElCLib_Curves3d, ParameterInvertsValue)
{
  for (const Curve3d& aC : curves3d())
    for (const double u : aC.params)
      EXPECT_NEAR(aC.parameter(aC.value(u)), u, 1e-12) << aC.name << " u=" << u;

  // Circle and ellipse parameters come back in [0, 2 pi): the point at
  // -pi/2 gives 3 pi / 2, a full turn gives 0.
  const gp_Ax2 aPos = frame3d();
  EXPECT_NEAR(ElCLib::CircleParameter(aPos, ElCLib::CircleValue(-THE_PI / 2, aPos, 2.0)), 1.5 * THE_PI, 1e-14);
  // A parameter of -1 comes back one turn higher, as 2 pi - 1, about 5.283.
  EXPECT_NEAR(ElCLib::EllipseParameter(aPos, 3.0, 1.5, ElCLib::EllipseValue(-1.0, aPos, 3.0, 1.5)),
              2.0 * THE_PI - 1.0, 1e-13);
  // These lie on the seam or within rounding of it. A tiny negative angle plus 2 pi rounds to 2 pi
  // itself, because 1e-17 is far below the spacing of doubles there, so the strict upper bound
  // below is the demanding one.
  for (const double u : {-1e-17, 2.0 * THE_PI, 4.0 * THE_PI - 1e-17})
  {
    const double aT = ElCLib::CircleParameter(aPos, ElCLib::CircleValue(u, aPos, 2.0));
    EXPECT_GE(aT, 0.0);
    EXPECT_LT(aT, 2.0 * THE_PI);
  }
  // The centre gets 0.
  EXPECT_EQ(ElCLib::CircleParameter(aPos, aPos.Location()), 0.0);
}

TEST(ElCLib_Curves3d, ParameterOfPointOffCircleOrLineIsThatOfNearestPoint)
{
  const gp_Ax2  aPos = frame3d();
  const gp_Circ aCirc(aPos, 2.0);
  // The direction already has unit length, so the line's parameter is a distance from its origin.
  const gp_Lin  aLin(aPos.Location(), gp_Dir(0.0, 0.6, 0.8));
  const gp_Pnt  aPoints[] = {gp_Pnt(3.0, 1.0, -2.0), gp_Pnt(-4.0, 0.5, 1.0), gp_Pnt(1.2, -2.1, 0.6)};
  for (const gp_Pnt& aP : aPoints)
  {
    // Nearest sample of a fine sweep.
    double aBestU = 0.0, aBestD = 1e300, aBestT = 0.0, aBestDL = 1e300;
    // The circle is sampled every 3.1e-5 and the line every 1e-4. The best sample lies within
    // about half a step of the true nearest point, inside the tolerance of 1e-4. This needs the
    // line's answer to fall in [-10, 10] and the circle's to stay clear of the seam at 0, which
    // holds for these three points.
    for (int i = 0; i < 200000; ++i)
    {
      const double u = 2.0 * THE_PI * i / 200000.0;
      // Squared distances have their minimum at the same place, so no root is needed.
      const double d = aP.SquareDistance(ElCLib::Value(u, aCirc));
      if (d < aBestD)
      {
        aBestD = d;
        aBestU = u;
      }
      const double t = -10.0 + 20.0 * i / 200000.0;
      const double dl = aP.SquareDistance(ElCLib::Value(t, aLin));
      if (dl < aBestDL)
      {
        aBestDL = dl;
        aBestT  = t;
      }
    }
    EXPECT_NEAR(ElCLib::Parameter(aCirc, aP), aBestU, 1e-4);
    EXPECT_NEAR(ElCLib::Parameter(aLin, aP), aBestT, 1e-4);
  }
}

TEST(ElCLib_Curves2d, OrientationFollowsTheStoredY)
{
  // X = (0.6, 0.8); counter-clockwise Y = (-0.8, 0.6), clockwise (0.8, -0.6).
  const gp_Pnt2d O(0.5, -1.0);
  for (const bool aDirect : {true, false})
  {
    const gp_Ax22d aPos = frame2d(aDirect);
    const gp_XY    aY   = aDirect ? gp_XY(-0.8, 0.6) : gp_XY(0.8, -0.6);
    // A quarter turn leads from X to the stored Y, so the point is the centre plus the radius
    // times Y: for the indirect frame (0.5 + 1.6, -1 - 1.2) = (2.1, -2.2).
    const gp_Pnt2d aP   = ElCLib::CircleValue(THE_PI / 2, aPos, 2.0);
    EXPECT_NEAR(aP.X(), O.X() + 2.0 * aY.X(), 1e-14);
    EXPECT_NEAR(aP.Y(), O.Y() + 2.0 * aY.Y(), 1e-14);
    const gp_Pnt2d aE = ElCLib::EllipseValue(THE_PI / 2, aPos, 3.0, 1.0);
    EXPECT_NEAR(aE.X(), O.X() + aY.X(), 1e-14);
    const gp_Pnt2d aQ = ElCLib::ParabolaValue(1.0, aPos, 0.25);
    EXPECT_NEAR(aQ.X(), O.X() + 0.6 + aY.X(), 1e-14); // x = u^2 / (4F) = 1
    EXPECT_NEAR(aQ.Y(), O.Y() + 0.8 + aY.Y(), 1e-14);
  }

  // Against the direct circle, the indirect one gives 2 pi - t, the
  // ellipse 2 pi - t, the parabola -u and the hyperbola -u.
  const gp_Ax22d aD = frame2d(true), anI = frame2d(false);
  // The values avoid 0, for which the mirrored parameter would come back as 0 and not as 2 pi.
  for (const double t : {0.4, 1.9, 3.0, 5.5})
  {
    // The point is made in the direct frame and read in the indirect one. Both describe the same
    // circle, run in opposite senses.
    const gp_Pnt2d aP = ElCLib::CircleValue(t, aD, 2.0);
    EXPECT_NEAR(ElCLib::CircleParameter(anI, aP), 2.0 * THE_PI - t, 1e-13);
    const gp_Pnt2d aE = ElCLib::EllipseValue(t, aD, 3.0, 1.0);
    EXPECT_NEAR(ElCLib::EllipseParameter(anI, 3.0, 1.0, aE), 2.0 * THE_PI - t, 1e-13);
  }
  // Open curves have no turn to add, so reversing Y simply changes the sign of the parameter.
  for (const double u : {-1.5, 0.3, 2.0})
  {
    EXPECT_NEAR(ElCLib::ParabolaParameter(anI, ElCLib::ParabolaValue(u, aD, 0.5)), -u, 1e-13);
    EXPECT_NEAR(ElCLib::HyperbolaParameter(anI, 2.0, 1.0, ElCLib::HyperbolaValue(u, aD, 2.0, 1.0)), -u, 1e-13);
  }
}

TEST(ElCLib_Curves2d, RoundTripsAndDerivativesOnBothSenses)
{
  const double h = 1e-5;
  for (const bool aDirect : {true, false})
  {
    const gp_Circ2d  aCirc(frame2d(aDirect), 2.0);
    const gp_Elips2d anEl(frame2d(aDirect), 3.0, 1.5);
    const gp_Hypr2d  aHyp(frame2d(aDirect), 2.0, 0.5);
    const gp_Parab2d aPar(frame2d(aDirect), 0.75);
    const gp_Lin2d   aLin(gp_Pnt2d(0.5, -1.0), gp_Dir2d(-0.6, 0.8));
    // Covers the turn from 0 up to 63/64 of it; the end is left out because 2 pi would come back
    // as 0.
    for (int i = 0; i < 64; ++i)
    {
      const double t = 2.0 * THE_PI * i / 64.0;
      EXPECT_NEAR(ElCLib::Parameter(aCirc, ElCLib::Value(t, aCirc)), t, 1e-13) << aDirect << " " << t;
      EXPECT_NEAR(ElCLib::Parameter(anEl, ElCLib::Value(t, anEl)), t, 1e-13) << aDirect << " " << t;
      // Shifted to [-pi, pi) so that the open curves are tested on both sides of their origin.
      const double s = t - THE_PI;
      EXPECT_NEAR(ElCLib::Parameter(aHyp, ElCLib::Value(s, aHyp)), s, 1e-12);
      EXPECT_NEAR(ElCLib::Parameter(aPar, ElCLib::Value(s, aPar)), s, 1e-13);
      EXPECT_NEAR(ElCLib::Parameter(aLin, ElCLib::Value(s, aLin)), s, 1e-13);
    }
    for (const double u : {-1.0, 0.2, 2.4})
    {
      // A generic lambda, since the functions passed for the five curves have different types. It
      // reads u, h and aDirect from the enclosing loops.
      auto aCheck = [&](auto theValue, auto theDN, const char* theName) {
        // Order 0 stands for the point taken as a vector, because DN refuses orders below 1.
        auto aD = [&](double t, int n) { return n == 0 ? gp_Vec2d(theValue(t).XY()) : theDN(t, n); };
        for (int n = 1; n <= 4; ++n)
        {
          const gp_Vec2d aFD = (aD(u + h, n - 1) - aD(u - h, n - 1)) / (2.0 * h);
          EXPECT_NEAR((aFD - aD(u, n)).Magnitude(), 0.0, 2e-6 * (1.0 + aD(u, n).Magnitude()))
            << theName << " order " << n << " direct " << aDirect;
        }
      };
      aCheck([&](double t) { return ElCLib::Value(t, aCirc); }, [&](double t, int n) { return ElCLib::DN(t, aCirc, n); },
             "circle");
      aCheck([&](double t) { return ElCLib::Value(t, anEl); }, [&](double t, int n) { return ElCLib::DN(t, anEl, n); },
             "ellipse");
      aCheck([&](double t) { return ElCLib::Value(t, aHyp); }, [&](double t, int n) { return ElCLib::DN(t, aHyp, n); },
             "hyperbola");
      aCheck([&](double t) { return ElCLib::Value(t, aPar); }, [&](double t, int n) { return ElCLib::DN(t, aPar, n); },
             "parabola");
      aCheck([&](double t) { return ElCLib::Value(t, aLin); }, [&](double t, int n) { return ElCLib::DN(t, aLin, n); },
             "line");

      gp_Pnt2d aP;
      gp_Vec2d aV1, aV2, aV3;
      // D3 and D2 fill the point and the lower derivatives as well; for these curves one
      // derivative is compared with DN, which the differences above have already tested.
      ElCLib::D3(u, aCirc, aP, aV1, aV2, aV3);
      EXPECT_NEAR((aV3 - ElCLib::DN(u, aCirc, 3)).Magnitude(), 0.0, 1e-14);
      ElCLib::D3(u, anEl, aP, aV1, aV2, aV3);
      EXPECT_NEAR((aV2 - ElCLib::DN(u, anEl, 2)).Magnitude(), 0.0, 1e-14);
      ElCLib::D3(u, aHyp, aP, aV1, aV2, aV3);
      EXPECT_NEAR((aV3 - ElCLib::DN(u, aHyp, 3)).Magnitude(), 0.0, 1e-13);
      ElCLib::D2(u, aPar, aP, aV1, aV2);
      EXPECT_NEAR((aV1 - ElCLib::DN(u, aPar, 1)).Magnitude(), 0.0, 1e-14);
      // The derivative of a line is its unit direction, whatever the parameter.
      ElCLib::LineD1(u, aLin.Position(), aP, aV1);
      EXPECT_NEAR((aV1 - gp_Vec2d(-0.6, 0.8)).Magnitude(), 0.0, 1e-15);
    }
  }
}

// Flattened conics fold onto themselves. On the flat ellipse u and 2 pi - u give the same point,
// so the sampled values stop at pi, and near the ends the cosine is so level that a rounding error
// of 1e-16 shifts the angle by some 1e-8, hence 1e-7. On the flat hyperbola u and -u coincide,
// since cosh is even.
TEST(ElCLib_Curves, DegenerateConicsStayFinite)
{
  const gp_Ax2 aPos = frame3d();
  // A parabola of focal length 0 runs along its axis.
  const gp_Parab aFlat(aPos, 0.0);
  // The term u^2 / (4F) would divide by zero here. The expected point is instead the one at
  // distance u along the axis, and the parameter is read back as that distance.
  const gp_Pnt   aP = ElCLib::Value(2.0, aFlat);
  EXPECT_NEAR(aP.Distance(ElCLib::LineValue(2.0, aFlat.XAxis())), 0.0, 1e-14);
  EXPECT_NEAR(ElCLib::Parameter(aFlat, aP), 2.0, 1e-14);
  // Motion along the axis is linear in u, so the second derivative is exactly zero.
  EXPECT_EQ(ElCLib::DN(0.0, aFlat, 2).Magnitude(), 0.0);

  // A flat ellipse (minor radius 0) is the segment of the major axis.
  for (const double u : {0.0, 1.0, 2.5, THE_PI})
    EXPECT_NEAR(ElCLib::EllipseParameter(aPos, 3.0, 0.0, ElCLib::EllipseValue(u, aPos, 3.0, 0.0)), u, 1e-7);
  // A flat hyperbola keeps the positive parameters.
  EXPECT_NEAR(ElCLib::HyperbolaParameter(aPos, 2.0, 0.0, ElCLib::HyperbolaValue(1.3, aPos, 2.0, 0.0)), 1.3, 1e-12);
}

TEST(ElCLib_Curves, DerivativeOrderBelowOneIsRefused)
{
  const gp_Ax2 aPos = frame3d();
  // Order 0 is refused too, although it could be taken to mean the point itself.
  EXPECT_THROW(ElCLib::CircleDN(0.0, aPos, 1.0, 0), Standard_RangeError);
  EXPECT_THROW(ElCLib::DN(0.0, gp_Lin(), -1), Standard_RangeError);
  EXPECT_THROW(ElCLib::DN(0.0, gp_Parab2d(frame2d(true), 1.0), 0), Standard_RangeError);
  // A high order is valid on a line and yields the zero vector, not an exception.
  EXPECT_EQ(ElCLib::DN(0.0, gp_Lin(), 2).Magnitude(), 0.0);
}
