// Basic IGES surfaces against the surfaces their data denote: elementary
// surfaces against their distance equations, B-spline surfaces against
// Bernstein sums worked in the test.
#include "IGESToBRep_TestTools.hxx"

#include <IGESGeom_Direction.hxx>
#include <IGESGeom_Plane.hxx>
#include <IGESGeom_Point.hxx>
#include <IGESToBRep_BasicSurface.hxx>
#include <TColgp_HArray2OfXYZ.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

using IGESToBRepTest::keys;

namespace
{
// Builds IGES surface entities in memory, passes them to IGESToBRep_BasicSurface and compares the
// resulting Geom surface with a reference worked out independently in the test. Small helpers make
// the points, directions and B-spline entities, and bezierPatch supplies the expected point for
// the single-span patches. Refused input is expected to give a null handle, and keys then tells
// which messages the tool holds for that entity: fails when its last argument is true, warnings
// when it is false. The transfer therefore comes before the message check, and settings such as
// the model or the continuity come before the transfer.
Handle(IGESGeom_Point) point(const gp_XYZ& theXYZ)
{
  Handle(IGESGeom_Point) aPoint = new IGESGeom_Point;
  aPoint->Init(theXYZ, nullptr);
  return aPoint;
}

Handle(IGESGeom_Direction) direction(const gp_XYZ& theXYZ)
{
  Handle(IGESGeom_Direction) aDir = new IGESGeom_Direction;
  aDir->Init(theXYZ);
  return aDir;
}

using Grid = std::vector<std::vector<gp_XYZ>>; // [u][v]

// Builds the entity from flat knot lists and a pole grid indexed [u][v]. Each knot list must hold
// poles + degree + 1 values, so 3 rows of degree 2 take 6 knots. The grid needs at least one row,
// and all rows must have the same length. V is left neither closed nor periodic.
Handle(IGESGeom_BSplineSurface) bsplineSurface(const int theDU, const int theDV, const std::vector<double>& theUKnots,
                                               const std::vector<double>& theVKnots, const Grid& thePoles,
                                               const std::vector<std::vector<double>>& theWeights = {},
                                               const bool theClosedU = false, const bool thePeriodicU = false)
{
  // The entity counts poles by their upper index, so 3 rows give aK1 = 2.
  const int aK1 = static_cast<int>(thePoles.size()) - 1, aK2 = static_cast<int>(thePoles[0].size()) - 1;
  // Knot indices start at minus the degree: with degree 2 and 3 rows they run from -2 to 3, six
  // places. The fill loop below shifts by the degree to match, and a knot list that is too long
  // would write past the array.
  Handle(TColStd_HArray1OfReal) aU = new TColStd_HArray1OfReal(-theDU, aK1 + 1);
  Handle(TColStd_HArray1OfReal) aV = new TColStd_HArray1OfReal(-theDV, aK2 + 1);
  for (int i = 0; i < static_cast<int>(theUKnots.size()); ++i)
    aU->SetValue(i - theDU, theUKnots[i]);
  for (int i = 0; i < static_cast<int>(theVKnots.size()); ++i)
    aV->SetValue(i - theDV, theVKnots[i]);
  Handle(TColStd_HArray2OfReal) aW = new TColStd_HArray2OfReal(0, aK1, 0, aK2);
  Handle(TColgp_HArray2OfXYZ)   aP = new TColgp_HArray2OfXYZ(0, aK1, 0, aK2);
  bool                          isPolynomial = true;
  for (int i = 0; i <= aK1; ++i)
    for (int j = 0; j <= aK2; ++j)
    {
      aP->SetValue(i, j, thePoles[i][j]);
      aW->SetValue(i, j, theWeights.empty() ? 1.0 : theWeights[i][j]);
      // The comparison with the first weight is exact, so even a difference of 1e-11 flags the
      // entity as rational, while equal weights other than 1 still count as polynomial.
      isPolynomial = isPolynomial && aW->Value(i, j) == aW->Value(0, 0);
    }
  Handle(IGESGeom_BSplineSurface) aSurf = new IGESGeom_BSplineSurface;
  // The parameter range is the valid span of the basis, from the knot at position degree to the
  // one at position aK1 + 1. For {0, 0, 0, 1, 1, 1} with degree 2 and aK1 = 2 these are entries 2
  // and 3, giving 0 to 1.
  aSurf->Init(aK1, aK2, theDU, theDV, theClosedU, false, isPolynomial, thePeriodicU, false, aU, aV, aW, aP,
              theUKnots[theDU], theUKnots[aK1 + 1], theVKnots[theDV], theVKnots[aK2 + 1]);
  return aSurf;
}

// Value of the Bernstein polynomial of index theI and degree theN at theT. The binomial is built
// factor by factor: for theN = 3 and theI = 2 the loop gives 2, then 2 * 3 / 2 = 3. At theT = 0 or
// 1 the result relies on std::pow(0, 0) being 1.
double bernstein(const int theN, const int theI, const double theT)
{
  double aBin = 1.0;
  for (int k = 1; k <= theI; ++k)
    aBin = aBin * (theN - theI + k) / k;
  return aBin * std::pow(theT, theI) * std::pow(1.0 - theT, theN - theI);
}

// The rational Bezier patch of the grid at (u, v).
gp_Pnt bezierPatch(const Grid& thePoles, const std::vector<std::vector<double>>& theWeights, const double theU,
                   const double theV)
{
  const int aNU = static_cast<int>(thePoles.size()) - 1, aNV = static_cast<int>(thePoles[0].size()) - 1;
  gp_XYZ    aSum(0, 0, 0);
  double    aW = 0.0;
  for (int i = 0; i <= aNU; ++i)
    for (int j = 0; j <= aNV; ++j)
    {
      // The weight multiplies the basis product, so aSum and aW gather numerator and denominator
      // in one pass. Without weights aW comes to 1 up to rounding, and the division changes
      // nothing. The weights must not sum to zero at (u, v).
      const double aB = bernstein(aNU, i, theU) * bernstein(aNV, j, theV) * (theWeights.empty() ? 1.0 : theWeights[i][j]);
      aSum += thePoles[i][j] * aB;
      aW += aB;
    }
  return gp_Pnt(aSum / aW);
}

// A biquadratic patch, not flat.
const Grid THE_PATCH = {{gp_XYZ(0, 0, 0), gp_XYZ(0, 1, 1), gp_XYZ(0, 2, 0)},
                        {gp_XYZ(1, 0, 2), gp_XYZ(1, 1, -1), gp_XYZ(1, 2, 1)},
                        {gp_XYZ(2, 0, 0), gp_XYZ(2, 1, 0.5), gp_XYZ(2, 2, 0)}};
} // namespace

TEST(IGESToBRep_BasicSurface, ElementarySurfacesInTheirFrames)
{
  IGESToBRep_BasicSurface aTool;
  // Neither direction has unit length, so the test also shows that lengths are normalised: aRef
  // becomes aX, and the axis of length 2 must not stretch heights or radii.
  const gp_XYZ            aC(1, 2, 3), anAxis(0, 0, 2), aRef(1, 1, 0);
  const gp_Dir            aX(1 / std::sqrt(2.0), 1 / std::sqrt(2.0), 0);

  Handle(IGESSolid_CylindricalSurface) aCyl = new IGESSolid_CylindricalSurface;
  aCyl->Init(point(aC), direction(anAxis), 4.0, direction(aRef));
  Handle(IGESSolid_SphericalSurface) aSphere = new IGESSolid_SphericalSurface;
  aSphere->Init(point(aC), 4.0, direction(anAxis), direction(aRef));
  Handle(IGESSolid_ToroidalSurface) aTorus = new IGESSolid_ToroidalSurface;
  aTorus->Init(point(aC), direction(anAxis), 5.0, 1.5, direction(aRef));
  Handle(IGESSolid_ConicalSurface) aCone = new IGESSolid_ConicalSurface;
  // The half angle is given in degrees, while the equation below uses the tangent of pi / 6.
  aCone->Init(point(aC), direction(anAxis), 2.0, 30.0, direction(aRef));
  Handle(IGESSolid_PlaneSurface) aPlane = new IGESSolid_PlaneSurface;
  aPlane->Init(point(aC), direction(anAxis), direction(aRef));

  // Distance of a point to the Z axis through the centre, and its height.
  const auto aRho = [&](const gp_Pnt& theP) { return std::hypot(theP.X() - aC.X(), theP.Y() - aC.Y()); };
  const auto aH   = [&](const gp_Pnt& theP) { return theP.Z() - aC.Z(); };
  struct Case
  {
    const char*                                 myName;
    Handle(IGESData_IGESEntity)                 myEntity;
    std::function<double(const gp_Pnt&)>        myEquation; // zero on the surface
    gp_Pnt                                      myOrigin;   // the point at (0, 0)
  };
  const double aTan30 = std::tan(3.14159265358979323846 / 6.0);
  // Each equation is symmetric about the axis or the centre, or ignores position in the plane, so
  // it cannot reveal a wrong reference direction. The expected origin does that: at (0, 0) the
  // torus must lie at 5 + 1.5 = 6.5 from the centre along aX, and the cone at its reference radius
  // 2.
  const Case   aCases[] = {
    {"cylinder", aCyl, [&](const gp_Pnt& p) { return aRho(p) - 4.0; }, gp_Pnt(aC + aX.XYZ() * 4.0)},
    {"sphere", aSphere, [&](const gp_Pnt& p) { return p.Distance(gp_Pnt(aC)) - 4.0; }, gp_Pnt(aC + aX.XYZ() * 4.0)},
    {"torus", aTorus, [&](const gp_Pnt& p) { return std::hypot(aRho(p) - 5.0, aH(p)) - 1.5; },
     gp_Pnt(aC + aX.XYZ() * 6.5)},
    {"cone", aCone, [&](const gp_Pnt& p) { return aRho(p) - (2.0 + aH(p) * aTan30); }, gp_Pnt(aC + aX.XYZ() * 2.0)},
    {"plane", aPlane, [&](const gp_Pnt& p) { return aH(p); }, gp_Pnt(aC)},
  };
  for (const Case& aCase : aCases)
  {
    const Handle(Geom_Surface) aSurf = aTool.TransferBasicSurface(aCase.myEntity);
    ASSERT_FALSE(aSurf.IsNull()) << aCase.myName;
    EXPECT_TRUE(aSurf->Value(0, 0).IsEqual(aCase.myOrigin, 1e-12)) << aCase.myName;
    // The v range stays small so that the cone keeps clear of its apex: at v = -0.5 its radius is
    // still 2 - 0.5 * sin 30 = 1.75, and the equation, which takes the radius as positive, holds.
    for (double u = 0.0; u < 6.0; u += 0.7)
      for (double v = -0.5; v <= 0.5; v += 0.25)
        EXPECT_NEAR(aCase.myEquation(aSurf->Value(u, v)), 0.0, 1e-12) << aCase.myName << " " << u << " " << v;
  }

  // With the unit factor 25.4 the sphere is scaled about the origin.
  IGESToBRep_BasicSurface anInch;
  // The model carries the unit, so it has to be set before the transfer. Radius 4 becomes 101.6
  // and the centre (1, 2, 3) becomes (25.4, 50.8, 76.2).
  anInch.SetModel(IGESToBRepTest::inchModel());
  const Handle(Geom_SphericalSurface) aBig =
    Handle(Geom_SphericalSurface)::DownCast(anInch.TransferBasicSurface(aSphere));
  ASSERT_FALSE(aBig.IsNull());
  EXPECT_NEAR(aBig->Radius(), 4.0 * 25.4, 1e-12);
  EXPECT_TRUE(aBig->Location().IsEqual(gp_Pnt(aC * 25.4), 1e-12));
}

TEST(IGESToBRep_BasicSurface, ElementarySurfacesRefusedOrCorrected)
{
  // Makes a cone at the origin along Z with no reference direction, so radius and half angle are
  // the sole inputs that vary.
  const auto aCone = [](const double theRadius, const double theAngle) {
    Handle(IGESSolid_ConicalSurface) aSurf = new IGESSolid_ConicalSurface;
    aSurf->Init(point(gp_XYZ(0, 0, 0)), direction(gp_XYZ(0, 0, 1)), theRadius, theAngle, nullptr);
    return aSurf;
  };
  Handle(IGESSolid_CylindricalSurface) aThin = new IGESSolid_CylindricalSurface;
  aThin->Init(point(gp_XYZ(0, 0, 0)), direction(gp_XYZ(0, 0, 1)), 5e-8, nullptr);
  Handle(IGESSolid_SphericalSurface) aParallel = new IGESSolid_SphericalSurface;
  // The reference direction is opposite to the axis and so parallel to it, which leaves no X
  // direction to derive for the frame.
  aParallel->Init(point(gp_XYZ(0, 0, 0)), 1.0, direction(gp_XYZ(0, 0, 1)), direction(gp_XYZ(0, 0, -3)));
  Handle(IGESSolid_PlaneSurface) aZero = new IGESSolid_PlaneSurface;
  aZero->Init(point(gp_XYZ(0, 0, 0)), direction(gp_XYZ(0, 0, 0)), nullptr);
  Handle(IGESGeom_Plane) aPlane108 = new IGESGeom_Plane;
  aPlane108->Init(0, 0, 1, 0, nullptr, gp_XYZ(0, 0, 0), 0);

  IGESToBRep_BasicSurface aTool;
  for (const Handle(IGESData_IGESEntity)& anEntity :
       std::vector<Handle(IGESData_IGESEntity)>{aThin, aCone(-1, 30), aCone(1, 0), aCone(1, 91), aParallel, aZero,
                                                aPlane108})
  {
    // These inputs are refused silently: the result is null and neither a fail nor a warning is
    // recorded, unlike the missing centre or axis further down, which each give one fail.
    EXPECT_TRUE(aTool.TransferBasicSurface(anEntity).IsNull()) << anEntity->TypeNumber();
    EXPECT_TRUE(keys(aTool, anEntity, true).empty());
    EXPECT_TRUE(keys(aTool, anEntity, false).empty());
  }
  // A radius of 5e-8, which makes the cylinder above fail, is acceptable for a cone because a cone
  // may start at its apex. The radius is snapped to exactly 0, hence the exact comparison.
  const Handle(Geom_ConicalSurface) aSharp =
    Handle(Geom_ConicalSurface)::DownCast(aTool.TransferBasicSurface(aCone(5e-8, 45)));
  ASSERT_FALSE(aSharp.IsNull());
  EXPECT_EQ(aSharp->RefRadius(), 0.0);

  Handle(IGESSolid_CylindricalSurface) aNoPoint = new IGESSolid_CylindricalSurface;
  aNoPoint->Init(nullptr, direction(gp_XYZ(0, 0, 1)), 1.0, nullptr);
  Handle(IGESSolid_ToroidalSurface) aNoAxis = new IGESSolid_ToroidalSurface;
  aNoAxis->Init(point(gp_XYZ(0, 0, 0)), nullptr, 2.0, 1.0, nullptr);
  EXPECT_TRUE(aTool.TransferBasicSurface(aNoPoint).IsNull());
  // The whole list is compared, so the missing point must give this one fail and no other.
  EXPECT_EQ(keys(aTool, aNoPoint, true), std::vector<std::string>{"XSTEP_174"});
  EXPECT_TRUE(aTool.TransferBasicSurface(aNoAxis).IsNull());
  EXPECT_EQ(keys(aTool, aNoAxis, true), std::vector<std::string>{"IGES_1280"});

  // A parametrised sphere needs its axis; an unparametrised one only its
  // centre (its frame is implied).
  Handle(IGESSolid_SphericalSurface) aSphereNoAxis = new IGESSolid_SphericalSurface;
  // The reference direction is what makes this sphere parametrised, so the absent axis counts as
  // an error here.
  aSphereNoAxis->Init(point(gp_XYZ(0, 0, 0)), 1.0, nullptr, direction(gp_XYZ(1, 0, 0)));
  Handle(IGESSolid_SphericalSurface) aSphereNoCentre = new IGESSolid_SphericalSurface;
  aSphereNoCentre->Init(nullptr, 1.0, nullptr, nullptr);
  EXPECT_TRUE(aTool.TransferBasicSurface(aSphereNoAxis).IsNull());
  EXPECT_EQ(keys(aTool, aSphereNoAxis, true), std::vector<std::string>{"IGES_1280"});
  EXPECT_TRUE(aTool.TransferBasicSurface(aSphereNoCentre).IsNull());
  EXPECT_EQ(keys(aTool, aSphereNoCentre, true), std::vector<std::string>{"XSTEP_174"});
}

TEST(IGESToBRep_BasicSurface, BSplineSurfacesAgainstBernstein)
{
  IGESToBRep_BasicSurface                 aTool;
  // Three knots at each end and none inside make a single span of degree 2, where the B-spline
  // equals the Bezier patch that bezierPatch evaluates.
  const std::vector<double>               aBezier = {0, 0, 0, 1, 1, 1};
  const std::vector<std::vector<double>>  aWeights = {{1, 1.5, 1}, {2, 1, 1}, {1, 1, 0.5}};
  const Handle(Geom_BSplineSurface)       aRational =
    aTool.TransferBSplineSurface(bsplineSurface(2, 2, aBezier, aBezier, THE_PATCH, aWeights));
  ASSERT_FALSE(aRational.IsNull());
  EXPECT_TRUE(aRational->IsURational() || aRational->IsVRational());
  // The step 0.125 is exact in binary, so the loops reach 1.0 itself and the far edges are tested
  // too.
  for (double u = 0.0; u <= 1.0; u += 0.125)
    for (double v = 0.0; v <= 1.0; v += 0.125)
      EXPECT_LT(aRational->Value(u, v).Distance(bezierPatch(THE_PATCH, aWeights, u, v)), 1e-12) << u << " " << v;

  // Equal weights, or weights within 1e-11: polynomial and no message.
  for (const double aDelta : {0.0, 1e-11})
  {
    // With aDelta = 0 the helper flags the entity polynomial; with 1e-11 it flags it rational, so
    // the tool itself has to find the weights equal within its tolerance. The common weight 2
    // shows that equality matters, not the value 1.
    const std::vector<std::vector<double>> aFlat = {{2, 2, 2}, {2, 2 + aDelta, 2}, {2, 2, 2}};
    const Handle(IGESGeom_BSplineSurface)  anEntity = bsplineSurface(2, 2, aBezier, aBezier, THE_PATCH, aFlat);
    const Handle(Geom_BSplineSurface)      aSurf    = aTool.TransferBSplineSurface(anEntity);
    ASSERT_FALSE(aSurf.IsNull());
    EXPECT_FALSE(aSurf->IsURational() || aSurf->IsVRational());
    EXPECT_TRUE(keys(aTool, anEntity, false).empty());
  }

  // An inner knot of multiplicity 3 in a quadratic: clamped to 2 with one
  // warning and one pole row fewer.
  Grid aSix;
  // Six rows of degree 2 match the nine U knots below. Dropping one of the three 0.5 knots leaves
  // eight, hence 8 - 2 - 1 = 5 rows.
  for (int i = 0; i < 6; ++i)
    aSix.push_back({gp_XYZ(i, 0, i % 2), gp_XYZ(i, 1, 0), gp_XYZ(i, 2, 1)});
  const Handle(IGESGeom_BSplineSurface) anOver =
    bsplineSurface(2, 2, {0, 0, 0, 0.5, 0.5, 0.5, 1, 1, 1}, aBezier, aSix);
  const Handle(Geom_BSplineSurface) aClamped = aTool.TransferBSplineSurface(anOver);
  ASSERT_FALSE(aClamped.IsNull());
  EXPECT_EQ(keys(aTool, anOver, false), std::vector<std::string>{"IGES_1200"});
  EXPECT_EQ(aClamped->NbUPoles(), 5);
  // Index 2 is the second distinct knot, 0.5, as Geom counts knots from 1.
  EXPECT_EQ(aClamped->UMultiplicity(2), 2);
}

TEST(IGESToBRep_BasicSurface, BSplineSurfaceDefectsRefused)
{
  IGESToBRep_BasicSurface   aTool;
  const std::vector<double> aBezier = {0, 0, 0, 1, 1, 1};
  struct Bad
  {
    const char*                     myName;
    Handle(IGESGeom_BSplineSurface) mySurface;
    std::vector<std::string>        myFails;
  };
  // Each entry keeps its array sizes consistent so that the named defect is the one met: the
  // decreasing case has 3 rows of degree 1 and therefore 5 knots, with 2 followed by 1.
  const Bad  aBads[] = {
    {"degree 0", bsplineSurface(0, 2, {0, 1, 2}, aBezier, Grid(THE_PATCH.begin(), THE_PATCH.begin() + 2)), {"IGES_1310"}},
    {"one pole row", bsplineSurface(2, 2, {0, 0, 0, 1}, aBezier, Grid(THE_PATCH.begin(), THE_PATCH.begin() + 1)),
     {"IGES_1195"}},
    {"zero weight", bsplineSurface(2, 2, aBezier, aBezier, THE_PATCH, {{1, 1, 1}, {1, 0, 1}, {1, 1, 1}}),
     {"IGES_1215"}},
    {"decreasing knots", bsplineSurface(1, 2, {0, 0, 2, 1, 1}, aBezier, THE_PATCH), {"IGES_1373"}},
  };
  for (const Bad& aBad : aBads)
  {
    // The call goes through the general entry point, so the dispatch to the B-spline branch is
    // covered as well.
    EXPECT_TRUE(aTool.TransferBasicSurface(aBad.mySurface).IsNull()) << aBad.myName;
    EXPECT_EQ(keys(aTool, aBad.mySurface, true), aBad.myFails) << aBad.myName;
  }
}

TEST(IGESToBRep_BasicSurface, QuadraticKnotRemovalKeepsTheSurface)
{
  // The biquadratic patch with the U knot 0.5 inserted (Boehm: the middle
  // row splits into the two midpoints), read with continuity 2: the knot
  // goes and the surface is the patch again.
  Grid aSplit(4, std::vector<gp_XYZ>(3));
  // For j = 0 the rows (0, 0, 0), (1, 0, 2), (2, 0, 0) become (0, 0, 0), (0.5, 0, 1), (1.5, 0, 1),
  // (2, 0, 0). The shape is unchanged, so the knot can be removed without error.
  for (int j = 0; j < 3; ++j)
  {
    aSplit[0][j] = THE_PATCH[0][j];
    aSplit[1][j] = (THE_PATCH[0][j] + THE_PATCH[1][j]) * 0.5;
    aSplit[2][j] = (THE_PATCH[1][j] + THE_PATCH[2][j]) * 0.5;
    aSplit[3][j] = THE_PATCH[2][j];
  }
  const std::vector<double> aBezier = {0, 0, 0, 1, 1, 1};
  IGESToBRep_BasicSurface   aTool;
  aTool.SetContinuity(2);
  const Handle(IGESGeom_BSplineSurface) anEntity = bsplineSurface(2, 2, {0, 0, 0, 0.5, 1, 1, 1}, aBezier, aSplit);
  const Handle(Geom_BSplineSurface)     aSurf =
    Handle(Geom_BSplineSurface)::DownCast(aTool.TransferBasicSurface(anEntity));
  ASSERT_FALSE(aSurf.IsNull());
  // Two distinct knots, 0 and 1, remain. The point comparison alone would not show a removal,
  // since the split surface has the same shape.
  EXPECT_EQ(aSurf->NbUKnots(), 2);
  for (double u = 0.0; u <= 1.0; u += 0.125)
    for (double v = 0.0; v <= 1.0; v += 0.125)
      EXPECT_LT(aSurf->Value(u, v).Distance(bezierPatch(THE_PATCH, {}, u, v)), 1e-12);
  EXPECT_TRUE(keys(aTool, anEntity, true).empty());
}

TEST(IGESToBRep_BasicSurface, ClosedPeriodicSurfaceBecomesPeriodic)
{
  // A square tube of degree 1 around the Z axis: rows at the corners, the
  // last row the first again.
  const std::vector<gp_XYZ> aRing = {gp_XYZ(1, 0, 0), gp_XYZ(0, 1, 0), gp_XYZ(-1, 0, 0), gp_XYZ(0, -1, 0),
                                     gp_XYZ(1, 0, 0)};
  Grid aTube;
  // Each corner is paired with its copy 2 higher, so v = 0.5 lies at height 1, the offset added to
  // the expected point below.
  for (const gp_XYZ& aP : aRing)
    aTube.push_back({aP, aP + gp_XYZ(0, 0, 2)});
  IGESToBRep_BasicSurface               aTool;
  // Five rows of degree 1 take seven knots, and each side of the square spans one unit of u. Both
  // the closed and the periodic flag are set for U.
  const Handle(IGESGeom_BSplineSurface) anEntity =
    bsplineSurface(1, 1, {0, 0, 1, 2, 3, 4, 4}, {0, 0, 1, 1}, aTube, {}, true, true);
  const Handle(Geom_BSplineSurface) aSurf = aTool.TransferBSplineSurface(anEntity);
  ASSERT_FALSE(aSurf.IsNull());
  EXPECT_TRUE(aSurf->IsUPeriodic());
  EXPECT_EQ(keys(aTool, anEntity, false), std::vector<std::string>{"IGES_1221"});
  // The loop stops short of 4 because aRing[aSpan + 1] would then lie past the end. At u = 2.25
  // the span is 2 and aT is 0.25, which gives (-0.75, -0.25, 1).
  for (double u = 0.0; u < 4.0; u += 0.25)
  {
    const int    aSpan = static_cast<int>(u);
    const double aT    = u - aSpan;
    const gp_XYZ anExpected = aRing[aSpan] * (1 - aT) + aRing[aSpan + 1] * aT + gp_XYZ(0, 0, 1);
    EXPECT_LT(aSurf->Value(u, 0.5).Distance(gp_Pnt(anExpected)), 1e-12) << u;
  }
}

TEST(IGESToBRep_BasicSurface, SplineSurfaceWithoutPatchFails)
{
  IGESToBRep_BasicSurface        aTool;
  // The entity is created without Init and so holds no patch; the transfer must report this with a
  // fail. A null handle, tried last, must simply give a null surface.
  Handle(IGESGeom_SplineSurface) anEmpty = new IGESGeom_SplineSurface;
  EXPECT_TRUE(aTool.TransferBasicSurface(anEmpty).IsNull());
  EXPECT_EQ(keys(aTool, anEmpty, true), std::vector<std::string>{"IGES_1305"});
  EXPECT_TRUE(aTool.TransferBasicSurface(nullptr).IsNull());
}
