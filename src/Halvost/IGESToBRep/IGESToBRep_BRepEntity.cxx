#include <IGESToBRep_BRepEntity.hxx>

#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <ShapeFix_Edge.hxx>
#include <Geom2d_Curve.hxx>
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
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <Geom_Surface.hxx>
#include <Bnd_Box.hxx>
#include <BRepBndLib.hxx>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>
#include <unordered_map>
#include <memory>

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

namespace
{
// One use of an edge by a face of a shell: the face's place among the
// shell's faces, the face as the shell holds it, and whether the use runs
// the edge forward (its orientation in the face composed with the face's).
struct EdgeUse
{
  std::size_t      Face;
  TopoDS_Face      Shape;
  Standard_Boolean IsForward;
};

// The outward normal of theFace (as the shell holds it) at theEdge's
// parameter theT: where the edge's parameter curve on the face puts it
// (the edge's 3D range mapped on the curve's), else at the surface's point
// nearest theP; a null vector where there is none.
// The projectors of the faces' surfaces, made once for each surface: the
// search over a surface is made when the projector is.
struct Projectors
{
  std::unordered_map<const Geom_Surface*, std::unique_ptr<GeomAPI_ProjectPointOnSurf>> BySurface;
  Standard_Real                                                                       MaxTol = 0.0;
};

gp_Vec outwardNormal(const TopoDS_Face& theFace, const TopoDS_Edge& theEdge, const Standard_Real theT,
                     const gp_Pnt& theP, Projectors& theProjectors)
{
  const Handle(Geom_Surface) aS = BRep_Tool::Surface(theFace);
  if (aS.IsNull())
    return gp_Vec();
  Standard_Real u = 0.0, v = 0.0;
  Standard_Real aF = 0.0, aL = 0.0, aPF = 0.0, aPL = 0.0;
  BRep_Tool::Range(theEdge, aF, aL);
  Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(theEdge, theFace, aPF, aPL);
  // Without one, the edge's curve on the face as the healing would make it
  // (and then keeps): cheaper than searching the whole surface for the point.
  if (aPC.IsNull() && theProjectors.MaxTol > 0.0 && ShapeFix_Edge().FixAddPCurve(theEdge, theFace, theProjectors.MaxTol))
    aPC = BRep_Tool::CurveOnSurface(theEdge, theFace, aPF, aPL);
  if (!aPC.IsNull() && aL > aF)
  {
    const gp_Pnt2d aUV = aPC->Value(aPF + (theT - aF) / (aL - aF) * (aPL - aPF));
    u                  = aUV.X();
    v                  = aUV.Y();
  }
  else
  {
    std::unique_ptr<GeomAPI_ProjectPointOnSurf>& aProj = theProjectors.BySurface[aS.get()];
    if (!aProj)
    {
      Standard_Real aU1, aU2, aV1, aV2;
      aS->Bounds(aU1, aU2, aV1, aV2);
      aProj.reset(new GeomAPI_ProjectPointOnSurf());
      aProj->Init(aS, aU1, aU2, aV1, aV2);
    }
    aProj->Perform(theP);
    if (aProj->NbPoints() == 0)
      return gp_Vec();
    aProj->LowerDistanceParameters(u, v);
  }
  gp_Pnt aP;
  gp_Vec aDU, aDV;
  aS->D1(u, v, aP, aDU, aDV);
  gp_Vec aN = aDU.Crossed(aDV);
  if (aN.Magnitude() <= gp::Resolution())
    return gp_Vec();
  aN.Normalize();
  return theFace.Orientation() == TopAbs_REVERSED ? -aN : aN;
}

// The uses of an edge met by more than two faces, paired about the edge
// into the walls of the solids that meet there.  At a point of the edge,
// each face leaves it in the direction normal x tangent (the tangent as
// the face runs the edge); sorted by the angle of that direction about the
// edge, a face that runs the edge backward has the material on the side of
// the growing angle and one that runs it forward on the other side, so
// that each backward use bounds, with the next use round the edge (a
// forward one), one solid's wedge.  Faces that leave the edge the same way
// (touching solids, a face of each on the same surface) meet the forward
// use first: no wedge of material is as thin as nothing.  False where the
// uses do not alternate so.
Standard_Boolean pairAboutEdge(const TopoDS_Edge& theEdge, const std::vector<EdgeUse>& theUses,
                               std::vector<std::pair<std::size_t, std::size_t>>& thePairs, Projectors& theProjectors)
{
  Standard_Real            aF = 0.0, aL = 0.0;
  const Handle(Geom_Curve) aC = BRep_Tool::Curve(theEdge, aF, aL);
  if (aC.IsNull() || theUses.size() % 2 != 0)
    return Standard_False;
  gp_Pnt aP;
  gp_Vec aT;
  aC->D1(0.5 * (aF + aL), aP, aT);
  if (aT.Magnitude() <= gp::Resolution())
    return Standard_False;
  aT.Normalize();
  // The angle of each use about the edge, from the first one's direction.
  std::vector<std::pair<Standard_Real, std::size_t>> anAngles;
  gp_Vec aX, aY;
  for (std::size_t i = 0; i < theUses.size(); ++i)
  {
    const gp_Vec aN = outwardNormal(theUses[i].Shape, theEdge, 0.5 * (aF + aL), aP, theProjectors);
    if (aN.Magnitude() <= gp::Resolution())
      return Standard_False;
    gp_Vec aD = aN.Crossed(theUses[i].IsForward ? aT : -aT);
    if (aD.Magnitude() <= gp::Resolution())
      return Standard_False;
    aD.Normalize();
    if (i == 0)
    {
      aX = aD;
      aY = aT.Crossed(aX);
    }
    Standard_Real anAngle = std::atan2(aD.Dot(aY), aD.Dot(aX));
    if (anAngle < 0.0)
      anAngle += 2.0 * M_PI;
    anAngles.emplace_back(anAngle, i);
  }
  // Directions within this angle are one (the normals of two surfaces
  // that coincide, as found by projection).
  constexpr Standard_Real THE_SAME_WAY = 1.0e-4;
  const auto              isSameWay   = [&](const Standard_Real a, const Standard_Real b) {
    const Standard_Real d = std::abs(a - b);
    return std::min(d, 2.0 * M_PI - d) <= THE_SAME_WAY;
  };
  // Near a full turn is the first direction again.
  for (auto& anAngle : anAngles)
    if (isSameWay(anAngle.first, 0.0))
      anAngle.first = 0.0;
  std::sort(anAngles.begin(), anAngles.end(), [&](const auto& a, const auto& b) {
    if (!isSameWay(a.first, b.first))
      return a.first < b.first;
    return theUses[a.second].IsForward && !theUses[b.second].IsForward;
  });
  const std::size_t aNb = anAngles.size();
  for (std::size_t k = 0; k < aNb; ++k)
  {
    const EdgeUse& aUse = theUses[anAngles[k].second];
    if (aUse.IsForward)
      continue;
    const std::size_t aNext = anAngles[(k + 1) % aNb].second;
    if (!theUses[aNext].IsForward)
      return Standard_False;
    thePairs.emplace_back(anAngles[k].second, aNext);
  }
  return thePairs.size() * 2 == aNb;
}

// The closure of a shell the file calls closed: theFree receives the
// number of its edges used by one face, theNonManifold those used by more
// than two; where only the latter are found, theParts receives the closed
// shells the faces make when the uses of each such edge are paired about
// it (each edge used twice in a part, once each way), when they are more
// than one and all closed.  Degenerated edges aside.
void closureOf(const TopoDS_Shell& theShell, const Standard_Real theMaxTol, Standard_Integer& theFree,
               Standard_Integer& theNonManifold, std::vector<TopoDS_Shell>& theParts)
{
  theFree        = 0;
  theNonManifold = 0;
  std::vector<TopoDS_Face> aFaces;
  for (TopoDS_Iterator aF(theShell); aF.More(); aF.Next())
    if (aF.Value().ShapeType() == TopAbs_FACE)
      aFaces.push_back(TopoDS::Face(aF.Value()));
  TopTools_IndexedMapOfShape        anEdges;
  std::vector<std::vector<EdgeUse>> aUses;
  for (std::size_t i = 0; i < aFaces.size(); ++i)
    for (TopExp_Explorer anE(aFaces[i], TopAbs_EDGE); anE.More(); anE.Next())
    {
      if (BRep_Tool::Degenerated(TopoDS::Edge(anE.Current())))
        continue;
      const Standard_Integer anIndex = anEdges.Add(anE.Current());
      if (static_cast<std::size_t>(anIndex) > aUses.size())
        aUses.emplace_back();
      aUses[static_cast<std::size_t>(anIndex - 1)].push_back(
        EdgeUse{i, aFaces[i], anE.Current().Orientation() == TopAbs_FORWARD});
    }
  for (const std::vector<EdgeUse>& aList : aUses)
  {
    theFree += aList.size() < 2 ? 1 : 0;
    theNonManifold += aList.size() > 2 ? 1 : 0;
  }
  if (theFree > 0 || theNonManifold == 0)
    return;

  // The parts: the faces joined across the edges used twice, and across
  // each pair of uses about an edge used more often.
  std::vector<std::size_t> aRoot(aFaces.size());
  std::iota(aRoot.begin(), aRoot.end(), std::size_t(0));
  const auto find = [&](std::size_t i) {
    while (aRoot[i] != i)
      i = aRoot[i] = aRoot[aRoot[i]];
    return i;
  };
  const auto join = [&](const std::size_t a, const std::size_t b) { aRoot[find(a)] = find(b); };
  std::vector<std::vector<std::pair<std::size_t, std::size_t>>> aPairs(aUses.size());
  Projectors                                                    aProjectors;
  aProjectors.MaxTol = theMaxTol;
  for (std::size_t e = 0; e < aUses.size(); ++e)
  {
    const std::vector<EdgeUse>& aList = aUses[e];
    if (aList.size() == 2)
      join(aList[0].Face, aList[1].Face);
    else if (!pairAboutEdge(TopoDS::Edge(anEdges.FindKey(static_cast<Standard_Integer>(e + 1))), aList, aPairs[e],
                            aProjectors))
      return;
    for (const auto& aPair : aPairs[e])
      join(aList[aPair.first].Face, aList[aPair.second].Face);
  }
  // Each part uses each of its edges twice: an edge used more often has
  // one pair of uses in each part that meets it.
  for (std::size_t e = 0; e < aUses.size(); ++e)
    if (aUses[e].size() > 2)
    {
      std::vector<std::size_t> aParts;
      for (const auto& aPair : aPairs[e])
        aParts.push_back(find(aUses[e][aPair.first].Face));
      std::sort(aParts.begin(), aParts.end());
      if (std::adjacent_find(aParts.begin(), aParts.end()) != aParts.end())
        return;
    }
  std::vector<std::size_t> aPartOf(aFaces.size(), aFaces.size()), aRoots;
  for (std::size_t i = 0; i < aFaces.size(); ++i)
  {
    const std::size_t r = find(i);
    if (aPartOf[r] == aFaces.size())
    {
      aPartOf[r] = aRoots.size();
      aRoots.push_back(r);
    }
  }
  if (aRoots.size() < 2)
    return;
  const BRep_Builder aB;
  theParts.assign(aRoots.size(), TopoDS_Shell());
  for (TopoDS_Shell& aPart : theParts)
    aB.MakeShell(aPart);
  for (std::size_t i = 0; i < aFaces.size(); ++i)
    aB.Add(theParts[aPartOf[find(i)]], aFaces[i]);
  for (TopoDS_Shell& aPart : theParts)
  {
    aPart.Closed(Standard_True);
    aPart.Orientable(Standard_True);
  }
}
} // namespace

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
      // shell (form 2) is no closed one, whatever its faces.  Nor is one
      // whose edges are not each used by two faces: where some are used by
      // more, the faces of solids that touch there (a face of each on the
      // same surface) may make one closed shell each; the shell is then
      // those shells, else it is not closed.
      Standard_Boolean isClosed = isOk && theShell->IsClosed();
      TopoDS_Shape     aResult  = aS;
      if (isClosed)
      {
        Standard_Integer          aFree = 0, aNonManifold = 0;
        std::vector<TopoDS_Shell> aParts;
        closureOf(aS, GetMaxTol(), aFree, aNonManifold, aParts);
        if (!aParts.empty())
        {
          SendWarning(theShell, Message_Msg("IGES_1362").Arg(aNonManifold).Arg(static_cast<Standard_Integer>(aParts.size())));
          TopoDS_Compound aC;
          aB.MakeCompound(aC);
          for (const TopoDS_Shell& aPart : aParts)
            aB.Add(aC, aPart);
          aResult = aC;
        }
        else if (aFree + aNonManifold > 0)
        {
          SendWarning(theShell, Message_Msg("IGES_1361").Arg(aFree).Arg(aNonManifold));
          isClosed = Standard_False;
        }
      }
      aS.Closed(isClosed);
      aS.Orientable(Standard_True);
      SetShapeResult(theShell, aResult);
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
    // An outer shell split into the closed shells of solids that touch
    // gives a solid for each; a void goes into the one whose box holds its.
    std::vector<TopoDS_Solid> aSolids;
    std::vector<Bnd_Box>      aBoxes;
    TopoDS_Shape              anOuter = TransferShell(theSolid->Shell());
    if (!anOuter.IsNull() && anOuter.ShapeType() == TopAbs_COMPOUND)
      for (TopoDS_Iterator aP(anOuter); aP.More(); aP.Next())
      {
        TopoDS_Shape aPart = aP.Value();
        if (!theSolid->OrientationFlag())
          aPart.Reverse();
        aSolids.emplace_back();
        aB.MakeSolid(aSolids.back());
        aB.Add(aSolids.back(), aPart);
      }
    else if (!anOuter.IsNull() && anOuter.ShapeType() == TopAbs_SHELL)
    {
      if (!theSolid->OrientationFlag())
        anOuter.Reverse();
      aB.Add(aD, anOuter);
      aSolids.push_back(aD);
    }
    const Standard_Integer aNbVoids = aSolids.empty() ? 0 : theSolid->NbVoidShells();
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
        std::size_t aHolder = 0;
        if (aSolids.size() > 1)
        {
          // The solids' boxes, made for the first void that needs them.
          if (aBoxes.empty())
            for (const TopoDS_Solid& aSolid : aSolids)
            {
              aBoxes.emplace_back();
              BRepBndLib::Add(aSolid, aBoxes.back());
            }
          Bnd_Box aBox;
          BRepBndLib::Add(aVoid, aBox);
          for (std::size_t k = 0; k < aBoxes.size(); ++k)
          {
            Standard_Real x0, y0, z0, x1, y1, z1, a0, b0, c0, a1, b1, c1;
            aBox.Get(x0, y0, z0, x1, y1, z1);
            aBoxes[k].Get(a0, b0, c0, a1, b1, c1);
            if (a0 <= x0 && b0 <= y0 && c0 <= z0 && x1 <= a1 && y1 <= b1 && z1 <= c1)
            {
              aHolder = k;
              break;
            }
          }
        }
        aB.Add(aSolids[aHolder], aVoid);
      }
    }
    if (aSolids.size() > 1)
    {
      TopoDS_Compound aC;
      aB.MakeCompound(aC);
      for (const TopoDS_Solid& aSolid : aSolids)
        aB.Add(aC, aSolid);
      SetShapeResult(theSolid, aC);
    }
    else
      SetShapeResult(theSolid, aD);
  }
  return storedResult(theSolid, "solid", Standard_True);
}
