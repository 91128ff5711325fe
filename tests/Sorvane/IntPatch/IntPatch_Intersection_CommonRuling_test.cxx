// Intersection of surfaces ruled along one common direction, and the cross
// sections it cuts them by.
#include <IntPatch_Intersection_CommonRuling.hxx>

#include <GeomAdaptor_HSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>
#include <gp_Pln.hxx>

#include "IntPatch_ArchFixtures.hxx"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
using IntPatch_ArchFixtures::archExtrusion;

typedef IntPatch_Intersection_CommonRuling Ruling;

// The extrusion along Dir of the circle of radius R about (X, Y, 0) in the
// plane z = 0.
Handle(Adaptor3d_HSurface) circleExtrusion(const double theX, const double theY, const double theR,
                                           const gp_Dir& theDir = gp_Dir(0, 0, 1))
{
  const Handle(Geom_Circle) aC = new Geom_Circle(gp_Ax2(gp_Pnt(theX, theY, 0), gp_Dir(0, 0, 1)), theR);
  return new GeomAdaptor_HSurface(new Geom_SurfaceOfLinearExtrusion(aC, theDir));
}

// The plane x = X, with U along Z and V along -Y.
Handle(Adaptor3d_HSurface) planeX(const double theX)
{
  return new GeomAdaptor_HSurface(
      new Geom_Plane(gp_Pln(gp_Ax3(gp_Pnt(theX, 0, 0), gp_Dir(1, 0, 0), gp_Dir(0, 0, 1)))));
}

std::vector<gp_Pnt> byY(const TColgp_SequenceOfPnt& thePoints)
{
  std::vector<gp_Pnt> aPts;
  for (int i = 1; i <= thePoints.Length(); ++i)
    aPts.push_back(thePoints.Value(i));
  std::sort(aPts.begin(), aPts.end(), [](const gp_Pnt& theA, const gp_Pnt& theB) { return theA.Y() < theB.Y(); });
  return aPts;
}

// A pair of surfaces with their types.
struct PairCase
{
  const char*                Name;
  Handle(Adaptor3d_HSurface) S1;
  GeomAbs_SurfaceType        T1;
  Handle(Adaptor3d_HSurface) S2;
  GeomAbs_SurfaceType        T2;
};
} // namespace

TEST(IntPatch_Intersection_CommonRulingTest, LinesOfParallelRulings)
{
  // Every pair below meets along the lines x = 0.5, y = +-sqrt(3)/2 parallel
  // to Z: unit circles about (0, 0) and (1, 0), or a unit circle and the
  // line x = 0.5, seen along Z.
  const Handle(Adaptor3d_HSurface) aCyl =
      new GeomAdaptor_HSurface(new Geom_CylindricalSurface(gp_Ax3(), 1.0));
  const PairCase aCases[] = {
      {"two extrusions", circleExtrusion(0, 0, 1), GeomAbs_SurfaceOfExtrusion, circleExtrusion(1, 0, 1),
       GeomAbs_SurfaceOfExtrusion},
      {"opposite directions", circleExtrusion(0, 0, 1), GeomAbs_SurfaceOfExtrusion,
       circleExtrusion(1, 0, 1, gp_Dir(0, 0, -1)), GeomAbs_SurfaceOfExtrusion},
      {"extrusion and plane", circleExtrusion(0, 0, 1), GeomAbs_SurfaceOfExtrusion, planeX(0.5), GeomAbs_Plane},
      {"plane and cylinder", planeX(0.5), GeomAbs_Plane, aCyl, GeomAbs_Cylinder},
  };
  const double aY = std::sqrt(3.0) / 2.0;
  for (const PairCase& aC : aCases)
  {
    SCOPED_TRACE(aC.Name);
    Standard_Boolean     isFound = Standard_False;
    TColgp_SequenceOfPnt aPoints;
    gp_Vec               aV;
    EXPECT_TRUE(Ruling::IntersectByCommonRuling(aC.S1, aC.T1, aC.S2, aC.T2, isFound, aPoints, aV));
    EXPECT_TRUE(isFound);
    EXPECT_TRUE(aV.IsParallel(gp_Vec(0, 0, 1), 1e-12));
    EXPECT_NEAR(aV.Magnitude(), 1.0, 1e-12);
    ASSERT_EQ(aPoints.Length(), 2);
    // The points lie in the plane through S1's mid point normal to V.
    gp_Pnt aP1;
    gp_Vec aD1, aD2;
    aC.S1->D1(0.5 * (aC.S1->FirstUParameter() + aC.S1->LastUParameter()),
              0.5 * (aC.S1->FirstVParameter() + aC.S1->LastVParameter()), aP1, aD1, aD2);
    const std::vector<gp_Pnt> aPts = byY(aPoints);
    EXPECT_LT(aPts[0].Distance(gp_Pnt(0.5, -aY, aP1.Z())), 1e-6);
    EXPECT_LT(aPts[1].Distance(gp_Pnt(0.5, aY, aP1.Z())), 1e-6);
  }
}

TEST(IntPatch_Intersection_CommonRulingTest, DisjointAndOverlappingRuledSurfaces)
{
  Standard_Boolean     isFound = Standard_False;
  TColgp_SequenceOfPnt aPoints;
  gp_Vec               aV;
  // Parallel extrusions of circles that do not meet: the empty answer is
  // exact, and told apart from a failure.
  EXPECT_TRUE(Ruling::IntersectByCommonRuling(circleExtrusion(0, 0, 1), GeomAbs_SurfaceOfExtrusion,
                                              circleExtrusion(5, 0, 1), GeomAbs_SurfaceOfExtrusion, isFound,
                                              aPoints, aV));
  EXPECT_TRUE(isFound);
  EXPECT_EQ(aPoints.Length(), 0);

  // One surface twice: the sections share their whole length, which no set
  // of points describes.
  const Handle(Adaptor3d_HSurface) aS = circleExtrusion(0, 0, 1);
  EXPECT_FALSE(Ruling::IntersectByCommonRuling(aS, GeomAbs_SurfaceOfExtrusion, aS, GeomAbs_SurfaceOfExtrusion,
                                               isFound, aPoints, aV));
  EXPECT_TRUE(isFound);
}

TEST(IntPatch_Intersection_CommonRulingTest, NoCommonRuling)
{
  const PairCase aCases[] = {
      {"crossing extrusions", circleExtrusion(0, 0, 1), GeomAbs_SurfaceOfExtrusion,
       circleExtrusion(0, 0, 1, gp_Dir(1, 0, 0)), GeomAbs_SurfaceOfExtrusion},
      // A plane normal to the extrusion holds none of its rulings.
      {"plane across", circleExtrusion(0, 0, 1), GeomAbs_SurfaceOfExtrusion,
       new GeomAdaptor_HSurface(new Geom_Plane(gp_Pln(gp_Ax3()))), GeomAbs_Plane},
  };
  for (const PairCase& aC : aCases)
  {
    SCOPED_TRACE(aC.Name);
    Standard_Boolean     isFound = Standard_True;
    TColgp_SequenceOfPnt aPoints;
    aPoints.Append(gp_Pnt(1, 2, 3));
    gp_Vec aV(1, 0, 0);
    EXPECT_FALSE(Ruling::IntersectByCommonRuling(aC.S1, aC.T1, aC.S2, aC.T2, isFound, aPoints, aV));
    EXPECT_FALSE(isFound);
    EXPECT_EQ(aPoints.Length(), 0);
    EXPECT_EQ(aV.Z(), 1.0);
  }
}

TEST(IntPatch_Intersection_CommonRulingTest, SectionsOfPlainSurfaces)
{
  // The U range of a cylinder is periodic: exactly [0, 2 pi] keeps the
  // whole circle, any other range is a trimmed curve on it.
  const Handle(Geom_Surface) aCyl = new Geom_CylindricalSurface(gp_Ax3(), 2.0);
  Handle(Geom_Curve)         aC;
  Ruling::BuildVIsoSection(aCyl, GeomAbs_Cylinder, 0.0, 2.0 * M_PI, Standard_True, Standard_True, 3.0, aC);
  ASSERT_FALSE(aC.IsNull());
  EXPECT_TRUE(aC->IsKind(STANDARD_TYPE(Geom_Circle)));
  EXPECT_LT(aC->Value(0.5 * M_PI).Distance(gp_Pnt(0, 2, 3)), 1e-12);

  aC.Nullify();
  Ruling::BuildVIsoSection(aCyl, GeomAbs_Cylinder, 0.0, M_PI, Standard_True, Standard_True, 3.0, aC);
  ASSERT_TRUE(aC->IsKind(STANDARD_TYPE(Geom_TrimmedCurve)));
  EXPECT_EQ(aC->FirstParameter(), 0.0);
  EXPECT_EQ(aC->LastParameter(), M_PI);

  // A generatrix of the cylinder at U = pi, over [-7, 5] of V.
  aC.Nullify();
  Ruling::BuildUIsoSection(aCyl, GeomAbs_Cylinder, -7.0, 5.0, Standard_False, Standard_False, M_PI, aC);
  ASSERT_TRUE(aC->IsKind(STANDARD_TYPE(Geom_TrimmedCurve)));
  EXPECT_EQ(aC->FirstParameter(), -7.0);
  EXPECT_EQ(aC->LastParameter(), 5.0);
  EXPECT_LT(aC->Value(1.0).Distance(gp_Pnt(-2, 0, 1)), 1e-12);
}

TEST(IntPatch_Intersection_CommonRulingTest, SectionsOfOffsetSurfaces)
{
  // Offset 0.5 of the plane z = 0: the plane z = 0.5 with the same
  // parameters.  Its basis isolines are straight, so a long range is
  // clamped to 10000 along them.
  const Handle(Geom_Surface) anOff = new Geom_OffsetSurface(new Geom_Plane(gp_Pln(gp_Ax3())), 0.5);
  struct Case
  {
    double First, Last, A, B;
  };
  const Case aCases[] = {
      {-1e6, 1e6, -1e4, 1e4},
      {5, 1e6, 5, 10005},
      {-1e6, -5, -10005, -5},
      // Below 100000 long: taken as it is.
      {-4e4, 4e4, -4e4, 4e4},
  };
  for (const Case& aCase : aCases)
  {
    Handle(Geom_Curve) aU, aV;
    Ruling::BuildUIsoSection(anOff, GeomAbs_OffsetSurface, aCase.First, aCase.Last, Standard_False,
                             Standard_False, 2.0, aU);
    Ruling::BuildVIsoSection(anOff, GeomAbs_OffsetSurface, aCase.First, aCase.Last, Standard_False,
                             Standard_False, 3.0, aV);
    ASSERT_FALSE(aU.IsNull()) << aCase.First;
    ASSERT_FALSE(aV.IsNull()) << aCase.First;
    const double aMid = 0.5 * (aCase.A + aCase.B);
    for (const Handle(Geom_Curve)& aC : {aU, aV})
    {
      EXPECT_NEAR(aC->FirstParameter(), aCase.A, 1e-9) << aCase.First;
      EXPECT_NEAR(aC->LastParameter(), aCase.B, 1e-9) << aCase.First;
    }
    EXPECT_LT(aU->Value(aMid).Distance(gp_Pnt(2, aMid, 0.5)), 1e-9) << aCase.First;
    EXPECT_LT(aV->Value(aMid).Distance(gp_Pnt(aMid, 3, 0.5)), 1e-9) << aCase.First;
  }
}

TEST(IntPatch_Intersection_CommonRulingTest, MissingSectionIsNotAnAnswer)
{
  // An offset of the arch extrusion has no elementary equivalent, so no
  // isoline to cut it by; it is still ruled along Z like the arch itself.
  // The missing section leaves the computation found but incomplete, where
  // building a trimmed curve on no isoline would raise.
  const Handle(Adaptor3d_HSurface) anOff =
      new GeomAdaptor_HSurface(new Geom_OffsetSurface(archExtrusion(), 0.5));
  Handle(Geom_Curve) aC;
  Ruling::BuildVIsoSection(Handle(Geom_Surface)(new Geom_OffsetSurface(archExtrusion(), 0.5)),
                           GeomAbs_OffsetSurface, 0.0, 1.0, Standard_False, Standard_False, 0.0, aC);
  EXPECT_TRUE(aC.IsNull());

  Standard_Boolean     isFound = Standard_False;
  TColgp_SequenceOfPnt aPoints;
  gp_Vec               aV(1, 0, 0);
  EXPECT_FALSE(Ruling::IntersectByCommonRuling(anOff, GeomAbs_OffsetSurface, circleExtrusion(1, 0, 1),
                                               GeomAbs_SurfaceOfExtrusion, isFound, aPoints, aV));
  EXPECT_TRUE(isFound);
  EXPECT_EQ(aPoints.Length(), 0);
  EXPECT_EQ(aV.Z(), 1.0);
}
