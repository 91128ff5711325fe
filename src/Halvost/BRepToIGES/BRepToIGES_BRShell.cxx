#include <BRepToIGES_BRShell.hxx>

#include <BRepToIGES_BRWire.hxx>
#include <BRepToIGES_FaceRange.hxx>
#include <BRepLib_MakeFace.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <GeomToIGES_GeomSurface.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <IGESGeom_CurveOnSurface.hxx>
#include <IGESGeom_HArray1OfCurveOnSurface.hxx>
#include <IGESGeom_TrimmedSurface.hxx>
#include <Interface_Static.hxx>
#include <Message_ProgressIndicator.hxx>
#include <NCollection_IncAllocator.hxx>
#include <Precision.hxx>
#include <ShapeAlgo.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <gp_Trsf2d.hxx>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// 3 when both curves exist, 2 with the model-space curve only, 1 with the
// parameter-space curve only; theLast when there is neither.
Standard_Integer preference(const Handle(IGESData_IGESEntity)& theCurve3d,
                            const Handle(IGESData_IGESEntity)& theCurve2d, const Standard_Integer theLast)
{
  if (!theCurve3d.IsNull())
    return theCurve2d.IsNull() ? 2 : 3;
  return theCurve2d.IsNull() ? theLast : 1;
}

// Whether theWire runs along the sides of the parameter rectangle [theU0,
// theU1] x [theV0, theV1] of theFace only: every parameter curve of it, at a few
// points, on one side (a side of a periodic direction, of period thePeriodU
// or thePeriodV when not 0, by whole periods), and the wire's box the
// rectangle.  An edge without parameter curve says no.
Standard_Boolean runsAlongSides(const TopoDS_Face& theFace, const TopoDS_Wire& theWire, const Standard_Real theU0,
                                const Standard_Real theU1, const Standard_Real theV0, const Standard_Real theV1,
                                const Standard_Real thePeriodU, const Standard_Real thePeriodV)
{
  const Standard_Real anEpsU = 1.0e-6 * (theU1 - theU0) + Precision::PConfusion();
  const Standard_Real anEpsV = 1.0e-6 * (theV1 - theV0) + Precision::PConfusion();
  // The distance of theX to the bound theB, whole periods apart.
  const auto offBound = [](const Standard_Real theX, const Standard_Real theB, const Standard_Real thePeriod) {
    const Standard_Real aD = theX - theB;
    return std::abs(thePeriod > 0.0 ? aD - thePeriod * std::round(aD / thePeriod) : aD);
  };
  Standard_Real    aBoxU0 = Precision::Infinite(), aBoxU1 = -aBoxU0, aBoxV0 = aBoxU0, aBoxV1 = -aBoxU0;
  Standard_Integer aNbEdges = 0;
  for (TopoDS_Iterator anIt(theWire); anIt.More(); anIt.Next())
  {
    if (anIt.Value().ShapeType() != TopAbs_EDGE)
      continue;
    ++aNbEdges;
    Standard_Real              aFirst = 0.0, aLast = 0.0;
    const Handle(Geom2d_Curve) aCurve = BRep_Tool::CurveOnSurface(TopoDS::Edge(anIt.Value()), theFace, aFirst, aLast);
    if (aCurve.IsNull() || Precision::IsInfinite(aFirst) || Precision::IsInfinite(aLast))
      return Standard_False;
    // The sides every point lies on: u = U0, u = U1, v = V0, v = V1.
    unsigned  aSides    = 15u;
    const int aNbPoints = 5;
    for (int i = 0; i < aNbPoints; ++i)
    {
      const gp_Pnt2d aP = aCurve->Value(aFirst + (aLast - aFirst) * i / (aNbPoints - 1));
      aBoxU0 = std::min(aBoxU0, aP.X());
      aBoxU1 = std::max(aBoxU1, aP.X());
      aBoxV0 = std::min(aBoxV0, aP.Y());
      aBoxV1 = std::max(aBoxV1, aP.Y());
      unsigned anOn = 0u;
      if (offBound(aP.X(), theU0, thePeriodU) <= anEpsU)
        anOn |= 1u;
      if (offBound(aP.X(), theU1, thePeriodU) <= anEpsU)
        anOn |= 2u;
      if (offBound(aP.Y(), theV0, thePeriodV) <= anEpsV)
        anOn |= 4u;
      if (offBound(aP.Y(), theV1, thePeriodV) <= anEpsV)
        anOn |= 8u;
      aSides &= anOn;
    }
    if (aSides == 0u)
      return Standard_False;
  }
  // Periodic directions may be run a period off: their extent counts.
  return aNbEdges > 0 && std::abs((aBoxU1 - aBoxU0) - (theU1 - theU0)) <= 2.0 * anEpsU
      && std::abs((aBoxV1 - aBoxV0) - (theV1 - theV0)) <= 2.0 * anEpsV;
}

// Whether the entity written for theSurface over a face's parameter range
// stops at that range wherever theSurface runs to infinity: a cylinder or a
// cone is turned from its generatrix cut to the range, a surface of
// revolution likewise, a surface of linear extrusion is its directrix swept
// over the range (the directrix cut to it where the basis curve is
// unbounded), a plane in the B-spline plane mode is the patch over the
// range; a plane entity is unbounded.  A trimmed or an offset surface is
// written as its basis.
Standard_Boolean isCutToRange(const Handle(Geom_Surface)& theSurface)
{
  Handle(Geom_Surface) aSurface = theSurface;
  for (;;)
  {
    if (const Handle(Geom_RectangularTrimmedSurface) aTrimmed =
          Handle(Geom_RectangularTrimmedSurface)::DownCast(aSurface))
      aSurface = aTrimmed->BasisSurface();
    else if (const Handle(Geom_OffsetSurface) anOffset = Handle(Geom_OffsetSurface)::DownCast(aSurface))
      aSurface = anOffset->BasisSurface();
    else
      break;
  }
  if (aSurface->IsKind(STANDARD_TYPE(Geom_Plane)))
    return Interface_Static::IVal("write.iges.plane.mode") != 0;
  return aSurface->IsKind(STANDARD_TYPE(Geom_CylindricalSurface))
      || aSurface->IsKind(STANDARD_TYPE(Geom_ConicalSurface))
      || aSurface->IsKind(STANDARD_TYPE(Geom_SurfaceOfRevolution))
      || aSurface->IsKind(STANDARD_TYPE(Geom_SurfaceOfLinearExtrusion));
}

// Whether theWire runs along the bounds of theFace's surface as it is
// written over the face's parameter range theRange (U0, U1, V0, V1) only
// (see above): the surface's own bounds; in a periodic direction the range
// where it is one period (the whole turn, from wherever the seam lies); and
// the range where the surface runs to infinity and its entity stops at the
// range.  A wire that cuts the surface says no, and so does any side the
// entity leaves unbounded.
Standard_Boolean isNaturalBound(const TopoDS_Face& theFace, const TopoDS_Wire& theWire, const Standard_Real theRange[4])
{
  const Handle(Geom_Surface) aSurface = BRep_Tool::Surface(theFace);
  if (aSurface.IsNull())
    return Standard_False;
  Standard_Real aBounds[4];
  aSurface->Bounds(aBounds[0], aBounds[1], aBounds[2], aBounds[3]);
  const Standard_Real aPeriods[2] = {aSurface->IsUPeriodic() ? aSurface->UPeriod() : 0.0,
                                     aSurface->IsVPeriodic() ? aSurface->VPeriod() : 0.0};
  for (int i = 0; i < 2; ++i)
  {
    const Standard_Real aSpan = theRange[2 * i + 1] - theRange[2 * i];
    if (aPeriods[i] > 0.0 && !Precision::IsInfinite(aSpan)
        && std::abs(aSpan - aPeriods[i]) <= 1.0e-6 * aPeriods[i] + Precision::PConfusion())
    {
      aBounds[2 * i]     = theRange[2 * i];
      aBounds[2 * i + 1] = theRange[2 * i + 1];
    }
  }
  Standard_Boolean isCut = Standard_False, isAsked = Standard_False;
  for (int i = 0; i < 4; ++i)
  {
    if (!Precision::IsInfinite(aBounds[i]))
      continue;
    if (!isAsked)
    {
      isCut   = isCutToRange(aSurface);
      isAsked = Standard_True;
    }
    if (!isCut || Precision::IsInfinite(theRange[i]))
      return Standard_False;
    aBounds[i] = theRange[i];
  }
  if (!(aBounds[1] > aBounds[0]) || !(aBounds[3] > aBounds[2]))
    return Standard_False;
  return runsAlongSides(theFace, theWire, aBounds[0], aBounds[1], aBounds[2], aBounds[3], aPeriods[0], aPeriods[1]);
}

// Whether theFace, of the one wire theWire, is the face a reader makes of
// a surface of revolution of a B-spline written over the face's parameter
// box (which its translation spans, the generatrix cut to the box): the wire along the box's sides only, with the edges
// of the natural face of the surface over that box, as many and as often
// used.  Such a face is written without outer boundary.
Standard_Boolean isBoxFace(const TopoDS_Face& theFace, const TopoDS_Wire& theWire)
{
  TopLoc_Location            aLoc;
  const Handle(Geom_Surface) aSurface = BRep_Tool::Surface(theFace, aLoc);
  Standard_Integer           aNbWires = 0;
  for (TopoDS_Iterator anIt(theFace); anIt.More(); anIt.Next())
    ++aNbWires;
  const Handle(Geom_SurfaceOfRevolution) aRevolution = Handle(Geom_SurfaceOfRevolution)::DownCast(aSurface);
  if (aNbWires != 1 || aRevolution.IsNull() || !aRevolution->BasisCurve()->IsKind(STANDARD_TYPE(Geom_BSplineCurve)))
    return Standard_False;
  // The box within the surface's bounds, which the curves may overrun a little.
  Standard_Real aBox[4];
  BRepTools::UVBounds(theFace, aBox[0], aBox[1], aBox[2], aBox[3]);
  BRepToIGES_FaceRange::ClampToSurface(aSurface, aBox);
  const Standard_Real aU0 = aBox[0], aU1 = aBox[1], aV0 = aBox[2], aV1 = aBox[3];
  if (!(aU1 > aU0) || !(aV1 > aV0) || !runsAlongSides(theFace, theWire, aU0, aU1, aV0, aV1, 0.0, 0.0))
    return Standard_False;
  BRepLib_MakeFace aNatural(new Geom_RectangularTrimmedSurface(aSurface, aU0, aU1, aV0, aV1), Precision::Confusion());
  if (!aNatural.IsDone())
    return Standard_False;
  const auto aCount = [](const TopoDS_Shape& theShape) {
    Standard_Integer aNb = 0;
    for (TopExp_Explorer anExp(theShape, TopAbs_EDGE); anExp.More(); anExp.Next())
      ++aNb;
    return aNb;
  };
  return aCount(aNatural.Face()) == aCount(theWire);
}

// The face rebuilt on its u-reversed surface, with its own wires, whose
// edges gain the parameter curves mirrored to u = U1 + U2 - u.
TopoDS_Face uReversedFace(const TopoDS_Face& theFace)
{
  TopLoc_Location      aLoc;
  Handle(Geom_Surface) aSurface = BRep_Tool::Surface(theFace, aLoc);
  while (Handle(Geom_RectangularTrimmedSurface) aTrimmed = Handle(Geom_RectangularTrimmedSurface)::DownCast(aSurface))
    aSurface = aTrimmed->BasisSurface();
  const Handle(Geom_Surface) aReversed = aSurface->UReversed();

  BRep_Builder aBuilder;
  TopoDS_Face  aNewFace;
  aBuilder.MakeFace(aNewFace, aReversed, aLoc, BRep_Tool::Tolerance(theFace));
  aBuilder.NaturalRestriction(aNewFace, BRep_Tool::NaturalRestriction(theFace));
  const TopoDS_Wire anOuter = ShapeAlgo::AlgoContainer()->OuterWire(theFace);
  for (TopExp_Explorer anExp(theFace, TopAbs_WIRE); anExp.More(); anExp.Next())
    if (!anExp.Current().IsNull() && anExp.Current().IsSame(anOuter))
    {
      aBuilder.Add(aNewFace, anExp.Current());
      break;
    }
  for (TopExp_Explorer anExp(theFace, TopAbs_WIRE); anExp.More(); anExp.Next())
    if (!anExp.Current().IsNull() && !anExp.Current().IsSame(anOuter))
      aBuilder.Add(aNewFace, anExp.Current());

  Standard_Real aU1, aU2, aV1, aV2;
  aReversed->Bounds(aU1, aU2, aV1, aV2);
  gp_Trsf2d aMirror;
  aMirror.SetMirror(gp_Ax2d(gp_Pnt2d(0.5 * (aU1 + aU2), aV1), gp_Dir2d(0.0, 1.0)));

  TopTools_MapOfShape anEdges(101, new NCollection_IncAllocator(24600));
  for (TopExp_Explorer anExp(aNewFace, TopAbs_EDGE); anExp.More(); anExp.Next())
  {
    const TopoDS_Edge& anEdge = TopoDS::Edge(anExp.Current());
    if (!anEdges.Add(anEdge))
      continue;
    Standard_Real        aFirst, aLast;
    Handle(Geom2d_Curve) aCurve = BRep_Tool::CurveOnSurface(anEdge, theFace, aFirst, aLast);
    if (aCurve.IsNull())
      continue;
    const Standard_Real aTol = BRep_Tool::Tolerance(anEdge);
    aCurve                   = Handle(Geom2d_Curve)::DownCast(aCurve->Transformed(aMirror));
    if (BRepTools::IsReallyClosed(anEdge, theFace))
    {
      Handle(Geom2d_Curve) aCurve2 =
        BRep_Tool::CurveOnSurface(TopoDS::Edge(anEdge.Reversed()), theFace, aFirst, aLast);
      if (aCurve2.IsNull())
        aBuilder.UpdateEdge(anEdge, aCurve, aReversed, aLoc, aTol);
      else
      {
        aCurve2 = Handle(Geom2d_Curve)::DownCast(aCurve2->Transformed(aMirror));
        if (anEdge.Orientation() == TopAbs_FORWARD)
          aBuilder.UpdateEdge(anEdge, aCurve, aCurve2, aReversed, aLoc, aTol);
        else
          aBuilder.UpdateEdge(anEdge, aCurve2, aCurve, aReversed, aLoc, aTol);
      }
    }
    else
      aBuilder.UpdateEdge(anEdge, aCurve, aReversed, aLoc, aTol);
  }
  return aNewFace;
}
} // namespace

Handle(IGESData_IGESEntity) BRepToIGES_BRShell::TransferShell(const TopoDS_Shape& theShape)
{
  if (theShape.IsNull())
    return nullptr;
  if (theShape.ShapeType() == TopAbs_FACE)
    return TransferFace(TopoDS::Face(theShape));
  if (theShape.ShapeType() == TopAbs_SHELL)
    return TransferShell(TopoDS::Shell(theShape));
  return nullptr;
}

Handle(IGESData_IGESEntity) BRepToIGES_BRShell::TransferFace(const TopoDS_Face& theFace)
{
  const Handle(Message_ProgressIndicator)& aProgress = GetTransferProcess()->GetProgress();
  if (!aProgress.IsNull())
  {
    if (aProgress->UserBreak())
      return nullptr;
    aProgress->SetValue(aProgress->GetValue() + aProgress->GetScope(1).GetStep());
  }
  if (theFace.IsNull())
    return nullptr;
  // A face met again (a compound holding the faces of its solids too) is
  // the trimmed surface it gave.
  if (const Handle(IGESData_IGESEntity) aDone = Handle(IGESData_IGESEntity)::DownCast(GetShapeResult(theFace)))
    return aDone;
  return TransferOrFail(theFace, [&]() { return transferFace(theFace); });
}

Handle(IGESData_IGESEntity) BRepToIGES_BRShell::transferFace(const TopoDS_Face& theFace)
{
  BRepToIGES_BRWire::CompleteSeams(theFace);
  const TopoDS_Face aFace = theFace.Orientation() == TopAbs_REVERSED ? uReversedFace(theFace) : theFace;

  Standard_Real               aLength = 1.0, aGeneratrixShift = 0.0;
  Handle(IGESData_IGESEntity) aSurfaceEntity;
  const Handle(Geom_Surface)  aSurface = BRep_Tool::Surface(aFace);
  // The parameter range the surface is written over (U0, U1, V0, V1).
  Standard_Real aRange[4] = {-Precision::Infinite(), Precision::Infinite(), -Precision::Infinite(),
                             Precision::Infinite()};
  BRepToIGES_FaceRange aFaceRange;
  if (!aSurface.IsNull())
  {
    aFaceRange = BRepToIGES_FaceRange(aFace);
    std::copy(aFaceRange.Bounds(), aFaceRange.Bounds() + 4, aRange);
    GeomToIGES_GeomSurface aTool;
    aTool.SetModel(GetModel());
    aSurfaceEntity = aTool.TransferSurface(aSurface, aRange[0], aRange[1], aRange[2], aRange[3]);
    if (aSurfaceEntity.IsNull())
    {
      AddFail(theFace, "the basic surface is a null entity");
      sendNotWritten(theFace, "the basic surface is a null entity");
      return nullptr;
    }
    aLength          = aTool.Length();
    aGeneratrixShift = aTool.GeneratrixShift();
  }

  BRepToIGES_BRWire aWireTool(*this);
  if (!aSurface.IsNull())
    aWireTool.SetFaceRange(aFaceRange, aGeneratrixShift);
  Handle(IGESData_IGESEntity) aCurve2d;
  Standard_Integer            aPreference = 0;

  // A face that is its surface less holes has the surface's bounds for
  // outer boundary, every wire an inner one, where the wires lie in the
  // parameter rectangle of the surface as written (the reader's natural
  // face); else one of them goes as the outer boundary, as the face's
  // loops make it.
  const Standard_Boolean          isHolesOnly = aFaceRange.IsHolesOnly() && aFaceRange.IsBoxWithin();
  const TopoDS_Wire               anOuterWire = ShapeAlgo::AlgoContainer()->OuterWire(aFace);
  Handle(IGESGeom_CurveOnSurface) anOuter     = new IGESGeom_CurveOnSurface;
  if (!anOuterWire.IsNull() && !isHolesOnly)
  {
    Handle(IGESData_IGESEntity) aCurve3d = aWireTool.TransferWire(anOuterWire, aFace, aCurve2d, aLength);
    aPreference                          = preference(aCurve3d, aCurve2d, aPreference);
    anOuter->Init(0, aSurfaceEntity, aCurve2d, aCurve3d, aPreference);
  }

  std::vector<Handle(IGESGeom_CurveOnSurface)> anInners;
  for (TopExp_Explorer anExp(aFace, TopAbs_WIRE); anExp.More(); anExp.Next())
  {
    const TopoDS_Wire& aWire = TopoDS::Wire(anExp.Current());
    if (aWire.IsNull())
    {
      AddWarning(theFace, " an Wire is a null entity");
      continue;
    }
    if (aWire.IsSame(anOuterWire) && !isHolesOnly)
      continue;
    Handle(IGESGeom_CurveOnSurface) anInner  = new IGESGeom_CurveOnSurface;
    Handle(IGESData_IGESEntity)     aCurve3d = aWireTool.TransferWire(aWire, aFace, aCurve2d, aLength);
    aPreference                              = preference(aCurve3d, aCurve2d, aPreference);
    anInner->Init(0, aSurfaceEntity, aCurve2d, aCurve3d, aPreference);
    anInners.push_back(anInner);
  }
  for (TopExp_Explorer anExp(aFace, TopAbs_EDGE, TopAbs_WIRE); anExp.More(); anExp.Next())
  {
    const TopoDS_Edge& anEdge = TopoDS::Edge(anExp.Current());
    if (anEdge.IsNull())
    {
      AddWarning(theFace, " an Edge is a null entity");
      continue;
    }
    Handle(IGESGeom_CurveOnSurface) anInner  = new IGESGeom_CurveOnSurface;
    Handle(IGESData_IGESEntity)     aCurve3d = aWireTool.TransferEdge(anEdge, Standard_False);
    aCurve2d                                 = aWireTool.TransferEdge(anEdge, aFace, aLength, Standard_False);
    aPreference                              = preference(aCurve3d, aCurve2d, aPreference);
    anInner->Init(0, aSurfaceEntity, aCurve2d, aCurve3d, aPreference);
    anInners.push_back(anInner);
  }

  Handle(IGESGeom_HArray1OfCurveOnSurface) anInnerArray;
  if (!anInners.empty())
  {
    anInnerArray = new IGESGeom_HArray1OfCurveOnSurface(1, static_cast<Standard_Integer>(anInners.size()));
    for (std::size_t i = 0; i < anInners.size(); ++i)
      anInnerArray->SetValue(static_cast<Standard_Integer>(i) + 1, anInners[i]);
  }
  // The outer boundary is left out only for the bounds of the surface as
  // written: a face without wire, or one flagged so whose outer wire
  // confirms it.
  Handle(IGESGeom_TrimmedSurface) aTrimmed = new IGESGeom_TrimmedSurface;
  if (anOuterWire.IsNull() || isHolesOnly
      || (BRep_Tool::NaturalRestriction(theFace) && isNaturalBound(aFace, anOuterWire, aRange))
      || isBoxFace(aFace, anOuterWire))
    aTrimmed->Init(aSurfaceEntity, 0, nullptr, anInnerArray);
  else
    aTrimmed->Init(aSurfaceEntity, 1, anOuter, anInnerArray);
  SetShapeResult(theFace, aTrimmed);
  return aTrimmed;
}

Handle(IGESData_IGESEntity) BRepToIGES_BRShell::TransferShell(const TopoDS_Shell& theShell)
{
  if (theShell.IsNull())
    return nullptr;
  std::vector<Handle(IGESData_IGESEntity)> aFaces;
  for (TopExp_Explorer anExp(theShell, TopAbs_FACE); anExp.More(); anExp.Next())
  {
    const TopoDS_Face& aFace = TopoDS::Face(anExp.Current());
    if (aFace.IsNull())
    {
      AddWarning(theShell, " a Face is a null entity");
      continue;
    }
    Handle(IGESData_IGESEntity) anEntity = TransferFace(aFace);
    if (!anEntity.IsNull())
      aFaces.push_back(anEntity);
  }
  Handle(IGESData_IGESEntity) aResult = group(aFaces, Standard_True);
  SetShapeResult(theShell, aResult);
  return aResult;
}
