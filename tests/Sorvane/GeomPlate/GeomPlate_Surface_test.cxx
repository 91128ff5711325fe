// The plate surface: evaluation against the closed form of an affine
// displacement (which the plate reproduces exactly), bounds, copies,
// transformation, and the requests it refuses.
#include <GeomPlate_Surface.hxx>
#include <Geom_Plane.hxx>
#include <Plate_PinpointConstraint.hxx>
#include <Standard_Failure.hxx>
#include <Standard_NullObject.hxx>
#include <gp_Ax1.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{
// Compares each coordinate separately, not the distance. Points are held to 1e-9, tighter than the
// derivatives below.
void expectPnt(const gp_Pnt& theA, const gp_XYZ& theB, const double theTol = 1e-9)
{
  EXPECT_NEAR(theA.X(), theB.X(), theTol);
  EXPECT_NEAR(theA.Y(), theB.Y(), theTol);
  EXPECT_NEAR(theA.Z(), theB.Z(), theTol);
}

// First derivatives get 1e-7 by default; the second derivatives pass a looser 1e-6.
void expectVec(const gp_Vec& theA, const gp_XYZ& theB, const double theTol = 1e-7)
{
  EXPECT_NEAR(theA.X(), theB.X(), theTol);
  EXPECT_NEAR(theA.Y(), theB.Y(), theTol);
  EXPECT_NEAR(theA.Z(), theB.Z(), theTol);
}

// F(u, v) = (0, 0, 1 + 2u + 3v) given at the corners of [0, 1]^2: a plate of
// order 2 reproduces affine data, so on the plane z = 0 (the point (u, v, 0))
// the surface is (u, v, 1 + 2u + 3v).
Plate_Plate affinePlate()
{
  Plate_Plate aPlate;
  // Three points would fix an affine function. The fourth agrees with them: (1, 1) gives 1 + 2 + 3
  // = 6.
  const double aCorners[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  for (const auto& c : aCorners)
    aPlate.Load(Plate_PinpointConstraint(gp_XY(c[0], c[1]), gp_XYZ(0, 0, 1 + 2 * c[0] + 3 * c[1]), 0, 0));
  // The solve comes after the loads because it works on the constraints loaded so far; without it
  // the plate would not be done.
  aPlate.SolveTI(2, 1.0);
  return aPlate;
}

// The plane contributes (u, v, 0) and the plate the height: (0.3, 0.7) gives 1 + 0.6 + 2.1 = 3.7.
gp_XYZ exactPoint(const double u, const double v)
{
  return gp_XYZ(u, v, 1 + 2 * u + 3 * v);
}

// Each call builds its own plane and plate, so changing the bounds or transforming one surface
// cannot affect another test.
Handle(GeomPlate_Surface) affineSurface()
{
  return new GeomPlate_Surface(new Geom_Plane(gp::XOY()), affinePlate());
}

// Returns the message of a Standard_Failure, or a marker if the call succeeds, so a missing
// exception shows up as a text mismatch.
template <class F>
std::string failureText(F theCall)
{
  try
  {
    theCall();
  }
  catch (const Standard_Failure& e)
  {
    return e.GetMessageString();
  }
  return "<no exception>";
}
} // namespace

TEST(GeomPlate_Surface, EvaluatesInitialSurfacePlusDisplacement)
{
  Handle(GeomPlate_Surface) aSurf = affineSurface();
  // Checks another plate solved from the same data; if the solve failed, the values below would
  // mean nothing.
  ASSERT_TRUE(affinePlate().IsDone());
  // The last pair lies outside the unit square: evaluation is not limited to the bounds, and the
  // affine form continues there with height 1 + 3 - 1.5 = 2.5.
  const double aParams[][2] = {{0.0, 0.0}, {0.3, 0.7}, {1.5, -0.5}};
  for (const auto& p : aParams)
  {
    gp_Pnt aP0, aP1, aP2;
    gp_Vec aD1U, aD1V, aE1U, aE1V, aD2U, aD2V, aD2UV;
    aSurf->D0(p[0], p[1], aP0);
    aSurf->D1(p[0], p[1], aP1, aD1U, aD1V);
    aSurf->D2(p[0], p[1], aP2, aE1U, aE1V, aD2U, aD2V, aD2UV);
    expectPnt(aP0, exactPoint(p[0], p[1]));
    // A tolerance of 0 demands the very same point from all three evaluators.
    EXPECT_TRUE(aP1.IsEqual(aP0, 0.0) && aP2.IsEqual(aP0, 0.0));
    // The plane gives (1, 0, 0) and the displacement adds its u slope, 2, along z. In v the slope
    // is 3.
    expectVec(aD1U, gp_XYZ(1, 0, 2));
    expectVec(aD1V, gp_XYZ(0, 1, 3));
    expectVec(aE1U, gp_XYZ(1, 0, 2));
    expectVec(aD2U, gp_XYZ(0, 0, 0), 1e-6);
    expectVec(aD2V, gp_XYZ(0, 0, 0), 1e-6);
    expectVec(aD2UV, gp_XYZ(0, 0, 0), 1e-6);
  }
}

TEST(GeomPlate_Surface, BoundsOfNewSurfaceCopyAndNestedSurface)
{
  Handle(GeomPlate_Surface) aSurf = affineSurface();
  double u1, u2, v1, v2;
  // A new surface answers the plate's box (the corners, widened to 1e-3 at
  // least, which they already exceed).
  aSurf->Bounds(u1, u2, v1, v2);
  EXPECT_DOUBLE_EQ(u1, 0.0);
  EXPECT_DOUBLE_EQ(u2, 1.0);
  EXPECT_DOUBLE_EQ(v1, 0.0);
  EXPECT_DOUBLE_EQ(v2, 1.0);

  // A plate not done gives (0, 0, 0, 0).
  Handle(GeomPlate_Surface) anEmpty = new GeomPlate_Surface(new Geom_Plane(gp::XOY()), Plate_Plate());
  anEmpty->Bounds(u1, u2, v1, v2);
  EXPECT_EQ(u1 + u2 + v1 + v2, 0.0);

  // These limits differ from the plate's own box, so the copy can only answer them if it takes
  // over the bounds that were set.
  aSurf->SetBounds(-2, 3, -4, 5);
  Handle(GeomPlate_Surface) aCopy = Handle(GeomPlate_Surface)::DownCast(aSurf->Copy());
  ASSERT_FALSE(aCopy.IsNull());
  // The copy keeps the same initial surface object; it is not duplicated.
  EXPECT_EQ(aCopy->CallSurfinit(), aSurf->CallSurfinit());
  aCopy->Bounds(u1, u2, v1, v2);
  EXPECT_EQ(u1, -2);
  EXPECT_EQ(u2, 3);
  EXPECT_EQ(v1, -4);
  EXPECT_EQ(v2, 5);
  gp_Pnt aP;
  aCopy->D0(0.25, 0.5, aP);
  expectPnt(aP, exactPoint(0.25, 0.5));

  // Built on another plate surface, the bounds are the inner surface's.
  Handle(GeomPlate_Surface) aNested = new GeomPlate_Surface(aSurf, affinePlate());
  // The outer surface accepts its own bounds, yet Bounds keeps answering the inner surface's -2
  // and 5.
  aNested->SetBounds(10, 11, 10, 11);
  aNested->Bounds(u1, u2, v1, v2);
  EXPECT_EQ(u1, -2);
  EXPECT_EQ(v2, 5);
  // ... and the displacement is added twice.
  aNested->D0(0.5, 0.5, aP);
  // One displacement at (0.5, 0.5) is 1 + 1 + 1.5 = 3.5. The inner surface already contains it, so
  // the total height is 7.
  expectPnt(aP, gp_XYZ(0.5, 0.5, 2 * (1 + 1 + 1.5)));

  double r1, r2, r3, r4;
  // RealBounds ignores SetBounds: the plate's box from 0 to 1 comes back although the bounds were
  // set to [-2, 3] x [-4, 5].
  aSurf->RealBounds(r1, r2, r3, r4);
  EXPECT_DOUBLE_EQ(r1, 0.0);
  EXPECT_DOUBLE_EQ(r4, 1.0);
}

TEST(GeomPlate_Surface, SetBoundsChecksOrderThenEquality)
{
  Handle(GeomPlate_Surface) aSurf = affineSurface();
  aSurf->SetBounds(0, 1, 0, 1);
  // Here u is reversed and v is equal; the message shows that the reversal is reported first.
  EXPECT_EQ(failureText([&] { aSurf->SetBounds(1, 0, 0, 0); }), "Bounds haven't the good sense");
  EXPECT_EQ(failureText([&] { aSurf->SetBounds(0, 1, 3, 2); }), "Bounds haven't the good sense");
  EXPECT_EQ(failureText([&] { aSurf->SetBounds(0, 1, 2, 2); }), "Bounds are equal");
  double u1, u2, v1, v2;
  // The refused calls must leave the last valid bounds in place.
  aSurf->Bounds(u1, u2, v1, v2);
  EXPECT_EQ(u2, 1.0);
  EXPECT_EQ(v1, 0.0);
  EXPECT_EQ(v2, 1.0);
}

TEST(GeomPlate_Surface, TransformMovesTheWholeSurface)
{
  Handle(GeomPlate_Surface) aSurf = affineSurface();
  gp_Trsf aRot, aMove;
  aRot.SetRotation(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), M_PI / 2); // (x, y, z) -> (x, -z, y)
  aMove.SetTranslation(gp_Vec(1, 2, 3));
  // Transformations accumulate in call order. At (0.2, 0.6) the point (0.2, 0.6, 3.2) is rotated
  // to (0.2, -3.2, 0.6), then moved to (1.2, -1.2, 3.6). The reverse order would rotate the
  // translation as well.
  aSurf->Transform(aRot);
  aSurf->Transform(aMove);
  // The copy is taken after both moves, so it has to carry them along.
  Handle(GeomPlate_Surface) aCopy = Handle(GeomPlate_Surface)::DownCast(aSurf->Copy());
  for (const Handle(GeomPlate_Surface)& s : {aSurf, aCopy})
  {
    gp_Pnt aP;
    gp_Vec aDU, aDV;
    s->D1(0.2, 0.6, aP, aDU, aDV);
    const gp_XYZ aE = exactPoint(0.2, 0.6);
    expectPnt(aP, gp_XYZ(aE.X() + 1, -aE.Z() + 2, aE.Y() + 3));
    // Derivatives are rotated but not translated: (1, 0, 2) becomes (1, -2, 0).
    expectVec(aDU, gp_XYZ(1, -2, 0));
    expectVec(aDV, gp_XYZ(0, -3, 1));
  }
  // The parameters are not changed by a transformation.
  double u = 0.2, v = 0.6;
  // The arguments are passed by reference and could be rewritten, so they are compared afterwards.
  aSurf->TransformParameters(u, v, aMove);
  EXPECT_EQ(u, 0.2);
  EXPECT_EQ(v, 0.6);
  EXPECT_EQ(aSurf->ParametricTransformation(aMove).Value(1, 1), 1.0);
}

TEST(GeomPlate_Surface, FixedAnswersAndRefusedRequests)
{
  Handle(GeomPlate_Surface) aSurf = affineSurface();
  // Reversal maps a parameter to its negative, independently of the bounds.
  EXPECT_EQ(aSurf->UReversedParameter(2.5), -2.5);
  EXPECT_EQ(aSurf->VReversedParameter(-1.0), 1.0);
  EXPECT_FALSE(aSurf->IsUClosed() || aSurf->IsVClosed() || aSurf->IsUPeriodic() || aSurf->IsVPeriodic());
  EXPECT_EQ(aSurf->UPeriod(), 0.0);
  EXPECT_EQ(aSurf->VPeriod(), 0.0);
  EXPECT_TRUE(aSurf->UIso(0.5).IsNull() && aSurf->VIso(0.5).IsNull());
  EXPECT_EQ(aSurf->Continuity(), GeomAbs_C0);

  // A reversal cannot be done in place: it raises and changes nothing.
  EXPECT_EQ(failureText([&] { aSurf->UReverse(); }), "UReverse");
  EXPECT_EQ(failureText([&] { aSurf->VReverse(); }), "VReverse");
  gp_Pnt aP;
  // The point is evaluated after both refusals to show that the surface kept its orientation.
  aSurf->D0(0.5, 0.25, aP);
  expectPnt(aP, exactPoint(0.5, 0.25));
  gp_Vec v;
  EXPECT_EQ(failureText([&] { aSurf->D3(0, 0, aP, v, v, v, v, v, v, v, v, v); }), "D3");
  // DN is refused even for a first derivative, which D1 does provide.
  EXPECT_EQ(failureText([&] { aSurf->DN(0, 0, 1, 0); }), "DN");

  EXPECT_THROW(GeomPlate_Surface(Handle(Geom_Surface)(), affinePlate()), Standard_NullObject);
}

TEST(GeomPlate_Surface, SmoothnessFollowsPlateAndInitialSurface)
{
  // Order 2 with position constraints only: continuity 2*2 - 0 - 3 = 1.
  Handle(GeomPlate_Surface) aSurf = affineSurface();
  // Each pair holds the order asked for and 1 if it should be granted; the answers change between
  // 1 and 2.
  const int aCases[][2] = {{0, 1}, {1, 1}, {2, 0}, {5, 0}};
  for (const auto& c : aCases)
  {
    EXPECT_EQ(aSurf->IsCNu(c[0]), c[1] == 1) << c[0];
    EXPECT_EQ(aSurf->IsCNv(c[0]), c[1] == 1) << c[0];
  }
}

TEST(GeomPlate_Surface, ConstraintsAppendThePointParameters)
{
  Handle(GeomPlate_Surface) aSurf = affineSurface();
  TColgp_SequenceOfXY aSeq;
  // The entry already present must survive as the first one, which shows that Constraints appends
  // and does not clear.
  aSeq.Append(gp_XY(9, 9));
  aSurf->Constraints(aSeq);
  ASSERT_EQ(aSeq.Length(), 5);
  EXPECT_EQ(aSeq.Value(1).X(), 9.0);
  double aSum = 0;
  // Weighting v by 10 tells the two coordinates apart: the corners give 0 + 1 + 10 + 11 = 22, in
  // whatever order they are listed.
  for (int i = 2; i <= 5; ++i)
    aSum += aSeq.Value(i).X() + 10 * aSeq.Value(i).Y();
  EXPECT_DOUBLE_EQ(aSum, 22.0);
}
