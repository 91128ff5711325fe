/*
 * Turns IGES surface entities into faces or shells, bound to their entities so that a second
 * request gives the same shape. One dispatcher picks the transfer by entity type, and transfers
 * that rest on a basis surface call it again for that basis; curves go through a curve tool built
 * from this one. Contours of trimmed and bounded surfaces also need the map from IGES parameters
 * to those of the face, which ParamSurface composes from the entity type, the face's seam and the
 * sweep length. That length is shared state: the dispatcher resets it, the revolution and the
 * tabulated cylinder set it, and it must be read right after the transfer it belongs to.
 */
#include <IGESToBRep_TopoSurface.hxx>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepFill.hxx>
#include <BRepGProp.hxx>
#include <BRepLib_MakeFace.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <BSplCLib.hxx>
#include <ElCLib.hxx>
#include <ElSLib.hxx>
#include <GProp_GProps.hxx>
#include <GeomConvert.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_ElementarySurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <IGESBasic_SingleParent.hxx>
#include <IGESData_ToolHelpers.hxx>
#include <IGESData_ToolLocation.hxx>
#include <IGESGeom_BoundedSurface.hxx>
#include <IGESGeom_CircularArc.hxx>
#include <IGESGeom_CurveOnSurface.hxx>
#include <IGESGeom_Line.hxx>
#include <IGESGeom_OffsetSurface.hxx>
#include <IGESGeom_Plane.hxx>
#include <IGESGeom_RuledSurface.hxx>
#include <IGESGeom_SurfaceOfRevolution.hxx>
#include <IGESGeom_TabulatedCylinder.hxx>
#include <IGESGeom_TrimmedSurface.hxx>
#include <IGESSolid_ConicalSurface.hxx>
#include <IGESSolid_CylindricalSurface.hxx>
#include <IGESSolid_SphericalSurface.hxx>
#include <IGESSolid_ToroidalSurface.hxx>
#include <IGESToBRep.hxx>
#include <IGESToBRep_BasicSurface.hxx>
#include <IGESToBRep_TopoCurve.hxx>
#include <Precision.hxx>
#include <ShapeAlgo.hxx>
#include <ShapeAlgo_AlgoContainer.hxx>
#include <ShapeAnalysis.hxx>
#include <ShapeExtend_WireData.hxx>
#include <ShapeFix_Wire.hxx>
#include <Standard_Failure.hxx>
#include <Standard_OutOfMemory.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <gp.hxx>
#include <gp_Ax2d.hxx>
#include <gp_Circ2d.hxx>

namespace
{
// Compared with parameters: edge ranges against [0, 1], a sweep in radians against a full turn,
// the V bounds of an extruded face. Near 1e6 neighbouring doubles lie about 1.2e-10 apart, so the
// difference of two such angles still resolves it.
constexpr Standard_Real THE_PARAM_CONFUSION = 1.e-9;

// The largest angle of a surface of revolution: beyond it the doubles no
// longer resolve its parameter to THE_PARAM_CONFUSION.
constexpr Standard_Real THE_MAX_ANGLE = 1.e6;

// The single edge of theShape as a curve over its range (trimmed when the
// range is not the curve's own).
Standard_Boolean getSingleCurve(const TopoDS_Shape& theShape, Handle(Geom_Curve)& theCurve)
{
  // The explorer visits an edge once for each use, so a seam used twice counts as two and is
  // refused.
  Standard_Integer aNb = 0;
  Standard_Real    aFirst = 0.0, aLast = 0.0;
  for (TopExp_Explorer anExp(theShape, TopAbs_EDGE); anExp.More(); anExp.Next())
  {
    const TopoDS_Edge& anEdge = TopoDS::Edge(anExp.Current());
    if (anEdge.IsNull())
      continue;
    ++aNb;
    // This form of Curve builds the edge's location into the curve, so a generatrix rotated by
    // Move comes out already rotated. A later edge overwrites an earlier one, hence the count of
    // exactly one below; on a false return theCurve may hold a curve all the same.
    theCurve = BRep_Tool::Curve(anEdge, aFirst, aLast);
  }
  if (aNb != 1 || theCurve.IsNull())
    return Standard_False;
  // The range is compared exactly. An edge over half a circle is trimmed to [0, pi]; a line, whose
  // own range is infinite, is trimmed to the ends of its edge. Callers can then take
  // FirstParameter and LastParameter as the edge's range.
  if (theCurve->FirstParameter() != aFirst || theCurve->LastParameter() != aLast)
    theCurve = new Geom_TrimmedCurve(theCurve, aFirst, aLast, Standard_True, Standard_True);
  return Standard_True;
}

// theCurve over [theFirst, theLast] as a B-spline on [0, 1], when it converts.
void toUnitBSpline(Handle(Geom_Curve)& theCurve, const Standard_Real theFirst, const Standard_Real theLast)
{
  // The cast gives the same object, and Segment and SetKnots change it in place: pass a curve that
  // nothing else uses, as reparamEdge does with its copy.
  Handle(Geom_BSplineCurve) aBS = Handle(Geom_BSplineCurve)::DownCast(theCurve);
  if (!aBS.IsNull())
    aBS->Segment(theFirst, theLast);
  else
  {
    Handle(Geom_Curve) aCurve = theCurve;
    if (theFirst > aCurve->FirstParameter() || theLast < aCurve->LastParameter())
      aCurve = new Geom_TrimmedCurve(aCurve, theFirst, theLast, Standard_True, Standard_True);
    aBS = GeomConvert::CurveToBSplineCurve(aCurve, Convert_RationalC1);
  }
  if (aBS.IsNull())
    return;
  // A linear map of the knots keeps the shape and the relative speed: knots 2, 3, 6 become 0,
  // 0.25, 1.
  TColStd_Array1OfReal aKnots(1, aBS->NbKnots());
  aBS->Knots(aKnots);
  BSplCLib::Reparametrize(0.0, 1.0, aKnots);
  aBS->SetKnots(aKnots);
  theCurve = aBS;
}

// The edge's curve as a B-spline on [0, 1]: always (theAnyCurve) or only
// for a line.
void reparamEdge(const TopoDS_Edge& theEdge, const Standard_Boolean theAnyCurve)
{
  // The location is asked for apart, so the curve stays in its own frame and goes back under the
  // same location; a curve with the location built in would be moved twice.
  TopLoc_Location    aLoc;
  Standard_Real      aFirst = 0.0, aLast = 0.0;
  Handle(Geom_Curve) aCurve = BRep_Tool::Curve(theEdge, aLoc, aFirst, aLast);
  if (aCurve.IsNull())
    return;
  if (!theAnyCurve && !aCurve->IsKind(STANDARD_TYPE(Geom_Line)))
    return;
  // Only the any-curve mode skips an edge already on [0, 1]; in the line mode a line over [0, 1]
  // is converted as well.
  if (theAnyCurve && Abs(aFirst) <= THE_PARAM_CONFUSION && Abs(aLast - 1.0) <= THE_PARAM_CONFUSION)
    return;
  // The curve may be shared by other edges, so the copy is cut and reparametrised. The edge itself
  // is changed through its TShape: shapes that share the edge see the new curve too.
  Handle(Geom_Curve) aCopy = Handle(Geom_Curve)::DownCast(aCurve->Copy());
  toUnitBSpline(aCopy, aFirst, aLast);
  BRep_Builder aB;
  // The range must follow the curve: a line edge of 25 units had [0, 25], which would run outside
  // the new curve, defined on [0, 1].
  aB.UpdateEdge(theEdge, aCopy, aLoc, Precision::Confusion());
  aB.Range(theEdge, 0.0, 1.0);
}

// A line is parametrised by length, while a ruled surface pairs points of equal parameter. Edges
// on other curves keep their ranges here; the one-edge case of TransferRuledSurface brings them to
// [0, 1] later.
void reparamLineEdges(const TopoDS_Shape& theShape)
{
  for (TopExp_Explorer anExp(theShape, TopAbs_EDGE); anExp.More(); anExp.Next())
    reparamEdge(TopoDS::Edge(anExp.Current()), Standard_False);
}

// Counts the direct children and does not descend, so it fits a wire and not a shell or a face. An
// edge used twice counts twice.
Standard_Integer nbEdges(const TopoDS_Shape& theWire)
{
  Standard_Integer aNb = 0;
  for (TopoDS_Iterator anIt(theWire); anIt.More(); anIt.Next())
    ++aNb;
  return aNb;
}

// The only edge of a one-edge wire, with the wire's orientation composed.
TopoDS_Shape singleEdge(const TopoDS_Shape& theShape)
{
  // An edge, or a wire of several edges, comes back unchanged, so the caller must know the count
  // before casting to an edge. The shape must not be null, as ShapeType raises on a null shape.
  if (theShape.ShapeType() != TopAbs_WIRE || nbEdges(theShape) != 1)
    return theShape;
  TopoDS_Iterator anIt(theShape);
  return anIt.Value();
}

// A wire is returned as it is, sharing its edges with the source; an edge is put into a new wire.
// A null shape is not accepted.
TopoDS_Wire wireOf(const TopoDS_Shape& theShape)
{
  if (theShape.ShapeType() == TopAbs_WIRE)
    return TopoDS::Wire(theShape);
  Handle(ShapeExtend_WireData) aWD = new ShapeExtend_WireData();
  aWD->Add(theShape);
  return aWD->Wire();
}

// The last face of a shell, and their count.
Standard_Integer lastFace(const TopoDS_Shape& theShell, TopoDS_Shape& theFace)
{
  // theFace is left untouched when there is no face. Callers rely on this: they start it with the
  // shell itself and test the count or the type afterwards. For a shell of two faces it returns 2
  // with the second face.
  Standard_Integer aNb = 0;
  for (TopoDS_Iterator anIt(theShell); anIt.More(); anIt.Next())
  {
    if (anIt.Value().ShapeType() == TopAbs_FACE)
    {
      theFace = anIt.Value();
      ++aNb;
    }
  }
  return aNb;
}

// Null shapes and shells pass without a message. Only C0 itself is reported, whereas
// TransferTopoBasicSurface tests for less than C1 and so reports G1 as well.
void warnC0(IGESToBRep_TopoSurface& theTool, const Handle(IGESData_IGESEntity)& theStart, const TopoDS_Shape& theShape)
{
  if (theShape.IsNull() || theShape.ShapeType() != TopAbs_FACE)
    return;
  const Handle(Geom_Surface) aSurf = BRep_Tool::Surface(TopoDS::Face(theShape));
  if (!aSurf.IsNull() && aSurf->Continuity() == GeomAbs_C0)
    theTool.SendWarning(theStart, Message_Msg("IGES_1250"));
}
} // namespace

// A sweep length of 1.0 is neutral: ParamSurface multiplies and divides by it, so a surface
// without a sweep keeps its scale.
IGESToBRep_TopoSurface::IGESToBRep_TopoSurface()
    : mySweepLength(1.0)
{}

IGESToBRep_TopoSurface::IGESToBRep_TopoSurface(const IGESToBRep_CurveAndSurface& theCS)
    : IGESToBRep_CurveAndSurface(theCS)
    , mySweepLength(1.0)
{}

IGESToBRep_TopoSurface::IGESToBRep_TopoSurface(const Standard_Real theEps, const Standard_Real theEpsCoeff,
                                               const Standard_Real theEpsGeom, const Standard_Boolean theModeTransfer,
                                               const Standard_Boolean theModeApprox,
                                               const Standard_Boolean theOptimized)
    : IGESToBRep_CurveAndSurface(theEps, theEpsCoeff, theEpsGeom, theModeTransfer, theModeApprox, theOptimized)
    , mySweepLength(1.0)
{}

// Without a model or an entity the label is an empty string and not a null handle, so that it can
// go into a message argument as it is.
Handle(TCollection_HAsciiString) IGESToBRep_TopoSurface::label(const Handle(IGESData_IGESEntity)& theEnt) const
{
  if (GetModel().IsNull() || theEnt.IsNull())
    return new TCollection_HAsciiString("");
  return GetModel()->StringLabel(theEnt);
}

// The fail goes on theStart, the entity that refers to theSub, and the same key covers a null and
// a wrong reference. The predicate is called only for an entity that is not null.
Standard_Boolean IGESToBRep_TopoSurface::isOfKind(const Handle(IGESData_IGESEntity)& theStart,
                                                 const Handle(IGESData_IGESEntity)& theSub,
                                                 Standard_Boolean (*theIsKind)(const Handle(IGESData_IGESEntity)&),
                                                 const Standard_CString theKey)
{
  if (!theSub.IsNull() && theIsKind(theSub))
    return Standard_True;
  SendFail(theStart, Message_Msg(theKey));
  return Standard_False;
}

// Move composes the entity's transformation in front of the location the shape already has, so
// call it once per result. The unit factor acts on the translation: with 25.4 a shift of 2 becomes
// 50.8. When the conversion fails the shape stays where it is, with a warning. The precision set
// here is not put back.
void IGESToBRep_TopoSurface::place(const Handle(IGESData_IGESEntity)& theStart, TopoDS_Shape& theShape)
{
  if (theShape.IsNull() || !theStart->HasTransf())
    return;
  SetEpsilon(1.e-4);
  gp_Trsf aTrsf;
  if (IGESData_ToolLocation::ConvertLocation(GetEpsilon(), theStart->CompoundLocation(), aTrsf, GetUnitFactor()))
    theShape.Move(TopLoc_Location(aTrsf));
  else
    SendWarning(theStart, Message_Msg("IGES_1035"));
}

// Finds again the sweep length of a surface whose shape was bound earlier, since the dispatcher
// has just reset the field and no transfer runs to set it. The rules for the revolution and the
// tabulated cylinder must stay in step with their transfers, or the contours on a reused face
// would be scaled differently from those on a new one.
Standard_Real IGESToBRep_TopoSurface::cachedSweepLength(const Handle(IGESData_IGESEntity)& theStart,
                                                        const TopoDS_Shape&                theShape) const
{
  const Handle(IGESGeom_SurfaceOfRevolution) aRev = Handle(IGESGeom_SurfaceOfRevolution)::DownCast(theStart);
  if (!aRev.IsNull())
  {
    const Handle(IGESGeom_Line) aLine = Handle(IGESGeom_Line)::DownCast(aRev->Generatrix());
    // As in TransferSurfaceOfRevolution, only a line as generatrix gives a length; another curve
    // keeps 1.0.
    if (aLine.IsNull())
      return 1.0;
    return aLine->StartPoint().Distance(aLine->EndPoint()) * GetUnitFactor();
  }
  if (theStart->IsKind(STANDARD_TYPE(IGESGeom_TabulatedCylinder)) && !theShape.IsNull())
  {
    TopoDS_Shape aFace = theShape;
    if (aFace.ShapeType() == TopAbs_SHELL && lastFace(theShape, aFace) == 0)
      return 1.0;
    if (aFace.ShapeType() != TopAbs_FACE)
      return 1.0;
    Standard_Real aU1, aU2, aV1, aV2;
    BRepTools::UVBounds(TopoDS::Face(aFace), aU1, aU2, aV1, aV2);
    // V runs along the extrusion by length, so its far bound is the signed sweep: [0, 30] gives 30
    // and [-30, 0] gives -30, the sign TransferTabulatedCylinder gives to a face that runs
    // backwards.
    return (aV2 <= THE_PARAM_CONFUSION && aV1 < -THE_PARAM_CONFUSION) ? aV1 : aV2;
  }
  return 1.0;
}

TopoDS_Shape IGESToBRep_TopoSurface::TransferTopoSurface(const Handle(IGESData_IGESEntity)& theStart)
{
  // Reset before the early returns, so that the length of an earlier surface does not reach this
  // one.
  mySweepLength = 1.0;
  if (failOnNull(theStart))
    return TopoDS_Shape();
  if (HasShapeResult(theStart))
  {
    const TopoDS_Shape aShape = GetShapeResult(theStart);
    mySweepLength             = cachedSweepLength(theStart, aShape);
    return aShape;
  }
  // Offset, trimmed and bounded surfaces come back to this method for their basis, so calls nest.
  // A refused entry returns null before anything is bound to the entity.
  const WalkSentry aSentry(*this, theStart);
  if (!aSentry.IsEntered())
    return TopoDS_Shape();
  // Basic surfaces are tested first. A type that no branch takes leaves aRes null, without a
  // message from here.
  TopoDS_Shape aRes;
  if (IGESToBRep::IsBasicSurface(theStart))
    aRes = TransferTopoBasicSurface(theStart);
  else if (theStart->IsKind(STANDARD_TYPE(IGESGeom_TrimmedSurface)))
    aRes = TransferTrimmedSurface(Handle(IGESGeom_TrimmedSurface)::DownCast(theStart));
  else if (theStart->IsKind(STANDARD_TYPE(IGESGeom_SurfaceOfRevolution)))
    aRes = TransferSurfaceOfRevolution(Handle(IGESGeom_SurfaceOfRevolution)::DownCast(theStart));
  else if (theStart->IsKind(STANDARD_TYPE(IGESGeom_TabulatedCylinder)))
    aRes = TransferTabulatedCylinder(Handle(IGESGeom_TabulatedCylinder)::DownCast(theStart));
  else if (theStart->IsKind(STANDARD_TYPE(IGESGeom_RuledSurface)))
    aRes = TransferRuledSurface(Handle(IGESGeom_RuledSurface)::DownCast(theStart));
  else if (theStart->IsKind(STANDARD_TYPE(IGESGeom_Plane)))
    aRes = TransferPlane(Handle(IGESGeom_Plane)::DownCast(theStart));
  else if (theStart->IsKind(STANDARD_TYPE(IGESGeom_BoundedSurface)))
    aRes = TransferBoundedSurface(Handle(IGESGeom_BoundedSurface)::DownCast(theStart));
  else if (theStart->IsKind(STANDARD_TYPE(IGESGeom_OffsetSurface)))
    aRes = TransferOffsetSurface(Handle(IGESGeom_OffsetSurface)::DownCast(theStart));
  else if (theStart->IsKind(STANDARD_TYPE(IGESBasic_SingleParent)))
    aRes = TransferPerforate(Handle(IGESBasic_SingleParent)::DownCast(theStart));
  SetShapeResult(theStart, aRes);
  return aRes;
}

TopoDS_Shape IGESToBRep_TopoSurface::TransferTopoBasicSurface(const Handle(IGESData_IGESEntity)& theStart)
{
  if (failOnNull(theStart) || !IGESToBRep::IsBasicSurface(theStart))
    return TopoDS_Shape();
  IGESToBRep_BasicSurface    aBS(*this);
  const Handle(Geom_Surface) aSurf = aBS.TransferBasicSurface(theStart);
  if (aSurf.IsNull())
    return TopoDS_Shape();
  if (aSurf->Continuity() < GeomAbs_C1)
    SendWarning(theStart, Message_Msg("IGES_1250"));
  TopoDS_Shape aRes;
  if (aSurf->IsKind(STANDARD_TYPE(Geom_Plane)))
  {
    // A plane has no bounds, so its face gets the surface alone and no wire. The other surfaces go
    // through BRepLib_MakeFace, which builds the edges of their natural bounds.
    BRep_Builder aB;
    TopoDS_Face  aFace;
    aB.MakeFace(aFace);
    aB.UpdateFace(aFace, aSurf, TopLoc_Location(), Precision::Confusion());
    aRes = aFace;
  }
  else
  {
    BRepLib_MakeFace aMF(aSurf, Precision::Confusion());
    if (!aMF.IsDone())
      return TopoDS_Shape();
    aRes = aMF.Face();
  }
  place(theStart, aRes);
  return aRes;
}

TopoDS_Shape IGESToBRep_TopoSurface::TransferOffsetSurface(const Handle(IGESGeom_OffsetSurface)& theStart)
{
  if (failOnNull(theStart))
    return TopoDS_Shape();
  const Handle(IGESData_IGESEntity) aBasis = theStart->Surface();
  if (!isOfKind(theStart, aBasis, IGESToBRep::IsTopoSurface, "XSTEP_164"))
    return TopoDS_Shape();
  const TopoDS_Shape aShape = TransferTopoSurface(aBasis);
  TopoDS_Shape       aBasisFace;
  // Only the first face of a shell is offset. A null shape, or a shell without faces, leaves
  // aBasisFace null and ends in the fail below.
  if (!aShape.IsNull() && aShape.ShapeType() == TopAbs_SHELL)
  {
    SendWarning(theStart, Message_Msg("The First Surface only will be transfered."));
    for (TopoDS_Iterator anIt(aShape); anIt.More() && aBasisFace.IsNull(); anIt.Next())
      if (anIt.Value().ShapeType() == TopAbs_FACE)
        aBasisFace = anIt.Value();
  }
  else if (!aShape.IsNull() && aShape.ShapeType() == TopAbs_FACE)
    aBasisFace = aShape;
  if (aBasisFace.IsNull())
  {
    SendFail(theStart, Message_Msg("IGES_1156").Arg("basis surface").Arg(label(aBasis)));
    return TopoDS_Shape();
  }
  TopoDS_Face          aFace = TopoDS::Face(aBasisFace);
  // The surface comes with the face's location built in. The offset face therefore starts at the
  // basis's place and needs only the offset entity's own placement at the end.
  Handle(Geom_Surface) aSurf = BRep_Tool::Surface(aFace);
  const Standard_Real  aDist = theStart->Distance() * GetUnitFactor();

  Handle(Geom_Surface) aFinal;
  if (aSurf->IsKind(STANDARD_TYPE(Geom_OffsetSurface)))
  {
    // Both distances on a copy: the basis face keeps its own surface.
    Handle(Geom_OffsetSurface) anOffset = Handle(Geom_OffsetSurface)::DownCast(aSurf->Copy());
    // The distances add up on one basis: 2 on top of an offset of 3 gives a single offset of 5.
    anOffset->SetOffsetValue(anOffset->Offset() + aDist);
    aFinal = anOffset;
  }
  else
  {
    // An offset follows the normal, which a C0 surface lacks along its creases, and
    // Geom_OffsetSurface raises on such a basis. The face is therefore converted first, and the
    // continuity of the result is tested again before it is used.
    if (aSurf->Continuity() == GeomAbs_C0)
    {
      const TopoDS_Shape aC1 = ShapeAlgo::AlgoContainer()->C0FaceToC1(aFace, Abs(aDist));
      if (aC1.IsNull() || aC1.ShapeType() != TopAbs_FACE)
      {
        SendFail(theStart, Message_Msg("IGES_1266"));
        return aC1;
      }
      aFace = TopoDS::Face(aC1);
      aSurf = BRep_Tool::Surface(aFace);
      if (aSurf->Continuity() == GeomAbs_C0)
      {
        SendFail(theStart, Message_Msg("IGES_1266"));
        return TopoDS_Shape();
      }
      SendWarning(theStart, Message_Msg("IGES_1267"));
    }
    // The face made below spans the natural bounds of aFinal, not the trimming of the basis face.
    // An unbounded surface that is not elementary, such as an extrusion, is therefore cut to the
    // UV bounds of its face and turned into a B-spline; an elementary one is offset as it stands.
    Standard_Real aU1, aU2, aV1, aV2;
    aSurf->Bounds(aU1, aU2, aV1, aV2);
    const Standard_Boolean isInfinite = Precision::IsInfinite(aU1) || Precision::IsInfinite(aU2)
                                        || Precision::IsInfinite(aV1) || Precision::IsInfinite(aV2);
    if (!isInfinite || aSurf->IsKind(STANDARD_TYPE(Geom_ElementarySurface)))
      aFinal = new Geom_OffsetSurface(aSurf, aDist, Standard_False);
    else
    {
      BRepTools::UVBounds(aFace, aU1, aU2, aV1, aV2);
      Handle(Geom_Surface) aTrim =
        new Geom_RectangularTrimmedSurface(aSurf, aU1, aU2, aV1, aV2, Standard_True, Standard_True);
      const Handle(Geom_BSplineSurface) aBSpl =
        ShapeAlgo::AlgoContainer()->ConvertSurfaceToBSpline(aTrim, aU1, aU2, aV1, aV2);
      if (aBSpl.IsNull() || aBSpl->Continuity() == GeomAbs_C0)
      {
        SendFail(theStart, Message_Msg("IGES_1265"));
        return TopoDS_Shape();
      }
      aFinal = new Geom_OffsetSurface(aBSpl, aDist, Standard_False);
    }
  }
  BRepLib_MakeFace aMF(aFinal, Precision::Confusion());
  if (!aMF.IsDone())
  {
    SendFail(theStart, Message_Msg("IGES_1265"));
    return TopoDS_Shape();
  }
  TopoDS_Shape aRes = aMF.Face();
  place(theStart, aRes);
  return aRes;
}

TopoDS_Shape IGESToBRep_TopoSurface::rulingCurve(const Handle(IGESData_IGESEntity)& theStart,
                                                 const Handle(IGESData_IGESEntity)& theCurve,
                                                 const Standard_CString theKey, IGESToBRep_TopoCurve& theTool)
{
  // Each failure gives a null shape, and the caller then stops. The fail is recorded here for a
  // wrong reference or an empty transfer; a shape that is neither wire nor edge gives null without
  // a message.
  if (!isOfKind(theStart, theCurve, IGESToBRep::IsTopoCurve, theKey))
    return TopoDS_Shape();
  const TopoDS_Shape aShape = theTool.TransferTopoCurve(theCurve);
  if (aShape.IsNull())
  {
    SendFail(theStart, Message_Msg("IGES_1156").Arg(theCurve->DynamicType()->Name()).Arg(label(theCurve)));
    return aShape;
  }
  if (aShape.ShapeType() != TopAbs_WIRE && aShape.ShapeType() != TopAbs_EDGE)
    return TopoDS_Shape();
  reparamLineEdges(aShape);
  return aShape;
}

TopoDS_Shape IGESToBRep_TopoSurface::TransferRuledSurface(const Handle(IGESGeom_RuledSurface)& theStart)
{
  if (failOnNull(theStart))
    return TopoDS_Shape();
  // Both references are checked before either curve is transferred, so a missing second curve
  // stops the work early.
  const Handle(IGESData_IGESEntity) aC1 = theStart->FirstCurve();
  const Handle(IGESData_IGESEntity) aC2 = theStart->SecondCurve();
  if (aC1.IsNull())
  {
    SendFail(theStart, Message_Msg("XSTEP_148"));
    return TopoDS_Shape();
  }
  if (aC2.IsNull())
  {
    SendFail(theStart, Message_Msg("XSTEP_149"));
    return TopoDS_Shape();
  }
  IGESToBRep_TopoCurve aTC(*this);
  aTC.SetContinuity(0);
  const TopoDS_Shape aS1 = rulingCurve(theStart, aC1, "XSTEP_148", aTC);
  if (aS1.IsNull())
    return aS1;
  const Standard_Integer aN1 = aS1.ShapeType() == TopAbs_WIRE ? nbEdges(aS1) : 1;
  TopoDS_Shape           aS2 = rulingCurve(theStart, aC2, "XSTEP_149", aTC);
  if (aS2.IsNull())
    return aS2;
  // With the flag at 1 the start of the first curve is joined to the end of the second one, so the
  // second curve is turned round before the pairing.
  const Standard_Boolean isReversed = theStart->DirectionFlag() == 1;
  Standard_Integer       aN2        = 1;
  if (aS2.ShapeType() == TopAbs_WIRE)
  {
    aN2 = nbEdges(aS2);
    if (isReversed)
    {
      // Reversing the wire data turns the order of the edges as well as their direction: a, b, c
      // becomes c, b, a, each run backwards. Flipping the orientation of the wire alone would
      // leave the order in which it is iterated, and the edges would be paired wrongly.
      Handle(ShapeExtend_WireData) aWD = new ShapeExtend_WireData();
      aWD->Add(aS2);
      aWD->Reverse();
      aS2 = aWD->Wire();
    }
  }
  else if (isReversed)
    aS2.Reverse();

  TopoDS_Shape aRes;
  if (aN1 == 1 && aN2 == 1)
  {
    // A one-edge wire (a composite curve of one member) is its edge.
    TopoDS_Edge anE[2] = {TopoDS::Edge(singleEdge(aS1)), TopoDS::Edge(singleEdge(aS2))};
    // The ruling joins points of equal parameter, so both curves must have the same range,
    // whatever their kind. A circle arc over [0, pi] facing a line then meets it at 0 and 1.
    for (TopoDS_Edge& anEdge : anE)
      reparamEdge(anEdge, Standard_True);
    const TopoDS_Face aFace = BRepFill::Face(anE[0], anE[1]);
    if (!aFace.IsNull())
    {
      aRes = aFace;
      warnC0(*this, theStart, aRes);
    }
  }
  else
  {
    TopoDS_Wire aW1 = wireOf(aS1), aW2 = wireOf(aS2);
    // BRepFill::Shell pairs the wires edge by edge and needs equal counts. For 3 edges against 5
    // HomoWires first makes two wires that match, told by its last argument whether to go by
    // parameter.
    if (aN1 != aN2)
    {
      TopoDS_Wire aH1, aH2;
      if (!ShapeAlgo::AlgoContainer()->HomoWires(aW1, aW2, aH1, aH2, theStart->IsRuledByParameter()))
      {
        SendFail(theStart, Message_Msg("IGES_1255"));
        return TopoDS_Shape();
      }
      aW1 = aH1;
      aW2 = aH2;
    }
    aRes = BRepFill::Shell(aW1, aW2);
  }
  if (aRes.IsNull())
  {
    SendFail(theStart, Message_Msg("IGES_1255"));
    return TopoDS_Shape();
  }
  place(theStart, aRes);
  return aRes;
}

TopoDS_Shape IGESToBRep_TopoSurface::TransferSurfaceOfRevolution(const Handle(IGESGeom_SurfaceOfRevolution)& theStart)
{
  if (failOnNull(theStart))
    return TopoDS_Shape();
  // Angles out of any turn (a number beyond the doubles read as infinite)
  // would place the generatrix and the faces' parameter curves nowhere.
  if (!(Abs(theStart->StartAngle()) <= THE_MAX_ANGLE && Abs(theStart->EndAngle()) <= THE_MAX_ANGLE))
  {
    // The condition is written as a negated <=, so a NaN, for which each comparison is false, ends
    // here too.
    SendFail(theStart, Message_Msg("Surface of revolution : an angle is not finite or beyond any turn"));
    return TopoDS_Shape();
  }
  const Handle(IGESData_IGESEntity) aGen  = theStart->Generatrix();
  const Handle(IGESGeom_Line)       aAxis = theStart->AxisOfRevolution();
  if (!isOfKind(theStart, aGen, IGESToBRep::IsTopoCurve, "XSTEP_153"))
    return TopoDS_Shape();
  // Only a line gives a length, in model units: a line of 4 with a unit factor of 25.4 gives
  // 101.6. ParamSurface uses it to turn the IGES parameter 0 to 1 along the line into the length
  // that V measures on the face.
  const Handle(IGESGeom_Line) aGenLine = Handle(IGESGeom_Line)::DownCast(aGen);
  if (!aGenLine.IsNull())
    mySweepLength = aGenLine->StartPoint().Distance(aGenLine->EndPoint()) * GetUnitFactor();
  if (aAxis.IsNull())
  {
    SendFail(theStart, Message_Msg("XSTEP_152").Arg(IGESData_ToolHelpers::ReferenceReason(aAxis)));
    return TopoDS_Shape();
  }
  IGESToBRep_TopoCurve aTC(*this);
  aTC.SetContinuity(0);
  TopoDS_Shape aSG = aTC.TransferTopoCurve(aGen);
  if (aSG.IsNull())
  {
    SendFail(theStart, Message_Msg("IGES_1156").Arg("generatrix").Arg(label(aGen)));
    return TopoDS_Shape();
  }
  gp_Pnt aP1 = aAxis->TransformedStartPoint(), aP2 = aAxis->TransformedEndPoint();
  aP1.Scale(gp::Origin(), GetUnitFactor());
  aP2.Scale(gp::Origin(), GetUnitFactor());
  // The direction runs from the axis's end to its start, against the IGES axis, so angles change
  // sign and are brought up by a full turn: start S and end E become 2 pi - E and 2 pi - S. For 0
  // to pi/2 that is 3 pi/2 to 2 pi, a sweep of pi/2. Changing the direction or the angles alone
  // would sweep the wrong part.
  const gp_Ax1        anAxis(aP1, gp_Dir(gp_Vec(aP2, aP1)));
  const Standard_Real aA0    = 2.0 * M_PI - theStart->EndAngle();
  const Standard_Real aA1    = 2.0 * M_PI - theStart->StartAngle();
  Standard_Real       aSweep = aA1 - aA0;
  // Anything above a full turn is also cut to 2 pi: angles from 0 to 3 pi give one closed turn.
  const Standard_Boolean isFull = aSweep > 2.0 * M_PI - THE_PARAM_CONFUSION;
  if (isFull)
    aSweep = 2.0 * M_PI;
  // The generatrix is first turned to the start of the sweep, so the face's U begins at 0;
  // ParamSurface counts on that in its U shift. Move changes the location held by aSG only, not
  // the shape bound to the generatrix.
  gp_Trsf aRot;
  aRot.SetRotation(anAxis, aA0);
  aSG.Move(TopLoc_Location(aRot));

  TopoDS_Shape aRes;
  try
  {
    // A generatrix of one edge gives a surface of revolution built directly on its curve, with V
    // running as the curve does. Several edges, or a failure of the kernel here, go on to the
    // general sweep after the try block.
    Handle(Geom_Curve) aCurve;
    if (getSingleCurve(aSG, aCurve))
    {
      Handle(Geom_SurfaceOfRevolution) aSurf = new Geom_SurfaceOfRevolution(aCurve, anAxis);
      BRepBuilderAPI_MakeFace          aMF;
      // A full turn takes the natural bounds of the surface, which close on themselves in U; a
      // part turn is bounded from 0 to the sweep in U and by the curve's range in V.
      if (isFull)
        aMF.Init(aSurf, Standard_True, Precision::Confusion());
      else
        aMF.Init(aSurf, 0.0, aA1 - aA0, aCurve->FirstParameter(), aCurve->LastParameter(), Precision::Confusion());
      if (aMF.IsDone())
        aRes = aMF.Face();
    }
  }
  catch (const Standard_OutOfMemory&)
  {
    throw; // out of memory: the caller's failure, never a fallback
  }
  catch (const Standard_Failure&)
  {
    aRes.Nullify();
  }
  if (aRes.IsNull())
    aRes = BRepPrimAPI_MakeRevol(aSG, anAxis, aSweep, Standard_False).Shape();
  warnC0(*this, theStart, aRes);
  place(theStart, aRes);
  return aRes;
}

TopoDS_Shape IGESToBRep_TopoSurface::TransferTabulatedCylinder(const Handle(IGESGeom_TabulatedCylinder)& theStart)
{
  if (failOnNull(theStart))
    return TopoDS_Shape();
  const Handle(IGESData_IGESEntity) aDir = theStart->Directrix();
  if (!isOfKind(theStart, aDir, IGESToBRep::IsTopoCurve, "XSTEP_153"))
    return TopoDS_Shape();
  IGESToBRep_TopoCurve aTC(*this);
  aTC.SetContinuity(0);
  const TopoDS_Shape aSD = aTC.TransferTopoCurve(aDir);
  if (aSD.IsNull())
  {
    SendFail(theStart, Message_Msg("IGES_1156").Arg("directrix").Arg(label(aDir)));
    return TopoDS_Shape();
  }
  // The extrusion runs from the first vertex of the directrix to the entity's end point. The
  // vertex is already in model units, the end point is not and has to be scaled first.
  TopoDS_Vertex aV1, aV2;
  ShapeAnalysis::FindBounds(aSD, aV1, aV2);
  const gp_Pnt aP1 = BRep_Tool::Pnt(aV1);
  gp_Pnt       aP2 = theStart->EndPoint();
  aP2.Scale(gp::Origin(), GetUnitFactor());
  mySweepLength = aP1.Distance(aP2);
  // Tested before the direction is built, as gp_Dir raises on a vector of no length.
  if (mySweepLength < Precision::Confusion())
  {
    SendFail(theStart, Message_Msg("Tabulated cylinder with zero length"));
    return TopoDS_Shape();
  }
  const gp_Vec aV(aP1, aP2);
  TopoDS_Shape aRes;
  try
  {
    Handle(Geom_Curve) aCurve;
    if (getSingleCurve(aSD, aCurve))
    {
      // V is the distance along the unit direction, from 0 to the sweep length, and U keeps the
      // directrix's own range; ParamSurface relies on both.
      Handle(Geom_SurfaceOfLinearExtrusion) aSurf = new Geom_SurfaceOfLinearExtrusion(aCurve, gp_Dir(aV));
      BRepBuilderAPI_MakeFace aMF(aSurf, aCurve->FirstParameter(), aCurve->LastParameter(), 0.0, aV.Magnitude(),
                                  Precision::Confusion());
      if (aMF.IsDone())
        aRes = aMF.Face();
    }
  }
  catch (const Standard_OutOfMemory&)
  {
    throw; // out of memory: the caller's failure, never a fallback
  }
  catch (const Standard_Failure&)
  {
    aRes.Nullify();
  }
  // The last argument lets the prism use elementary surfaces where it can, so V need not start at
  // 0 as on the extrusion above. The test that follows looks for a face lying on the negative
  // side.
  if (aRes.IsNull())
    aRes = BRepPrimAPI_MakePrism(aSD, aV, Standard_False, Standard_True).Shape();
  if (!aRes.IsNull() && aRes.ShapeType() == TopAbs_FACE)
  {
    Standard_Real aU1, aU2, aVmin, aVmax;
    BRepTools::UVBounds(TopoDS::Face(aRes), aU1, aU2, aVmin, aVmax);
    // For a sweep of 30 with V from -30 to 0 the length becomes -30, so ParamSurface sends an IGES
    // V of 0.5 to -15, on the face. The face is reversed along with it.
    if (aVmax <= THE_PARAM_CONFUSION && aVmin < -THE_PARAM_CONFUSION)
    {
      mySweepLength = -mySweepLength;
      aRes.Reverse();
    }
    warnC0(*this, theStart, aRes);
  }
  place(theStart, aRes);
  return aRes;
}

TopoDS_Shape IGESToBRep_TopoSurface::ParamSurface(const Handle(IGESData_IGESEntity)& theStart, gp_Trsf2d& theTrans,
                                                  Standard_Real& theUFact)
{
  // On the early returns theTrans and theUFact stay as the caller set them; only a returned face
  // comes with its frame. A shell of several faces is handed back whole, with a warning.
  const TopoDS_Shape aShape = TransferTopoSurface(theStart);
  Standard_Real      aUFact = 1.0;
  // Taken at once, while the field still belongs to this surface. For a basis already bound it
  // comes from cachedSweepLength.
  Standard_Real      aL     = mySweepLength;
  if (aShape.IsNull())
  {
    SendFail(theStart, Message_Msg("IGES_1005"));
    return TopoDS_Shape();
  }
  TopoDS_Shape aFaceShape = aShape;
  if (aShape.ShapeType() == TopAbs_SHELL)
  {
    if (lastFace(aShape, aFaceShape) != 1)
    {
      SendWarning(theStart, Message_Msg("IGES_1156").Arg("basis surface").Arg(label(theStart)));
      return aShape;
    }
  }
  if (aFaceShape.ShapeType() != TopAbs_FACE)
    return TopoDS_Shape();
  const TopoDS_Face aFace = TopoDS::Face(aFaceShape);

  Standard_Real        aUS = 0.0, aVS = 0.0;
  Handle(Geom_Surface) aSurf = BRep_Tool::Surface(aFace);
  if (aSurf->IsKind(STANDARD_TYPE(Geom_RectangularTrimmedSurface)))
    aSurf = Handle(Geom_RectangularTrimmedSurface)::DownCast(aSurf)->BasisSurface();
  const Standard_Boolean isSphere = aSurf->IsKind(STANDARD_TYPE(Geom_SphericalSurface));
  const Standard_Boolean isTorus  = aSurf->IsKind(STANDARD_TYPE(Geom_ToroidalSurface));
  if (isSphere || isTorus || aSurf->IsKind(STANDARD_TYPE(Geom_CylindricalSurface))
      || aSurf->IsKind(STANDARD_TYPE(Geom_ConicalSurface)))
  {
    // The seam: the first edge of constant U on the face.  Without one
    // no shift is taken.
    for (TopExp_Explorer anExp(aFace, TopAbs_EDGE); anExp.More(); anExp.Next())
    {
      const TopoDS_Edge&   anEdge = TopoDS::Edge(anExp.Current());
      Standard_Real        aF2 = 0.0, aL2 = 0.0;
      // A straight parameter curve parallel to the V axis is a line of constant U; both directions
      // along V pass.
      Handle(Geom2d_Line)  aLine = Handle(Geom2d_Line)::DownCast(BRep_Tool::CurveOnSurface(anEdge, aFace, aF2, aL2));
      if (aLine.IsNull() || !aLine->Direction().IsParallel(gp::DY2d(), Precision::Angular()))
        continue;
      Standard_Real            aF = 0.0, aLst = 0.0;
      const Handle(Geom_Curve) aCurve = BRep_Tool::Curve(anEdge, aF, aLst);
      if (aCurve.IsNull())
        continue;
      // An edge of an unbounded face can start at minus infinity, where there is no point to
      // evaluate; parameter 0 is used instead.
      if (Precision::IsNegativeInfinite(aF))
        aF = 0.0;
      // The start of the seam is projected back to the parameters of the elementary surface, which
      // tells where the face begins on it. An entity that is itself a spherical surface keeps zero
      // shifts.
      const gp_Pnt aP = aCurve->Value(aF);
      if (aSurf->IsKind(STANDARD_TYPE(Geom_CylindricalSurface)))
        ElSLib::Parameters(Handle(Geom_CylindricalSurface)::DownCast(aSurf)->Cylinder(), aP, aUS, aVS);
      else if (aSurf->IsKind(STANDARD_TYPE(Geom_ConicalSurface)))
        ElSLib::Parameters(Handle(Geom_ConicalSurface)::DownCast(aSurf)->Cone(), aP, aUS, aVS);
      else if (isTorus)
        ElSLib::Parameters(Handle(Geom_ToroidalSurface)::DownCast(aSurf)->Torus(), aP, aUS, aVS);
      else if (!theStart->IsKind(STANDARD_TYPE(IGESSolid_SphericalSurface)))
        ElSLib::Parameters(Handle(Geom_SphericalSurface)::DownCast(aSurf)->Sphere(), aP, aUS, aVS);
      const Handle(IGESGeom_SurfaceOfRevolution) aRev = Handle(IGESGeom_SurfaceOfRevolution)::DownCast(theStart);
      const Handle(IGESGeom_CircularArc) anArc =
        aRev.IsNull() ? Handle(IGESGeom_CircularArc)() : Handle(IGESGeom_CircularArc)::DownCast(aRev->Generatrix());
      if (!anArc.IsNull())
      {
        // The generatrix arc counts its angle in its own plane, so the angle of its start point is
        // taken off V. With the seam at V 0 and an arc starting straight above its centre, V
        // becomes -pi/2. That lies within a sphere's range of -pi to pi, while a torus, with 0 to
        // 2 pi, takes it to 3 pi/2.
        const gp_Circ2d aCirc(gp_Ax2d(anArc->Center(), gp::DX2d()), anArc->Radius());
        aVS -= ElCLib::CircleParameter(aCirc.Position(), anArc->StartPoint());
        if (isSphere)
          aVS += ShapeAnalysis::AdjustToPeriod(aVS, -M_PI, M_PI);
        else if (isTorus)
          aVS += ShapeAnalysis::AdjustToPeriod(aVS, 0.0, 2.0 * M_PI);
      }
      break;
    }
  }
  // Projecting back leaves rounding noise; shifts this small count as none.
  if (Abs(aUS) <= Precision::Confusion())
    aUS = 0.0;
  if (Abs(aVS) <= Precision::Confusion())
    aVS = 0.0;

  // An offset surface has the parameters of the surface it is laid on, so the entity beneath it
  // decides the map.
  Handle(IGESData_IGESEntity) aKind = theStart;
  if (theStart->IsKind(STANDARD_TYPE(IGESGeom_OffsetSurface)))
    aKind = Handle(IGESGeom_OffsetSurface)::DownCast(theStart)->Surface();
  // PreMultiply puts each step after those before it: shift V, change its sign, then swap the two.
  // Together (u, v) becomes (-(v + shift), u). With -2 pi that is (2 pi - v, u), which matches the
  // reversed axis in TransferSurfaceOfRevolution.
  const auto exchangeUV = [&theTrans](const Standard_Real theShiftV) {
    gp_Trsf2d aT;
    aT.SetTranslation(gp_Vec2d(0.0, theShiftV));
    theTrans.PreMultiply(aT);
    aT.SetMirror(gp::OX2d());
    theTrans.PreMultiply(aT);
    aT.SetMirror(gp_Ax2d(gp::Origin2d(), gp_Dir2d(1.0, 1.0)));
    theTrans.PreMultiply(aT);
  };
  if (!aKind.IsNull() && aKind->IsKind(STANDARD_TYPE(IGESGeom_SurfaceOfRevolution)))
  {
    exchangeUV(-2.0 * M_PI);
    aUFact = 1.0 / aL;
    // Takes off the rotation that was given to the generatrix. For angles 0 to pi/2 and a length
    // of 50, the IGES point (0.4, pi/4) becomes (7 pi/4, 0.4), then (pi/4, 0.4) by this shift; the
    // scale of 50 and the U factor of 1/50 give U pi/4 and V 20. For other kinds the seam's U is
    // dropped.
    aUS    = -(2.0 * M_PI - Handle(IGESGeom_SurfaceOfRevolution)::DownCast(aKind)->EndAngle());
  }
  else
    aUS = 0.0;
  // The transfer of a ruled surface leaves the sweep length at 1.0, so both the factor and the
  // scale come to 1.
  if (!aKind.IsNull() && aKind->IsKind(STANDARD_TYPE(IGESGeom_RuledSurface)))
    aUFact = 1.0 / aL;
  if (!aKind.IsNull() && aKind->IsKind(STANDARD_TYPE(IGESGeom_TabulatedCylinder)))
  {
    Standard_Real aU1, aU2, aV1, aV2;
    aSurf->Bounds(aU1, aU2, aV1, aV2);
    // IGES U runs from 0 to 1 over the directrix, whose range on the face is [aU1, aU2]. With [2,
    // 6] and a length of 30, the point (0.5, 0.5) is shifted to (1, 0.5) and scaled to (30, 15),
    // and the factor 4/30 gives U 4, the middle of the range, and V 15. A negative length cancels
    // out in U and turns only V.
    const Standard_Real aG = Abs(aU2 - aU1);
    aUFact                 = aG / aL;
    aUS                    = aU1 / aG;
  }
  // Only U is an angle, given in degrees, so the factor converts it alone and V stays a length: U
  // 90 becomes pi/2.
  if (!aKind.IsNull()
      && (aKind->IsKind(STANDARD_TYPE(IGESSolid_CylindricalSurface))
          || aKind->IsKind(STANDARD_TYPE(IGESSolid_ConicalSurface))))
    aUFact = M_PI / 180.0;
  // Both parameters are angles in degrees, so the common scale converts them and U needs no factor
  // of its own: (90, 45) becomes (pi/2, pi/4).
  if (!aKind.IsNull() && aKind->IsKind(STANDARD_TYPE(IGESSolid_SphericalSurface)))
  {
    aL     = M_PI / 180.0;
    aUFact = 1.0;
  }
  if (!aKind.IsNull() && aKind->IsKind(STANDARD_TYPE(IGESSolid_ToroidalSurface)))
  {
    // Still in degrees here: (90, 30) becomes (330, 90). The V shift, found in radians, is taken
    // to degrees because the scale below is applied after it.
    exchangeUV(-360.0);
    if (aVS > 0.0)
      aVS = aVS * 180.0 / M_PI;
    aL     = M_PI / 180.0;
    aUFact = 1.0;
  }
  // The shift comes before the scale, so aUS and aVS must be in the units that hold before
  // scaling; the branches above prepare them that way.
  gp_Trsf2d aT;
  aT.SetTranslation(gp_Vec2d(aUS, aVS));
  theTrans.PreMultiply(aT);
  aT.SetScale(gp::Origin2d(), aL);
  theTrans.PreMultiply(aT);
  theUFact = aUFact;
  return aFace;
}

TopoDS_Shape IGESToBRep_TopoSurface::trimmedBasis(const Handle(IGESData_IGESEntity)& theStart,
                                                  const Handle(IGESData_IGESEntity)& theBasis, gp_Trsf2d& theTrans,
                                                  Standard_Real& theUFact, TopoDS_Face& theFace)
{
  const TopoDS_Shape aShape = ParamSurface(theBasis, theTrans, theUFact);
  if (aShape.IsNull())
    return aShape;
  // theFace is set only on success, and callers test it, not the returned shape. With theFace
  // null, the returned shape is the one they give as their own result: null, or the basis shell
  // that has no single face.
  TopoDS_Shape aFace = aShape;
  if (aShape.ShapeType() == TopAbs_SHELL && lastFace(aShape, aFace) != 1)
  {
    SendFail(theStart, Message_Msg("IGES_1156").Arg("basis surface").Arg(label(theBasis)));
    return aShape;
  }
  if (aFace.ShapeType() != TopAbs_FACE)
  {
    SendFail(theStart, Message_Msg("IGES_1156").Arg("basis surface").Arg(label(theBasis)));
    return TopoDS_Shape();
  }
  theFace = TopoDS::Face(aFace);
  return theFace;
}

TopoDS_Shape IGESToBRep_TopoSurface::TransferTrimmedSurface(const Handle(IGESGeom_TrimmedSurface)& theStart)
{
  if (failOnNull(theStart))
    return TopoDS_Shape();
  const Handle(IGESData_IGESEntity) aBasis = theStart->Surface();
  if (!isOfKind(theStart, aBasis, IGESToBRep::IsTopoSurface, "XSTEP_169"))
    return TopoDS_Shape();
  gp_Trsf2d          aTrans;
  Standard_Real      aUFact = 1.0;
  TopoDS_Face        aFace;
  const TopoDS_Shape aShape = trimmedBasis(theStart, aBasis, aTrans, aUFact, aFace);
  if (aFace.IsNull())
    return aShape;
  const TopoDS_Face aF0 = aFace;
  TopLoc_Location   aLoc;
  // The surface is taken without the face's location and set before the curve tool is made from
  // this one, so that the tool starts with it.
  SetSurface(BRep_Tool::Surface(aFace, aLoc));

  IGESToBRep_TopoCurve aTC(*this);
  if (theStart->HasOuterContour())
  {
    // The empty copy has the surface but none of the wires, and a TShape of its own. The outer
    // contour thus takes the place of the natural boundary, and the face bound to the basis entity
    // keeps its wires.
    aFace = TopoDS::Face(aFace.EmptyCopied());
    if (aTC.TransferCurveOnFace(aFace, theStart->OuterContour(), aTrans, aUFact, Standard_False).IsNull())
    {
      // When the outer contour gives nothing, the basis face with its own boundary stands in, and
      // the inner contours are cut into that.
      aFace = aF0;
      BRep_Builder().NaturalRestriction(aFace, Standard_False);
    }
  }
  // Inner contours come after the outer one has settled which face they go on. A contour that
  // gives nothing does not stop the others.
  for (Standard_Integer i = 1; i <= theStart->NbInnerContours(); ++i)
    aTC.TransferCurveOnFace(aFace, theStart->InnerContour(i), aTrans, aUFact, Standard_False);
  // Brings the UV points stored with the edges up to date with the wires just added.
  BRepTools::Update(aFace);
  return aFace;
}

TopoDS_Shape IGESToBRep_TopoSurface::TransferBoundedSurface(const Handle(IGESGeom_BoundedSurface)& theStart)
{
  if (failOnNull(theStart))
    return TopoDS_Shape();
  // This representation is only warned about; the transfer goes on.
  if (theStart->RepresentationType() == 0)
    SendWarning(theStart, Message_Msg("IGES_1275"));
  const Handle(IGESData_IGESEntity) aBasis = theStart->Surface();
  if (!isOfKind(theStart, aBasis, IGESToBRep::IsTopoSurface, "XSTEP_166"))
    return TopoDS_Shape();
  gp_Trsf2d          aTrans;
  Standard_Real      aUFact = 1.0;
  TopoDS_Face        aFace;
  const TopoDS_Shape aShape = trimmedBasis(theStart, aBasis, aTrans, aUFact, aFace);
  if (aFace.IsNull())
    return aShape;
  // TransferBoundaryOnFace adds its wires to the very face it is given, so it must work on a copy,
  // or the face bound to the basis entity would gain them. The basis's own boundary is dropped
  // with the copy.
  aFace = TopoDS::Face(aFace.EmptyCopied());
  IGESToBRep_TopoCurve aTC(*this);
  for (Standard_Integer i = 1; i <= theStart->NbBoundaries(); ++i)
    aTC.TransferBoundaryOnFace(aFace, theStart->Boundary(i), aTrans, aUFact);
  BRepTools::Update(aFace);
  return aFace;
}

TopoDS_Shape IGESToBRep_TopoSurface::TransferPlaneParts(const Handle(IGESGeom_Plane)& theStart, gp_Pln& thePln,
                                                        gp_Trsf& theTrsf, const Standard_Boolean theFirst)
{
  if (failOnNull(theStart))
    return TopoDS_Shape();
  Standard_Real anA, aB, aC, aD;
  theStart->Equation(anA, aB, aC, aD);
  // IGES writes the plane as Ax + By + Cz = D, while gp_Pln takes Ax + By + Cz + D = 0, hence the
  // sign: z = 5 gives 0, 0, 1, -5. thePln goes back to the caller unscaled; only the face's plane
  // is brought to model units.
  thePln = gp_Pln(anA, aB, aC, -aD);

  BRep_Builder aBuilder;
  TopoDS_Face  aFace;
  if (theFirst)
  {
    aBuilder.MakeFace(aFace);
    Handle(Geom_Plane) aPlane = new Geom_Plane(thePln);
    aPlane->Scale(gp::Origin(), GetUnitFactor());
    aBuilder.UpdateFace(aFace, aPlane, TopLoc_Location(), Precision::Confusion());
    // The face counts as infinite until a wire has been added to it; the branches below clear the
    // flag then.
    aFace.TShape()->Infinite(Standard_True);
  }
  // The transformation is handed back and not applied, because TransferPerforate has to relate the
  // holes' placements to the parent's before the face is moved.
  if (theStart->HasTransf())
  {
    SetEpsilon(1.e-4);
    if (!IGESData_ToolLocation::ConvertLocation(GetEpsilon(), theStart->CompoundLocation(), theTrsf, GetUnitFactor()))
      SendWarning(theStart, Message_Msg("IGES_1035"));
  }
  TopoDS_Wire aWire;
  if (theStart->HasBoundingCurve())
  {
    IGESToBRep_TopoCurve              aTC(*this);
    const Handle(IGESData_IGESEntity) aCurve = theStart->BoundingCurve();
    if (aCurve.IsNull())
      SendWarning(theStart, Message_Msg("IGES_1300"));
    else if (!IGESToBRep::IsTopoCurve(aCurve))
      SendWarning(theStart, Message_Msg("IGES_1156").Arg("Bounding curve").Arg(label(aCurve)));
    else if (aCurve->IsKind(STANDARD_TYPE(IGESGeom_CurveOnSurface)))
    {
      // Such a curve can bound only the face. When a hole is asked for, the wire stays null and
      // TransferPerforate reports it.
      if (theFirst)
      {
        // mySweepLength serves as the U factor. It is 1.0 when the call came through
        // TransferTopoSurface, since no plane changes it.
        aTC.TransferCurveOnFace(aFace, Handle(IGESGeom_CurveOnSurface)::DownCast(aCurve), gp_Trsf2d(), mySweepLength,
                                Standard_False);
        TopoDS_Iterator anIt(aFace);
        if (anIt.More())
          aFace.TShape()->Infinite(Standard_False);
      }
    }
    else
    {
      const TopoDS_Shape aS = aTC.TransferTopoCurve(aCurve);
      if (aS.IsNull() || (aS.ShapeType() != TopAbs_WIRE && aS.ShapeType() != TopAbs_EDGE))
      {
        SendWarning(theStart, Message_Msg("IGES_1156").Arg("Bounding curve").Arg(label(aCurve)));
        // A bounding curve that cannot be used still leaves a result for the first plane, its
        // unbounded face; for a hole the wire is null.
        return theFirst ? TopoDS_Shape(aFace) : TopoDS_Shape(aWire);
      }
      ShapeFix_Wire aFix;
      aFix.Load(wireOf(aS));
      aFix.FixConnected(GetMaxTol());
      aWire = aFix.Wire();
      // The trial face serves to read the sense of the wire from the sign of its area. The last
      // argument keeps MakeFace from turning the wire itself, which would hide that sign.
      BRepLib_MakeFace aMF(thePln, aWire, Standard_False);
      if (!aMF.IsDone())
        return TopoDS_Shape();
      GProp_GProps aProps;
      BRepGProp::SurfaceProperties(aMF.Face(), aProps);
      const Standard_Boolean isHole = theStart->HasBoundingCurveHole();
      // A bounding wire must give a positive area and a hole a negative one. An area of -12 turns
      // a bounding wire round and leaves a hole as it is; +12 does the opposite.
      if ((aProps.Mass() < 0.0) != isHole)
        aWire.Reverse();
      if (theFirst)
      {
        aBuilder.Add(aFace, aWire);
        aFace.TShape()->Infinite(Standard_False);
      }
    }
  }
  if (theFirst)
    return aFace;
  return aWire;
}

TopoDS_Shape IGESToBRep_TopoSurface::TransferPlane(const Handle(IGESGeom_Plane)& theStart)
{
  if (failOnNull(theStart))
    return TopoDS_Shape();
  gp_Pln       aPln;
  gp_Trsf      aTrsf;
  TopoDS_Shape aRes = TransferPlaneParts(theStart, aPln, aTrsf, Standard_True);
  if (!aRes.IsNull() && aTrsf.Form() != gp_Identity)
    aRes.Location(TopLoc_Location(aTrsf));
  return aRes;
}

TopoDS_Shape IGESToBRep_TopoSurface::TransferPerforate(const Handle(IGESBasic_SingleParent)& theStart)
{
  if (failOnNull(theStart))
    return TopoDS_Shape();
  const Handle(IGESGeom_Plane) aParent = Handle(IGESGeom_Plane)::DownCast(theStart->SingleParent());
  if (aParent.IsNull())
  {
    SendFail(theStart,
             Message_Msg("XSTEP_206").Arg(IGESData_ToolHelpers::ReferenceReason(theStart->SingleParent())));
    return TopoDS_Shape();
  }
  // A perforated plane starts as the face of its parent, and each child gives just a wire. A child
  // that gives none is skipped with a warning, and the rest go on.
  gp_Pln       aPln;
  gp_Trsf      aTrsf;
  TopoDS_Shape aFace = TransferPlaneParts(aParent, aPln, aTrsf, Standard_True);
  if (aFace.IsNull())
    return aFace;
  BRep_Builder aB;
  for (Standard_Integer i = 1; i <= theStart->NbChildren(); ++i)
  {
    const Handle(IGESGeom_Plane) aChild = Handle(IGESGeom_Plane)::DownCast(theStart->Child(i));
    if (aChild.IsNull())
    {
      SendWarning(theStart, Message_Msg("IGES_1285").Arg(i));
      continue;
    }
    gp_Pln       aPln2;
    gp_Trsf      aTrsf2;
    TopoDS_Shape aHole = TransferPlaneParts(aChild, aPln2, aTrsf2, Standard_False);
    if (aHole.IsNull() || aHole.ShapeType() != TopAbs_WIRE)
    {
      SendWarning(theStart, Message_Msg("IGES_1156").Arg("hole").Arg(label(aChild)));
      continue;
    }
    const Standard_Real anEps = GetEpsGeom();
    // The planes are compared before their transformations. The distances find parallel planes
    // that lie apart, and the axis test finds tilted ones that pass through each other's origin;
    // opposite normals count as parallel. A child that fails is only warned about and its hole is
    // still added.
    const Standard_Boolean isCoplanar = aPln.Distance(aPln2.Location()) <= anEps
                                        && aPln2.Distance(aPln.Location()) <= anEps
                                        && aPln.Axis().IsParallel(aPln2.Axis(), anEps);
    if (!isCoplanar)
      SendWarning(theStart, Message_Msg("IGES_1295").Arg(i));
    // The face is placed by the parent's transformation afterwards: the
    // hole takes its own placement relative to it.
    if (aTrsf2.Form() != gp_Identity || aTrsf.Form() != gp_Identity)
    {
      // The face's location later acts on the hole too, so the hole gets what remains. With the
      // parent shifted by 10 and the child by 12 along X, the hole gets 2 and ends at 12. Equal
      // transformations cancel and leave no location.
      const gp_Trsf aRel = aTrsf.Inverted() * aTrsf2;
      if (aRel.Form() != gp_Identity)
        aHole.Location(TopLoc_Location(aRel));
    }
    aB.Add(aFace, aHole);
  }
  // Set last, once the holes are in, as their relative placements were worked out for a face that
  // had not been moved yet.
  if (aTrsf.Form() != gp_Identity)
    aFace.Location(TopLoc_Location(aTrsf));
  return aFace;
}
