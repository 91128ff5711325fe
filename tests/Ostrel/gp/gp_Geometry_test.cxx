// Elementary curves and surfaces: defaults, the radii they accept, implicit
// coefficients checked on points of the parameterisations, distances, and
// how they move under transformations.
#include <gp.hxx>
#include <gp_Circ.hxx>
#include <gp_Circ2d.hxx>
#include <gp_Cone.hxx>
#include <gp_Cylinder.hxx>
#include <gp_Elips.hxx>
#include <gp_Elips2d.hxx>
#include <gp_Hypr.hxx>
#include <gp_Hypr2d.hxx>
#include <gp_Lin.hxx>
#include <gp_Lin2d.hxx>
#include <gp_Parab.hxx>
#include <gp_Parab2d.hxx>
#include <gp_Pln.hxx>
#include <gp_Sphere.hxx>
#include <gp_Torus.hxx>
#include <gp_Trsf.hxx>

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace
{
// With a tolerance of 0.0, EXPECT_NEAR passes on equal values alone, so callers passing 0.0 ask
// for exact coordinates.
void expectXYZ(const gp_XYZ& theActual, const gp_XYZ& theExpected, const double theTol = 1e-12)
{
  EXPECT_NEAR(theActual.X(), theExpected.X(), theTol);
  EXPECT_NEAR(theActual.Y(), theExpected.Y(), theTol);
  EXPECT_NEAR(theActual.Z(), theExpected.Z(), theTol);
}

// The ten coefficients in the order of Coefficients.
struct Quadric
{
  // Order is xx, yy, zz, xy, xz, yz, x, y, z, constant. The mixed and linear terms are stored
  // halved, which is why At doubles them and why Q[0..5] can be used directly as a symmetric
  // matrix.
  double Q[10];
  double At(const gp_XYZ& theP) const
  {
    const double x = theP.X(), y = theP.Y(), z = theP.Z();
    return Q[0] * x * x + Q[1] * y * y + Q[2] * z * z + 2 * Q[3] * x * y + 2 * Q[4] * x * z + 2 * Q[5] * y * z
           + 2 * Q[6] * x + 2 * Q[7] * y + 2 * Q[8] * z + Q[9];
  }
};

template <class S>
Quadric quadricOf(const S& theSurface)
{
  Quadric q;
  theSurface.Coefficients(q.Q[0], q.Q[1], q.Q[2], q.Q[3], q.Q[4], q.Q[5], q.Q[6], q.Q[7], q.Q[8], q.Q[9]);
  return q;
}

struct Conic
{
  // C is the halved xy term, not the constant, which is F. D and E are the halved x and y terms.
  double A, B, C, D, E, F;
  double At(const gp_XY& theP) const
  {
    const double x = theP.X(), y = theP.Y();
    return A * x * x + B * y * y + 2 * C * x * y + 2 * D * x + 2 * E * y + F;
  }
};

template <class C>
Conic conicOf(const C& theCurve)
{
  Conic c;
  theCurve.Coefficients(c.A, c.B, c.C, c.D, c.E, c.F);
  return c;
}

// Points of the surfaces by their parameterisations, on the stored axes.
gp_XYZ radial(const gp_Ax3& theA, const double theU)
{
  // Uses the stored Y direction rather than Z ^ X, so on a frame whose Y was reversed the angle
  // runs the other way round Z, as the parameterisation of a left-handed surface requires.
  return theA.XDirection().XYZ() * std::cos(theU) + theA.YDirection().XYZ() * std::sin(theU);
}
gp_XYZ cylinderPoint(const gp_Cylinder& theS, const double theU, const double theV)
{
  const gp_Ax3& anA = theS.Position();
  return anA.Location().XYZ() + radial(anA, theU) * theS.Radius() + anA.Direction().XYZ() * theV;
}
gp_XYZ conePoint(const gp_Cone& theS, const double theU, const double theV)
{
  // V is a length along the generatrix, not a height: the radius grows by V sin A while the height
  // grows by V cos A. Past the apex the radius factor turns negative and the point falls on the
  // opposite nappe, where the quadric still vanishes.
  const gp_Ax3& anA = theS.Position();
  return anA.Location().XYZ() + radial(anA, theU) * (theS.RefRadius() + theV * std::sin(theS.SemiAngle()))
         + anA.Direction().XYZ() * (theV * std::cos(theS.SemiAngle()));
}
gp_XYZ spherePoint(const gp_Sphere& theS, const double theU, const double theV)
{
  const gp_Ax3& anA = theS.Position();
  return anA.Location().XYZ() + radial(anA, theU) * (theS.Radius() * std::cos(theV))
         + anA.Direction().XYZ() * (theS.Radius() * std::sin(theV));
}
gp_XYZ torusPoint(const gp_Torus& theS, const double theU, const double theV)
{
  const gp_Ax3& anA = theS.Position();
  return anA.Location().XYZ() + radial(anA, theU) * (theS.MajorRadius() + theS.MinorRadius() * std::cos(theV))
         + anA.Direction().XYZ() * (theS.MinorRadius() * std::sin(theV));
}
gp_XYZ circlePoint(const gp_Circ& theC, const double theU)
{
  // A circle stores a right-handed gp_Ax2. It is widened to gp_Ax3 here so that radial can serve
  // circles too.
  return theC.Location().XYZ() + radial(gp_Ax3(theC.Position()), theU) * theC.Radius();
}
gp_XY conicPoint(const gp_Ax22d& theA, const double theX, const double theY)
{
  return theA.Location().XY() + theA.XDirection().XY() * theX + theA.YDirection().XY() * theY;
}

std::vector<gp_Ax3> someFrames()
{
  std::vector<gp_Ax3> aFrames = {
    gp_Ax3(),
    gp_Ax3(gp_Pnt(1, -2, 3), gp_Dir(1, 1, 1), gp_Dir(1, -1, 0)),
    gp_Ax3(gp_Pnt(-5, 0.5, 2), gp_Dir(0, -1, 0.2), gp_Dir(0.3, 0, 1)),
  };
  // The size is read once, before the loop appends to the same vector; testing aFrames.size() each
  // time would never end. The result holds the direct frames at 0 to 2 and their reversed twins at
  // 3 to 5, so index 4 is the twin of index 1. TransformationsKeepParameters relies on these
  // positions.
  for (size_t i = 0, aNb = aFrames.size(); i < aNb; ++i)
  {
    // This must be a copy: reversing a reference would alter the direct frame, and push_back may
    // reallocate the vector under it.
    gp_Ax3 anIndirect = aFrames[i];
    anIndirect.YReverse();
    aFrames.push_back(anIndirect);
  }
  return aFrames;
}

std::vector<gp_Ax22d> somePlaneFrames()
{
  return {gp_Ax22d(), gp_Ax22d(gp_Pnt2d(1, 2), gp_Dir2d(1, 1), true),
          gp_Ax22d(gp_Pnt2d(-3, 0.5), gp_Dir2d(0.2, -1), false), gp_Ax22d(gp_Pnt2d(4, 4), gp_Dir2d(-1, 0), false)};
}

// Values in radians within one turn (5.6 < 2 pi). Some tests also use them, shifted or scaled, as
// lengths or as hyperbolic parameters.
const double THE_PARAMS[] = {0.0, 0.4, 1.3, 2.9, 4.0, 5.6};

// The message of the Standard_ConstructionError raised by theBody.
std::string constructionMessage(const std::function<void()>& theBody)
{
  // The specific handler has to come before the catch-all. The bracketed results keep a null
  // message, a different exception type and a normal return apart, so a case that fails for the
  // wrong reason does not pass as a rejection.
  try
  {
    theBody();
  }
  catch (const Standard_ConstructionError& theFailure)
  {
    return theFailure.GetMessageString() == nullptr ? "<null>" : theFailure.GetMessageString();
  }
  catch (...)
  {
    return "<other exception>";
  }
  return "<accepted>";
}
} // namespace

TEST(gpGeometry, DefaultCone)
{
  const gp_Cone aCone;
  // The defaults are compared with EXPECT_EQ and zero tolerances, so a change in the last bit of a
  // default value fails here.
  EXPECT_EQ(aCone.SemiAngle(), 0.7853981633974483);
  EXPECT_EQ(aCone.RefRadius(), 1.7976931348623157e308);
  EXPECT_TRUE(aCone.Position().Direct());
  expectXYZ(aCone.Position().Direction().XYZ(), gp_XYZ(0, 0, 1), 0.0);
  expectXYZ(aCone.Position().XDirection().XYZ(), gp_XYZ(1, 0, 0), 0.0);
  expectXYZ(aCone.Location().XYZ(), gp_XYZ(0, 0, 0), 0.0);
}

TEST(gpGeometry, AcceptedRadiiAndAngles)
{
  const gp_Ax2   anA2;
  const gp_Ax3   anA3;
  const gp_Ax2d  anAx;
  const gp_Ax22d anA22;
  // Body captures the frames above by reference. They are locals of the same test and outlive the
  // loop that runs the cases.
  struct Case
  {
    const char*           Name;
    std::function<void()> Body;
    bool                  IsAccepted;
  };
  // The rows sit on the limits: zero radii, equal ellipse radii and a zero focal length are
  // accepted, negative ones are not. The NaN row needs a check that fails on unordered values,
  // because NaN < 0 is false. The setter rows start from valid objects, so the exception has to
  // come from the setter. In the focus rows, (0, 0, 3) lies on OZ and (3, 0) on the 2D X axis,
  // which leaves no direction for the parabola's axis.
  const Case aCases[] = {
    {"circle R < 0", [&] { gp_Circ(anA2, -1e-300); }, false},
    {"circle R = 0", [&] { gp_Circ(anA2, 0.0); }, true},
    {"circle NaN", [&] { gp_Circ(anA2, std::nan("")); }, false},
    {"ellipse a < b", [&] { gp_Elips(anA2, 1.0, 2.0); }, false},
    {"ellipse b < 0", [&] { gp_Elips(anA2, 2.0, -1.0); }, false},
    {"ellipse a = b", [&] { gp_Elips(anA2, 2.0, 2.0); }, true},
    {"ellipse b = 0", [&] { gp_Elips(anA2, 2.0, 0.0); }, true},
    {"hyperbola b > a", [&] { gp_Hypr(anA2, 1.0, 2.0); }, true},
    {"hyperbola zero radii", [&] { gp_Hypr(anA2, 0.0, 0.0); }, true},
    {"hyperbola a < 0", [&] { gp_Hypr(anA2, -1.0, 1.0); }, false},
    {"hyperbola b < 0", [&] { gp_Hypr(anA2, 1.0, -1.0); }, false},
    {"parabola F < 0", [&] { gp_Parab(anA2, -1.0); }, false},
    {"parabola F = 0", [&] { gp_Parab(anA2, 0.0); }, true},
    {"cone negative angle", [&] { gp_Cone(anA3, -0.5, 1.0); }, true},
    {"cone angle 0", [&] { gp_Cone(anA3, 0.0, 1.0); }, false},
    {"cone angle pi/2", [&] { gp_Cone(anA3, M_PI / 2.0, 1.0); }, false},
    {"cone angle -pi/2", [&] { gp_Cone(anA3, -M_PI / 2.0, 1.0); }, false},
    {"cone angle near -pi/2", [&] { gp_Cone(anA3, -M_PI / 2.0 + 1e-3, 0.0); }, true},
    {"cone R < 0", [&] { gp_Cone(anA3, 0.5, -1.0); }, false},
    {"cylinder R < 0", [&] { gp_Cylinder(anA3, -1.0); }, false},
    {"sphere R < 0", [&] { gp_Sphere(anA3, -1.0); }, false},
    {"torus R < 0", [&] { gp_Torus(anA3, -1.0, 0.5); }, false},
    {"torus r < 0", [&] { gp_Torus(anA3, 1.0, -0.5); }, false},
    {"torus r > R", [&] { gp_Torus(anA3, 1.0, 2.0); }, true},
    {"circle 2d R < 0", [&] { gp_Circ2d(anAx, -1.0); }, false},
    {"circle 2d frame R < 0", [&] { gp_Circ2d(anA22, -1.0); }, false},
    {"ellipse 2d a < b", [&] { gp_Elips2d(anAx, 1.0, 2.0); }, false},
    {"ellipse 2d b < 0", [&] { gp_Elips2d(anA22, 1.0, -2.0); }, false},
    {"hyperbola 2d b > a", [&] { gp_Hypr2d(anAx, 1.0, 2.0); }, true},
    {"hyperbola 2d a < 0", [&] { gp_Hypr2d(anA22, -1.0, 2.0); }, false},
    {"parabola 2d F < 0", [&] { gp_Parab2d(anAx, -1.0); }, false},
    {"set radius < 0", [&] { gp_Circ(anA2, 1.0).SetRadius(-1.0); }, false},
    {"set minor above major", [&] { gp_Elips(anA2, 2.0, 1.0).SetMinorRadius(3.0); }, false},
    {"set major below minor", [&] { gp_Elips2d(anAx, 2.0, 1.0).SetMajorRadius(0.5); }, false},
    {"set semi-angle 0", [&] { gp_Cone(anA3, 0.5, 1.0).SetSemiAngle(0.0); }, false},
    {"plane from null normal", [] { gp_Pln(0.0, 0.0, 0.0, 1.0); }, false},
    {"line 2d from null normal", [] { gp_Lin2d(0.0, 0.0, 1.0); }, false},
    {"parabola with focus on directrix", [] { gp_Parab(gp::OZ(), gp_Pnt(0, 0, 3)); }, false},
    {"parabola 2d with focus on directrix", [] { gp_Parab2d(gp::OX2d(), gp_Pnt2d(3, 0)); }, false},
  };
  // EXPECT_EQ does not stop the test, so one run reports the failing rows together, each
  // identified by its Name.
  for (const Case& aCase : aCases)
    EXPECT_EQ(constructionMessage(aCase.Body), aCase.IsAccepted ? "<accepted>" : "") << aCase.Name;
}

// A x + B y + C z + D is the signed distance, positive on the side of
// X ^ Y: the main direction is negated on a left-handed frame.
TEST(gpGeometry, PlaneCoefficientsOnDirectAndIndirectFrames)
{
  double       a, b, c, d;
  gp_Ax3       aFrame(gp_Pnt(0, 0, 5), gp::DZ(), gp::DX());
  gp_Pln(aFrame).Coefficients(a, b, c, d);
  EXPECT_EQ(a, 0.0);
  EXPECT_EQ(b, 0.0);
  EXPECT_EQ(c, 1.0);
  EXPECT_EQ(d, -5.0);
  // YReverse leaves Z stored as +Z, but X ^ Y becomes -Z. The same plane z = 5 then reads -z + 5 =
  // 0 instead of z - 5 = 0.
  aFrame.YReverse();
  gp_Pln(aFrame).Coefficients(a, b, c, d);
  EXPECT_EQ(c, -1.0);
  EXPECT_EQ(d, 5.0);

  for (const gp_Ax3& aPos : someFrames())
  {
    gp_Pln(aPos).Coefficients(a, b, c, d);
    // The side is computed from X and Y, not taken from Direction(), which on a left-handed frame
    // points the opposite way and would flip the expected sign.
    const gp_XYZ aSide = aPos.XDirection().XYZ().Crossed(aPos.YDirection().XYZ());
    for (const gp_XYZ& aP : {gp_XYZ(1, 2, 3), gp_XYZ(-4, 0, 0.5), gp_XYZ(0, 0, 0)})
      EXPECT_NEAR(a * aP.X() + b * aP.Y() + c * aP.Z() + d, (aP - aPos.Location().XYZ()).Dot(aSide), 1e-13);
  }

  // The plane of an equation gives that equation back, normalised.
  const gp_Pln aPln(2.0, 0.0, -2.0, 4.0);
  aPln.Coefficients(a, b, c, d);
  // The normal (2, 0, -2) has length sqrt(8), and the four coefficients are divided by it. The
  // constant becomes 4 / sqrt(8) = sqrt(2), which is also the distance of the origin.
  const double aK = 1.0 / std::sqrt(8.0);
  EXPECT_NEAR(a, 2.0 * aK, 1e-15);
  EXPECT_NEAR(b, 0.0, 1e-15);
  EXPECT_NEAR(c, -2.0 * aK, 1e-15);
  EXPECT_NEAR(d, 4.0 * aK, 1e-15);
  EXPECT_NEAR(aPln.Distance(gp_Pnt(0, 0, 0)), std::sqrt(2.0), 1e-15);
  EXPECT_NEAR(aPln.Distance(aPln.Location()), 0.0, 1e-15);
}

// The implicit quadrics vanish on points of the parameterisations, on
// frames of both handedness, and off the surface give the stated scale.
TEST(gpGeometry, QuadricCoefficientsVanishOnTheSurfaces)
{
  for (const gp_Ax3& aPos : someFrames())
  {
    const gp_XYZ& anO = aPos.Location().XYZ();
    const gp_XYZ& aZ  = aPos.Direction().XYZ();

    const gp_Sphere aSphere(aPos, 2.5);
    const Quadric   aQs = quadricOf(aSphere);
    const gp_Cylinder aCyl(aPos, 1.5);
    const Quadric     aQc = quadricOf(aCyl);
    for (const double aU : THE_PARAMS)
    {
      // As sphere latitudes the values stay inside (-pi/2, pi/2). Multiplied by 3 they serve as
      // cylinder heights from -3.6 to 4.5.
      for (const double aV : {-1.2, -0.3, 0.0, 0.7, 1.5})
      {
        EXPECT_NEAR(aQs.At(spherePoint(aSphere, aU, aV)), 0.0, 1e-12);
        EXPECT_NEAR(aQc.At(cylinderPoint(aCyl, aU, 3.0 * aV)), 0.0, 1e-12);
      }
    }
    // Unit square terms fix the scale of the equation, so its value off the sphere is the squared
    // distance to the centre minus R^2. For the offset below that is 0.09 + 16 + 1 - 6.25 = 10.84
    // on every frame.
    EXPECT_EQ(aQs.Q[0], 1.0);
    EXPECT_EQ(aQs.Q[1], 1.0);
    EXPECT_EQ(aQs.Q[2], 1.0);
    const gp_XYZ anOff = anO + gp_XYZ(0.3, -4.0, 1.0);
    EXPECT_NEAR(aQs.At(anOff), (anOff - anO).SquareModulus() - 6.25, 1e-12);
    // Z is a unit vector, so the squared cross product is the squared distance to the axis,
    // whichever way Z points. On the default frame it is 0.09 + 16 = 16.09, and the cylinder gives
    // 16.09 - 2.25 = 13.84.
    const double aRho2 = (anOff - anO).CrossSquareMagnitude(aZ);
    EXPECT_NEAR(aQc.At(anOff), aRho2 - 2.25, 1e-12);

    // A negative semi-angle makes the cone narrow along +Z, which puts the apex on the other side
    // of the reference circle.
    for (const double anAngle : {0.4, -0.9, 1.4})
    {
      const gp_Cone aCone(aPos, anAngle, 0.75);
      const Quadric aQ = quadricOf(aCone);
      for (const double aU : THE_PARAMS)
        for (const double aV : {-2.0, -0.5, 0.0, 0.8, 3.0})
          EXPECT_NEAR(aQ.At(conePoint(aCone, aU, aV)), 0.0, 1e-11) << anAngle;
      EXPECT_NEAR(aQ.At(aCone.Apex().XYZ()), 0.0, 1e-11);
      // Off the cone: rho^2 - (R + h tan A)^2 with h the height along Z.
      const double aH = (anOff - anO).Dot(aZ);
      // aR may be negative beyond the apex; squaring it covers both nappes. On the default frame
      // with A = 0.4, h = 1 gives aR of about 1.173 and an expected value of about 14.71.
      const double aR = 0.75 + aH * std::tan(anAngle);
      EXPECT_NEAR(aQ.At(anOff), aRho2 - aR * aR, 1e-11);
    }
  }
}

// Through the change of frame an intersection uses (SetTransformation, then
// Invert, read through Value), a sphere centred at the frame's origin
// has Qxx = Qyy = Qzz and Q1 = -R^2 Qxx whatever the frame.
TEST(gpGeometry, SphereQuadricInItsOwnFrame)
{
  for (const gp_Ax3& aPos : someFrames())
  {
    // The sphere shares only its origin with aPos; its axes differ. The quadric of a sphere does
    // not depend on its axes, so the result must not either.
    const Quadric aQ = quadricOf(gp_Sphere(gp_Ax3(aPos.Location(), gp_Dir(1, 0, 0)), 3.0));
    gp_Trsf       aT;
    // SetTransformation maps absolute coordinates to those of aPos. After Invert the map goes from
    // local to absolute, which is the P = L p + t substituted into the quadric below. Without
    // Invert the formulas would use the wrong direction.
    aT.SetTransformation(aPos);
    aT.Invert();
    // P = L p + t: Q' = L^T Q L, q' = L^T (Q t + q), c' = t^T Q t + 2 q.t + c.
    const double aQm[3][3] = {{aQ.Q[0], aQ.Q[3], aQ.Q[4]}, {aQ.Q[3], aQ.Q[1], aQ.Q[5]}, {aQ.Q[4], aQ.Q[5], aQ.Q[2]}};
    const double aQv[3]    = {aQ.Q[6], aQ.Q[7], aQ.Q[8]};
    double       aL[3][3], aTr[3];
    for (int r = 0; r < 3; ++r)
    {
      for (int c = 0; c < 3; ++c)
        aL[r][c] = aT.Value(r + 1, c + 1);
      // Value counts from 1 and its column 4 is the translation, hence the shifts by one.
      aTr[r] = aT.Value(r + 1, 4);
    }
    double aLocal[3][3], aLin[3], aConst = aQ.Q[9];
    for (int i = 0; i < 3; ++i)
    {
      aLin[i] = 0.0;
      for (int j = 0; j < 3; ++j)
      {
        aLocal[i][j] = 0.0;
        for (int k = 0; k < 3; ++k)
          for (int l = 0; l < 3; ++l)
            aLocal[i][j] += aL[k][i] * aQm[k][l] * aL[l][j];
      }
      for (int k = 0; k < 3; ++k)
      {
        // Q t + q is formed first and then multiplied by L^T. It vanishes here because t is the
        // sphere's centre.
        double aQt = aQv[k];
        for (int l = 0; l < 3; ++l)
          aQt += aQm[k][l] * aTr[l];
        aLin[i] += aL[k][i] * aQt;
      }
    }
    // aConst already holds c from its initialisation; this loop adds t^T Q t and 2 q.t to it.
    for (int k = 0; k < 3; ++k)
    {
      for (int l = 0; l < 3; ++l)
        aConst += aTr[k] * aQm[k][l] * aTr[l];
      aConst += 2.0 * aQv[k] * aTr[k];
    }
    for (int i = 0; i < 3; ++i)
    {
      EXPECT_NEAR(aLin[i], 0.0, 1e-12);
      for (int j = 0; j < 3; ++j)
      {
        // The diagonal is compared with its own first term rather than with 1, so the check is on
        // the shape of the quadric and not on its overall scale.
        EXPECT_NEAR(aLocal[i][j], i == j ? aLocal[0][0] : 0.0, 1e-13);
      }
    }
    EXPECT_NEAR(aConst, -9.0 * aLocal[0][0], 1e-11);
  }
}

// The 2D conics' coefficients vanish on their points, on frames of both
// senses, with the scale x'^2/a^2 +- y'^2/b^2 - 1 and y'^2 - 4 F x'.
TEST(gpGeometry, ConicCoefficientsVanishOnTheCurves)
{
  for (const gp_Ax22d& aPos : somePlaneFrames())
  {
    const gp_Elips2d anEllipse(aPos, 3.0, 1.5);
    const gp_Hypr2d  aHyperbola(aPos, 1.0, 2.5);
    const gp_Parab2d aParabola(aPos, 0.6);
    const Conic      anE = conicOf(anEllipse), aH = conicOf(aHyperbola), aP = conicOf(aParabola);
    for (const double aU : THE_PARAMS)
    {
      EXPECT_NEAR(anE.At(conicPoint(aPos, 3.0 * std::cos(aU), 1.5 * std::sin(aU))), 0.0, 1e-13);
      // The shift gives -2.5 to 3.1, so both arms of the curves are visited. Since cosh is
      // positive, the hyperbola points stay on the branch with x' > 0.
      const double aT = aU - 2.5;
      EXPECT_NEAR(aH.At(conicPoint(aPos, std::cosh(aT), 2.5 * std::sinh(aT))), 0.0, 1e-11);
      // With F = 0.6, y'^2 = 4 F x' gives x' = y'^2 / 2.4.
      EXPECT_NEAR(aP.At(conicPoint(aPos, aT * aT / 2.4, aT)), 0.0, 1e-12);
    }
    // An off-curve point checks scale and sign, which zeros on the curve cannot: the ellipse gives
    // about 0.832, the hyperbola 0.49 - 0.64 - 1 = -1.15 and the parabola 4 - 1.68 = 2.32.
    const double x = 0.7, y = -2.0;
    const gp_XY  anOff = conicPoint(aPos, x, y);
    EXPECT_NEAR(anE.At(anOff), x * x / 9.0 + y * y / 2.25 - 1.0, 1e-13);
    EXPECT_NEAR(aH.At(anOff), x * x - y * y / 6.25 - 1.0, 1e-13);
    EXPECT_NEAR(aP.At(anOff), y * y - 2.4 * x, 1e-13);
  }
  // On the standard frame the values are the textbook ones.
  const Conic anE = conicOf(gp_Elips2d(gp_Ax22d(), 2.0, 0.5));
  EXPECT_DOUBLE_EQ(anE.A, 0.25);
  EXPECT_DOUBLE_EQ(anE.B, 4.0);
  EXPECT_DOUBLE_EQ(anE.F, -1.0);
  EXPECT_EQ(anE.C, 0.0);
  // Degenerate radii give the finite equation of the support.
  const Conic aFlat = conicOf(gp_Elips2d(gp_Ax22d(gp_Pnt2d(0, 1), gp_Dir2d(1, 0)), 2.0, 0.0));
  // Dividing by a zero radius squared would give infinite coefficients. The flat ellipse instead
  // yields its support line y = 1, zero at (1.5, 1) and positive at (1.5, 1.5); the hyperbola
  // below yields x = 0 in the same way.
  EXPECT_TRUE(std::isfinite(aFlat.A) && std::isfinite(aFlat.F));
  EXPECT_NEAR(aFlat.At(gp_XY(1.5, 1.0)), 0.0, 1e-15);
  EXPECT_GT(aFlat.At(gp_XY(1.5, 1.5)), 0.0);
  const Conic aLine = conicOf(gp_Hypr2d(gp_Ax22d(), 0.0, 1.0));
  EXPECT_NEAR(aLine.At(gp_XY(0.0, 7.0)), 0.0, 1e-15);
  EXPECT_GT(aLine.At(gp_XY(0.5, 7.0)), 0.0);
}

TEST(gpGeometry, ConeApexAndTorus)
{
  for (const gp_Ax3& aPos : someFrames())
  {
    for (const double anAngle : {0.3, -0.3})
    {
      const gp_Cone aCone(aPos, anAngle, 2.0);
      // The radius 2 + v sin A is zero at v = -2 / sin A, so the u passed does not matter. For A =
      // 0.3, v is about -6.77; for A = -0.3 it is about +6.77.
      expectXYZ(aCone.Apex().XYZ(), conePoint(aCone, 1.0, -2.0 / std::sin(anAngle)));
    }
    // The torus at (u, v) lies at distance r from its core circle.
    const gp_Torus aTorus(aPos, 3.0, 1.0);
    const gp_Circ  aCore(aPos.Ax2(), 3.0);
    for (const double aU : THE_PARAMS)
      EXPECT_NEAR(aCore.Distance(gp_Pnt(torusPoint(aTorus, aU, aU * 0.7))), 1.0, 1e-13);
  }
}

TEST(gpGeometry, DistancesToLinesCirclesAndPlanes)
{
  const gp_Circ aCircle(gp_Ax2(gp_Pnt(1, 0, 0), gp::DZ()), 2.0);
  // In the circle's plane the point is 3 from the centre, so 1 outside the circle, and it is 4
  // above the plane: sqrt(1 + 16). From the centre, on the next line, the distance is the radius
  // itself.
  EXPECT_NEAR(aCircle.Distance(gp_Pnt(4, 0, 4)), std::sqrt(17.0), 1e-15);
  EXPECT_NEAR(aCircle.Distance(gp_Pnt(1, 0, 0)), 2.0, 1e-15);
  EXPECT_NEAR(aCircle.SquareDistance(gp_Pnt(1, -2, 0)), 0.0, 1e-15);

  const gp_Lin aZ(gp::OZ());
  EXPECT_NEAR(aZ.Distance(gp_Pnt(3, 4, 9)), 5.0, 1e-15);
  EXPECT_NEAR(aZ.Distance(gp_Lin(gp_Pnt(1, 7, 3), gp::DY())), 1.0, 1e-15);
  // Antiparallel lines have a null cross product, so the common-perpendicular formula cannot
  // apply; the result is the distance from a point to the line, here 5.
  EXPECT_NEAR(aZ.Distance(gp_Lin(gp_Pnt(3, 4, 3), gp_Dir(0, 0, -1))), 5.0, 1e-15);
  EXPECT_TRUE(aZ.Contains(gp_Pnt(1e-8, 0, 5), 1e-7));

  // 3x + 4y - 10 = 0: the line at distance 2 from the origin.
  const gp_Lin2d aLine(3.0, 4.0, -10.0);
  double a, b, c;
  aLine.Coefficients(a, b, c);
  // The coefficients are divided by sqrt(9 + 16) = 5. At (5, 5) the form then gives 3 + 4 - 2 = 5.
  EXPECT_NEAR(a, 0.6, 1e-15);
  EXPECT_NEAR(b, 0.8, 1e-15);
  EXPECT_NEAR(c, -2.0, 1e-15);
  EXPECT_NEAR(aLine.Distance(gp_Pnt2d(0, 0)), 2.0, 1e-15);
  EXPECT_TRUE(aLine.Contains(gp_Pnt2d(2, 1), 1e-12));
  EXPECT_NEAR(a * 5 + b * 5 + c, aLine.Distance(gp_Pnt2d(5, 5)), 1e-14);
  // The implicit form is positive on the right of the direction.
  const gp_Pnt2d aRight = aLine.Location().Translated(gp_Vec2d(aLine.Direction().Y(), -aLine.Direction().X()));
  // The value is exactly the step length, 1, because aRight is one unit from a point on the line
  // and the form is normalised.
  EXPECT_NEAR(a * aRight.X() + b * aRight.Y() + c, 1.0, 1e-14);
  EXPECT_NEAR(aLine.Distance(gp_Lin2d(gp_Pnt2d(0, 0), aLine.Direction())), 2.0, 1e-15);
  EXPECT_EQ(aLine.Distance(gp_Lin2d()), 0.0);

  const gp_Circ2d aCircle2d(gp_Ax2d(gp_Pnt2d(1, 1), gp_Dir2d(1, 0)), 2.0);
  // Inside, the distance is 2 - 0.5 = 1.5; outside, at (5, 4), it is 5 - 2 = 3. The result is
  // positive on both sides.
  EXPECT_NEAR(aCircle2d.Distance(gp_Pnt2d(1, 1.5)), 1.5, 1e-15);
  EXPECT_NEAR(aCircle2d.Distance(gp_Pnt2d(5, 4)), 3.0, 1e-15);

  const gp_Pln aPlane(gp_Pnt(0, 0, 2), gp::DZ());
  EXPECT_NEAR(aPlane.SquareDistance(gp_Lin(gp_Pnt(5, 1, -1), gp::DX())), 9.0, 1e-15);
  // A slope of 1e-6 already counts as crossing the plane, so the distance is exactly 0, against
  // the gap of 3 squared for the parallel line above.
  EXPECT_EQ(aPlane.SquareDistance(gp_Lin(gp_Pnt(5, 1, -1), gp_Dir(1, 0, 1e-6))), 0.0);
  EXPECT_NEAR(aPlane.Distance(gp_Pln(gp_Pnt(0, 0, -1), gp_Dir(0, 0, -1))), 3.0, 1e-15);
  EXPECT_TRUE(aPlane.Contains(gp_Lin(gp_Pnt(5, 1, 2), gp::DY()), 1e-9, 1e-12));
}

// A parabola from a directrix and a focus: every point is as far from the
// focus as from the directrix.
TEST(gpGeometry, ParabolaFromDirectrixAndFocus)
{
  const gp_Ax1   aDirectrix(gp_Pnt(1, 0, 0), gp_Dir(0, 1, 1));
  const gp_Pnt   aFocus(5, 1, 2);
  const gp_Parab aParab(aDirectrix, aFocus);
  const gp_Lin   aLine(aDirectrix);
  // The foot of the focus on the line is (1, 1.5, 1.5): distance sqrt(16.5).
  EXPECT_NEAR(aParab.Focal(), 0.5 * std::sqrt(16.5), 1e-14);
  EXPECT_NEAR(aParab.Parameter(), std::sqrt(16.5), 1e-14);
  expectXYZ(aParab.Focus().XYZ(), aFocus.XYZ(), 1e-14);
  expectXYZ(aParab.Position().YDirection().XYZ(), aDirectrix.Direction().XYZ(), 1e-15);
  const gp_Ax2& anA = aParab.Position();
  for (const double aU : {-3.0, -0.5, 0.0, 1.0, 4.0})
  {
    // Points are built from the stored axes as (u^2 / 4F, u), so the loop tests the location, both
    // axes and the focal length together.
    const gp_Pnt aP(anA.Location().XYZ() + anA.XDirection().XYZ() * (aU * aU / (4.0 * aParab.Focal()))
                    + anA.YDirection().XYZ() * aU);
    EXPECT_NEAR(aP.Distance(aFocus), aLine.Distance(aP), 1e-13);
  }

  const gp_Parab2d aParab2d(gp_Ax2d(gp_Pnt2d(0, -1), gp_Dir2d(1, 0)), gp_Pnt2d(2, 3), false);
  // The directrix is y = -1 and the focus (2, 3), 4 apart: the focal length is 2 and the vertex
  // lies midway at (2, 1).
  EXPECT_NEAR(aParab2d.Focal(), 2.0, 1e-15);
  EXPECT_NEAR(aParab2d.Location().X(), 2.0, 1e-15);
  EXPECT_NEAR(aParab2d.Location().Y(), 1.0, 1e-15);
  EXPECT_FALSE(aParab2d.IsDirect());
  EXPECT_NEAR(aParab2d.Focus().Y(), 3.0, 1e-15);
  const Conic aC = conicOf(aParab2d);
  EXPECT_NEAR(aC.At(gp_XY(6, 3)), 0.0, 1e-13); // y = 1 + (x - 2)^2 / 8
}

// Transformed curves and surfaces keep the parameters of the images of
// their points; mirrors reverse a right-handed conic's normal and change
// the handedness of a surface's frame.
TEST(gpGeometry, TransformationsKeepParameters)
{
  gp_Trsf aMirrorPlane, aMirrorPoint, aMirrorLine, aScale, aTurn;
  aMirrorPlane.SetMirror(gp_Ax2(gp_Pnt(1, 1, 0), gp_Dir(1, 2, 2)));
  aMirrorPoint.SetMirror(gp_Pnt(0, 1, -1));
  aMirrorLine.SetMirror(gp_Ax1(gp_Pnt(1, 0, 0), gp_Dir(0, 1, 1)));
  aScale.SetScale(gp_Pnt(2, 0, 1), -2.0);
  aTurn.SetRotation(gp_Ax1(gp_Pnt(0, 0, 3), gp_Dir(1, 1, 0)), 0.8);
  const gp_Circ   aCircle(gp_Ax2(gp_Pnt(1, 2, 3), gp_Dir(0, 1, 1), gp::DX()), 1.5);
  // Index 1 is right-handed and index 4 its left-handed twin, so surfaces of both kinds go through
  // the transformations.
  const gp_Sphere aSphere(someFrames()[1], 2.0);
  const gp_Cone   aCone(someFrames()[4], -0.4, 1.0);
  for (const gp_Trsf& aT : {aMirrorPlane, aMirrorPoint, aMirrorLine, aScale, aTurn})
  {
    const gp_Circ aC = aCircle.Transformed(aT);
    const gp_Ax2& anA = aC.Position();
    // The triple product must stay +1 even after a mirror, since a gp_Ax2 is right-handed.
    // Mirrored X and Y are kept, and the normal takes the reversal.
    EXPECT_NEAR(anA.XDirection().XYZ().DotCross(anA.YDirection().XYZ(), anA.Direction().XYZ()), 1.0, 1e-14);
    EXPECT_NEAR(aC.Radius(), 1.5 * std::fabs(aT.ScaleFactor()), 1e-14);
    const gp_Sphere aS = aSphere.Transformed(aT);
    const gp_Cone   aK = aCone.Transformed(aT);
    // The inequality of two booleans acts as an exclusive or: the handedness changes exactly when
    // the transformation is negative.
    EXPECT_EQ(aS.Position().Direct(), aSphere.Position().Direct() != aT.IsNegative());
    EXPECT_EQ(aK.SemiAngle(), aCone.SemiAngle());
    for (const double aU : THE_PARAMS)
    {
      // Transforms overwrites its argument, so anImage is recomputed from the untransformed shape
      // before each comparison.
      gp_XYZ anImage = circlePoint(aCircle, aU);
      aT.Transforms(anImage);
      expectXYZ(circlePoint(aC, aU), anImage);
      anImage = spherePoint(aSphere, aU, aU - 3.0);
      aT.Transforms(anImage);
      expectXYZ(spherePoint(aS, aU, aU - 3.0), anImage);
      anImage = conePoint(aCone, aU, 1.0 - aU);
      aT.Transforms(anImage);
      // V is a length on a cone and scales with |s|, while angles are unchanged: under aScale, V =
      // 1 becomes 2. The sphere's two parameters are angles and need no factor.
      expectXYZ(conePoint(aK, aU, (1.0 - aU) * std::fabs(aT.ScaleFactor())), anImage);
    }
  }
  // The normal of a mirrored circle is the opposite of its mirrored normal.
  const gp_Circ aMirrored = aCircle.Mirrored(gp_Ax2(gp_Pnt(0, 0, 0), gp::DZ()));
  // The normal (0, 1, 1) / sqrt(2) mirrored in z = 0 is (0, 1, -1) / sqrt(2); the circle stores
  // its opposite, (0, -1, 1) / sqrt(2).
  expectXYZ(aMirrored.Axis().Direction().XYZ(), gp_XYZ(0, 1, -1) / std::sqrt(2.0) * -1.0, 1e-15);

  // 2D: a circle mirrored about a line changes its sense.
  const gp_Circ2d aCircle2d(gp_Ax2d(gp_Pnt2d(1, 1), gp_Dir2d(1, 0)), 2.0);
  const gp_Circ2d aMirrored2d = aCircle2d.Mirrored(gp::OX2d());
  EXPECT_TRUE(aCircle2d.IsDirect());
  EXPECT_FALSE(aMirrored2d.IsDirect());
  // The same parameter, 0.5, is used on both circles. Opposite Y values at equal X show that the
  // mirrored frame follows the images point by point, not just as a set.
  const gp_XY aP = conicPoint(aMirrored2d.Position(), 2.0 * std::cos(0.5), 2.0 * std::sin(0.5));
  const gp_XY aQ = conicPoint(aCircle2d.Position(), 2.0 * std::cos(0.5), 2.0 * std::sin(0.5));
  EXPECT_NEAR(aP.X(), aQ.X(), 1e-15);
  EXPECT_NEAR(aP.Y(), -aQ.Y(), 1e-15);
  // Reverse keeps X and changes the sense.
  const gp_Circ2d aReversed = aCircle2d.Reversed();
  EXPECT_FALSE(aReversed.IsDirect());
  EXPECT_EQ(aReversed.XAxis().Direction().X(), 1.0);
  EXPECT_FALSE(gp_Circ2d(gp_Ax2d(), 1.0, false).IsDirect());
  // A 2D ellipse scaled by a negative factor keeps its sense.
  const gp_Elips2d anEllipse = gp_Elips2d(gp_Ax2d(), 2.0, 1.0).Scaled(gp_Pnt2d(1, 0), -3.0);
  // In the plane a factor of -3 is a half-turn with a scale of 3, so both axes flip and the sense
  // stays. The centre moves from (0, 0) to 1 - 3 * (0 - 1) = 4 on X, and the major radius becomes
  // 6.
  EXPECT_TRUE(anEllipse.IsDirect());
  EXPECT_NEAR(anEllipse.MajorRadius(), 6.0, 1e-15);
  EXPECT_NEAR(anEllipse.XAxis().Direction().X(), -1.0, 1e-15);
  EXPECT_NEAR(anEllipse.Location().X(), 4.0, 1e-15);
}
