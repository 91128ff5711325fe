#include <IGESToBRep_BRepEntity.hxx>

#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <IGESBasic_SingleParent.hxx>
#include <IGESData_HArray1OfIGESEntity.hxx>
#include <IGESData_ToolHelpers.hxx>
#include <IGESGeom_Boundary.hxx>
#include <IGESGeom_BoundedSurface.hxx>
#include <IGESGeom_CurveOnSurface.hxx>
#include <IGESGeom_Plane.hxx>
#include <IGESGeom_TrimmedSurface.hxx>
#include <IGESSolid_EdgeList.hxx>
#include <IGESSolid_Face.hxx>
#include <IGESSolid_Loop.hxx>
#include <IGESSolid_ManifoldSolid.hxx>
#include <IGESSolid_Shell.hxx>
#include <IGESSolid_VertexList.hxx>
#include <IGESToBRep.hxx>
#include <IGESToBRep_AlgoContainer.hxx>
#include <IGESToBRep_IGESBoundary.hxx>
#include <IGESToBRep_ToolContainer.hxx>
#include <IGESToBRep_TopoCurve.hxx>
#include <IGESToBRep_TopoSurface.hxx>
#include <Message_ProgressIndicator.hxx>
#include <Message_ProgressSentry.hxx>
#include <Precision.hxx>
#include <ShapeBuild_Edge.hxx>
#include <ShapeExtend_WireData.hxx>
#include <TColStd_HSequenceOfTransient.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Wire.hxx>

IGESToBRep_BRepEntity::IGESToBRep_BRepEntity()
{
  SetModeTransfer(Standard_False);
  SetContinuity(0);
}

IGESToBRep_BRepEntity::IGESToBRep_BRepEntity(const IGESToBRep_CurveAndSurface& theCS)
    : IGESToBRep_CurveAndSurface(theCS)
{
  SetContinuity(0);
}

IGESToBRep_BRepEntity::IGESToBRep_BRepEntity(const Standard_Real theEps, const Standard_Real theEpsCoeff,
                                             const Standard_Real theEpsGeom, const Standard_Boolean theModeTransfer,
                                             const Standard_Boolean theModeApprox, const Standard_Boolean theOptimized)
    : IGESToBRep_CurveAndSurface(theEps, theEpsCoeff, theEpsGeom, theModeTransfer, theModeApprox, theOptimized)
{
  SetContinuity(0);
}

Handle(TCollection_HAsciiString) IGESToBRep_BRepEntity::label(const Handle(IGESData_IGESEntity)& theEnt) const
{
  if (GetModel().IsNull() || theEnt.IsNull())
    return new TCollection_HAsciiString("");
  return GetModel()->StringLabel(theEnt);
}

TopoDS_Shape IGESToBRep_BRepEntity::storedResult(const Handle(IGESData_IGESEntity)& theStart,
                                                 const Standard_CString theWhat, const Standard_Boolean theIsFail)
{
  const TopoDS_Shape aRes = GetShapeResult(theStart);
  if (aRes.IsNull())
  {
    const Message_Msg aMsg = Message_Msg("IGES_1156").Arg(theWhat).Arg(label(theStart));
    if (theIsFail)
      SendFail(theStart, aMsg);
    else
      SendWarning(theStart, aMsg);
  }
  return aRes;
}

TopoDS_Shape IGESToBRep_BRepEntity::TransferBRepEntity(const Handle(IGESData_IGESEntity)& theStart)
{
  if (!theStart.IsNull())
  {
    const WalkSentry aSentry(*this, theStart);
    if (!aSentry.IsEntered())
      return TopoDS_Shape();
    if (theStart->IsKind(STANDARD_TYPE(IGESSolid_Face)))
      return TransferFace(Handle(IGESSolid_Face)::DownCast(theStart));
    if (theStart->IsKind(STANDARD_TYPE(IGESSolid_Shell)))
      return TransferShell(Handle(IGESSolid_Shell)::DownCast(theStart));
    if (theStart->IsKind(STANDARD_TYPE(IGESSolid_ManifoldSolid)))
      return TransferManifoldSolid(Handle(IGESSolid_ManifoldSolid)::DownCast(theStart));
  }
  SendFail(theStart, Message_Msg("IGES_1005"));
  return TopoDS_Shape();
}

TopoDS_Vertex IGESToBRep_BRepEntity::TransferVertex(const Handle(IGESSolid_VertexList)& theList,
                                                    const Standard_Integer              theIndex)
{
  if (theList.IsNull())
  {
    SendWarning(theList, Message_Msg("IGES_1156").Arg(TCollection_AsciiString("vertex ").Cat(theIndex)).Arg(""));
    return TopoDS_Vertex();
  }
  if (NbShapeResult(theList) == 0)
  {
    BRep_Builder aB;
    for (Standard_Integer i = 1; i <= theList->NbVertices(); ++i)
    {
      gp_Pnt aP = theList->Vertex(i);
      aP.Scale(gp::Origin(), GetUnitFactor());
      TopoDS_Vertex aV;
      aB.MakeVertex(aV);
      aB.UpdateVertex(aV, aP, Precision::Confusion());
      AddShapeResult(theList, aV);
    }
  }
  const TopoDS_Shape aRes = GetShapeResult(theList, theIndex);
  if (aRes.IsNull())
  {
    SendWarning(theList,
                Message_Msg("IGES_1156").Arg(TCollection_AsciiString("vertex ").Cat(theIndex)).Arg(label(theList)));
    return TopoDS_Vertex();
  }
  return TopoDS::Vertex(aRes);
}

namespace
{
// E0's curve bounded by V1 and V2, running from V1 to V2 with its
// orientation.
TopoDS_Edge boundEdge(const TopoDS_Edge& theE0, const TopoDS_Vertex& theV1, const TopoDS_Vertex& theV2)
{
  TopoDS_Vertex aVf, aVl;
  TopExp::Vertices(theE0, aVf, aVl);
  TopLoc_Location    aLoc;
  Standard_Real      aFirst = 0.0, aLast = 0.0;
  Handle(Geom_Curve) aCurve = BRep_Tool::Curve(theE0, aLoc, aFirst, aLast);
  if (aCurve->IsKind(STANDARD_TYPE(Geom_TrimmedCurve)))
    aCurve = Handle(Geom_TrimmedCurve)::DownCast(aCurve)->BasisCurve();
  BRep_Builder aB;
  TopoDS_Edge  anEdge;
  aB.MakeEdge(anEdge);
  aB.UpdateEdge(anEdge, aCurve, aLoc, 0.0);
  Standard_Boolean isSame = theV1.IsSame(theV2);
  if (!isSame)
  {
    const gp_Pnt aP1 = BRep_Tool::Pnt(theV1), aP2 = BRep_Tool::Pnt(theV2);
    const gp_Pnt aPf = BRep_Tool::Pnt(aVf), aPl = BRep_Tool::Pnt(aVl);
    isSame = aP1.Distance(aPf) + aP2.Distance(aPl) <= aP1.Distance(aPl) + aP2.Distance(aPf) + Precision::Confusion();
  }
  if (!isSame)
    anEdge.Reverse();
  aB.Add(anEdge, theV1.Oriented(TopAbs_FORWARD));
  aB.Add(anEdge, theV2.Oriented(TopAbs_REVERSED));
  aB.UpdateVertex(theV1, isSame ? aFirst : aLast, anEdge, 0.0);
  aB.UpdateVertex(theV2, isSame ? aLast : aFirst, anEdge, 0.0);
  aB.Range(anEdge, aFirst, aLast, Standard_False);
  return anEdge;
}
} // namespace

void IGESToBRep_BRepEntity::translateEdges(const Handle(IGESSolid_EdgeList)& theList)
{
  IGESToBRep_TopoCurve aTC(*this);
  for (Standard_Integer i = 1; i <= theList->NbEdges(); ++i)
  {
    const TopoDS_Vertex aV1 = TransferVertex(theList->StartVertexList(i), theList->StartVertexIndex(i));
    const TopoDS_Vertex aV2 = TransferVertex(theList->EndVertexList(i), theList->EndVertexIndex(i));
    const Handle(IGESData_IGESEntity) aCurve = theList->Curve(i);
    TopoDS_Shape                      aRes;
    if (aCurve.IsNull() || !IGESToBRep::IsTopoCurve(aCurve) || aCurve->IsKind(STANDARD_TYPE(IGESGeom_CurveOnSurface))
        || aCurve->IsKind(STANDARD_TYPE(IGESGeom_Boundary)))
      SendWarning(theList, Message_Msg("IGES_1306").Arg(i));
    else
    {
      const TopoDS_Shape aS = aTC.TransferTopoCurve(aCurve);
      if (aS.IsNull())
        SendWarning(theList, Message_Msg("IGES_1156").Arg("underlying curve").Arg(label(aCurve)));
      else if (aS.ShapeType() == TopAbs_WIRE)
        SendWarning(theList, Message_Msg("IGES_1325").Arg(i));
      else if (aS.ShapeType() == TopAbs_EDGE)
      {
        // Without both vertices the edge keeps its curve's own ones.
        aRes = (aV1.IsNull() || aV2.IsNull()) ? aS : TopoDS_Shape(boundEdge(TopoDS::Edge(aS), aV1, aV2));
        // The curve's edge, for a model-space composite curve that has the
        // curve as a member too (the first entry that names the curve).
        if (!HasShapeResult(aCurve))
          SetShapeResult(aCurve, aRes);
      }
    }
    AddShapeResult(theList, aRes);
  }
}

TopoDS_Shape IGESToBRep_BRepEntity::TransferEdge(const Handle(IGESSolid_EdgeList)& theList,
                                                 const Standard_Integer            theIndex)
{
  if (theList.IsNull())
  {
    SendWarning(theList, Message_Msg("IGES_1156").Arg(TCollection_AsciiString("edge ").Cat(theIndex)).Arg(""));
    return TopoDS_Shape();
  }
  if (NbShapeResult(theList) == 0)
    translateEdges(theList);
  const TopoDS_Shape aRes = GetShapeResult(theList, theIndex);
  if (aRes.IsNull())
    SendWarning(theList,
                Message_Msg("IGES_1156").Arg(TCollection_AsciiString("edge ").Cat(theIndex)).Arg(label(theList)));
  return aRes;
}

TopoDS_Shape IGESToBRep_BRepEntity::TransferLoop(const Handle(IGESSolid_Loop)& theLoop, const TopoDS_Face& theFace,
                                                 const gp_Trsf2d& theTrans, const Standard_Real theUFact)
{
  if (failOnNull(theLoop))
    return TopoDS_Shape();
  if (!HasShapeResult(theLoop))
  {
    const Handle(IGESToBRep_IGESBoundary) aIB = IGESToBRep::AlgoContainer()->ToolContainer()->IGESBoundary();
    aIB->Init(*this, theLoop, theFace, theTrans, theUFact, 3);
    Standard_Boolean             okCurve = Standard_True, okCurve3d = Standard_True, okCurve2d = Standard_True;
    Handle(ShapeExtend_WireData) aS;
    BRep_Builder                 aB;
    for (Standard_Integer i = 1; i <= theLoop->NbEdges(); ++i)
    {
      const Standard_Integer            aType   = theLoop->EdgeType(i);
      const Handle(IGESData_IGESEntity) anEnt   = theLoop->Edge(i);
      const Standard_Integer            anIndex = theLoop->ListIndex(i);
      const Standard_Boolean            isForward = theLoop->Orientation(i);
      const Standard_Integer            aNbPC     = theLoop->NbParameterCurves(i);
      if (anEnt.IsNull())
      {
        SendWarning(theLoop, Message_Msg("IGES_1365").Arg(i));
        continue;
      }
      Handle(ShapeExtend_WireData) aW = new ShapeExtend_WireData();
      if (aType == 1 && anEnt->IsKind(STANDARD_TYPE(IGESSolid_VertexList)))
      {
        const TopoDS_Vertex aV = TransferVertex(Handle(IGESSolid_VertexList)::DownCast(anEnt), anIndex);
        TopoDS_Edge         anEdge;
        aB.MakeEdge(anEdge);
        if (!aV.IsNull())
        {
          aB.Add(anEdge, aV.Oriented(TopAbs_FORWARD));
          aB.Add(anEdge, aV.Oriented(TopAbs_REVERSED));
        }
        aB.Degenerated(anEdge, Standard_True);
        aW->Add(anEdge);
      }
      else if (aType == 0 && anEnt->IsKind(STANDARD_TYPE(IGESSolid_EdgeList)))
      {
        const TopoDS_Shape anEdge = TransferEdge(Handle(IGESSolid_EdgeList)::DownCast(anEnt), anIndex);
        if (!anEdge.IsNull())
          aW->Add(anEdge);
      }
      else
      {
        SendWarning(theLoop, Message_Msg("IGES_1365").Arg(i));
        continue;
      }
      if (!isForward)
        aW->Reverse();

      Handle(IGESData_HArray1OfIGESEntity) aCurves2d;
      if (aW->NbEdges() == 1 && aNbPC == 1)
      {
        Handle(TColStd_HSequenceOfTransient) aSeq;
        if (IGESToBRep::IGESCurveToSequenceOfIGESCurve(theLoop->ParametricCurve(i, 1), aSeq) == 1)
        {
          aCurves2d = new IGESData_HArray1OfIGESEntity(1, aNbPC);
          aCurves2d->SetValue(1, theLoop->ParametricCurve(i, 1));
        }
      }
      Handle(ShapeExtend_WireData) aL;
      aIB->Transfer(okCurve, okCurve3d, okCurve2d, aW, aCurves2d, !isForward, i, aL);
      if (aS.IsNull())
        aS = aIB->ResultWireData();
      if (!aS.IsNull() && !aL.IsNull() && aW->NbEdges() == 1 && aL->NbEdges() == 1)
      {
        const TopoDS_Edge anEW = aW->Edge(1);
        const TopoDS_Edge anEL = aL->Edge(1);
        if (!anEL.IsSame(anEW))
        {
          ShapeBuild_Edge().RemoveCurve3d(anEW);
          IGESToBRep::TransferPCurve(anEL, anEW, theFace);
          const Standard_Integer aPos = aS->Index(anEL);
          if (aPos > 0)
            aS->Set(anEW, aPos);
        }
      }
    }
    SetShapeResult(theLoop, aS.IsNull() ? TopoDS_Shape() : TopoDS_Shape(aS->Wire()));
  }
  return storedResult(theLoop, "loop", Standard_False);
}

TopoDS_Shape IGESToBRep_BRepEntity::TransferFace(const Handle(IGESSolid_Face)& theFace)
{
  if (failOnNull(theFace))
    return TopoDS_Shape();
  if (!HasShapeResult(theFace))
  {
    const Handle(IGESData_IGESEntity) aSurf = theFace->Surface();
    if (aSurf.IsNull() || !IGESToBRep::IsTopoSurface(aSurf) || aSurf->IsKind(STANDARD_TYPE(IGESGeom_Plane))
        || aSurf->IsKind(STANDARD_TYPE(IGESGeom_BoundedSurface))
        || aSurf->IsKind(STANDARD_TYPE(IGESGeom_TrimmedSurface))
        || aSurf->IsKind(STANDARD_TYPE(IGESBasic_SingleParent)))
    {
      SendWarning(theFace, Message_Msg("XSTEP_196").Arg(IGESData_ToolHelpers::ReferenceReason(aSurf)));
      SetShapeResult(theFace, TopoDS_Shape());
    }
    else
    {
      IGESToBRep_TopoSurface aTS(*this);
      gp_Trsf2d              aTrans;
      Standard_Real          aUFact = 1.0;
      const TopoDS_Shape     aShape = aTS.ParamSurface(aSurf, aTrans, aUFact);
      if (aShape.IsNull())
      {
        SendFail(theFace, Message_Msg("IGES_1156").Arg("surface").Arg(label(aSurf)));
        SetShapeResult(theFace, TopoDS_Shape());
      }
      else if (aShape.ShapeType() == TopAbs_FACE)
      {
        // The file's loops bound the face: it is natural only without any.
        TopoDS_Face  aF = TopoDS::Face(aShape.EmptyCopied());
        BRep_Builder aB;
        aB.NaturalRestriction(aF, theFace->NbLoops() == 0);
        for (Standard_Integer i = 1; i <= theFace->NbLoops(); ++i)
        {
          const TopoDS_Shape aW = TransferLoop(theFace->Loop(i), aF, aTrans, aUFact);
          if (!aW.IsNull())
            aB.Add(aF, aW);
        }
        BRepTools::Update(aF);
        aF.Orientable(Standard_True);
        SetShapeResult(theFace, aF);
      }
    }
  }
  return storedResult(theFace, "face", Standard_True);
}

TopoDS_Shape IGESToBRep_BRepEntity::TransferShell(const Handle(IGESSolid_Shell)& theShell)
{
  if (failOnNull(theShell))
    return TopoDS_Shape();
  if (!HasShapeResult(theShell))
  {
    const Standard_Integer aNb = theShell->NbFaces();
    if (aNb == 0)
      SendFail(theShell, Message_Msg("XSTEP_200"));
    else
    {
      BRep_Builder aB;
      TopoDS_Shell aS;
      aB.MakeShell(aS);
      Standard_Boolean                         isOk = Standard_True;
      const Handle(Message_ProgressIndicator)& aPI  = GetTransferProcess()->GetProgress();
      if (!aPI.IsNull())
        aPI->SetScale("Face", 0, aNb, 1.0, Standard_False);
      for (Standard_Integer i = 1; i <= aNb; ++i)
      {
        if (!aPI.IsNull())
        {
          aPI->Increment();
          if (aPI->UserBreak())
            break;
        }
        TopoDS_Shape aF = TransferFace(theShell->Face(i));
        if (aF.IsNull())
        {
          isOk = Standard_False;
          continue;
        }
        if (!theShell->Orientation(i))
          aF.Reverse();
        aB.Add(aS, aF);
      }
      if (!isOk)
        SendFail(theShell, Message_Msg("IGES_1360"));
      // Closed when the file says so (form 1) and every face came: an open
      // shell (form 2) is no closed one, whatever its faces.
      aS.Closed(isOk && theShell->IsClosed());
      aS.Orientable(Standard_True);
      SetShapeResult(theShell, aS);
    }
  }
  return storedResult(theShell, "shell", Standard_True);
}

TopoDS_Shape IGESToBRep_BRepEntity::TransferManifoldSolid(const Handle(IGESSolid_ManifoldSolid)& theSolid)
{
  if (failOnNull(theSolid))
    return TopoDS_Shape();
  if (!HasShapeResult(theSolid))
  {
    BRep_Builder aB;
    TopoDS_Solid aD;
    aB.MakeSolid(aD);
    TopoDS_Shape anOuter = TransferShell(theSolid->Shell());
    if (!anOuter.IsNull() && anOuter.ShapeType() == TopAbs_SHELL)
    {
      if (!theSolid->OrientationFlag())
        anOuter.Reverse();
      aB.Add(aD, anOuter);
      const Standard_Integer aNbVoids = theSolid->NbVoidShells();
      if (aNbVoids > 0)
      {
        Message_ProgressSentry aPS(GetTransferProcess()->GetProgress(), nullptr, 0, aNbVoids, 1.0);
        for (Standard_Integer i = 1; i <= aNbVoids && aPS.More(); ++i, aPS.Next())
        {
          TopoDS_Shape aVoid = TransferShell(theSolid->VoidShell(i));
          if (aVoid.IsNull() || aVoid.ShapeType() != TopAbs_SHELL)
            continue;
          if (!theSolid->VoidOrientationFlag(i))
            aVoid.Reverse();
          aB.Add(aD, aVoid);
        }
      }
    }
    SetShapeResult(theSolid, aD);
  }
  return storedResult(theSolid, "solid", Standard_True);
}
