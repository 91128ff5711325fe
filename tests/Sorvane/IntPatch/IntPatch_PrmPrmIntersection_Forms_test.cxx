#include <IntPatch_PrmPrmIntersection.hxx>

#include "IntPatch_PolyhedronFixtures.hxx"
#include "IntPatch_PrmPrmFixtures.hxx"

#include <GeomAdaptor_HSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <IntPatch_Polyhedron.hxx>
#include <IntPatch_WLine.hxx>
#include <IntSurf_ListIteratorOfListOfPntOn2S.hxx>
#include <Standard_OutOfRange.hxx>
#include <StdFail_NotDone.hxx>
#include <gp.hxx>

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

using namespace IntPatch_PrmPrmFixtures;

namespace
{
const double theTangTol = 1e-6, theEps = 1e-6, theDefl = 0.01, theStep = 0.05;

const Polynomial theSlope = slope();

Handle(IntPatch_WLine) wline(const IntPatch_PrmPrmIntersection& I, const int i)
{
  return Handle(IntPatch_WLine)::DownCast(I.Line(i));
}

// A start point of the slope and the plane z = 0.5 at v = 1/2, found by
// bisection (the plane patch maps x = -0.5 + 2 s).
IntSurf_PntOn2S slopeStart()
{
  const double    u = bisect([](const double x) { return theSlope(x, 0.5) - 0.5; }, 0., 1.);
  IntSurf_PntOn2S P;
  P.SetValue(gp_Pnt(u, 0.5, 0.5), u, 0.5, (u + 0.5) / 2., 0.5);
  return P;
}

// The patch (x, y, z) = (w^2, v, w^3 - w), w = 3 t - 1.5 on t in [0, 1]:
// a nodal cubic swept along y, crossing itself where w = -+1 (t = 1/6 and
// t = 5/6) along the line x = 1, z = 0.
Handle(Adaptor3d_HSurface) nodalSweep()
{
  const double x[4] = {2.25, -9., 9., 0.}, z[4] = {-1.875, 17.25, -40.5, 27.};
  TColgp_Array2OfPnt P(1, 4, 1, 2);
  for (int k = 0; k <= 3; ++k)
  {
    double bx = 0., bz = 0.;
    for (int i = 0; i <= k; ++i)
    {
      bx += x[i] * binomial(k, i) / binomial(3, i);
      bz += z[i] * binomial(k, i) / binomial(3, i);
    }
    P(k + 1, 1) = gp_Pnt(bx, 0., bz);
    P(k + 1, 2) = gp_Pnt(bx, 1., bz);
  }
  TColStd_Array1OfReal    K(1, 2);
  TColStd_Array1OfInteger MU(1, 2), MV(1, 2);
  K(1)  = 0.;
  K(2)  = 1.;
  MU(1) = MU(2) = 4;
  MV(1) = MV(2) = 2;
  return new GeomAdaptor_HSurface(new Geom_BSplineSurface(P, K, K, MU, MV, 3, 1));
}
} // namespace

// On given polyhedra, on one given and one sampled, on both sampled: the
// slope's line and the two loops around the domes.
TEST(IntPatch_PrmPrmIntersection_Forms, OnPolyhedra)
{
  Handle(Adaptor3d_HSurface)  S1 = graph(theSlope, 3, 3, 0., 1., 0., 1.), S2 = flat(0.5);
  Handle(Adaptor3d_TopolTool) D1 = new Adaptor3d_TopolTool(S1), D2 = new Adaptor3d_TopolTool(S2);
  const IntPatch_Polyhedron   P1(S1, 10, 10), P2(S2, 10, 10);
  for (int aForm = 0; aForm < 3; ++aForm)
  {
    IntPatch_PrmPrmIntersection I;
    if (aForm == 0)
      I.Perform(S1, P1, D1, S2, P2, D2, theTangTol, theEps, theDefl, theStep);
    else if (aForm == 1)
      I.Perform(S1, P1, D1, S2, D2, theTangTol, theEps, theDefl, theStep);
    else
      I.Perform(S1, D1, S2, P2, D2, theTangTol, theEps, theDefl, theStep);
    ASSERT_TRUE(I.IsDone()) << aForm;
    ASSERT_EQ(I.NbLines(), 1) << aForm;
    Handle(IntPatch_WLine) L = wline(I, 1);
    EXPECT_LT(offSurfaces(L, S1, S2), 1e-5) << aForm;
    EXPECT_LT(offLevel(L, theSlope, 0.5), 1e-5) << aForm;
    EXPECT_GE(L->VertexCount(), 2) << aForm;
  }

  const Polynomial           f  = twoDomes();
  Handle(Adaptor3d_HSurface) S3 = graph(f, 4, 2, 0., 1., 0., 1.);
  const IntPatch_Polyhedron  P3(S3, 12, 12);
  IntPatch_PrmPrmIntersection I;
  I.Perform(S3, P3, new Adaptor3d_TopolTool(S3), S2, P2, D2, theTangTol, theEps, theDefl, theStep);
  ASSERT_TRUE(I.IsDone());
  ASSERT_EQ(I.NbLines(), 2);
  for (int l = 1; l <= 2; ++l)
  {
    Handle(IntPatch_WLine) L = wline(I, l);
    EXPECT_LT(L->PointAt(1).Value().Distance(L->PointAt(L->PointCount()).Value()), 1e-5) << l;
    EXPECT_LT(offLevel(L, f, 0.5), 1e-5) << l;
  }

  // A Step of 0 marches nothing; polyhedra apart give nothing.
  I.Perform(S1, P1, D1, S2, P2, D2, theTangTol, theEps, theDefl, 0.);
  ASSERT_TRUE(I.IsDone());
  EXPECT_TRUE(I.IsEmpty());
  Handle(Adaptor3d_HSurface) aFar = flat(5.);
  I.Perform(S1, P1, D1, aFar, IntPatch_Polyhedron(aFar, 4, 4), new Adaptor3d_TopolTool(aFar), theTangTol, theEps,
            theDefl, theStep);
  ASSERT_TRUE(I.IsDone());
  EXPECT_TRUE(I.IsEmpty());
  EXPECT_EQ(I.NbLines(), 0);
}

// From given start points: the line through a point found by bisection;
// without restriction crossings it has exactly its two end vertices.  An
// empty list afterwards reports no line (not the earlier one).
TEST(IntPatch_PrmPrmIntersection_Forms, FromStartPoints)
{
  Handle(Adaptor3d_HSurface)  S1 = graph(theSlope, 3, 3, 0., 1., 0., 1.), S2 = flat(0.5);
  Handle(Adaptor3d_TopolTool) D1 = new Adaptor3d_TopolTool(S1), D2 = new Adaptor3d_TopolTool(S2);
  IntPatch_PrmPrmIntersection I;
  IntSurf_ListOfPntOn2S       aList;
  aList.Append(slopeStart());
  I.Perform(S1, D1, S2, D2, theTangTol, theEps, theDefl, theStep, aList, false);
  ASSERT_TRUE(I.IsDone());
  ASSERT_EQ(I.NbLines(), 1);
  EXPECT_EQ(aList.Extent(), 1); // no closed direction: no image
  Handle(IntPatch_WLine) L = wline(I, 1);
  EXPECT_LT(offSurfaces(L, S1, S2), 1e-5);
  EXPECT_LT(offLevel(L, theSlope, 0.5), 1e-5);
  ASSERT_EQ(L->VertexCount(), 2);
  EXPECT_EQ(L->VertexAt(1).LineParameter(), 1.);
  EXPECT_EQ(L->VertexAt(2).LineParameter(), double(L->PointCount()));

  // With the restrictions, the ends are on the sides v = 0 and v = 1.
  I.Perform(S1, D1, S2, D2, theTangTol, theEps, theDefl, theStep, aList, true);
  ASSERT_EQ(I.NbLines(), 1);
  L = wline(I, 1);
  double u1, v1;
  L->PointAt(1).ParametersOnS1(u1, v1);
  EXPECT_TRUE(onUnitBoundary(u1, v1, 1e-6));

  IntSurf_ListOfPntOn2S anEmpty;
  I.Perform(S1, D1, S2, D2, theTangTol, theEps, theDefl, theStep, anEmpty, true);
  ASSERT_TRUE(I.IsDone());
  EXPECT_TRUE(I.IsEmpty());
  EXPECT_EQ(I.NbLines(), 0);

  // One start point: one line, from boundary to boundary.
  const IntSurf_PntOn2S P = slopeStart();
  double                a1, b1, a2, b2;
  P.Parameters(a1, b1, a2, b2);
  I.Perform(S1, D1, S2, D2, a1, b1, a2, b2, theTangTol, theEps, theDefl, theStep);
  ASSERT_TRUE(I.IsDone());
  ASSERT_EQ(I.NbLines(), 1);
  EXPECT_LT(offSurfaces(wline(I, 1), S1, S2), 1e-5);
  EXPECT_GE(wline(I, 1)->VertexCount(), 2);
}

// A start point on the seam of a closed surface adds its image on the
// other side of the seam, unless the list holds it already.
TEST(IntPatch_PrmPrmIntersection_Forms, SeamImages)
{
  Handle(Adaptor3d_HSurface) aCyl =
      new GeomAdaptor_HSurface(new Geom_CylindricalSurface(gp::XOY(), 1.), 0., 2 * M_PI, -1., 1.);
  Handle(Adaptor3d_HSurface) aPlane = IntPatch_PolyhedronFixtures::plane(
      gp_Ax3(gp_Pnt(0, 0, 0.5), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), -2., 2., -2., 2.);
  Handle(Adaptor3d_TopolTool) D1 = new Adaptor3d_TopolTool(aCyl), D2 = new Adaptor3d_TopolTool(aPlane);
  auto start = [](const double u) {
    IntSurf_PntOn2S P;
    P.SetValue(gp_Pnt(std::cos(u), std::sin(u), 0.5), u, 0.5, std::cos(u), std::sin(u));
    return P;
  };
  IntSurf_ListOfPntOn2S aList;
  aList.Append(start(0.));
  IntPatch_PrmPrmIntersection I;
  I.Perform(aCyl, D1, aPlane, D2, theTangTol, theEps, theDefl, theStep, aList, true);
  ASSERT_TRUE(I.IsDone());
  ASSERT_EQ(aList.Extent(), 2);
  IntSurf_ListIteratorOfListOfPntOn2S it(aList);
  it.Next();
  double u1, v1;
  it.Value().ParametersOnS1(u1, v1);
  EXPECT_NEAR(u1, 2 * M_PI, 1e-12);
  EXPECT_EQ(v1, 0.5);
  ASSERT_GE(I.NbLines(), 1);
  for (int l = 1; l <= I.NbLines(); ++l)
    EXPECT_LT(offSurfaces(wline(I, l), aCyl, aPlane), 1e-5) << l;

  IntSurf_ListOfPntOn2S aBoth;
  aBoth.Append(start(0.));
  aBoth.Append(start(2 * M_PI));
  I.Perform(aCyl, D1, aPlane, D2, theTangTol, theEps, theDefl, theStep, aBoth, true);
  EXPECT_EQ(aBoth.Extent(), 2);
}

// A nodal cubic swept along y meets itself along x = 1, z = 0, where its
// two parameter pairs are t = 1/6 and t = 5/6.
TEST(IntPatch_PrmPrmIntersection_Forms, SelfIntersection)
{
  Handle(Adaptor3d_HSurface)  S = nodalSweep();
  Handle(Adaptor3d_TopolTool) D = new Adaptor3d_TopolTool(S);
  const IntPatch_Polyhedron   P(S, 24, 6);
  IntPatch_PrmPrmIntersection I;
  I.Perform(S, P, D, theTangTol, theEps, theDefl, theStep);
  ASSERT_TRUE(I.IsDone());
  ASSERT_GE(I.NbLines(), 1);
  for (int l = 1; l <= I.NbLines(); ++l)
  {
    Handle(IntPatch_WLine) L = wline(I, l);
    EXPECT_LT(offSurfaces(L, S, S), 1e-5) << l;
    for (int i = 1; i <= L->PointCount(); ++i)
    {
      double t1, v1, t2, v2;
      L->PointAt(i).Parameters(t1, v1, t2, v2);
      EXPECT_NEAR(std::min(t1, t2), 1. / 6., 1e-4) << l << " " << i;
      EXPECT_NEAR(std::max(t1, t2), 5. / 6., 1e-4) << l << " " << i;
      EXPECT_NEAR(v1, v2, 1e-4) << l << " " << i;
    }
    EXPECT_GE(L->VertexCount(), 2) << l;
  }

  // A Step of 0: no line; a plane never meets itself.
  I.Perform(S, P, D, theTangTol, theEps, theDefl, 0.);
  EXPECT_TRUE(I.IsEmpty());
  Handle(Adaptor3d_HSurface) aFlat = flat(0.);
  I.Perform(aFlat, new Adaptor3d_TopolTool(aFlat), theTangTol, theEps, theDefl, theStep);
  ASSERT_TRUE(I.IsDone());
  EXPECT_TRUE(I.IsEmpty());
}

// Re-sampling a stretch of a line: errors, the two points of a one-segment
// stretch (with division traps on), every point of the stretch kept, and
// inserted points on both surfaces.
TEST(IntPatch_PrmPrmIntersection_Forms, NewLine)
{
  Handle(Adaptor3d_HSurface)  S1 = graph(theSlope, 3, 3, 0., 1., 0., 1.), S2 = flat(0.5);
  IntPatch_PrmPrmIntersection I;
  EXPECT_THROW(I.NewLine(S1, S2, 1, 1, 2, 0), StdFail_NotDone);
  I.Perform(S1, new Adaptor3d_TopolTool(S1), S2, new Adaptor3d_TopolTool(S2), theTangTol, theEps, theDefl,
            theStep);
  ASSERT_EQ(I.NbLines(), 1);
  Handle(IntPatch_WLine) L = wline(I, 1);
  const int              n = L->PointCount();
  ASSERT_GE(n, 6);
  EXPECT_THROW(I.NewLine(S1, S2, 0, 1, 2, 0), Standard_OutOfRange);
  EXPECT_THROW(I.NewLine(S1, S2, 2, 1, 2, 0), Standard_OutOfRange);
  EXPECT_THROW(I.NewLine(S1, S2, 1, 3, 3, 0), Standard_OutOfRange);

  auto same = [](const IntSurf_PntOn2S& A, const IntSurf_PntOn2S& B) { return A.Value().Distance(B.Value()) == 0.; };
  {
    // One segment, nothing to insert: no step to divide by.
    const int aTraps = FE_DIVBYZERO | FE_INVALID;
    feclearexcept(FE_ALL_EXCEPT);
    feenableexcept(aTraps);
    Handle(IntPatch_WLine) R = Handle(IntPatch_WLine)::DownCast(I.NewLine(S1, S2, 1, 2, 3, 0));
    fedisableexcept(aTraps);
    ASSERT_FALSE(R.IsNull());
    ASSERT_EQ(R->PointCount(), 2);
    EXPECT_TRUE(same(R->PointAt(1), L->PointAt(2)));
    EXPECT_TRUE(same(R->PointAt(2), L->PointAt(3)));
    EXPECT_EQ(R->VertexCount(), 0);
  }
  {
    // Nothing to insert over four points: the samples stop short of the
    // last inner point, which stays.
    Handle(IntPatch_WLine) R = Handle(IntPatch_WLine)::DownCast(I.NewLine(S1, S2, 1, 1, 4, 0));
    int                    k = 1;
    for (int i = 1; i <= R->PointCount() && k <= 4; ++i)
      if (same(R->PointAt(i), L->PointAt(k)))
        ++k;
    EXPECT_EQ(k, 5);
  }
  {
    Handle(IntPatch_WLine) R = Handle(IntPatch_WLine)::DownCast(I.NewLine(S1, S2, 1, 1, n, 20));
    EXPECT_GT(R->PointCount(), n);
    EXPECT_LT(offSurfaces(R, S1, S2), 1e-5);
    EXPECT_LT(offLevel(R, theSlope, 0.5), 1e-5);
    // The line's own points in order among them.
    int k = 1;
    for (int i = 1; i <= R->PointCount() && k <= n; ++i)
      if (same(R->PointAt(i), L->PointAt(k)))
        ++k;
    EXPECT_EQ(k, n + 1);
  }
}

// A sample is projected only when the reciprocal of its segment's length
// exceeds the step: over one segment of length l re-sampled into m + 1
// points (step l / m), only when m > l^2.  The parameters of a plane are
// lengths, so a scene scaled by 100 has segments longer than 1.
TEST(IntPatch_PrmPrmIntersection_Forms, NewLineReciprocalTest)
{
  Polynomial aScaled = theSlope;
  for (auto& aRow : aScaled.a)
    for (double& c : aRow)
      c *= 100.;
  Handle(Adaptor3d_HSurface) S1 = IntPatch_PolyhedronFixtures::plane(
      gp_Ax3(gp_Pnt(0, 0, 50.), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), -50., 150., -50., 150.);
  Handle(Adaptor3d_HSurface)  S2 = graph(aScaled, 3, 3, 0., 100., 0., 100.);
  IntPatch_PrmPrmIntersection I;
  I.Perform(S1, new Adaptor3d_TopolTool(S1), S2, new Adaptor3d_TopolTool(S2), 1e-4, 1e-4, 1., theStep);
  ASSERT_TRUE(I.IsDone());
  ASSERT_EQ(I.NbLines(), 1);
  Handle(IntPatch_WLine) L = wline(I, 1);
  int                    aLongest = 1;
  double                 aLength  = 0.;
  for (int i = 2; i <= L->PointCount(); ++i)
  {
    double a1, b1, a2, b2;
    L->PointAt(i - 1).ParametersOnS1(a1, b1);
    L->PointAt(i).ParametersOnS1(a2, b2);
    if (std::hypot(a2 - a1, b2 - b1) > aLength)
    {
      aLength  = std::hypot(a2 - a1, b2 - b1);
      aLongest = i - 1;
    }
  }
  ASSERT_GT(aLength * aLength, 3.);
  const int m = int(aLength * aLength);
  EXPECT_EQ(I.NewLine(S1, S2, 1, aLongest, aLongest + 1, m - 1)->Kind(), IntPatch_KindWalking);
  EXPECT_EQ(Handle(IntPatch_WLine)::DownCast(I.NewLine(S1, S2, 1, aLongest, aLongest + 1, m - 1))->PointCount(), 2);
  Handle(IntPatch_WLine) R = Handle(IntPatch_WLine)::DownCast(I.NewLine(S1, S2, 1, aLongest, aLongest + 1, m + 2));
  EXPECT_GT(R->PointCount(), 2);
  EXPECT_LT(offSurfaces(R, S1, S2), 1e-3);
}
