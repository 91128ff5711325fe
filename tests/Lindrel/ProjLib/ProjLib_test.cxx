// The package functions: points give their parameters back, curves give the
// projectors' results, and a curve with no closed-form image raises.
#include <ProjLib.hxx>
#include <Standard_NoSuchObject.hxx>

#include "ProjLib_TestTools.hxx"

#include <cmath>

using ProjLib_TestTools::expectImage;
using ProjLib_TestTools::expectText;

// Evaluating each surface at (2.2, 0.6) and projecting that point back must return the same pair.
// Both values lie inside the canonical ranges, with 0.6 below pi/2 for the sphere, so no period
// shift is involved. The frame is oblique, so mixed-up axes would show.
TEST(ProjLib, PointsGiveTheirParameters)
{
  const gp_Ax3 aPos(gp_Pnt(1, 2, 3), gp_Dir(1, -1, 2), gp_Dir(1, 1, 0));
  const double aU = 2.2, aV = 0.6;
  const auto   check = [&](const auto& theS) {
    const gp_Pnt2d aP = ProjLib::Project(theS, ElSLib::Value(aU, aV, theS));
    EXPECT_NEAR(aP.X(), aU, 1e-13);
    EXPECT_NEAR(aP.Y(), aV, 1e-13);
  };
  check(gp_Pln(aPos));
  check(gp_Cylinder(aPos, 2.0));
  check(gp_Cone(aPos, 0.3, 2.0));
  check(gp_Sphere(aPos, 2.0));
  check(gp_Torus(aPos, 4.0, 1.0));
}

TEST(ProjLib, CurvesThroughTheProjectors)
{
  // A line of the plane z = 1 of normal -z, frame X = y, Y = N ^ X = x.
  const gp_Pln   aPl(gp_Ax3(gp_Pnt(0, 0, 1), gp_Dir(0, 0, -1), gp_Dir(0, 1, 0)));
  // In this frame the point (3, 4, 1) has first coordinate y = 4 and second x = 3, and the
  // direction +x becomes (0, 1).
  const gp_Lin2d aL = ProjLib::Project(aPl, gp_Lin(gp_Pnt(3, 4, 1), gp_Dir(1, 0, 0)));
  EXPECT_LT(aL.Location().Distance(gp_Pnt2d(4, 3)), 1e-15);
  EXPECT_LT(aL.Direction().XY().Subtracted(gp_XY(0, 1)).Modulus(), 1e-15);
  const gp_Circ2d aC = ProjLib::Project(aPl, gp_Circ(gp_Ax2(gp_Pnt(0, 0, 1), gp_Dir(0, 0, 1)), 2.0));
  EXPECT_EQ(aC.Radius(), 2.0);
  // The circle turns about +z while the plane's normal is -z, so the image runs clockwise in the
  // plane's frame.
  EXPECT_FALSE(aC.Position().IsDirect());
  EXPECT_EQ(ProjLib::Project(aPl, gp_Elips(gp::XOY(), 3, 1)).MajorRadius(), 3.0);
  EXPECT_EQ(ProjLib::Project(aPl, gp_Hypr(gp::XOY(), 3, 1)).MinorRadius(), 1.0);
  EXPECT_EQ(ProjLib::Project(aPl, gp_Parab(gp::XOY(), 0.5)).Focal(), 0.5);

  const gp_Cylinder aCy(gp::XOY(), 2.0);
  const gp_Circ     aPar(gp_Ax2(gp_Pnt(0, 0, -1), gp_Dir(0, 0, 1), gp_Dir(0, 1, 0)), 2.0);
  expectImage(aCy, ProjLib::Project(aCy, aPar), aPar);
  const gp_Lin aGen(gp_Pnt(0, 2, 0), gp_Dir(0, 0, 1));
  // A line has no period, so the range is given in place of the default 0 to 2 pi.
  expectImage(aCy, ProjLib::Project(aCy, aGen), aGen, -3, 3);

  const gp_Cone aCo(gp::XOY(), M_PI / 4, 1.0);
  const gp_Lin  aCoGen(gp_Pnt(1, 0, 0), gp_Dir(1, 0, 1));
  expectImage(aCo, ProjLib::Project(aCo, aCoGen), aCoGen, -1, 1);
  // At height 1 the cone's radius is 1 + tan(pi/4) = 2, so this circle lies on it.
  const gp_Circ aCoPar(gp_Ax2(gp_Pnt(0, 0, 1), gp_Dir(0, 0, 1)), 2.0);
  expectImage(aCo, ProjLib::Project(aCo, aCoPar), aCoPar);

  const gp_Torus aTo(gp::XOY(), 3.0, 1.0);
  const gp_Circ  aTop(gp_Ax2(gp_Pnt(0, 0, 1), gp_Dir(0, 0, 1)), 3.0);
  expectImage(aTo, ProjLib::Project(aTo, aTop), aTop);

  const gp_Sphere aSp(gp::XOY(), 1.0);
  const gp_Circ   aMer(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 1, 0)), 1.0);
  expectImage(aSp, ProjLib::Project(aSp, aMer), aMer);
  // The plane's normal is tilted 45 degrees to the sphere's axis, so the circle is neither
  // meridian nor parallel. The exception comes from the projector's Line accessor, hence its name
  // in the text.
  expectText<Standard_NoSuchObject>(
    [&] { ProjLib::Project(aSp, gp_Circ(gp_Ax2(gp_Pnt(0, 0, 0.5), gp_Dir(1, 0, 1)), 0.5)); },
    "ProjLib_Projector::Line");
}
