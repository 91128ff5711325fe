// Shapes built in memory for the shape translation tests, the texts of the
// messages a translator recorded on a shape, and parameter curves written
// on a surface of revolution checked against the surface a reader makes.
#ifndef BRepToIGES_TestShapes_HeaderFile
#define BRepToIGES_TestShapes_HeaderFile

#include "../GeomToIGES/GeomToIGES_TestTools.hxx"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepLib_MakeFace.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepToIGES_BREntity.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_Line.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_Surface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <IGESData_IGESModel.hxx>
#include <IGESGeom_SurfaceOfRevolution.hxx>
#include <IGESToBRep_BasicCurve.hxx>
#include <Interface_Check.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Wire.hxx>
#include <TransferBRep_ShapeMapper.hxx>
#include <gp_Ax3.hxx>
#include <gp_Pln.hxx>
#include <Standard_Failure.hxx>
#include <gp_Trsf.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace BRepToIGESTest
{
using GeomToIGESTest::model;

inline Handle(IGESData_IGESModel) inchModel()
{
  return model(1);
}

// The closed polygon through thePoints as a wire of line edges, in order.
inline TopoDS_Wire polygon(const std::vector<gp_Pnt>& thePoints)
{
  BRep_Builder               aBuilder;
  std::vector<TopoDS_Vertex> aVertices(thePoints.size());
  for (std::size_t i = 0; i < thePoints.size(); ++i)
    aBuilder.MakeVertex(aVertices[i], thePoints[i], 1e-7);
  TopoDS_Wire aWire;
  aBuilder.MakeWire(aWire);
  for (std::size_t i = 0; i < thePoints.size(); ++i)
  {
    const std::size_t j    = (i + 1) % thePoints.size();
    const double      aLen = thePoints[i].Distance(thePoints[j]);
    Handle(Geom_Line) aLine = new Geom_Line(thePoints[i], gp_Dir(gp_Vec(thePoints[i], thePoints[j])));
    aBuilder.Add(aWire, BRepBuilderAPI_MakeEdge(aLine, aVertices[i], aVertices[j], 0.0, aLen).Edge());
  }
  return aWire;
}

// The box [0, a] x [0, b] x [0, h]: four side faces on extrusions of the
// bottom edges, a bottom and a top face on planes, sharing 12 edges and 8
// vertices.
inline TopoDS_Solid box(const double theA, const double theB, const double theH)
{
  const TopoDS_Wire     aBottom = polygon({gp_Pnt(0, 0, 0), gp_Pnt(theA, 0, 0), gp_Pnt(theA, theB, 0), gp_Pnt(0, theB, 0)});
  BRepPrimAPI_MakePrism aPrism(aBottom, gp_Vec(0, 0, theH));
  BRep_Builder          aBuilder;
  TopoDS_Shell          aShell;
  aBuilder.MakeShell(aShell);
  for (TopExp_Explorer anExp(aPrism.Shape(), TopAbs_FACE); anExp.More(); anExp.Next())
    aBuilder.Add(aShell, anExp.Current());
  aBuilder.Add(aShell, BRepLib_MakeFace(gp_Pln(gp_Pnt(0, 0, 0), gp_Dir(0, 0, -1)), aBottom, Standard_True).Face());
  aBuilder.Add(aShell, BRepLib_MakeFace(gp_Pln(gp_Pnt(0, 0, theH), gp_Dir(0, 0, 1)),
                                        TopoDS::Wire(aPrism.LastShape()), Standard_True)
                         .Face());
  TopoDS_Solid aSolid;
  aBuilder.MakeSolid(aSolid);
  aBuilder.Add(aSolid, aShell);
  return aSolid;
}

// The warnings (or fails) recorded on theShape in theProcess, or in a
// translator's.
inline std::vector<std::string> messages(const Handle(Transfer_FinderProcess)& theProcess,
                                         const TopoDS_Shape& theShape, const bool theFails = false)
{
  std::vector<std::string>      aTexts;
  const Handle(Interface_Check) aCheck = theProcess->Check(new TransferBRep_ShapeMapper(theShape));
  if (aCheck.IsNull())
    return aTexts;
  const int aNb = theFails ? aCheck->NbFails() : aCheck->NbWarnings();
  for (int i = 1; i <= aNb; ++i)
    aTexts.emplace_back(theFails ? aCheck->CFail(i, Standard_False) : aCheck->CWarning(i, Standard_False));
  return aTexts;
}

inline std::vector<std::string> messages(const BRepToIGES_BREntity& theTool, const TopoDS_Shape& theShape,
                                         const bool theFails = false)
{
  return messages(theTool.GetTransferProcess(), theShape, theFails);
}
// A parameter curve that cannot be evaluated: every evaluation raises
// Standard_Failure "the curve cannot be evaluated", a failure of the
// kernels met in a translation.  Its range is [0, 1].
class UnevaluableCurve2d : public Geom2d_Curve
{
public:
  void             Reverse() override {}
  Standard_Real    ReversedParameter(const Standard_Real theU) const override { return 1.0 - theU; }
  Standard_Real    FirstParameter() const override { return 0.0; }
  Standard_Real    LastParameter() const override { return 1.0; }
  Standard_Boolean IsClosed() const override { return Standard_False; }
  Standard_Boolean IsPeriodic() const override { return Standard_False; }
  GeomAbs_Shape    Continuity() const override { return GeomAbs_CN; }
  Standard_Boolean IsCN(const Standard_Integer) const override { return Standard_True; }
  void             D0(const Standard_Real, gp_Pnt2d&) const override { fail(); }
  void             D1(const Standard_Real, gp_Pnt2d&, gp_Vec2d&) const override { fail(); }
  void             D2(const Standard_Real, gp_Pnt2d&, gp_Vec2d&, gp_Vec2d&) const override { fail(); }
  void             D3(const Standard_Real, gp_Pnt2d&, gp_Vec2d&, gp_Vec2d&, gp_Vec2d&) const override { fail(); }
  gp_Vec2d         DN(const Standard_Real, const Standard_Integer) const override
  {
    fail();
    return gp_Vec2d();
  }
  void                    Transform(const gp_Trsf2d&) override {}
  Handle(Geom2d_Geometry) Copy() const override { return new UnevaluableCurve2d; }

private:
  static void fail() { Standard_Failure::Raise("the curve cannot be evaluated"); }
};

// The segment of the parameter plane from theFrom to theTo over [theFirst,
// theLast]: a B-spline of degree 1.
inline Handle(Geom2d_BSplineCurve) segment2d(const gp_Pnt2d& theFrom, const gp_Pnt2d& theTo, const double theFirst,
                                             const double theLast)
{
  TColgp_Array1OfPnt2d    aPoles(1, 2);
  TColStd_Array1OfReal    aKnots(1, 2);
  TColStd_Array1OfInteger aMults(1, 2);
  aPoles(1) = theFrom;
  aPoles(2) = theTo;
  aKnots(1) = theFirst;
  aKnots(2) = theLast;
  aMults(1) = aMults(2) = 2;
  return new Geom2d_BSplineCurve(aPoles, aKnots, aMults, 1);
}

// A point of a face's parameter plane with the vertex made at its image.
struct Corner
{
  double        u, v;
  TopoDS_Vertex vertex;
};

inline Corner corner(const Handle(Geom_Surface)& theSurface, const double theU, const double theV)
{
  Corner aCorner{theU, theV, TopoDS_Vertex()};
  BRep_Builder().MakeVertex(aCorner.vertex, theSurface->Value(theU, theV), 1.0e-7);
  return aCorner;
}

// The edge of theFace from theFrom to theTo, two corners on the same iso
// of its surface (the same u, or the same v), run that way: the iso curve
// for 3D curve and the line of the parameter plane for parameter curve.
inline TopoDS_Edge isoEdge(const TopoDS_Face& theFace, const Corner& theFrom, const Corner& theTo)
{
  BRep_Builder                aB;
  TopLoc_Location             aLoc;
  const Handle(Geom_Surface)& aSurface = BRep_Tool::Surface(theFace, aLoc);
  const bool                  isU      = theFrom.u == theTo.u; // along v at constant u
  const double aFrom = isU ? theFrom.v : theFrom.u, aTo = isU ? theTo.v : theTo.u;
  const bool   isBack = aTo < aFrom;
  TopoDS_Edge  anEdge;
  aB.MakeEdge(anEdge, isU ? aSurface->UIso(theFrom.u) : aSurface->VIso(theFrom.v), 1.0e-7);
  aB.Add(anEdge, (isBack ? theTo : theFrom).vertex.Oriented(TopAbs_FORWARD));
  aB.Add(anEdge, (isBack ? theFrom : theTo).vertex.Oriented(TopAbs_REVERSED));
  aB.Range(anEdge, std::min(aFrom, aTo), std::max(aFrom, aTo));
  const Handle(Geom2d_Line) aLine = isU ? new Geom2d_Line(gp_Pnt2d(theFrom.u, 0.0), gp_Dir2d(0.0, 1.0))
                                        : new Geom2d_Line(gp_Pnt2d(0.0, theFrom.v), gp_Dir2d(1.0, 0.0));
  aB.UpdateEdge(anEdge, aLine, theFace, 1.0e-7);
  aB.Range(anEdge, theFace, std::min(aFrom, aTo), std::max(aFrom, aTo));
  return isBack ? TopoDS::Edge(anEdge.Reversed()) : anEdge;
}

// The wire of theFace through theCorners in order (back to the first),
// each side along an iso.
inline TopoDS_Wire isoLoop(const TopoDS_Face& theFace, const std::vector<Corner>& theCorners)
{
  BRep_Builder aB;
  TopoDS_Wire  aWire;
  aB.MakeWire(aWire);
  for (std::size_t i = 0; i < theCorners.size(); ++i)
    aB.Add(aWire, isoEdge(theFace, theCorners[i], theCorners[(i + 1) % theCorners.size()]));
  return aWire;
}

// A hole of theFace: the rectangle [theU0, theU1] x [theV0, theV1] of its
// parameter plane, run clockwise.
inline TopoDS_Wire rectangleHole(const TopoDS_Face& theFace, const double theU0, const double theU1,
                                 const double theV0, const double theV1)
{
  const Handle(Geom_Surface)& aS = BRep_Tool::Surface(theFace);
  return isoLoop(theFace, {corner(aS, theU0, theV0), corner(aS, theU0, theV1), corner(aS, theU1, theV1),
                           corner(aS, theU1, theV0)});
}

// A face of a sphere of radius ZONE_SPHERE_R, or a torus of radii
// ZONE_TORUS_R and ZONE_TORUS_MINOR, placed off the origin on a tilted axis,
// over [theU1, theU2] x [theV1, theV2].
constexpr double ZONE_SPHERE_R = 2.0, ZONE_TORUS_R = 5.0, ZONE_TORUS_MINOR = 1.5;

inline TopoDS_Face zoneFace(const bool theIsTorus, const double theU1, const double theU2, const double theV1,
                            const double theV2)
{
  const gp_Ax3         aFrame(gp_Pnt(12.0, -7.0, 4.0), gp_Dir(1.0, 2.0, 2.0), gp_Dir(2.0, -1.0, 0.0));
  Handle(Geom_Surface) aSurface;
  if (theIsTorus)
    aSurface = new Geom_ToroidalSurface(aFrame, ZONE_TORUS_R, ZONE_TORUS_MINOR);
  else
    aSurface = new Geom_SphericalSurface(aFrame, ZONE_SPHERE_R);
  return BRepLib_MakeFace(aSurface, theU1, theU2, theV1, theV2, 1e-7).Face();
}

// The parameter curves written for theFace on theSurface, a surface of
// revolution (120), against the surface as a reader makes it: the
// generatrix read as a curve through its own matrix over the range the
// reader gives it (a circular arc from the angles of its points), each
// point (s, t) of the parameter plane at the generatrix's s, turned by t
// about the axis, placed by the surface's matrix.  myBeyond is the largest
// distance of a curve (sampled) past the generatrix's range in s; myOff the
// largest distance of a curve's end, so placed, from the nearest vertex of
// theFace.
struct RevolutionCurves
{
  int    myNbCurves = 0;
  double myBeyond = 0.0, myOff = 0.0;
};

inline RevolutionCurves onRevolution(const Handle(IGESData_IGESEntity)&              theSurface,
                                     const std::vector<Handle(IGESData_IGESEntity)>& theCurves2d,
                                     const TopoDS_Face&                              theFace)
{
  RevolutionCurves                           aFigures;
  const Handle(IGESGeom_SurfaceOfRevolution) aRevolution = Handle(IGESGeom_SurfaceOfRevolution)::DownCast(theSurface);
  if (aRevolution.IsNull())
  {
    ADD_FAILURE() << "not a surface of revolution";
    return aFigures;
  }
  IGESToBRep_BasicCurve aReader;
  aReader.SetModeTransfer(Standard_False);
  const Handle(Geom_Curve) aGeneratrix = aReader.TransferBasicCurve(aRevolution->Generatrix());
  if (aGeneratrix.IsNull())
  {
    ADD_FAILURE() << "no generatrix";
    return aFigures;
  }
  const gp_Pnt  anAxis0 = aRevolution->AxisOfRevolution()->StartPoint();
  const gp_Pnt  anAxis1 = aRevolution->AxisOfRevolution()->EndPoint();
  const gp_Ax1  anAxis(anAxis0, gp_Vec(anAxis0, anAxis1));
  const auto    aPoint = [&](const gp_Pnt2d& theST) {
    gp_Trsf aTurn;
    aTurn.SetRotation(anAxis, theST.Y());
    gp_XYZ aP = aGeneratrix->Value(theST.X()).Transformed(aTurn).XYZ();
    aRevolution->Location().Transforms(aP);
    return gp_Pnt(aP);
  };
  TopTools_IndexedMapOfShape aVertices;
  TopExp::MapShapes(theFace, TopAbs_VERTEX, aVertices);
  const auto anOff = [&](const gp_Pnt& theP) {
    double aDist = 1e300;
    for (int i = 1; i <= aVertices.Extent(); ++i)
      aDist = std::min(aDist, theP.Distance(BRep_Tool::Pnt(TopoDS::Vertex(aVertices.FindKey(i)))));
    return aDist;
  };
  for (const Handle(IGESData_IGESEntity)& anEntity : theCurves2d)
  {
    const Handle(Geom2d_Curve) aCurve = aReader.Transfer2dBasicCurve(anEntity);
    if (aCurve.IsNull())
    {
      ADD_FAILURE() << "a parameter curve not read";
      continue;
    }
    ++aFigures.myNbCurves;
    const double aFirst = aCurve->FirstParameter(), aLast = aCurve->LastParameter();
    for (int i = 0; i <= 8; ++i)
    {
      const double aS = aCurve->Value(aFirst + (aLast - aFirst) * i / 8.0).X();
      aFigures.myBeyond =
        std::max({aFigures.myBeyond, aGeneratrix->FirstParameter() - aS, aS - aGeneratrix->LastParameter()});
    }
    aFigures.myOff =
      std::max({aFigures.myOff, anOff(aPoint(aCurve->Value(aFirst))), anOff(aPoint(aCurve->Value(aLast)))});
  }
  return aFigures;
}
} // namespace BRepToIGESTest

#endif
