#include <BRepToIGES_BRWire.hxx>

#include <BRepTools.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2dToIGES_Geom2dCurve.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom2d_Curve.hxx>
#include <GeomToIGES_GeomCurve.hxx>
#include <GeomToIGES_GeomPoint.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_CartesianPoint.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <IGESConvGeom_GeomBuilder.hxx>
#include <IGESData_HArray1OfIGESEntity.hxx>
#include <Interface_Static.hxx>
#include <IGESGeom_CompositeCurve.hxx>
#include <Precision.hxx>
#include <ShapeConstruct_Curve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <ShapeAnalysis.hxx>
#include <ShapeBuild_Edge.hxx>
#include <ShapeFix_Edge.hxx>
#include <ShapeFix_Wire.hxx>
#include <Standard_Failure.hxx>
#include <Standard_OutOfMemory.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <gp.hxx>
#include <gp_Trsf2d.hxx>
#include <gp_Vec2d.hxx>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
const Standard_Real THE_2PI        = 6.283185307179586;
const Standard_Real THE_DEG_TO_RAD = 0.017453292519943295;
const Standard_Real THE_RAD_TO_DEG = 57.29577951308232;

// One entity, or a composite curve of several; null for none.
Handle(IGESData_IGESEntity) chain(const std::vector<Handle(IGESData_IGESEntity)>& theCurves)
{
  if (theCurves.empty())
    return nullptr;
  if (theCurves.size() == 1)
    return theCurves.front();
  Handle(IGESData_HArray1OfIGESEntity) aList =
    new IGESData_HArray1OfIGESEntity(1, static_cast<Standard_Integer>(theCurves.size()));
  for (std::size_t i = 0; i < theCurves.size(); ++i)
    aList->SetValue(static_cast<Standard_Integer>(i) + 1, theCurves[i]);
  Handle(IGESGeom_CompositeCurve) aComposite = new IGESGeom_CompositeCurve;
  aComposite->Init(aList);
  return aComposite;
}

Standard_Boolean hasVertex(const TopoDS_Shape& theShape)
{
  TopExp_Explorer anExp(theShape, TopAbs_VERTEX);
  return anExp.More();
}

void transform(Handle(Geom2d_Curve)& theCurve, const gp_Trsf2d& theTrsf)
{
  theCurve->Transform(theTrsf);
}

void translate(Handle(Geom2d_Curve)& theCurve, const Standard_Real theDU, const Standard_Real theDV)
{
  gp_Trsf2d aTrsf;
  aTrsf.SetTranslation(gp_Vec2d(theDU, theDV));
  transform(theCurve, aTrsf);
}

// The curve reversed in place, its range turned with it.
template <class TheCurve>
void reverse(const TheCurve& theCurve, Standard_Real& theFirst, Standard_Real& theLast)
{
  const Standard_Real aFirst = theCurve->ReversedParameter(theLast);
  const Standard_Real aLast  = theCurve->ReversedParameter(theFirst);
  theCurve->Reverse();
  theFirst = aFirst;
  theLast  = aLast;
}

// A B-spline parameter curve of degree 2 or more whose poles run along one
// line, in order, is the segment between its ends over [theFirst,
// theLast]: it is written as that segment, a B-spline of degree 1 and two
// poles over the same range (written as a line entity, of range [0, 1],
// such segments on surfaces of revolution came back with loops that no
// longer bounded their faces).  Other curves are given back.
Handle(Geom2d_Curve) straightened(const Handle(Geom2d_Curve)& theCurve, const Standard_Real theFirst,
                                  const Standard_Real theLast)
{
  const Handle(Geom2d_BSplineCurve) aBSpline = Handle(Geom2d_BSplineCurve)::DownCast(theCurve);
  if (aBSpline.IsNull() || aBSpline->Degree() < 2 || !(theLast > theFirst))
    return theCurve;
  const gp_Pnt2d      aStart = aBSpline->Value(theFirst), anEnd = aBSpline->Value(theLast);
  const gp_Vec2d      aChord(aStart, anEnd);
  const Standard_Real aLength = aChord.Magnitude();
  if (aLength <= Precision::PConfusion())
    return theCurve;
  const gp_Dir2d      aDir(aChord);
  const Standard_Real aTol  = Precision::PConfusion() * std::max(1.0, aLength);
  Standard_Real       aPrev = -Precision::Infinite();
  for (Standard_Integer i = 1; i <= aBSpline->NbPoles(); ++i)
  {
    const gp_Vec2d      aV(aStart, aBSpline->Pole(i));
    const Standard_Real anAlong = aV.Dot(gp_Vec2d(aDir));
    if (std::abs(aV.Crossed(gp_Vec2d(aDir))) > aTol || anAlong < aPrev - aTol)
      return theCurve;
    aPrev = std::max(aPrev, anAlong);
  }
  return ShapeConstruct_Curve::Segment2d(aStart, anEnd, theFirst, theLast);
}

// The poles theCurve is written with: a line or a conic is written whole
// in its own entity, counted as two.
template <class TheBSpline, class TheBezier, class TheTrimmed, class TheCurve>
Standard_Integer poleCount(const Standard_Handle<TheCurve>& theCurve)
{
  Standard_Handle<TheCurve> aCurve = theCurve;
  for (int aDepth = 0; aDepth < 8; ++aDepth)
  {
    const Standard_Handle<TheTrimmed> aTrimmed = Standard_Handle<TheTrimmed>::DownCast(aCurve);
    if (aTrimmed.IsNull())
      break;
    aCurve = aTrimmed->BasisCurve();
  }
  if (const Standard_Handle<TheBSpline> aBSpline = Standard_Handle<TheBSpline>::DownCast(aCurve))
    return aBSpline->NbPoles();
  if (const Standard_Handle<TheBezier> aBezier = Standard_Handle<TheBezier>::DownCast(aCurve))
    return aBezier->NbPoles();
  return 2;
}

// The B-spline theCurve is, or trims; null for another curve.
Handle(Geom_BSplineCurve) bsplineBasis(const Handle(Geom_Curve)& theCurve)
{
  Handle(Geom_Curve) aBasis = theCurve;
  while (Handle(Geom_TrimmedCurve) aTrimmed = Handle(Geom_TrimmedCurve)::DownCast(aBasis))
    aBasis = aTrimmed->BasisCurve();
  return Handle(Geom_BSplineCurve)::DownCast(aBasis);
}

// theEdge's 3D curve as it is written in faces mode: placed by the edge's
// location, turned the edge's way, over its range in theFirst, theLast.
// Null for an edge without 3D curve.
Handle(Geom_Curve) writtenCurve(const TopoDS_Edge& theEdge, Standard_Real& theFirst, Standard_Real& theLast)
{
  TopLoc_Location           aLoc;
  const Handle(Geom_Curve)& aCurve = BRep_Tool::Curve(theEdge, aLoc, theFirst, theLast);
  if (aCurve.IsNull())
    return nullptr;
  const gp_Trsf&     aTrsf = aLoc.Transformation();
  Handle(Geom_Curve) aCopy =
    Handle(Geom_Curve)::DownCast(aTrsf.Form() != gp_Identity ? aCurve->Transformed(aTrsf) : aCurve->Copy());
  if (theEdge.Orientation() == TopAbs_REVERSED)
    reverse(aCopy, theFirst, theLast);
  return aCopy;
}

// The circle theEdge's 3D curve runs along, a rational B-spline of degree
// 2 every span of which lies on it within the least tolerance, as it is
// written in faces mode: its X axis at the edge's start, and the angle of
// its end in theSweep.  Null for any other edge.
Handle(Geom_Circle) arcOf(const TopoDS_Edge& theEdge, Standard_Real& theSweep)
{
  if (theEdge.IsNull() || BRep_Tool::Degenerated(theEdge))
    return nullptr;
  Standard_Real             aFirst = 0.0, aLast = 0.0;
  const Handle(Geom_Curve)& aCurve = BRep_Tool::Curve(theEdge, aFirst, aLast);
  if (aCurve.IsNull() || Precision::IsInfinite(aFirst) || Precision::IsInfinite(aLast))
    return nullptr;
  // Only a rational B-spline of degree 2 is worth copying as written.
  const Handle(Geom_BSplineCurve) aBSpline = bsplineBasis(aCurve);
  if (aBSpline.IsNull() || aBSpline->Degree() != 2 || !aBSpline->IsRational())
    return nullptr;
  const Handle(Geom_BSplineCurve) aWritten = bsplineBasis(writtenCurve(theEdge, aFirst, aLast));
  return GeomToIGES_GeomCurve::CircleOf(aWritten, aFirst, aLast, Precision::Confusion(), theSweep);
}

Standard_Boolean isLineRevolution(const Handle(Geom_Surface)& theSurface)
{
  Handle(Geom_SurfaceOfRevolution) aRevolution = Handle(Geom_SurfaceOfRevolution)::DownCast(theSurface);
  if (aRevolution.IsNull())
    return Standard_False;
  Handle(Geom_Curve) aGeneratrix = aRevolution->BasisCurve();
  if (Handle(Geom_TrimmedCurve) aTrimmed = Handle(Geom_TrimmedCurve)::DownCast(aGeneratrix))
    aGeneratrix = aTrimmed->BasisCurve();
  return aGeneratrix->IsKind(STANDARD_TYPE(Geom_Line));
}
} // namespace

//=================================================================================================

Handle(IGESData_IGESEntity) BRepToIGES_BRWire::TransferWire(const TopoDS_Shape& theShape)
{
  if (theShape.IsNull())
    return nullptr;
  switch (theShape.ShapeType())
  {
    case TopAbs_VERTEX:
      return TransferVertex(TopoDS::Vertex(theShape));
    case TopAbs_EDGE:
      return once(theShape, [&]() { return transferAlone(TopoDS::Edge(theShape)); });
    case TopAbs_WIRE:
      return TransferWire(TopoDS::Wire(theShape));
    default:
      return nullptr;
  }
}

Handle(IGESData_IGESEntity) BRepToIGES_BRWire::TransferVertex(const TopoDS_Vertex& theVertex)
{
  if (theVertex.IsNull())
    return nullptr;
  Handle(Geom_CartesianPoint) aPoint = new Geom_CartesianPoint(BRep_Tool::Pnt(theVertex));
  GeomToIGES_GeomPoint        aTool;
  aTool.SetModel(GetModel());
  return aTool.TransferPoint(aPoint);
}

// The point of the vertex, and theFill() (the vertex's parameters) when
// there is a vertex.
template <class TheFill>
static Handle(IGESData_IGESEntity) pointAnd(BRepToIGES_BRWire& theTool, const TopoDS_Vertex& theVertex,
                                            const TheFill& theFill)
{
  Handle(IGESData_IGESEntity) aPoint = theTool.TransferVertex(theVertex);
  if (!theVertex.IsNull())
    theFill();
  return aPoint;
}

Handle(IGESData_IGESEntity) BRepToIGES_BRWire::TransferVertex(const TopoDS_Vertex& theVertex,
                                                              const TopoDS_Edge& theEdge, Standard_Real& theParameter)
{
  return pointAnd(*this, theVertex, [&]() { theParameter = BRep_Tool::Parameter(theVertex, theEdge); });
}

Handle(IGESData_IGESEntity) BRepToIGES_BRWire::TransferVertex(const TopoDS_Vertex& theVertex,
                                                              const TopoDS_Edge& theEdge, const TopoDS_Face& theFace,
                                                              Standard_Real& theParameter)
{
  return pointAnd(*this, theVertex, [&]() { theParameter = BRep_Tool::Parameter(theVertex, theEdge, theFace); });
}

Handle(IGESData_IGESEntity) BRepToIGES_BRWire::TransferVertex(const TopoDS_Vertex& theVertex,
                                                              const TopoDS_Edge& theEdge,
                                                              const Handle(Geom_Surface)& theSurface,
                                                              const TopLoc_Location& theLocation,
                                                              Standard_Real& theParameter)
{
  return pointAnd(*this, theVertex, [&]() {
    theParameter = BRep_Tool::Parameter(theVertex, theEdge, theSurface, theLocation);
  });
}

Handle(IGESData_IGESEntity) BRepToIGES_BRWire::TransferVertex(const TopoDS_Vertex& theVertex,
                                                              const TopoDS_Face& theFace, gp_Pnt2d& thePoint)
{
  return pointAnd(*this, theVertex, [&]() { thePoint = BRep_Tool::Parameters(theVertex, theFace); });
}

Handle(IGESData_IGESEntity) BRepToIGES_BRWire::TransferEdge(const TopoDS_Edge&     theEdge,
                                                            const Standard_Boolean theIsBRepMode)
{
  if (theEdge.IsNull())
    return nullptr;
  Handle(IGESData_IGESEntity) aResult;
  Standard_Real               aFirst = 0.0, aLast = 0.0;
  // B-rep mode keeps the edge's own direction.
  const Handle(Geom_Curve) aCopy =
    writtenCurve(theIsBRepMode ? TopoDS::Edge(theEdge.Oriented(TopAbs_FORWARD)) : theEdge, aFirst, aLast);
  if (!aCopy.IsNull())
  {
    GeomToIGES_GeomCurve aTool;
    aTool.SetModel(GetModel());
    aResult = aTool.TransferCurve(aCopy, aFirst, aLast);
  }
  SetShapeResult(theEdge, aResult);
  return aResult;
}

Handle(IGESData_IGESEntity) BRepToIGES_BRWire::transferAlone(const TopoDS_Edge& theEdge)
{
  Standard_Real             aSweep  = 0.0;
  const Handle(Geom_Circle) aCircle = arcOf(theEdge, aSweep);
  if (aCircle.IsNull())
    return TransferEdge(theEdge, Standard_False);
  GeomToIGES_GeomCurve aTool;
  aTool.SetModel(GetModel());
  Handle(IGESData_IGESEntity) aResult = aTool.TransferCurve(aCircle, 0.0, aSweep);
  SetShapeResult(theEdge, aResult);
  return aResult;
}

Handle(IGESData_IGESEntity) BRepToIGES_BRWire::TransferEdge(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace,
                                                            const Standard_Real    theLength,
                                                            const Standard_Boolean theIsBRepMode)
{
  if (theEdge.IsNull() || !GetPCurveMode() || (!theIsBRepMode && BRep_Tool::Degenerated(theEdge)))
    return nullptr;
  const Standard_Boolean isAnalytic = theIsBRepMode && !GetConvertSurfaceMode();

  Standard_Real        aFirst = 0.0, aLast = 0.0;
  Handle(Geom2d_Curve) aPCurve = BRep_Tool::CurveOnSurface(theEdge, theFace, aFirst, aLast);
  if (aPCurve.IsNull() && !BRep_Tool::Degenerated(theEdge))
  {
    // An edge without parameter curve on a curved face gets the projection
    // of its 3D curve, where it lies on the surface within its tolerance.
    const Handle(Geom_Surface)& aBasis = BRep_Tool::Surface(theFace);
    if (!aBasis.IsNull() && !aBasis->IsKind(STANDARD_TYPE(Geom_Plane)))
    {
      Handle(ShapeFix_Edge) aFix = new ShapeFix_Edge;
      aFix->FixAddPCurve(theEdge, theFace, std::max(BRep_Tool::Tolerance(theEdge), Precision::Confusion()));
      aPCurve = BRep_Tool::CurveOnSurface(theEdge, theFace, aFirst, aLast);
    }
  }
  if (aPCurve.IsNull())
  {
    SetShapeResult(theEdge, Handle(Standard_Transient)());
    return nullptr;
  }
  TopLoc_Location             aLoc;
  const Handle(Geom_Surface)& aSurface = BRep_Tool::Surface(theFace, aLoc);
  if (aSurface.IsNull() || aSurface->IsKind(STANDARD_TYPE(Geom_Plane)))
    return nullptr;
  if (!myRange.Face().IsSame(theFace))
    SetFaceRange(BRepToIGES_FaceRange(theFace));
  const Standard_Real aUMin = myRange.U0(), aUMax = myRange.U1(), aVMin = myRange.V0(), aVMax = myRange.V1();

  Handle(Geom_Surface) aWork = aSurface;
  if (Handle(Geom_RectangularTrimmedSurface) aTrimmed = Handle(Geom_RectangularTrimmedSurface)::DownCast(aSurface))
    aWork = aTrimmed->BasisSurface();
  else if (Handle(Geom_OffsetSurface) anOffset = Handle(Geom_OffsetSurface)::DownCast(aSurface))
    aWork = anOffset->BasisSurface();

  const Standard_Boolean isCylinder   = aWork->IsKind(STANDARD_TYPE(Geom_CylindricalSurface));
  const Standard_Boolean isCone       = aWork->IsKind(STANDARD_TYPE(Geom_ConicalSurface));
  const Standard_Boolean isSphere     = aWork->IsKind(STANDARD_TYPE(Geom_SphericalSurface));
  const Standard_Boolean isTorus      = aWork->IsKind(STANDARD_TYPE(Geom_ToroidalSurface));
  const Standard_Boolean isRevolution = aWork->IsKind(STANDARD_TYPE(Geom_SurfaceOfRevolution));
  Handle(Geom_SurfaceOfLinearExtrusion) anExtrusion = Handle(Geom_SurfaceOfLinearExtrusion)::DownCast(aWork);

  // A line generatrix starts at VMin.
  Handle(Geom2d_Curve) aCurve = Handle(Geom2d_Curve)::DownCast(aPCurve->Copy());
  if ((!isAnalytic && (isCylinder || isCone)) || isLineRevolution(aWork))
    translate(aCurve, 0.0, -aVMin);

  // A periodic B-spline is written from its first period.
  if (Handle(Geom_BSplineSurface) aBSpline = Handle(Geom_BSplineSurface)::DownCast(aWork))
  {
    Standard_Real aU0, aU1, aV0, aV1;
    aBSpline->Bounds(aU0, aU1, aV0, aV1);
    const Standard_Real eps    = Precision::PConfusion();
    const Standard_Real aShiftU =
      (aBSpline->IsUPeriodic() && std::abs(aUMin - aU0) > eps) ? ShapeAnalysis::AdjustToPeriod(aUMin, aU0, aU1) : 0.0;
    const Standard_Real aShiftV =
      (aBSpline->IsVPeriodic() && std::abs(aVMin - aV0) > eps) ? ShapeAnalysis::AdjustToPeriod(aVMin, aV0, aV1) : 0.0;
    if (std::abs(aShiftU) > eps || std::abs(aShiftV) > eps)
      translate(aCurve, aShiftU, aShiftV);
  }

  // Surfaces written as revolutions: (u, v) becomes (v, 2 pi - u), v first
  // taken into the range a reader gives a circular arc generatrix.
  if ((!isAnalytic && (isCylinder || isCone || isSphere)) || isRevolution || isTorus)
  {
    if (myGeneratrixShift != 0.0)
      translate(aCurve, 0.0, myGeneratrixShift);
    gp_Trsf2d aSwap;
    aSwap.SetMirror(gp_Ax2d(gp::Origin2d(), gp_Dir2d(1.0, 1.0)));
    transform(aCurve, aSwap);
    gp_Trsf2d aFlip;
    aFlip.SetMirror(gp::OX2d());
    transform(aCurve, aFlip);
    translate(aCurve, 0.0, THE_2PI);
  }

  // The solid surfaces take their angles in degrees.
  Standard_Real aLength = theLength;
  if (isAnalytic)
  {
    if (isCylinder || isCone)
      aLength = THE_DEG_TO_RAD;
    if (isSphere || isTorus)
    {
      gp_Trsf2d aScale;
      aScale.SetScale(gp::Origin2d(), THE_RAD_TO_DEG);
      aFirst = aCurve->TransformedParameter(aFirst, aScale);
      aLast  = aCurve->TransformedParameter(aLast, aScale);
      transform(aCurve, aScale);
    }
    if (isCone)
    {
      Handle(Geom_ConicalSurface) aCone = Handle(Geom_ConicalSurface)::DownCast(aWork);
      if (aCone->SemiAngle() < 0.0)
        translate(aCurve, 0.0, 2.0 * aCone->RefRadius() / std::sin(aCone->SemiAngle()));
    }
  }

  gp_Trsf2d     aTrsf;
  Standard_Real aUFactor = 1.0;
  if (theIsBRepMode && aWork->IsKind(STANDARD_TYPE(Geom_Plane)))
    aTrsf.SetScale(gp::Origin2d(), 1.0 / GetUnit());
  Standard_Real aWU0 = 0.0, aWU1 = 1.0;
  if (!anExtrusion.IsNull())
  {
    Standard_Real aWV0, aWV1;
    anExtrusion->Bounds(aWU0, aWU1, aWV0, aWV1);
    // The directrix of an unbounded basis curve spans the face's bounds.
    if (Precision::IsInfinite(aWU0))
      aWU0 = aUMin;
    if (Precision::IsInfinite(aWU1))
      aWU1 = aUMax;
    aTrsf.SetScale(gp::Origin2d(), 1.0 / (aVMax - aVMin));
    aUFactor = (aVMax - aVMin) / (aWU1 - aWU0);
  }
  if (isCylinder || isCone || isRevolution)
    aUFactor = 1.0 / aLength;
  ShapeBuild_Edge aSBE;
  aCurve = aSBE.TransformPCurve(aCurve, aTrsf, aUFactor, aFirst, aLast);
  if (!anExtrusion.IsNull())
  {
    gp_Trsf2d aShift;
    aShift.SetTranslation(gp_Vec2d(-aWU0 / (aWU1 - aWU0), -aVMin / (aVMax - aVMin)));
    aCurve = aSBE.TransformPCurve(aCurve, aShift, 1.0, aFirst, aLast);
  }

  aCurve = straightened(aCurve, aFirst, aLast);
  if (theEdge.Orientation() == TopAbs_REVERSED)
    reverse(aCurve, aFirst, aLast);

  Geom2dToIGES_Geom2dCurve aTool;
  aTool.SetModel(GetModel());
  Handle(IGESData_IGESEntity) aResult = aTool.Transfer2dCurve(aCurve, aFirst, aLast);
  SetShapeResult(theEdge, aResult);
  return aResult;
}

// Calls theEach on the edges of theWire in connection order: walked alone,
// or reordered on theFace when one is given.  A wire without vertex and a
// null edge are reported on the wire.
template <class TheEach>
static void eachEdge(BRepToIGES_BRWire& theTool, const TopoDS_Wire& theWire, const TopoDS_Face* theFace,
                     const TheEach& theEach)
{
  if (!hasVertex(theWire))
  {
    theTool.AddWarning(theWire, " no Vertex associated to the Wire");
    return;
  }
  auto aVisit = [&](const TopoDS_Edge& theEdge) {
    if (theEdge.IsNull())
      theTool.AddWarning(theWire, "an Edge is a null entity");
    else
      theEach(theEdge);
  };
  if (theFace == nullptr)
  {
    for (BRepTools_WireExplorer anExp(theWire); anExp.More(); anExp.Next())
      aVisit(anExp.Current());
    return;
  }
  ShapeFix_Wire aFix(theWire, *theFace, Precision::Confusion());
  aFix.FixReorder();
  const Handle(ShapeExtend_WireData)& aData = aFix.WireData();
  for (Standard_Integer i = 1; i <= aData->NbEdges(); ++i)
    aVisit(aData->Edge(i));
}

// Appends theEntity when it is not null.
static void keep(std::vector<Handle(IGESData_IGESEntity)>& theList, const Handle(IGESData_IGESEntity)& theEntity)
{
  if (!theEntity.IsNull())
    theList.push_back(theEntity);
}

template <class TheMake>
Handle(IGESData_IGESEntity) BRepToIGES_BRWire::once(const TopoDS_Shape& theShape, const TheMake& theMake)
{
  const auto aDone = myAlone.find(theShape);
  if (aDone != myAlone.end())
    return aDone->second;
  Handle(IGESData_IGESEntity) aResult = theMake();
  if (!aResult.IsNull())
    myAlone.emplace(theShape, aResult);
  return aResult;
}

Handle(IGESData_IGESEntity) BRepToIGES_BRWire::TransferWire(const TopoDS_Wire& theWire)
{
  if (theWire.IsNull())
    return nullptr;
  return once(theWire, [&]() {
    std::vector<Handle(IGESData_IGESEntity)> aCurves;
    eachEdge(*this, theWire, nullptr, [&](const TopoDS_Edge& theEdge) {
      keep(aCurves, once(theEdge, [&]() { return transferAlone(theEdge); }));
    });
    Handle(IGESData_IGESEntity) aResult = chain(aCurves);
    SetShapeResult(theWire, aResult);
    return aResult;
  });
}

Handle(IGESData_IGESEntity) BRepToIGES_BRWire::TransferWire(const TopoDS_Wire& theWire, const TopoDS_Face& theFace,
                                                            Handle(IGESData_IGESEntity)& theCurve2d,
                                                            const Standard_Real          theLength)
{
  if (theWire.IsNull())
    return nullptr;
  // A loop whose parameter curves outweigh its 3D curves is written in
  // model space only.
  Standard_Boolean anIsLight = Standard_False;
  {
    Standard_Integer aWeight2d = 0, aWeight3d = 0;
    Standard_Boolean isWeighed = hasVertex(theWire);
    for (TopoDS_Iterator anIt(theWire); anIt.More() && isWeighed; anIt.Next())
      isWeighed = anIt.Value().ShapeType() == TopAbs_EDGE
               && Weights(TopoDS::Edge(anIt.Value()), theFace, aWeight2d, aWeight3d, Standard_True);
    anIsLight = isWeighed && IsOutweighed(aWeight2d, aWeight3d);
  }
  std::vector<TopoDS_Edge> anEdges;
  eachEdge(*this, theWire, &theFace, [&](const TopoDS_Edge& theEdge) { anEdges.push_back(theEdge); });
  // A loop with a run of straight edges is written in model space only
  // where the reader's projection gives every parameter curve again and
  // splits none of its curves: its straight runs then go as polylines.
  // (Loops of planar faces, written in model space anyway, keep a curve
  // entity per edge.)
  Standard_Boolean isProjected = Standard_False;
  if (!anIsLight)
  {
    Standard_Boolean hasRun = Standard_False;
    gp_Pnt           aStart, anEnd;
    for (std::size_t i = 0; i + 1 < anEdges.size() && !hasRun; ++i)
      hasRun = IsStraight(anEdges[i], aStart, anEnd) && IsStraight(anEdges[i + 1], aStart, anEnd);
    // Straight parameter curves weigh no more than what the reader would
    // have to project again: such loops are written as they are.
    Standard_Boolean isCurved = Standard_False;
    for (std::size_t i = 0; i < anEdges.size() && hasRun && !isCurved; ++i)
    {
      Standard_Real              aFirst = 0.0, aLast = 0.0;
      const Handle(Geom2d_Curve) aPCurve = BRep_Tool::CurveOnSurface(anEdges[i], theFace, aFirst, aLast);
      isCurved = !aPCurve.IsNull()
              && poleCount<Geom2d_BSplineCurve, Geom2d_BezierCurve, Geom2d_TrimmedCurve>(aPCurve) > 2;
    }
    // Shown so far on surfaces of revolution of a B-spline only (a polygon
    // turned about an axis): other surfaces keep their loops as they are.
    const Handle(Geom_SurfaceOfRevolution) aRevolution =
      Handle(Geom_SurfaceOfRevolution)::DownCast(BRep_Tool::Surface(theFace));
    anIsLight = hasRun && isCurved && !aRevolution.IsNull()
             && aRevolution->BasisCurve()->IsKind(STANDARD_TYPE(Geom_BSplineCurve));
    for (std::size_t i = 0; i < anEdges.size() && anIsLight; ++i)
      anIsLight = !HasCorner(anEdges[i]) && IsProjectedAgain(anEdges[i], theFace);
    isProjected = anIsLight;
  }
  std::vector<Handle(IGESData_IGESEntity)> aCurves, aCurves2d, aResults2d;
  Standard_Boolean                         isIncomplete = Standard_False;
  for (std::size_t i = 0; i < anEdges.size() && !anIsLight; ++i)
  {
    const Handle(IGESData_IGESEntity) aCurve2d = TransferEdge(anEdges[i], theFace, theLength, Standard_False);
    keep(aCurves2d, aCurve2d);
    aResults2d.push_back(aCurve2d);
    isIncomplete = isIncomplete || (aCurve2d.IsNull() && !BRep_Tool::Degenerated(anEdges[i]));
  }
  // A parameter-space loop with an edge missing would not close: the wire
  // is written in model space only.
  if (isIncomplete && !aCurves2d.empty())
  {
    AddWarning(theWire, "an edge has no parameter curve: the wire is written in model space only");
    aCurves2d.clear();
  }
  if (isProjected)
    transferModelSpace(anEdges, aCurves);
  else if (aCurves2d.empty())
    for (const TopoDS_Edge& anEdge : anEdges)
      keep(aCurves, transferAlone(anEdge));
  else
  {
    // Each edge keeps its parameter-space result bound.
    for (std::size_t i = 0; i < anEdges.size(); ++i)
    {
      keep(aCurves, TransferEdge(anEdges[i], Standard_False));
      SetShapeResult(anEdges[i], aResults2d[i]);
    }
  }
  theCurve2d                          = chain(aCurves2d);
  Handle(IGESData_IGESEntity) aResult = chain(aCurves);
  SetShapeResult(theWire, aResult);
  return aResult;
}

namespace
{
// theCurve over [theFirst, theLast] as the reader makes it again from the
// B-spline entity written for it: a B-spline cut to that range, its knots
// clamped at the range's ends (a periodic one first brought into its first
// period, the range moved with it, as the entity is written).  The same
// geometry in another form, whose projection need not be the same to the
// last digits: a curve along a side of a surface, projected from its
// unclamped knots, may fail to project from the clamped ones.  Other
// curves, and a B-spline that cannot be cut, are read as they are.
Handle(Geom_Curve) curveAsRead(const Handle(Geom_Curve)& theCurve, Standard_Real& theFirst, Standard_Real& theLast)
{
  const Handle(Geom_BSplineCurve) aBasis = bsplineBasis(theCurve);
  if (aBasis.IsNull())
    return theCurve;
  try
  {
    const Handle(Geom_BSplineCurve) aCopy  = Handle(Geom_BSplineCurve)::DownCast(aBasis->Copy());
    const Standard_Real             eps    = Precision::PConfusion();
    Standard_Real                   aFirst = theFirst, aLast = theLast;
    if (aCopy->IsPeriodic())
    {
      const Standard_Real aShift =
        ShapeAnalysis::AdjustToPeriod(aFirst, aCopy->FirstParameter(), aCopy->LastParameter());
      aFirst += aShift;
      aLast += aShift;
      if (!(aLast > aCopy->LastParameter() + eps))
        aCopy->SetNotPeriodic();
    }
    if (aLast - aFirst > eps)
      aCopy->Segment(aFirst, aLast);
    theFirst = aFirst;
    theLast  = aLast;
    return aCopy;
  }
  catch (const Standard_OutOfMemory&)
  {
    throw; // out of memory: the caller's failure, never a fallback
  }
  catch (const Standard_Failure&)
  {
    return theCurve;
  }
}

// The parameter curve on theFace that the reader's projection gives
// theEdge's 3D curve: made on a bare copy of the edge as the reader makes
// it (its 3D curve as read, its range and vertices, and theTolerance, the
// edge's by default), its range in theFirst, theLast; the copy in theBare
// when asked.  Null when the projection fails.
Handle(Geom2d_Curve) projectBare(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace, Standard_Real& theFirst,
                                 Standard_Real& theLast, TopoDS_Edge* theBare = nullptr,
                                 const Standard_Real theTolerance = -1.0)
{
  TopLoc_Location           aLoc;
  Standard_Real             aStart = 0.0, anEnd = 0.0;
  const Handle(Geom_Curve)& aCurve = BRep_Tool::Curve(theEdge, aLoc, aStart, anEnd);
  if (aCurve.IsNull())
    return nullptr;
  const Handle(Geom_Curve) aRead = curveAsRead(aCurve, aStart, anEnd);
  BRep_Builder             aB;
  TopoDS_Edge              aBare;
  aB.MakeEdge(aBare, aRead, theTolerance > 0.0 ? theTolerance : BRep_Tool::Tolerance(theEdge));
  aB.Range(aBare, aStart, anEnd);
  for (TopoDS_Iterator aV(theEdge, Standard_False); aV.More(); aV.Next())
    aB.Add(aBare, aV.Value());
  Handle(ShapeFix_Edge) aFix = new ShapeFix_Edge;
  aFix->FixAddPCurve(aBare, theFace, std::max(BRep_Tool::Tolerance(theEdge), Precision::Confusion()));
  if (theBare != nullptr)
    *theBare = aBare;
  return BRep_Tool::CurveOnSurface(aBare, theFace, theFirst, theLast);
}

// The start and the end of theEdge's parameter curve on theFace as the
// edge runs; false without curve.
Standard_Boolean ends(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace, gp_Pnt2d& theStart, gp_Pnt2d& theEnd)
{
  Standard_Real              aFirst = 0.0, aLast = 0.0;
  const Handle(Geom2d_Curve) aCurve = BRep_Tool::CurveOnSurface(theEdge, theFace, aFirst, aLast);
  if (aCurve.IsNull() || Precision::IsInfinite(aFirst) || Precision::IsInfinite(aLast))
    return Standard_False;
  const Standard_Boolean isReversed = theEdge.Orientation() == TopAbs_REVERSED;
  theStart                          = aCurve->Value(isReversed ? aLast : aFirst);
  theEnd                            = aCurve->Value(isReversed ? aFirst : aLast);
  return Standard_True;
}
} // namespace

Standard_Boolean BRepToIGES_BRWire::Weights(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace,
                                            Standard_Integer& theCurve2d, Standard_Integer& theCurve3d,
                                            const Standard_Boolean theIsSmooth)
{
  if (BRep_Tool::Degenerated(theEdge) || BRep_Tool::IsClosed(theEdge, theFace))
    return Standard_False;
  // Only a B-spline surface is left to the projection: on a surface of
  // revolution, a trimmed or an offset one, curves projected again may
  // take another branch of the parameter space.
  if (!BRep_Tool::Surface(theFace)->IsKind(STANDARD_TYPE(Geom_BSplineSurface)))
    return Standard_False;
  Standard_Real              aFirst = 0.0, aLast = 0.0;
  const Handle(Geom_Curve)   aCurve = BRep_Tool::Curve(theEdge, aFirst, aLast);
  const Handle(Geom2d_Curve) aPCurve = BRep_Tool::CurveOnSurface(theEdge, theFace, aFirst, aLast);
  if (aCurve.IsNull() || aPCurve.IsNull())
    return Standard_False;
  // The reader splits a model-space curve at its corners: the edge would
  // come back as several.
  if (theIsSmooth && HasCorner(theEdge))
    return Standard_False;
  theCurve2d += poleCount<Geom2d_BSplineCurve, Geom2d_BezierCurve, Geom2d_TrimmedCurve>(aPCurve);
  theCurve3d += poleCount<Geom_BSplineCurve, Geom_BezierCurve, Geom_TrimmedCurve>(aCurve);
  return Standard_True;
}

Standard_Boolean BRepToIGES_BRWire::IsNaturalSide(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace)
{
  if (BRep_Tool::Degenerated(theEdge) || BRep_Tool::IsClosed(theEdge, theFace))
    return Standard_False;
  const Handle(Geom_BSplineSurface) aSurface = Handle(Geom_BSplineSurface)::DownCast(BRep_Tool::Surface(theFace));
  Standard_Real                     aFirst = 0.0, aLast = 0.0;
  const Handle(Geom2d_Curve)        aPCurve = BRep_Tool::CurveOnSurface(theEdge, theFace, aFirst, aLast);
  const Handle(Geom2d_Line)         aLine   = Handle(Geom2d_Line)::DownCast(aPCurve);
  if (aSurface.IsNull() || aLine.IsNull() || BRep_Tool::Curve(theEdge, aFirst, aLast).IsNull()
      || aSurface->IsUPeriodic() || aSurface->IsVPeriodic())
    return Standard_False;
  Standard_Real aU0, aU1, aV0, aV1;
  aSurface->Bounds(aU0, aU1, aV0, aV1);
  const gp_Pnt2d      aP   = aLine->Location();
  const gp_Dir2d      aDir = aLine->Direction();
  const Standard_Real eps  = Precision::PConfusion();
  const Standard_Boolean isSide =
    (std::abs(aDir.Y()) <= eps && (std::abs(aP.Y() - aV0) <= eps || std::abs(aP.Y() - aV1) <= eps))
    || (std::abs(aDir.X()) <= eps && (std::abs(aP.X() - aU0) <= eps || std::abs(aP.X() - aU1) <= eps));
  if (!isSide)
    return Standard_False;
  // The 3D curve on the side itself, not only within the edge's tolerance.
  TopLoc_Location           aLoc;
  Standard_Real             aStart = 0.0, anEnd = 0.0;
  const Handle(Geom_Curve)& aCurve = BRep_Tool::Curve(theEdge, aLoc, aStart, anEnd);
  if (!aLoc.IsIdentity() || !theFace.Location().IsIdentity())
    return Standard_False;
  // A side shrunk to about a point is kept: its projection is no curve.
  Standard_Real aLength = 0.0;
  gp_Pnt        aPrev   = aCurve->Value(aStart);
  for (int i = 0; i <= 8; ++i)
  {
    const Standard_Real t   = aStart + (anEnd - aStart) * i / 8.0;
    const gp_Pnt2d      aUV = aLine->Value(t);
    const gp_Pnt        aP3 = aCurve->Value(t);
    if (aSurface->Value(aUV.X(), aUV.Y()).Distance(aP3) > Precision::Confusion())
      return Standard_False;
    aLength += aPrev.Distance(aP3);
    aPrev = aP3;
  }
  if (!(aLength > 100.0 * std::max(BRep_Tool::Tolerance(theEdge), Precision::Confusion())))
    return Standard_False;

  // The projection, as a reader makes it, finds the side again.
  Standard_Real              aF2 = 0.0, aL2 = 0.0;
  const Handle(Geom2d_Curve) aProjected = projectBare(theEdge, theFace, aF2, aL2);
  if (aProjected.IsNull())
    return Standard_False;
  for (int i = 0; i <= 4; ++i)
  {
    const Standard_Real t = aStart + (anEnd - aStart) * i / 4.0;
    if (aProjected->Value(aF2 + (aL2 - aF2) * i / 4.0).Distance(aLine->Value(t)) > eps)
      return Standard_False;
  }
  return Standard_True;
}

Standard_Boolean BRepToIGES_BRWire::HasCorner(const TopoDS_Edge& theEdge)
{
  Standard_Real                   aStart = 0.0, anEnd = 0.0;
  const Handle(Geom_BSplineCurve) aBSpline = bsplineBasis(BRep_Tool::Curve(theEdge, aStart, anEnd));
  if (aBSpline.IsNull())
    return Standard_False;
  for (Standard_Integer i = 2; i < aBSpline->NbKnots(); ++i)
    if (aBSpline->Multiplicity(i) >= aBSpline->Degree() && aBSpline->Knot(i) > aStart + Precision::PConfusion()
        && aBSpline->Knot(i) < anEnd - Precision::PConfusion())
    {
      // A circle's spans are written as one arc.
      Standard_Real aSweep = 0.0;
      return arcOf(theEdge, aSweep).IsNull();
    }
  return Standard_False;
}

Standard_Boolean BRepToIGES_BRWire::CurveEnds(const TopoDS_Edge& theEdge, Handle(Geom_Curve)& theBasis,
                                              Standard_Real& theFirst, Standard_Real& theLast, gp_Pnt& theStart,
                                              gp_Pnt& theEnd)
{
  if (theEdge.IsNull())
    return Standard_False;
  TopLoc_Location           aLoc;
  const Handle(Geom_Curve)& aCurve = BRep_Tool::Curve(theEdge, aLoc, theFirst, theLast);
  if (aCurve.IsNull() || Precision::IsInfinite(theFirst) || Precision::IsInfinite(theLast))
    return Standard_False;
  theBasis = aCurve;
  while (Handle(Geom_TrimmedCurve) aTrimmed = Handle(Geom_TrimmedCurve)::DownCast(theBasis))
    theBasis = aTrimmed->BasisCurve();
  theStart = aCurve->Value(theFirst).Transformed(aLoc.Transformation());
  theEnd   = aCurve->Value(theLast).Transformed(aLoc.Transformation());
  return Standard_True;
}

Standard_Boolean BRepToIGES_BRWire::IsStraight(const TopoDS_Edge& theEdge, gp_Pnt& theStart, gp_Pnt& theEnd)
{
  Handle(Geom_Curve) aBasis;
  Standard_Real      aFirst = 0.0, aLast = 0.0;
  if (theEdge.IsNull() || BRep_Tool::Degenerated(theEdge)
      || !CurveEnds(theEdge, aBasis, aFirst, aLast, theStart, theEnd))
    return Standard_False;
  const Handle(Geom_BSplineCurve) aBSpline = Handle(Geom_BSplineCurve)::DownCast(aBasis);
  if (!aBasis->IsKind(STANDARD_TYPE(Geom_Line))
      && (aBSpline.IsNull() || aBSpline->Degree() != 1 || aBSpline->NbPoles() != 2))
    return Standard_False;
  if (theEdge.Orientation() == TopAbs_REVERSED)
    std::swap(theStart, theEnd);
  return Standard_True;
}

Standard_Boolean BRepToIGES_BRWire::IsProjectedAgain(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace)
{
  if (BRep_Tool::Degenerated(theEdge) || BRep_Tool::IsClosed(theEdge, theFace))
    return Standard_False;
  const Handle(Geom_Surface)& aSurface = BRep_Tool::Surface(theFace);
  TopLoc_Location             aLoc;
  Standard_Real               aStart = 0.0, anEnd = 0.0, aFirst = 0.0, aLast = 0.0;
  const Handle(Geom_Curve)&   aCurve  = BRep_Tool::Curve(theEdge, aLoc, aStart, anEnd);
  const Handle(Geom2d_Curve)  aPCurve = BRep_Tool::CurveOnSurface(theEdge, theFace, aFirst, aLast);
  if (aSurface.IsNull() || aSurface->IsKind(STANDARD_TYPE(Geom_Plane)) || aCurve.IsNull() || aPCurve.IsNull()
      || !aLoc.IsIdentity() || !theFace.Location().IsIdentity() || Precision::IsInfinite(aStart)
      || Precision::IsInfinite(anEnd) || Precision::IsInfinite(aFirst) || Precision::IsInfinite(aLast))
    return Standard_False;
  const Standard_Real        aTol = std::max(BRep_Tool::Tolerance(theEdge), Precision::Confusion());
  Standard_Real              aF2 = 0.0, aL2 = 0.0;
  TopoDS_Edge                aBare;
  // The edge as read, before its projection, has the least tolerance.
  const Handle(Geom2d_Curve) aProjected =
    projectBare(theEdge, theFace, aF2, aL2, &aBare, Precision::Confusion());
  // A projection that needs a tolerance well above the edge's would come
  // back as a looser edge.
  if (aProjected.IsNull() || BRep_Tool::Tolerance(aBare) > 1.1 * aTol)
    return Standard_False;
  Standard_Real aUMin, aUMax, aVMin, aVMax;
  BRepTools::UVBounds(theFace, aUMin, aUMax, aVMin, aVMax);
  const Standard_Real aBranch = 1.0e-3 * gp_Pnt2d(aUMin, aVMin).Distance(gp_Pnt2d(aUMax, aVMax));
  const Standard_Real aUP = aSurface->IsUPeriodic() ? aSurface->UPeriod() : 0.0;
  const Standard_Real aVP = aSurface->IsVPeriodic() ? aSurface->VPeriod() : 0.0;
  // The whole periods between the two curves, taken at their middles.
  const gp_Pnt2d aMid = aPCurve->Value(0.5 * (aFirst + aLast)), aMid2 = aProjected->Value(0.5 * (aF2 + aL2));
  const gp_Vec2d aShift(aUP > 0.0 ? aUP * std::round((aMid.X() - aMid2.X()) / aUP) : 0.0,
                        aVP > 0.0 ? aVP * std::round((aMid.Y() - aMid2.Y()) / aVP) : 0.0);
  const int aNb = 8;
  for (int i = 0; i <= aNb; ++i)
  {
    const gp_Pnt2d aUV  = aPCurve->Value(aFirst + (aLast - aFirst) * i / aNb);
    const gp_Pnt2d aUV2 = aProjected->Value(aF2 + (aL2 - aF2) * i / aNb).Translated(aShift);
    if (aUV.Distance(aUV2) > aBranch
        || aSurface->Value(aUV.X(), aUV.Y()).Distance(aSurface->Value(aUV2.X(), aUV2.Y())) > aTol)
      return Standard_False;
  }
  return Standard_True;
}

void BRepToIGES_BRWire::transferModelSpace(const std::vector<TopoDS_Edge>&           theEdges,
                                           std::vector<Handle(IGESData_IGESEntity)>& theCurves)
{
  // A joint the reader would take for no corner: the middle point within
  // this of the chord of its neighbours (at the chord-length parameter its
  // polyline gives it) is a knot the reader removes.
  Standard_Real aFloor = std::max(Interface_Static::RVal("write.precision.val"), Precision::Confusion());
  std::vector<gp_Pnt>      aPoints;
  std::vector<TopoDS_Edge> aRun;
  const auto               aFlush = [&]() {
    if (aRun.size() == 1)
      keep(theCurves, transferAlone(aRun.front()));
    else if (aRun.size() > 1)
    {
      IGESConvGeom_GeomBuilder aBuilder;
      for (const gp_Pnt& aP : aPoints)
        aBuilder.AddXYZ(aP.XYZ() / GetUnit());
      const Handle(IGESData_IGESEntity) aPolyline = aBuilder.MakeCopiousData(2, Standard_True);
      for (const TopoDS_Edge& anEdge : aRun)
        SetShapeResult(anEdge, aPolyline);
      theCurves.push_back(aPolyline);
    }
    aRun.clear();
    aPoints.clear();
  };
  for (const TopoDS_Edge& anEdge : theEdges)
  {
    gp_Pnt aStart, anEnd;
    if (!IsStraight(anEdge, aStart, anEnd))
    {
      aFlush();
      keep(theCurves, transferAlone(anEdge));
      continue;
    }
    // Every point of a polyline is a vertex the reader makes: the edge's
    // own ends, its vertices' tolerance kept.
    Standard_Real aTol = aFloor;
    for (TopoDS_Iterator aV(anEdge); aV.More(); aV.Next())
      aTol = std::max(aTol, BRep_Tool::Tolerance(TopoDS::Vertex(aV.Value())));
    aTol = std::max(aTol, BRep_Tool::Tolerance(anEdge));
    const Standard_Boolean isLong = aStart.Distance(anEnd) > 10.0 * aTol;
    if (!isLong || (!aRun.empty() && aPoints.back().Distance(aStart) > Precision::Confusion()))
      aFlush();
    if (!isLong)
    {
      keep(theCurves, transferAlone(anEdge));
      continue;
    }
    if (!aRun.empty())
    {
      // The joint at the run's last point: a corner the reader keeps.
      const gp_Pnt&       aPrev = aPoints[aPoints.size() - 2];
      const gp_Pnt&       aJoint = aPoints.back();
      const Standard_Real aL1 = aPrev.Distance(aJoint), aL2 = aJoint.Distance(anEnd);
      const gp_XYZ        anOnChord = aPrev.XYZ() + (anEnd.XYZ() - aPrev.XYZ()) * (aL1 / (aL1 + aL2));
      if ((aJoint.XYZ() - anOnChord).Modulus() <= 2.0 * aTol)
      {
        const gp_Pnt aLast = aPoints.back();
        aFlush();
        aPoints.push_back(aLast);
      }
    }
    if (aPoints.empty())
      aPoints.push_back(aStart);
    aPoints.push_back(anEnd);
    aRun.push_back(anEdge);
  }
  aFlush();
}

void BRepToIGES_BRWire::CompleteSeams(const TopoDS_Face& theFace)
{
  const Handle(Geom_Surface) aSurface = BRep_Tool::Surface(theFace);
  if (aSurface.IsNull())
    return;
  Standard_Real aU0, aU1, aV0, aV1;
  aSurface->Bounds(aU0, aU1, aV0, aV1);
  const Standard_Real aPeriodU =
    aSurface->IsUPeriodic() ? aSurface->UPeriod() : (aSurface->IsUClosed() ? aU1 - aU0 : 0.0);
  const Standard_Real aPeriodV =
    aSurface->IsVPeriodic() ? aSurface->VPeriod() : (aSurface->IsVClosed() ? aV1 - aV0 : 0.0);
  if (!(aPeriodU > 0.0) && !(aPeriodV > 0.0))
    return;
  BRep_Builder aBuilder;
  for (TopoDS_Iterator aW(theFace); aW.More(); aW.Next())
  {
    if (aW.Value().ShapeType() != TopAbs_WIRE)
      continue;
    std::vector<TopoDS_Edge> anEdges;
    for (TopoDS_Iterator anE(aW.Value()); anE.More(); anE.Next())
      if (anE.Value().ShapeType() == TopAbs_EDGE)
        anEdges.push_back(TopoDS::Edge(anE.Value()));
    const std::size_t aNb = anEdges.size();
    // The whole periods that bring the ends of use theIndex, moved by them,
    // nearest the end of the use before and the start of the one after.
    const auto aBestShift = [&](const std::size_t theIndex) {
      gp_Pnt2d aStart, anEnd, aPrevStart, aPrevEnd, aNextStart, aNextEnd;
      ends(anEdges[theIndex], theFace, aStart, anEnd);
      const Standard_Boolean hasPrev = ends(anEdges[(theIndex + aNb - 1) % aNb], theFace, aPrevStart, aPrevEnd);
      const Standard_Boolean hasNext = ends(anEdges[(theIndex + 1) % aNb], theFace, aNextStart, aNextEnd);
      gp_Vec2d      aBest(0.0, 0.0);
      Standard_Real aBestGap = Precision::Infinite();
      for (int k = -1; k <= 1; ++k)
        for (int l = -1; l <= 1; ++l)
        {
          if ((k != 0 && !(aPeriodU > 0.0)) || (l != 0 && !(aPeriodV > 0.0)))
            continue;
          const gp_Vec2d aShift(k * aPeriodU, l * aPeriodV);
          Standard_Real  aGap = 0.0;
          if (hasPrev)
            aGap += aPrevEnd.Distance(aStart.Translated(aShift));
          if (hasNext)
            aGap += aNextStart.Distance(anEnd.Translated(aShift));
          if (aGap < aBestGap - Precision::PConfusion())
          {
            aBestGap = aGap;
            aBest    = aShift;
          }
        }
      return aBest;
    };
    for (std::size_t i = 0; i < aNb; ++i)
      for (std::size_t j = i + 1; j < aNb; ++j)
      {
        if (!anEdges[i].IsSame(anEdges[j]) || anEdges[i].Orientation() == anEdges[j].Orientation()
            || BRepTools::IsReallyClosed(anEdges[i], theFace))
          continue;
        Standard_Real              aFirst = 0.0, aLast = 0.0;
        const Handle(Geom2d_Curve) aCurve = BRep_Tool::CurveOnSurface(anEdges[i], theFace, aFirst, aLast);
        if (aCurve.IsNull())
          continue;
        const gp_Vec2d aShiftI = aBestShift(i), aShiftJ = aBestShift(j);
        if (aShiftI.IsEqual(aShiftJ, Precision::PConfusion(), Precision::Angular()))
          continue;
        Handle(Geom2d_Curve) aCurveI = Handle(Geom2d_Curve)::DownCast(aCurve->Copy());
        Handle(Geom2d_Curve) aCurveJ = Handle(Geom2d_Curve)::DownCast(aCurve->Copy());
        translate(aCurveI, aShiftI.X(), aShiftI.Y());
        translate(aCurveJ, aShiftJ.X(), aShiftJ.Y());
        const Standard_Boolean isIForward = anEdges[i].Orientation() == TopAbs_FORWARD;
        aBuilder.UpdateEdge(anEdges[i], isIForward ? aCurveI : aCurveJ, isIForward ? aCurveJ : aCurveI, theFace,
                            BRep_Tool::Tolerance(anEdges[i]));
        aBuilder.Range(anEdges[i], theFace, aFirst, aLast);
      }
  }
}
