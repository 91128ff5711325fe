#include <IntPatch_PrmPrmIntersection.hxx>
#include <IntPatch_PrmPrmIntersection_LineTools.hxx>
#include <IntPatch_PrmPrmIntersection_T3Bits.hxx>

#include "IntPatch_Fixtures.hxx"
#include "IntPatch_PolyhedronFixtures.hxx"

#include <GeomAdaptor_HSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <IntPatch_WLine.hxx>
#include <IntWalk_PWalking.hxx>
#include <StdFail_NotDone.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <gp.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace IntPatch_PolyhedronFixtures;
using Tools = IntPatch_PrmPrmIntersection_LineTools;

namespace
{
IntSurf_PntOn2S pnt(const double x, const double y, const double z)
{
  IntSurf_PntOn2S P;
  P.SetValue(gp_Pnt(x, y, z), x, y, x, y);
  return P;
}

// A walking line through the given points, parameters (x, y) on both
// surfaces.
Handle(IntPatch_WLine) wline(std::initializer_list<gp_Pnt> thePoints)
{
  Handle(IntSurf_LineOn2S) L = new IntSurf_LineOn2S();
  for (const gp_Pnt& P : thePoints)
    L->Add(pnt(P.X(), P.Y(), P.Z()));
  return new IntPatch_WLine(L, Standard_False);
}

// The set bits of a voxel bit set.
std::set<int> bitsOf(const IntPatch_PrmPrmIntersection_T3Bits& theBits)
{
  std::set<int> aSet;
  for (int b = 0; b < 128 * 128 * 128; ++b)
    if (theBits.TestBit(b))
      aSet.insert(b);
  return aSet;
}
} // namespace

// On a line: across a segment within the tolerance, or within it of an end;
// a point beside a corner, one segment length away, is not on the line.
TEST(IntPatch_PrmPrmIntersection, IsOnWalkingLine)
{
  Handle(IntPatch_WLine) L = wline({gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(1, 1, 0)});
  EXPECT_TRUE(Tools::IsOnWalkingLine(pnt(0.5, 0., 0.), L, 1e-6));
  EXPECT_TRUE(Tools::IsOnWalkingLine(pnt(1., 0.5, 0.), L, 1e-6));
  EXPECT_TRUE(Tools::IsOnWalkingLine(pnt(1., 0.3, 0.), L, 1e-6));
  EXPECT_FALSE(Tools::IsOnWalkingLine(pnt(0.5, 0.3, 0.), L, 1e-6));
  // Inside all three boxes, 0.9 from the polyline.
  EXPECT_FALSE(Tools::IsOnWalkingLine(pnt(0., 0.9, 0.), L, 1e-6));
  // Outside the 3D box: never, whatever the tolerance.
  EXPECT_FALSE(Tools::IsOnWalkingLine(pnt(0.5, 0., 3.), L, 100.));
  // A line of one point holds nothing.
  EXPECT_FALSE(Tools::IsOnWalkingLine(pnt(0., 0., 0.), wline({gp_Pnt(0, 0, 0)}), 1.));
}

// Appending removes the lines lying on the new one and keeps those with a
// vertex off it.
TEST(IntPatch_PrmPrmIntersection, AppendWalkingLine)
{
  Handle(IntPatch_WLine) aCovered = wline({gp_Pnt(0.2, 0, 0), gp_Pnt(0.4, 0, 0), gp_Pnt(0.6, 0, 0)});
  aCovered->AddVertex(IntPatch_Fixtures::vertex(1., gp_Pnt(0.2, 0, 0)));
  Handle(IntPatch_WLine) aHalfOff = wline({gp_Pnt(0.2, 0, 0), gp_Pnt(0.4, 0, 0), gp_Pnt(0.6, 0, 0)});
  aHalfOff->AddVertex(IntPatch_Fixtures::vertex(1., gp_Pnt(0.2, 0, 0)));
  aHalfOff->AddVertex(IntPatch_Fixtures::vertex(1., gp_Pnt(0.6, 0.5, 0)));
  IntPatch_SequenceOfLine aLines;
  aLines.Append(aCovered);
  aLines.Append(aHalfOff);
  Handle(IntPatch_WLine) aNew = wline({gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(1, 1, 0)});
  Tools::AppendWalkingLine(aLines, aNew, 1e-6);
  ASSERT_EQ(aLines.Length(), 2);
  EXPECT_EQ(aLines(1), Handle(IntPatch_Line)(aHalfOff));
  EXPECT_EQ(aLines(2), Handle(IntPatch_Line)(aNew));
}

// Between a march and an existing line of as many points, the strictly
// longer one stays.
TEST(IntPatch_PrmPrmIntersection, KeepLongerLine)
{
  Handle(Adaptor3d_HSurface) S1 = plane(gp::XOY(), 0., 1., 0., 1.);
  Handle(Adaptor3d_HSurface) S2 = plane(gp_Ax3(gp_Pnt(0.5, 0, 0), gp_Dir(1, 0, 0), gp_Dir(0, 1, 0)), -0.5, 1.5,
                                        -0.5, 0.5);
  IntWalk_PWalking     aMarch(S1, S2, 1e-7, 1e-7, 1e-3, 0.05);
  TColStd_Array1OfReal aStart(1, 4);
  aStart(1) = 0.5;
  aStart(2) = 0.5;
  aStart(3) = 0.5;
  aStart(4) = 0.;
  aMarch.Perform(aStart);
  ASSERT_TRUE(aMarch.IsDone());
  const int n = aMarch.NbPoints();
  ASSERT_GE(n, 2);
  double aLength = 0.;
  for (int i = 2; i <= n; ++i)
    aLength += aMarch.Value(i - 1).Value().Distance(aMarch.Value(i).Value());

  // The same number of points over a shorter and over the same length.
  for (const double aScale : {0.5, 1.0})
  {
    Handle(IntSurf_LineOn2S) L = new IntSurf_LineOn2S();
    for (int i = 1; i <= n; ++i)
      L->Add(pnt(0.5, aScale * aLength * (i - 1) / (n - 1), 0.));
    IntPatch_SequenceOfLine aLines;
    aLines.Append(new IntPatch_WLine(L, Standard_False));
    bool isDuplicate = true;
    Tools::KeepLongerLine(aMarch, 1, aLines, isDuplicate);
    EXPECT_EQ(aLines.Length(), aScale < 1. ? 0 : 1) << aScale;
    EXPECT_EQ(isDuplicate, aScale >= 1.) << aScale;
  }
}

TEST(IntPatch_PrmPrmIntersection, ShiftByPeriods)
{
  const double aPeriods[4] = {2 * M_PI, 0., 0., 2 * M_PI};
  IntSurf_PntOn2S P, R;
  P.SetValue(gp_Pnt(1, 2, 3), 0.1, 0.1, 4.0, 0.1);
  R.SetValue(gp_Pnt(0, 0, 0), 6.2, 6.2, 6.2, 6.2);
  double u1, v1, u2, v2;
  Tools::ShiftByPeriods(P, R, aPeriods).Parameters(u1, v1, u2, v2);
  EXPECT_NEAR(u1, 0.1 + 2 * M_PI, 1e-15);
  EXPECT_EQ(v1, 0.1); // not periodic
  EXPECT_EQ(u2, 4.0); // within half a period
  EXPECT_NEAR(v2, 0.1 + 2 * M_PI, 1e-15);
}

// An end on the seam moves to the other side when its neighbour lies more
// than a quarter period away; the seam is where the surface's range starts,
// not at 0.
TEST(IntPatch_PrmPrmIntersection, MoveEndsAcrossSeams)
{
  // A cylinder whose U range is [2, 2 + 2 pi].
  Handle(Adaptor3d_HSurface) aCyl =
      new GeomAdaptor_HSurface(new Geom_CylindricalSurface(gp::XOY(), 1.), 2., 2. + 2 * M_PI, -1., 1.);
  Handle(Adaptor3d_HSurface) aPlane = plane(gp::XOY(), -5., 5., -5., 5.);
  auto line = [&](const int theNb, const double theSecondU) {
    Handle(IntSurf_LineOn2S) L = new IntSurf_LineOn2S();
    for (int i = 1; i <= theNb; ++i)
    {
      IntSurf_PntOn2S P;
      const double    u = i == 1 ? 2. : theSecondU - 0.01 * (i - 2);
      P.SetValue(gp_Pnt(0, 0, 0), u, 0., 0., 0.);
      L->Add(P);
    }
    return Handle(IntPatch_WLine)(new IntPatch_WLine(L, Standard_False));
  };
  struct
  {
    int    nb;
    double second, expected;
  } cases[] = {{12, 2. + 2 * M_PI - 0.1, 2. + 2 * M_PI}, {9, 2. + 2 * M_PI - 0.1, 2.}, {12, 2.3, 2.}};
  for (const auto& c : cases)
  {
    IntPatch_SequenceOfLine aLines;
    Handle(IntPatch_WLine)  L = line(c.nb, c.second);
    aLines.Append(L);
    Tools::MoveEndsAcrossSeams(aCyl, aPlane, aLines);
    double u1, v1;
    L->PointAt(1).ParametersOnS1(u1, v1);
    EXPECT_NEAR(u1, c.expected, 1e-12) << c.nb << " " << c.second;
  }
}

TEST(IntPatch_PrmPrmIntersection, BitSets)
{
  IntPatch_PrmPrmIntersection_T3Bits A(128), B(128);
  int                                anIndex = 77;
  EXPECT_EQ(A.And(B, anIndex), 0);
  EXPECT_EQ(anIndex, 77);
  A.SetBit(70);
  B.SetBit(70);
  A.SetBit(5000);
  B.SetBit(5000);
  A.SetBit(90);
  // The scan starts at the word of the index: a common bit below it in the
  // same word is found.
  EXPECT_EQ(A.And(B, anIndex), 1);
  EXPECT_EQ(anIndex, 70);
  EXPECT_FALSE(A.TestBit(70));
  EXPECT_FALSE(B.TestBit(70));
  EXPECT_EQ(A.And(B, anIndex), 1);
  EXPECT_EQ(anIndex, 5000);
  EXPECT_EQ(A.And(B, anIndex), 0);
  EXPECT_TRUE(A.TestBit(90));
  A.Destroy();
  A.Destroy();
}

// Box codes and the rasterisation of segments and triangles into voxels.
TEST(IntPatch_PrmPrmIntersection, VoxelRasterisation)
{
  const IntPatch_PrmPrmIntersection I;
  EXPECT_EQ(I.CodeReject(0, 0, 0, 1, 1, 1, 0, 0, 0), 0);
  EXPECT_EQ(I.CodeReject(0, 0, 0, 1, 1, 1, 1, 0.5, 1), 0);
  EXPECT_EQ(I.CodeReject(0, 0, 0, 1, 1, 1, 2, 0.5, -1), 12);
  EXPECT_EQ(I.CodeReject(0, 0, 0, 1, 1, 1, -1, -1, -1), 7);

  int i, j, k;
  I.VoxelCoordinates(I.VoxelIndex(3, 127, 64), i, j, k);
  EXPECT_EQ(i, 3);
  EXPECT_EQ(j, 127);
  EXPECT_EQ(k, 64);

  IntPatch_PrmPrmIntersection_T3Bits aLin(128);
  I.RemplitLin(0, 0, 0, 4, 0, 0, aLin);
  EXPECT_EQ(bitsOf(aLin), (std::set<int>{0, 2, 4}));

  IntPatch_PrmPrmIntersection_T3Bits aOne(128);
  I.RemplitTri(5, 6, 7, 5, 6, 7, 5, 6, 7, aOne);
  EXPECT_EQ(bitsOf(aOne), (std::set<int>{I.VoxelIndex(5, 6, 7)}));

  // Collinear, the barycentre on the middle vertex: the two segments from it.
  IntPatch_PrmPrmIntersection_T3Bits aCol(128);
  I.RemplitTri(0, 0, 0, 2, 0, 0, 4, 0, 0, aCol);
  EXPECT_EQ(bitsOf(aCol), (std::set<int>{0, 2, 4}));

  // A voxel outside the grid only marks the others.
  IntPatch_PrmPrmIntersection_T3Bits aPart(128);
  I.Remplit(I.VoxelIndex(1, 1, 1), -1, I.VoxelIndex(9, 9, 9), aPart);
  EXPECT_EQ(bitsOf(aPart), (std::set<int>{I.VoxelIndex(1, 1, 1), I.VoxelIndex(9, 9, 9)}));
}

// Start points of two crossing planes lie at the crossing, within a few
// voxels; planes apart give none.
TEST(IntPatch_PrmPrmIntersection, PointDepart)
{
  const IntPatch_PrmPrmIntersection I;
  EXPECT_FALSE(I.IsDone());
  EXPECT_THROW(I.IsEmpty(), StdFail_NotDone);
  EXPECT_THROW(I.NbLines(), StdFail_NotDone);

  Handle(Adaptor3d_HSurface) S1 = plane(gp::XOY(), 0., 1., 0., 1.);
  Handle(Adaptor3d_HSurface) S2 = plane(gp_Ax3(gp_Pnt(0.5, 0, 0), gp_Dir(1, 0, 0), gp_Dir(0, 1, 0)), 0., 1.,
                                        -0.5, 0.5);
  Handle(IntSurf_LineOn2S) aStarts = new IntSurf_LineOn2S();
  I.PointDepart(aStarts, S1, 4, 4, S2, 4, 4);
  ASSERT_GT(aStarts->NbPoints(), 0);
  for (int n = 1; n <= aStarts->NbPoints(); ++n)
  {
    const IntSurf_PntOn2S& P = aStarts->Value(n);
    // The common box is 0.5 across at most: voxels of 1/128 of it.
    EXPECT_NEAR(P.Value().X(), 0.5, 0.03) << n;
    EXPECT_NEAR(P.Value().Z(), 0., 0.03) << n;
    double u1, v1, u2, v2;
    P.Parameters(u1, v1, u2, v2);
    EXPECT_NEAR(u1, 0.5, 0.05) << n;
    EXPECT_NEAR(v1, u2, 0.05) << n;
    EXPECT_NEAR(v2, 0., 0.05) << n;
  }

  Handle(Adaptor3d_HSurface) aFar = plane(gp_Ax3(gp_Pnt(0, 0, 3), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), 0., 1., 0., 1.);
  Handle(IntSurf_LineOn2S) aNone = new IntSurf_LineOn2S();
  I.PointDepart(aNone, S1, 4, 4, aFar, 4, 4);
  EXPECT_EQ(aNone->NbPoints(), 0);
}
