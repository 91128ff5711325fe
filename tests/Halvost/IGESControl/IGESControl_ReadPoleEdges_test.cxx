// A B-rep file without parameter curves whose loops give the poles of a
// sphere as vertex-type edge uses (as this system's writer gives them with
// write.surfacecurve.mode 0): read back, every edge use has its parameter
// curve, each degenerated edge's the segment along its pole from the end of
// the edge before it to the start of the one after it, and the face is the
// one written.
#include "IGESControl_ShapeCheck.hxx"
#include "IGESControl_TestTools.hxx"

#include <BRepGProp.hxx>
#include <BRepLib_MakeEdge.hxx>
#include <BRepLib_MakeFace.hxx>
#include <BRep_Builder.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierSurface.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <Geom_SphericalSurface.hxx>
#include <IGESControl_Reader.hxx>
#include <IGESControl_Writer.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Ax3.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// theShape written in writer mode theMode without parameter curves and
// read back (null where either fails, a failure then), with the figures of
// its check, which must find nothing failing.
TopoDS_Shape readBackValid(const TopoDS_Shape& theShape, const int theMode, IGESControlShapeCheck::Figures& theFig)
{
  const TopoDS_Shape aBack = IGESControlTest::WrittenAndRead(theShape, theMode, false);
  if (aBack.IsNull())
  {
    ADD_FAILURE() << "not written or not read back";
    return aBack;
  }
  theFig = IGESControlShapeCheck::Measure(aBack);
  EXPECT_EQ(theFig.Failing(), 0u) << theFig.Line();
  return aBack;
}

// Where the use of theE in its wire starts (theEnd false) or ends on theF.
gp_Pnt2d endOf(const TopoDS_Edge& theE, const TopoDS_Face& theF, const bool theEnd)
{
  Standard_Real              aF = 0.0, aL = 0.0;
  const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(theE, theF, aF, aL);
  return aPC->Value(theEnd == (theE.Orientation() == TopAbs_REVERSED) ? aF : aL);
}

// A B-spline of degree 1 over [0, theL] with both poles at theP: a curve of
// no length.
Handle(Geom_Curve) pointCurve(const gp_Pnt& theP, const double theL)
{
  TColgp_Array1OfPnt      aPoles(1, 2);
  TColStd_Array1OfReal    aKnots(1, 2);
  TColStd_Array1OfInteger aMults(1, 2);
  aPoles.Init(theP);
  aKnots.SetValue(1, 0.0);
  aKnots.SetValue(2, theL);
  aMults.Init(2);
  return new Geom_BSplineCurve(aPoles, aKnots, aMults, 1);
}

// The edges of the first face of theShape, none degenerated (counted as a
// failure), and the runs in the parameter plane of those of no length.
struct EdgesOfNoLength
{
  int                   edges = 0;
  std::vector<gp_Vec2d> runs;
};

EdgesOfNoLength edgesOfNoLength(const TopoDS_Shape& theShape)
{
  EdgesOfNoLength aResult;
  TopExp_Explorer aFx(theShape, TopAbs_FACE);
  if (!aFx.More())
    return aResult;
  const TopoDS_Face aF = TopoDS::Face(aFx.Current());
  for (TopExp_Explorer anE(aF, TopAbs_EDGE); anE.More(); anE.Next())
  {
    const TopoDS_Edge& anEdge = TopoDS::Edge(anE.Current());
    ++aResult.edges;
    EXPECT_FALSE(BRep_Tool::Degenerated(anEdge));
    Standard_Real            aF3 = 0.0, aL3 = 0.0;
    const Handle(Geom_Curve) aC = BRep_Tool::Curve(anEdge, aF3, aL3);
    if (!aC.IsNull() && aC->Value(aF3).Distance(aC->Value(0.5 * (aF3 + aL3))) <= 1e-9)
      aResult.runs.emplace_back(endOf(anEdge, aF, false), endOf(anEdge, aF, true));
  }
  return aResult;
}

TEST(IGESControl_ReadPoleEdges, AVertexAtAPoleGetsItsSegmentAlongThePole)
{
  // Radius 20, placed off the origin and tilted: a cap above latitude 0.5
  // (a parallel, a seam and the north pole) and a narrow lune between
  // longitudes 1 and 1.5 (two meridians and both poles).
  const double                        R = 20.0;
  const Handle(Geom_SphericalSurface) aS =
    new Geom_SphericalSurface(gp_Ax3(gp_Pnt(3, -2, 5), gp_Dir(1, 1, 2), gp_Dir(1, -1, 0)), R);
  struct Case
  {
    const char* name;
    double      u0, u1, v0, v1;
    int         poles;
  };
  const Case aCases[] = {{"cap", 0.0, 2 * M_PI, 0.5, M_PI / 2, 1}, {"narrow lune", 1.0, 1.5, -M_PI / 2, M_PI / 2, 2}};
  for (const Case& c : aCases)
  {
    SCOPED_TRACE(c.name);
    IGESControlShapeCheck::Figures aFig;
    const TopoDS_Shape aBack = readBackValid(BRepLib_MakeFace(aS, c.u0, c.u1, c.v0, c.v1, 1e-7).Face(), 1, aFig);
    ASSERT_FALSE(aBack.IsNull());
    EXPECT_EQ(aFig.usesWithoutPCurve, 0);
    EXPECT_EQ(aFig.facesNoArea, 0);
    // Area of a zone of the sphere between two longitudes and latitudes.
    GProp_GProps aProps;
    BRepGProp::SurfaceProperties(aBack, aProps);
    EXPECT_NEAR(aProps.Mass(), R * R * (c.u1 - c.u0) * (std::sin(c.v1) - std::sin(c.v0)), 1e-6 * aProps.Mass());

    int aNbPoles = 0;
    for (TopExp_Explorer aFx(aBack, TopAbs_FACE); aFx.More(); aFx.Next())
    {
      const TopoDS_Face aF = TopoDS::Face(aFx.Current().Oriented(TopAbs_FORWARD));
      for (TopExp_Explorer aW(aF, TopAbs_WIRE); aW.More(); aW.Next())
      {
        std::vector<TopoDS_Edge> aUses;
        for (BRepTools_WireExplorer anE(TopoDS::Wire(aW.Current()), aF); anE.More(); anE.Next())
          aUses.push_back(anE.Current());
        for (std::size_t i = 0; i < aUses.size(); ++i)
        {
          Standard_Real aFirst = 0.0, aLast = 0.0;
          ASSERT_FALSE(BRep_Tool::CurveOnSurface(aUses[i], aF, aFirst, aLast).IsNull());
          if (!BRep_Tool::Degenerated(aUses[i]))
            continue;
          ++aNbPoles;
          // From the end of the use before to the start of the one after,
          // at latitude +-pi/2.
          const gp_Pnt2d aStart = endOf(aUses[i], aF, false), anEnd = endOf(aUses[i], aF, true);
          EXPECT_LT(aStart.Distance(endOf(aUses[(i + aUses.size() - 1) % aUses.size()], aF, true)), 1e-9);
          EXPECT_LT(anEnd.Distance(endOf(aUses[(i + 1) % aUses.size()], aF, false)), 1e-9);
          EXPECT_NEAR(std::abs(aStart.Y()), M_PI / 2, 1e-9);
          EXPECT_NEAR(anEnd.Y(), aStart.Y(), 1e-12);
          // Along the pole by the face's width, towards -u at the north pole.
          EXPECT_NEAR(anEnd.X() - aStart.X(), (aStart.Y() > 0 ? -1 : 1) * (c.u1 - c.u0), 1e-9);
        }
      }
    }
    EXPECT_EQ(aNbPoles, c.poles);
  }
}
TEST(IGESControl_ReadPoleEdges, EdgesOfNoLengthAtThePolesRunAlongThemAsGiven)
{
  // A whole sphere bounded by two meridians lying on each other (u 0 and
  // 2 pi, an edge each) and, at each pole, an edge not marked degenerated
  // whose 3D curve is a B-spline of no length, between two vertices there.
  const double                        R = 16.6;
  const Handle(Geom_SphericalSurface) aS =
    new Geom_SphericalSurface(gp_Ax3(gp_Pnt(-7, 4, 2), gp_Dir(0, 1, 1), gp_Dir(1, 0, 0)), R);
  const BRep_Builder aB;
  TopoDS_Face        aFace;
  aB.MakeFace(aFace, aS, 1e-7);
  const gp_Pnt       aSouth = aS->Value(0.0, -M_PI / 2), aNorth = aS->Value(0.0, M_PI / 2);
  TopoDS_Vertex      aS1, aS2, aN1, aN2;
  aB.MakeVertex(aS1, aSouth, 1e-7);
  aB.MakeVertex(aS2, aSouth, 1e-7);
  aB.MakeVertex(aN1, aNorth, 1e-7);
  aB.MakeVertex(aN2, aNorth, 1e-7);
  // An edge on the face along theCurve over [theF, theL], its parameter
  // curve the line from theUV in theDir (run at unit speed).
  const auto anEdge = [&](const Handle(Geom_Curve)& theCurve, const double theF, const double theL,
                          const TopoDS_Vertex& theV1, const TopoDS_Vertex& theV2, const gp_Pnt2d& theUV,
                          const gp_Dir2d& theDir) {
    const TopoDS_Edge anE = BRepLib_MakeEdge(theCurve, theV1, theV2, theF, theL).Edge();
    aB.UpdateEdge(anE, new Geom2d_Line(theUV.Translated(gp_Vec2d(theDir) * -theF), theDir), aFace, 1e-7);
    return anE;
  };
  const auto aPoint = [](const gp_Pnt& theP) { return pointCurve(theP, 2 * M_PI); };
  TopoDS_Wire aWire;
  aB.MakeWire(aWire);
  aB.Add(aWire, anEdge(aPoint(aSouth), 0, 2 * M_PI, aS1, aS2, gp_Pnt2d(0, -M_PI / 2), gp_Dir2d(1, 0)));
  aB.Add(aWire, anEdge(aS->UIso(0.0), -M_PI / 2, M_PI / 2, aS2, aN2, gp_Pnt2d(2 * M_PI, -M_PI / 2), gp_Dir2d(0, 1)));
  aB.Add(aWire, anEdge(aPoint(aNorth), 0, 2 * M_PI, aN2, aN1, gp_Pnt2d(2 * M_PI, M_PI / 2), gp_Dir2d(-1, 0)));
  aB.Add(aWire, anEdge(aS->UIso(0.0), -M_PI / 2, M_PI / 2, aS1, aN1, gp_Pnt2d(0, -M_PI / 2), gp_Dir2d(0, 1))
                  .Reversed());
  aB.Add(aFace, aWire);
  const double anArea = 4 * M_PI * R * R;
  {
    const IGESControlShapeCheck::Figures aFig = IGESControlShapeCheck::Measure(aFace);
    ASSERT_EQ(aFig.Failing(), 0u) << aFig.Line();
    GProp_GProps aProps;
    BRepGProp::SurfaceProperties(aFace, aProps);
    ASSERT_NEAR(aProps.Mass(), anArea, 1e-6 * anArea);
  }

  for (const int aMode : {0, 1}) // faces, B-rep
  {
    SCOPED_TRACE(aMode);
    IGESControlShapeCheck::Figures aFig;
    const TopoDS_Shape             aBack = readBackValid(aFace, aMode, aFig);
    ASSERT_FALSE(aBack.IsNull());
    EXPECT_EQ(aFig.usesWithoutPCurve, 0);
    EXPECT_EQ(aFig.facesNoArea, 0);
    GProp_GProps aProps;
    BRepGProp::SurfaceProperties(aBack, aProps);
    EXPECT_NEAR(aProps.Mass(), anArea, 1e-6 * anArea);
    // Each pole run round once: by a segment of a whole period along it,
    // the parameter curve of the edge of no length there, which stays as
    // it was given (not degenerated, its 3D curve kept).
    const EdgesOfNoLength anEdges = edgesOfNoLength(aBack);
    EXPECT_EQ(anEdges.edges, 4);
    ASSERT_EQ(anEdges.runs.size(), 2u);
    for (const gp_Vec2d& aRun : anEdges.runs)
      EXPECT_NEAR(std::abs(aRun.X()), 2 * M_PI, 1e-9);
  }
}
} // namespace

TEST(IGESControl_ReadPoleEdges, AnEdgeOfNoLengthAlongACollapsedSideOfAPatchStaysAsGiven)
{
  // A biquadratic patch whose side v = 0 collapses to the origin, bounded
  // by its four sides: along that side an edge not marked degenerated
  // whose 3D curve is a B-spline of no length between two vertices there,
  // as a file gives it.  Read back without parameter curves in either
  // mode: the same four edges, that one still of no length along the side
  // from u = 0 to 1, and no degenerated edge added beside it.
  TColgp_Array2OfPnt aPoles(1, 3, 1, 3);
  for (int i = 1; i <= 3; ++i)
  {
    aPoles(i, 1) = gp_Pnt(0, 0, 0);
    aPoles(i, 2) = gp_Pnt(i - 2.0, i == 2 ? 1.5 : 1.0, 0.5);
    aPoles(i, 3) = gp_Pnt(2.0 * (i - 2), i == 2 ? 3.0 : 2.0, 1.0);
  }
  const Handle(Geom_BezierSurface) aS = new Geom_BezierSurface(aPoles);
  const BRep_Builder               aB;
  TopoDS_Face                      aFace;
  aB.MakeFace(aFace, aS, 1e-7);
  TopoDS_Vertex anApex1, anApex2, aC1, aC0;
  aB.MakeVertex(anApex1, gp_Pnt(0, 0, 0), 1e-7);
  aB.MakeVertex(anApex2, gp_Pnt(0, 0, 0), 1e-7);
  aB.MakeVertex(aC1, aS->Value(1, 1), 1e-7);
  aB.MakeVertex(aC0, aS->Value(0, 1), 1e-7);
  // An edge of the face along theCurve over [0, 1] from theV1 to theV2,
  // its parameter curve the line from theUV along theDir.
  const auto anEdge = [&](const Handle(Geom_Curve)& theCurve, const TopoDS_Vertex& theV1, const TopoDS_Vertex& theV2,
                          const gp_Pnt2d& theUV, const gp_Dir2d& theDir) {
    const TopoDS_Edge anE = BRepLib_MakeEdge(theCurve, theV1, theV2, 0.0, 1.0).Edge();
    aB.UpdateEdge(anE, new Geom2d_Line(theUV, theDir), aFace, 1e-7);
    return anE;
  };
  TopoDS_Wire aWire;
  aB.MakeWire(aWire);
  aB.Add(aWire, anEdge(pointCurve(gp_Pnt(0, 0, 0), 1.0), anApex1, anApex2, gp_Pnt2d(0, 0), gp_Dir2d(1, 0)));
  aB.Add(aWire, anEdge(aS->UIso(1.0), anApex2, aC1, gp_Pnt2d(1, 0), gp_Dir2d(0, 1)));
  aB.Add(aWire, anEdge(aS->VIso(1.0), aC0, aC1, gp_Pnt2d(0, 1), gp_Dir2d(1, 0)).Reversed());
  aB.Add(aWire, anEdge(aS->UIso(0.0), anApex1, aC0, gp_Pnt2d(0, 0), gp_Dir2d(0, 1)).Reversed());
  aB.Add(aFace, aWire);
  ASSERT_EQ(IGESControlShapeCheck::Measure(aFace).Failing(), 0u) << IGESControlShapeCheck::Measure(aFace).Line();

  for (const int aMode : {0, 1}) // faces, B-rep
  {
    SCOPED_TRACE(aMode);
    IGESControlShapeCheck::Figures aFig;
    const TopoDS_Shape             aBack = readBackValid(aFace, aMode, aFig);
    ASSERT_FALSE(aBack.IsNull());
    const EdgesOfNoLength anEdges = edgesOfNoLength(aBack);
    EXPECT_EQ(anEdges.edges, 4);
    ASSERT_EQ(anEdges.runs.size(), 1u);
    EXPECT_NEAR(std::abs(anEdges.runs[0].X()), 1.0, 1e-9);
    EXPECT_NEAR(anEdges.runs[0].Y(), 0.0, 1e-9);
  }
}
