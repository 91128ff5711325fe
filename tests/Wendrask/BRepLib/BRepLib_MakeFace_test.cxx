// Faces on the bounds of surfaces: the boundary edges, their seams and
// degenerated edges, and parameter curves that run over the 3D curves;
// edges on curves; regularity of the edges between faces.
#include <BRepLib.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepLib_MakeFace.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Precision.hxx>
#include <StdFail_NotDone.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shell.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
const double TWO_PI = 2.0 * M_PI;

// Counts distinct sub-shapes: the indexed map ignores orientation, so a seam that a wire uses
// twice adds one. The full-turn cylinder thus gives 3 edges although its wire has 4 uses.
int count(const TopoDS_Shape& theS, const TopAbs_ShapeEnum theKind)
{
  TopTools_IndexedMapOfShape aMap;
  TopExp::MapShapes(theS, theKind, aMap);
  return aMap.Extent();
}

// Every edge use of the face: its parameter curve runs on the surface over
// the 3D curve (or stays on one point for a degenerated edge).
void expectOnSurface(const TopoDS_Face& theF)
{
  const Handle(Geom_Surface) aS = BRep_Tool::Surface(theF);
  // The explorer visits uses, not distinct edges. A seam comes up twice with opposite
  // orientations, and CurveOnSurface picks the parameter curve by orientation, so both sides of
  // the seam are tested.
  for (TopExp_Explorer anEx(theF, TopAbs_EDGE); anEx.More(); anEx.Next())
  {
    const TopoDS_Edge&         anE = TopoDS::Edge(anEx.Current());
    double                     aF = 0, aL = 0, aPF = 0, aPL = 0;
    const Handle(Geom_Curve)   aC  = BRep_Tool::Curve(anE, aF, aL);
    const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(anE, theF, aPF, aPL);
    // A fatal assertion here leaves only this helper; the calling test goes on.
    ASSERT_FALSE(aPC.IsNull());
    EXPECT_EQ(aC.IsNull(), bool(BRep_Tool::Degenerated(anE)));
    TopoDS_Vertex aV1, aV2;
    TopExp::Vertices(anE, aV1, aV2);
    for (int i = 0; i <= 4; ++i)
    {
      // One parameter drives both curves, so the check fails even when they trace the same path at
      // different speeds. The five samples include both ends.
      const double   aT  = aPF + (aPL - aPF) * i / 4.0;
      const gp_Pnt2d aUV = aPC->Value(aT);
      // A degenerated edge has no 3D curve, so every sample of its parameter curve must map to the
      // point of its vertex.
      const gp_Pnt   aP  = aC.IsNull() ? BRep_Tool::Pnt(aV1) : aC->Value(aT);
      EXPECT_LE(aS->Value(aUV.X(), aUV.Y()).Distance(aP), 1e-7) << i;
    }
  }
  // The wire explorer walks the boundary as a closed loop of the parameters.
  for (TopExp_Explorer aWires(theF, TopAbs_WIRE); aWires.More(); aWires.Next())
  {
    std::vector<TopoDS_Edge> anOrder;
    for (BRepTools_WireExplorer aWE(TopoDS::Wire(aWires.Current()), theF); aWE.More(); aWE.Next())
      anOrder.push_back(aWE.Current());
    for (std::size_t k = 0; k < anOrder.size(); ++k)
    {
      const TopoDS_Edge& anA = anOrder[k];
      // The modulo joins the last edge to the first, which tests that the loop closes as well as
      // that it is connected.
      const TopoDS_Edge& aZ  = anOrder[(k + 1) % anOrder.size()];
      double             aF1, aL1, aF2, aL2;
      // A reversed edge is walked from its last parameter to its first, so it is left at aF1. The
      // distance is measured in (u, v): the two sides of a seam, u = 0 and u = 2 pi, coincide in
      // space but count as far apart here.
      const gp_Pnt2d     anEnd =
        BRep_Tool::CurveOnSurface(anA, theF, aF1, aL1)->Value(anA.Orientation() == TopAbs_FORWARD ? aL1 : aF1);
      const gp_Pnt2d aStart =
        BRep_Tool::CurveOnSurface(aZ, theF, aF2, aL2)->Value(aZ.Orientation() == TopAbs_FORWARD ? aF2 : aL2);
      EXPECT_LT(anEnd.Distance(aStart), 1e-12) << "joint " << k;
    }
  }
}
} // namespace

TEST(BRepLibMakeFace, NaturalBoundsOfClosedAndDegenerateSurfaces)
{
  const double R = 2.0, H = 3.0;
  struct Case
  {
    // The expected numbers are for distinct shapes; a seam counts once in NbEdges and once in
    // NbSeams.
    const char*          Name;
    Handle(Geom_Surface) Surface;
    int                  NbVertices, NbEdges, NbDegenerated, NbSeams;
  };
  // Two poles in each direction make the patch linear in u and in v. The corner heights 0, 1, 0
  // and -1 twist it out of any plane, so its four borders are separate edges with four vertices.
  TColgp_Array2OfPnt aPoles(1, 2, 1, 2);
  aPoles(1, 1) = gp_Pnt(0, 0, 0);
  aPoles(2, 1) = gp_Pnt(1, 0, 1);
  aPoles(1, 2) = gp_Pnt(0, 1, 0);
  aPoles(2, 2) = gp_Pnt(1, 1, -1);
  // Each boundary is a rectangle in (u, v) whose four sides may share edges. Cylinder: two circles
  // and one seam used twice. Sphere: two degenerated poles and one seam used twice. Torus: two
  // seams, each used twice, meeting in a single vertex. Patch: four plain edges.
  const Case aCases[] = {
    {"cylinder over a full turn",
     new Geom_RectangularTrimmedSurface(new Geom_CylindricalSurface(gp_Ax3(gp::XOY()), R), 0.0, TWO_PI, 0.0, H), 2,
     3, 0, 1},
    {"sphere", new Geom_SphericalSurface(gp_Ax3(gp::XOY()), R), 2, 3, 2, 1},
    {"torus", new Geom_ToroidalSurface(gp_Ax3(gp::XOY()), 3.0, 1.0), 1, 2, 0, 2},
    {"bilinear patch", new Geom_BezierSurface(aPoles), 4, 4, 0, 0},
  };
  for (const Case& aC : aCases)
  {
    BRepLib_MakeFace aMaker(aC.Surface, Precision::Confusion());
    ASSERT_TRUE(aMaker.IsDone()) << aC.Name;
    const TopoDS_Face& aF = aMaker.Face();
    EXPECT_TRUE(BRep_Tool::NaturalRestriction(aF)) << aC.Name;
    EXPECT_EQ(count(aF, TopAbs_VERTEX), aC.NbVertices) << aC.Name;
    EXPECT_EQ(count(aF, TopAbs_EDGE), aC.NbEdges) << aC.Name;
    int aNbDegenerated = 0, aNbSeams = 0, aNbUses = 0, aNbSeamLinesInU = 0;
    // Seams and degenerated edges are counted over the map, since a plain explorer would count
    // each seam twice.
    TopTools_IndexedMapOfShape anEdges;
    TopExp::MapShapes(aF, TopAbs_EDGE, anEdges);
    for (int i = 1; i <= anEdges.Extent(); ++i)
    {
      const TopoDS_Edge& anE = TopoDS::Edge(anEdges(i));
      aNbDegenerated += BRep_Tool::Degenerated(anE) ? 1 : 0;
      if (BRep_Tool::IsClosed(anE, aF))
      {
        ++aNbSeams;
        double                     aPF, aPL;
        const Handle(Geom2d_Line) aLine = Handle(Geom2d_Line)::DownCast(BRep_Tool::CurveOnSurface(anE, aF, aPF, aPL));
        // A parameter line with no u component runs along v at constant u. The torus has two seams
        // but only one of this kind, the other lying at constant v, so the expected number is 1
        // for it too.
        if (!aLine.IsNull() && std::fabs(aLine->Direction().X()) < 1e-12)
          ++aNbSeamLinesInU;
      }
    }
    for (TopExp_Explorer anEx(aF, TopAbs_EDGE); anEx.More(); anEx.Next())
      ++aNbUses;
    // Four uses hold for all cases, for example 2 circles + 2 x 1 seam on the cylinder and 2 x 2
    // seams on the torus.
    EXPECT_EQ(aNbUses, 4) << aC.Name;
    EXPECT_EQ(aNbDegenerated, aC.NbDegenerated) << aC.Name;
    EXPECT_EQ(aNbSeams, aC.NbSeams) << aC.Name;
    if (aC.NbSeams > 0)
    {
      EXPECT_EQ(aNbSeamLinesInU, 1) << aC.Name << ": a seam of constant U";
    }
    expectOnSurface(aF);
  }
}

TEST(BRepLibMakeFace, ParameterBoundsAndRefusals)
{
  const Handle(Geom_Surface) aCyl = new Geom_CylindricalSurface(gp_Ax3(gp::XOY()), 1.0);
  BRepBuilderAPI_MakeFace    aQuarter(aCyl, 0.0, M_PI / 2, -1.0, 1.0, Precision::Confusion());
  ASSERT_TRUE(aQuarter.IsDone());
  EXPECT_EQ(count(aQuarter.Face(), TopAbs_EDGE), 4); // no seam on a quarter turn
  // The given bounds cut a piece out of the cylinder, so the face must not claim the surface's own
  // limits as its boundary.
  EXPECT_FALSE(BRep_Tool::NaturalRestriction(aQuarter.Face()));
  expectOnSurface(aQuarter.Face());

  // An infinite bound: a face without wires, marked unbounded.
  BRepBuilderAPI_MakeFace anInfinite;
  // Standard_True asks for the natural boundary, but a plane has no finite parameter bounds on
  // which edges could be built.
  anInfinite.Init(new Geom_Plane(gp::XOY()), Standard_True, Precision::Confusion());
  ASSERT_TRUE(anInfinite.IsDone());
  EXPECT_EQ(anInfinite.Face().NbChildren(), 0);
  EXPECT_TRUE(anInfinite.Face().Infinite());

  // Both u bounds are 1.0, which leaves an empty range. The maker reports this through IsDone, and
  // only asking for the face throws.
  BRepBuilderAPI_MakeFace aBad(aCyl, 1.0, 1.0, 0.0, 1.0, Precision::Confusion());
  EXPECT_FALSE(aBad.IsDone());
  EXPECT_THROW(aBad.Face(), StdFail_NotDone);
  EXPECT_FALSE(BRepLib_MakeFace(Handle(Geom_Surface)(), 1e-7).IsDone());
}

TEST(BRepLibMakeFace, CopyOfAFaceWithAWireAdded)
{
  BRepLib_MakeFace aBase(new Geom_Plane(gp::XOY()), -2.0, 2.0, -2.0, 2.0, Precision::Confusion());
  ASSERT_TRUE(aBase.IsDone());
  BRepBuilderAPI_MakeEdge aCircle(new Geom_Circle(gp_Ax2(), 1.0));
  ASSERT_TRUE(aCircle.IsDone());
  TopoDS_Wire  aHole;
  BRep_Builder aB;
  aB.MakeWire(aHole);
  // The circle runs counter-clockwise about Z, like the outer boundary of a face on this plane.
  // Reversed, it keeps the material outside the unit circle and so bounds a hole in the 4 x 4
  // square.
  aB.Add(aHole, aCircle.Edge().Reversed());

  BRepLib_MakeFace aWithHole(aBase.Face());
  aWithHole.Add(aHole);
  ASSERT_TRUE(aWithHole.IsDone());
  EXPECT_EQ(aWithHole.Face().NbChildren(), 2);
  EXPECT_EQ(aBase.Face().NbChildren(), 1) << "the argument is left as it was";
  // Partners share the same underlying shape. The maker has to give its face a new one, or adding
  // the hole would also change aBase.
  EXPECT_FALSE(aWithHole.Face().IsPartner(aBase.Face()));
  TopLoc_Location aL1, aL2;
  // The overload with a location returns the stored handle itself, so equality shows that the
  // geometry is shared and only the topology is new.
  EXPECT_EQ(BRep_Tool::Surface(aWithHole.Face(), aL1), BRep_Tool::Surface(aBase.Face(), aL2));
}

TEST(BRepLibMakeEdge, VerticesAtTheEndsAndRefusals)
{
  BRepBuilderAPI_MakeEdge aCircle(new Geom_Circle(gp_Ax2(), 2.0));
  ASSERT_TRUE(aCircle.IsDone());
  TopoDS_Vertex aV1, aV2;
  TopExp::Vertices(aCircle.Edge(), aV1, aV2);
  EXPECT_TRUE(aV1.IsSame(aV2)) << "one vertex closes the full circle";
  EXPECT_LT(BRep_Tool::Pnt(aV1).Distance(gp_Pnt(2, 0, 0)), 1e-15);

  BRepBuilderAPI_MakeEdge anArc(new Geom_Circle(gp_Ax2(), 2.0), 0.0, M_PI / 2);
  TopExp::Vertices(anArc.Edge(), aV1, aV2);
  EXPECT_FALSE(aV1.IsSame(aV2));
  EXPECT_LT(BRep_Tool::Pnt(aV2).Distance(gp_Pnt(0, 2, 0)), 1e-15);
  double aF, aL;
  BRep_Tool::Range(anArc.Edge(), aF, aL);
  EXPECT_DOUBLE_EQ(aL, M_PI / 2);

  // The whole of an infinite line: done, without vertices.
  BRepBuilderAPI_MakeEdge aLine(new Geom_Line(gp::OX()));
  ASSERT_TRUE(aLine.IsDone());
  EXPECT_EQ(aLine.Edge().NbChildren(), 0);

  TColgp_Array1OfPnt      aPoles(1, 2);
  aPoles(1) = gp_Pnt(0, 0, 0);
  aPoles(2) = gp_Pnt(1, 0, 0);
  TColStd_Array1OfReal    aKnots(1, 2);
  aKnots(1) = 0.0;
  aKnots(2) = 1.0;
  TColStd_Array1OfInteger aMults(1, 2);
  // Multiplicity 2 at both ends fits degree 1 with two poles (2 + 2 = 2 + 1 + 1). The result is a
  // straight segment bounded to 0..1 and not periodic, so 1.5 cannot be wrapped back into range.
  aMults.Init(2);
  const Handle(Geom_Curve) aSegment = new Geom_BSplineCurve(aPoles, aKnots, aMults, 1);
  struct Bad
  {
    const char*        Name;
    Handle(Geom_Curve) Curve;
    double             First, Last;
  } const aBad[] = {
    {"null curve", Handle(Geom_Curve)(), 0.0, 1.0},
    {"empty range", aSegment, 0.5, 0.5},
    {"inverted range", aSegment, 0.8, 0.2},
    {"beyond a bounded curve", aSegment, 0.0, 1.5},
  };
  for (const Bad& aCase : aBad)
  {
    BRepBuilderAPI_MakeEdge aMaker(aCase.Curve, aCase.First, aCase.Last);
    EXPECT_FALSE(aMaker.IsDone()) << aCase.Name;
    EXPECT_THROW(aMaker.Edge(), StdFail_NotDone) << aCase.Name;
  }
}

TEST(BRepLib, EncodeRegularityMarksSmoothEdgesOnly)
{
  // A cylinder side with its two caps: the seam is smooth, the circles are sharp.
  const double     R = 1.0, H = 2.0;
  BRepLib_MakeFace aSide(new Geom_CylindricalSurface(gp_Ax3(gp::XOY()), R), 0.0, TWO_PI, 0.0, H,
                         Precision::Confusion());
  ASSERT_TRUE(aSide.IsDone());
  // The wire starts with the bottom circle (v = 0), then the seam.
  TopoDS_Edge aSeam, aBottom;
  // The choice of the first edge that is not a seam matters: the cap below lies in z = 0 and could
  // not hold the circle at z = H.
  for (TopExp_Explorer anEx(aSide.Face(), TopAbs_EDGE); anEx.More(); anEx.Next())
  {
    const TopoDS_Edge& anE = TopoDS::Edge(anEx.Current());
    if (BRep_Tool::IsClosed(anE, aSide.Face()))
      aSeam = anE;
    else if (aBottom.IsNull())
      aBottom = anE;
  }
  ASSERT_FALSE(aBottom.IsNull());
  BRep_Builder aB;
  TopoDS_Wire  aCapWire;
  aB.MakeWire(aCapWire);
  // The same edge is used again, not a copy, since a shared edge is what makes the two faces
  // neighbours. It is reversed because adjacent faces run along their common edge in opposite
  // directions.
  aB.Add(aCapWire, aBottom.Reversed());
  // Standard_False keeps the wire's orientation as given. The plane's normal is -Z, which points
  // out of the cylinder.
  BRepLib_MakeFace aCap(gp_Pln(gp_Pnt(0, 0, 0), -gp::DZ()), aCapWire, Standard_False);
  ASSERT_TRUE(aCap.IsDone());
  TopoDS_Shell aShell;
  aB.MakeShell(aShell);
  aB.Add(aShell, aSide.Face());
  aB.Add(aShell, aCap.Face());

  // The result is stored in the edge data shared by all uses, so aSeam and aBottom, taken before
  // the call, show it afterwards.
  BRepLib::EncodeRegularity(aShell, 1e-10);
  EXPECT_TRUE(BRep_Tool::HasContinuity(aSeam));
  // A seam has the same face on both sides, so that face is passed twice.
  EXPECT_EQ(BRep_Tool::Continuity(aSeam, aSide.Face(), aSide.Face()), GeomAbs_G1);
  EXPECT_FALSE(BRep_Tool::HasContinuity(aBottom)) << "a right angle is not regular";
}

TEST(BRepLib, PlanarFacesFromWiresAndTheirCommonEdge)
{
  // Two unit squares side by side in z = 0 sharing the edge x = 1.
  BRep_Builder               aB;
  std::vector<TopoDS_Vertex> aV(6);
  // Points 0, 1, 2 run along y = 0 and 3, 4, 5 come back along y = 1, so the common edge joins 1
  // and 4.
  const gp_Pnt aP[6] = {gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(2, 0, 0), gp_Pnt(2, 1, 0), gp_Pnt(1, 1, 0),
                        gp_Pnt(0, 1, 0)};
  for (int i = 0; i < 6; ++i)
    aB.MakeVertex(aV[i], aP[i], 1e-7);
  // gp_Dir normalises the direction, so the line's parameter is a length and the range 0 to the
  // distance ends exactly at point j. Edges meet by sharing the vertices in aV. Each call makes a
  // new edge, which is why the common one is built once and reused.
  const auto edge = [&](const int i, const int j) {
    return BRepBuilderAPI_MakeEdge(new Geom_Line(aP[i], gp_Dir(gp_Vec(aP[i], aP[j]))), aV[i], aV[j], 0.0,
                                   aP[i].Distance(aP[j]))
      .Edge();
  };
  const TopoDS_Edge aCommon = edge(1, 4);
  // The builder adds edges as they come, without ordering or connecting them, so the caller must
  // list them in sequence with the right orientations.
  const auto        wire    = [&](const std::vector<TopoDS_Shape>& theEdges) {
    TopoDS_Wire aW;
    aB.MakeWire(aW);
    for (const TopoDS_Shape& anE : theEdges)
      aB.Add(aW, anE);
    return aW;
  };
  const gp_Pln     aPlane(gp::XOY());
  BRepLib_MakeFace aLeft(aPlane, wire({edge(0, 1), aCommon, edge(4, 5), edge(5, 0)}), Standard_False);
  // The right square runs 1-2-3-4 and returns from 4 to 1, against the direction of aCommon, hence
  // the reversal. Both loops are counter-clockwise about Z.
  BRepLib_MakeFace aRight(aPlane, wire({edge(1, 2), edge(2, 3), edge(3, 4), aCommon.Reversed()}), Standard_False);
  ASSERT_TRUE(aLeft.IsDone() && aRight.IsDone());
  TopoDS_Shell aShell;
  aB.MakeShell(aShell);
  aB.Add(aShell, aLeft.Face());
  aB.Add(aShell, aRight.Face());
  BRepLib::EncodeRegularity(aShell);
  EXPECT_TRUE(BRep_Tool::HasContinuity(aCommon, aLeft.Face(), aRight.Face())) << "coplanar faces meet smoothly";

  // A wire that leaves the plane gives no face.
  const TopoDS_Wire aBent = wire({edge(0, 1), aCommon, edge(4, 5), edge(5, 0)});
  // The plane is y = 0, while the wire lies in z = 0: vertices 4 and 5 are at distance 1 from it,
  // and only the edge from 0 to 1 fits.
  EXPECT_FALSE(BRepLib_MakeFace(gp_Pln(gp_Pnt(0, 0, 0), gp::DY()), aBent, Standard_False).IsDone());
  EXPECT_FALSE(BRepBuilderAPI_MakeFace(aPlane, TopoDS_Wire()).IsDone());
}
