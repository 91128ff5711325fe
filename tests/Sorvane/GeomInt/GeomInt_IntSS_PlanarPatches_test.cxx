// Planar patches given as bilinear splines (degree 1 x 1, 2 x 2 poles): two
// of them meet in one straight segment, the line of their planes clipped to
// both quadrilaterals.  The intersection must give that segment once and
// whole: every point of it near a curve, and the curves' lengths adding up
// to its length.
#include "GeomInt_IntSSCheck.hxx"
#include "GeomInt_SurfaceFixtures.hxx"

#include <GeomInt_IntSS.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <gp_Vec.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace
{
// Corners of a planar quadrilateral in the order of the bilinear patch's
// poles (1, 1), (2, 1), (2, 2), (1, 2): around its boundary.
struct Quad
{
  gp_Pnt p[4];
};

Handle(Geom_BSplineSurface) bilinear(const Quad& theQ)
{
  TColgp_Array2OfPnt aPoles(1, 2, 1, 2);
  aPoles(1, 1) = theQ.p[0];
  aPoles(2, 1) = theQ.p[1];
  aPoles(2, 2) = theQ.p[2];
  aPoles(1, 2) = theQ.p[3];
  return GeomIntTest::SingleSpanSurface(aPoles);
}

// The quadrilateral that the patch maps [u0, u1] x [v0, v1] onto: the iso
// lines of a bilinear patch are straight, so its sides are the images of
// the box's sides.
Quad subQuad(const Handle(Geom_Surface)& theS, const double u0, const double u1, const double v0, const double v1)
{
  return Quad{{theS->Value(u0, v0), theS->Value(u1, v0), theS->Value(u1, v1), theS->Value(u0, v1)}};
}

gp_Vec normalOf(const Quad& theQ)
{
  return gp_Vec(theQ.p[0], theQ.p[2]).Crossed(gp_Vec(theQ.p[1], theQ.p[3])).Normalized();
}

// The segment where two convex planar quadrilaterals meet, in closed form:
// the line of the two planes, clipped by the half-planes of the sides of
// each quadrilateral.  Returns false when they do not meet.
bool commonSegment(const Quad& theA, const Quad& theB, gp_Pnt& theP1, gp_Pnt& theP2)
{
  const gp_Vec aNA = normalOf(theA), aNB = normalOf(theB);
  const gp_Vec aDir = aNA.Crossed(aNB).Normalized();
  // The point of the line nearest to the origin: on both planes and normal to the direction.
  const double aDA = aNA.Dot(gp_Vec(theA.p[0].XYZ())), aDB = aNB.Dot(gp_Vec(theB.p[0].XYZ()));
  const double aCos = aNA.Dot(aNB), aDet = 1.0 - aCos * aCos;
  const gp_XYZ aO = (aNA.XYZ() * (aDA - aDB * aCos) + aNB.XYZ() * (aDB - aDA * aCos)) / aDet;
  double t0 = -1e100, t1 = 1e100;
  for (const Quad* aQ : {&theA, &theB})
  {
    const gp_Vec aN = normalOf(*aQ);
    for (int k = 0; k < 4; ++k)
    {
      const gp_Pnt& aS = aQ->p[k];
      const gp_Vec  anIn = aN.Crossed(gp_Vec(aS, aQ->p[(k + 1) % 4])); // inward for a counter-clockwise side
      const double  aAt = anIn.Dot(gp_Vec(aS.XYZ(), aO)), aRate = anIn.Dot(aDir);
      if (std::abs(aRate) < 1e-300)
      {
        if (aAt < 0.0)
          return false;
        continue;
      }
      const double t = -aAt / aRate;
      if (aRate > 0.0)
        t0 = std::max(t0, t);
      else
        t1 = std::min(t1, t);
    }
  }
  if (t1 <= t0)
    return false;
  theP1 = gp_Pnt(aO + aDir.XYZ() * t0);
  theP2 = gp_Pnt(aO + aDir.XYZ() * t1);
  return true;
}

// Each curve as a dense polyline.
std::vector<std::vector<gp_Pnt>> polylines(const GeomInt_IntSS& theInt)
{
  std::vector<std::vector<gp_Pnt>> aLines;
  for (int i = 1; i <= theInt.NbLines(); ++i)
  {
    const Handle(Geom_Curve)& aC = theInt.Line(i);
    const double              aF = aC->FirstParameter(), aL = aC->LastParameter();
    std::vector<gp_Pnt>       aPts;
    for (int k = 0; k <= 2000; ++k)
      aPts.push_back(aC->Value(aF + (aL - aF) * k / 2000.0));
    aLines.push_back(aPts);
  }
  return aLines;
}

double distanceToSegment(const gp_Pnt& theP, const gp_Pnt& theA, const gp_Pnt& theB)
{
  const gp_Vec aAB(theA, theB), aAP(theA, theP);
  const double aL2 = aAB.SquareMagnitude();
  const double t   = aL2 > 0.0 ? std::clamp(aAP.Dot(aAB) / aL2, 0.0, 1.0) : 0.0;
  return theP.Distance(gp_Pnt(theA.XYZ() + aAB.XYZ() * t));
}

double distanceToPolylines(const gp_Pnt& theP, const std::vector<std::vector<gp_Pnt>>& theLines)
{
  double aMin = 1e100;
  for (const std::vector<gp_Pnt>& aPts : theLines)
    for (size_t k = 1; k < aPts.size(); ++k)
      aMin = std::min(aMin, distanceToSegment(theP, aPts[k - 1], aPts[k]));
  return aMin;
}

// Intersects the two surfaces as a modelling operation does (tolerance
// 1e-7, approximated curves, both parameter curves) and checks the result
// against the segment [P1, P2]: the curves on both surfaces and their
// parameter curves on them, the farthest point of the segment from every
// curve, the curves' total length against the segment's, and every curve
// point on the segment.
void expectOneWholeSegment(const Handle(Geom_Surface)& theS1, const Handle(Geom_Surface)& theS2, const gp_Pnt& theP1,
                           const gp_Pnt& theP2, const double theTol, const std::string& theCase)
{
  SCOPED_TRACE(theCase);
  GeomInt_IntSS anInt(theS1, theS2, 1e-7, Standard_True, Standard_True, Standard_True);
  ASSERT_TRUE(anInt.IsDone());
  ASSERT_GE(anInt.NbLines(), 1);
  const std::vector<std::vector<gp_Pnt>> aLines = polylines(anInt);
  double                                 aGap = 0.0, anOff = 0.0, aLength = 0.0;
  for (int k = 0; k <= 400; ++k)
    aGap = std::max(aGap, distanceToPolylines(gp_Pnt(theP1.XYZ() + (theP2.XYZ() - theP1.XYZ()) * (k / 400.0)), aLines));
  for (const std::vector<gp_Pnt>& aPts : aLines)
    for (size_t k = 0; k < aPts.size(); ++k)
    {
      anOff = std::max(anOff, distanceToSegment(aPts[k], theP1, theP2));
      if (k > 0)
        aLength += aPts[k - 1].Distance(aPts[k]);
    }
  const GeomInt_IntSSCheck aCheck(anInt, theS1, theS2);
  EXPECT_LT(aCheck.onSurfaces, theTol);
  EXPECT_LT(aCheck.pcurves, theTol);
  EXPECT_LT(aGap, theTol) << anInt.NbLines() << " curves";
  EXPECT_LT(anOff, theTol);
  EXPECT_NEAR(aLength, theP1.Distance(theP2), 2.0 * theTol) << anInt.NbLines() << " curves";
}

// The two faces of an exported model: the plane y = 0, 240 x 240, and a
// strip 1.84 long and 0.0066 wide crossing it near one end, both written as
// bilinear patches over [0, 1]^2 whose faces span [1/12, 11/12]^2.
Quad stripPlane()
{
  return Quad{{gp_Pnt(120.0000105868, -5.202885287568e-15, 119.9999902248),
               gp_Pnt(119.9999910364, -5.202885287568e-15, -120.0000097752),
               gp_Pnt(-120.0000187028, -5.202885287568e-15, -119.9999902248),
               gp_Pnt(-119.9999991523, -5.202885287568e-15, 120.0000097752)}};
}

Quad crossingStrip()
{
  return Quad{{gp_Pnt(1.452922556521, 1.624685494375, 0.0004336563545777),
               gp_Pnt(0.9520728619497, -0.1475369288913, 0.0008019890023951),
               gp_Pnt(0.9583680918924, -0.1493162054361, -3.908712433228e-05),
               gp_Pnt(1.459217786463, 1.62290621783, -0.0004074197721496)}};
}
} // namespace

TEST(GeomInt_IntSS, StripAcrossAPlaneGivesTheirSegmentOnce)
{
  const Handle(Geom_Surface) aPlane = bilinear(stripPlane()), aStrip = bilinear(crossingStrip());
  // Untrimmed: the strip's whole width.
  {
    gp_Pnt aP1, aP2;
    ASSERT_TRUE(commonSegment(stripPlane(), crossingStrip(), aP1, aP2));
    expectOneWholeSegment(aPlane, aStrip, aP1, aP2, 1e-6, "untrimmed");
  }
  // Each trimmed to its face's box widened by 1 % of its range on each side.
  const double aLo = 1.0 / 12.0 - 0.01 * 10.0 / 12.0, aHi = 11.0 / 12.0 + 0.01 * 10.0 / 12.0;
  const Handle(Geom_Surface) aPlaneT = new Geom_RectangularTrimmedSurface(aPlane, aLo, aHi, aLo, aHi);
  const Handle(Geom_Surface) aStripT = new Geom_RectangularTrimmedSurface(aStrip, aLo, aHi, aLo, aHi);
  gp_Pnt                     aP1, aP2;
  ASSERT_TRUE(commonSegment(subQuad(aPlane, aLo, aHi, aLo, aHi), subQuad(aStrip, aLo, aHi, aLo, aHi), aP1, aP2));
  expectOneWholeSegment(aPlaneT, aStripT, aP1, aP2, 1e-6, "trimmed");
  expectOneWholeSegment(aStripT, aPlaneT, aP1, aP2, 1e-6, "trimmed, the strip first");
}

namespace
{
// The rectangle of centre theC and half sides theA and theB; with theTaper
// the side at +theA is shortened by that fraction (a trapezoid, whose
// bilinear patch is planar but not affine in its parameters).
Quad rectangle(const gp_Pnt& theC, const gp_Vec& theA, const gp_Vec& theB, const double theTaper = 0.0)
{
  const gp_Vec aB2 = theB * (1.0 - theTaper);
  return Quad{{gp_Pnt(theC.XYZ() - theA.XYZ() - theB.XYZ()), gp_Pnt(theC.XYZ() + theA.XYZ() - aB2.XYZ()),
               gp_Pnt(theC.XYZ() + theA.XYZ() + aB2.XYZ()), gp_Pnt(theC.XYZ() - theA.XYZ() + theB.XYZ())}};
}

double rad(const double theDeg)
{
  return theDeg * M_PI / 180.0;
}

// A square of half side theH in z = 0, its sides turned by theTurn degrees
// about Z.
Quad square(const double theH, const double theTurn, const double theTaper)
{
  const double c = std::cos(rad(theTurn)), s = std::sin(rad(theTurn));
  return rectangle(gp_Pnt(0, 0, 0), gp_Vec(c, s, 0) * theH, gp_Vec(-s, c, 0) * theH, theTaper);
}

// A strip of centre theC, length theL and width theW crossing z = 0 along
// E = (-sin a, cos a, 0) (a = theHeading): its plane holds E and
// (cos a, sin a, 0) cos t + Z sin t (t = theAngle, the angle between the two
// planes); its sides are turned in that plane by theSkew degrees from
// that direction and E, so that the segment runs across the strip aslant.
Quad strip(const gp_Pnt& theC, const double theHeading, const double theAngle, const double theSkew,
           const double theL, const double theW, const double theTaper)
{
  const double a = rad(theHeading), t = rad(theAngle), k = rad(theSkew);
  const gp_Vec aE(-std::sin(a), std::cos(a), 0.0);
  const gp_Vec aUp = gp_Vec(std::cos(a), std::sin(a), 0.0) * std::cos(t) + gp_Vec(0, 0, 1) * std::sin(t);
  const gp_Vec aLong = aUp * std::cos(k) + aE * std::sin(k), aAcross = aE * std::cos(k) - aUp * std::sin(k);
  return rectangle(theC, aLong * (0.5 * theL), aAcross * (0.5 * theW), theTaper);
}
} // namespace

TEST(GeomInt_IntSS, PlanarBilinearPatchesGiveTheirSegmentOnce)
{
  struct Case
  {
    double plane, turn, planeTaper; // the square's half side and turn
    gp_Pnt centre;                  // the strip's
    double heading, angle, skew, length, width, taper;
  };
  const Case THE_CASES[] = {
    // Long thin strips through a large plane near one of their ends, at
    // several angles, the segment aslant across the strip's width.
    {120, 20, 0, gp_Pnt(1, 0.2, 0.85), 70, 75, 15, 1.84, 0.0066, 0},
    {120, 0, 0, gp_Pnt(-3, 5, 0.3), 10, 30, 25, 2, 0.01, 0},
    {120, 35, 0, gp_Pnt(7, -2, 0.1), -40, 10, 30, 2, 0.01, 0},
    {120, 10, 0, gp_Pnt(7, -2, -0.02), 100, 60, 5, 0.1, 0.001, 0},
    // Wider strips, and a plane of moderate size.
    {50, 15, 0, gp_Pnt(10, 20, 2), 30, 90, 20, 10, 1, 0},
    {0.5, 25, 0, gp_Pnt(0.1, 0.1, 0.2), 60, 45, 30, 1, 0.01, 0},
    // Trapezoids: planar patches that are not affine in their parameters.
    {100, 30, 0.4, gp_Pnt(20, 30, 0.5), -20, 50, 20, 2, 0.01, 0.3},
  };
  for (const Case& c : THE_CASES)
  {
    const std::string aName = "plane " + std::to_string(2 * c.plane) + ", strip " + std::to_string(c.length)
                              + " x " + std::to_string(c.width) + " at " + std::to_string(c.angle) + " degrees";
    const Quad aA = square(c.plane, c.turn, c.planeTaper);
    const Quad aB = strip(c.centre, c.heading, c.angle, c.skew, c.length, c.width, c.taper);
    gp_Pnt     aP1, aP2;
    ASSERT_TRUE(commonSegment(aA, aB, aP1, aP2)) << aName;
    const Handle(Geom_Surface) aSA = bilinear(aA), aSB = bilinear(aB);
    expectOneWholeSegment(aSA, aSB, aP1, aP2, 1e-6, aName);
    expectOneWholeSegment(aSB, aSA, aP1, aP2, 1e-6, aName + ", the strip first");
  }
}
