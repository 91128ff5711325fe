#include <IGESToBRep_TopoCurve.hxx>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepLib_MakeFace.hxx>
#include <BRep_Builder.hxx>
#include <BRep_TVertex.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_OffsetCurve.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <IGESData_HArray1OfIGESEntity.hxx>
#include <IGESData_ToolHelpers.hxx>
#include <IGESData_ToolLocation.hxx>
#include <IGESGeom_CircularArc.hxx>
#include <IGESGeom_SplineCurve.hxx>
#include <IGESToBRep.hxx>
#include <IGESToBRep_BasicCurve.hxx>
#include <IGESToBRep_IGESBoundary.hxx>
#include <IGESToBRep_TopoSurface.hxx>
#include <Precision.hxx>
#include <ShapeAlgo.hxx>
#include <ShapeAnalysis_Wire.hxx>
#include <ShapeBuild_Edge.hxx>
#include <ShapeExtend_WireData.hxx>
#include <ShapeFix_Wire.hxx>
#include <TColGeom2d_HSequenceOfBoundedCurve.hxx>
#include <TColGeom_HSequenceOfBoundedCurve.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS.hxx>
#include <TopExp.hxx>
#include <TopoDS_Iterator.hxx>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// theCurve, a boundary curve over [theFirst, theLast] on theSurface, moved
// by whole periods along the generatrix into the surface's V bounds where
// theSurface is a revolution of a piece of a periodic curve (an arc of a
// circle): such a surface is not periodic in V, and a file may give the
// curves at the angles the arc was meant over rather than at those its
// points give (a reader takes an arc's start in [0, 2 pi)), whole turns
// away.  Only a curve lying beyond the bounds, and within them once moved,
// is moved; the points it gives on the surface stay the same.
void intoGeneratrixRange(const Handle(Geom_Surface)& theSurface, const Handle(Geom2d_Curve)& theCurve,
                         const Standard_Real theFirst, const Standard_Real theLast)
{
  const Handle(Geom_SurfaceOfRevolution) aRevolution = Handle(Geom_SurfaceOfRevolution)::DownCast(theSurface);
  if (aRevolution.IsNull() || aRevolution->IsVPeriodic() || !aRevolution->BasisCurve()->IsPeriodic()
      || Precision::IsInfinite(theFirst) || Precision::IsInfinite(theLast))
    return;
  const Standard_Real aPeriod = aRevolution->BasisCurve()->Period();
  Standard_Real       aU0, aU1, aV0, aV1;
  aRevolution->Bounds(aU0, aU1, aV0, aV1);
  // The curve's extent along the generatrix, sampled.
  const int     aNbSamples = 16;
  Standard_Real aMin = Precision::Infinite(), aMax = -Precision::Infinite();
  for (int i = 0; i <= aNbSamples; ++i)
  {
    const Standard_Real aV = theCurve->Value(theFirst + (theLast - theFirst) * i / aNbSamples).Y();
    aMin                   = std::min(aMin, aV);
    aMax                   = std::max(aMax, aV);
  }
  const Standard_Real aTol = 1.0e-6 * aPeriod;
  if (aMin >= aV0 - aTol && aMax <= aV1 + aTol)
    return;
  const Standard_Real aShift = aPeriod * std::ceil((aV0 - aTol - aMin) / aPeriod);
  if (aShift != 0.0 && aMax + aShift <= aV1 + aTol)
    theCurve->Translate(gp_Vec2d(0.0, aShift));
}

// The first sub-shape of theShape (a wire's only edge), with the wire's
// location and orientation composed.
TopoDS_Shape firstChild(const TopoDS_Shape& theShape)
{
  TopoDS_Iterator anIt(theShape);
  return anIt.More() ? anIt.Value() : TopoDS_Shape();
}

// Whether the 3D curve of theEdge, made before of the same entity as
// theOwn (and changed since, maybe, by the healing of a face that holds
// it), runs over theOwn's range and passes at its start, middle and end
// within theEdge's tolerance of theOwn's curve.  theOwn is an edge, or the
// wire of the pieces a curve was split into (a tool splitting at other
// continuities than the one that made theEdge): then theEdge runs alike
// each piece, and the pieces cover its range without gap.
Standard_Boolean runsAlike(const TopoDS_Edge& theEdge, const TopoDS_Shape& theOwn)
{
  Standard_Real            aF = 0.0, aL = 0.0;
  const Handle(Geom_Curve) aC = BRep_Tool::Curve(theEdge, aF, aL);
  if (aC.IsNull())
    return Standard_False;
  const Standard_Real aTol   = std::max(BRep_Tool::Tolerance(theEdge), Precision::Confusion());
  Standard_Real       aFirst = Precision::Infinite(), aLast = -Precision::Infinite(), aCovered = 0.0;
  Standard_Integer    aNb    = 0;
  const auto          aPiece = [&](const TopoDS_Shape& theShape) {
    if (theShape.ShapeType() != TopAbs_EDGE)
      return Standard_False;
    Standard_Real            anOwnF = 0.0, anOwnL = 0.0;
    const Handle(Geom_Curve) anOwn  = BRep_Tool::Curve(TopoDS::Edge(theShape), anOwnF, anOwnL);
    if (anOwn.IsNull())
      return Standard_False;
    for (const Standard_Real aT : {anOwnF, 0.5 * (anOwnF + anOwnL), anOwnL})
      if (aC->Value(aT).Distance(anOwn->Value(aT)) > aTol)
        return Standard_False;
    aFirst = std::min(aFirst, anOwnF);
    aLast  = std::max(aLast, anOwnL);
    aCovered += anOwnL - anOwnF;
    ++aNb;
    return Standard_True;
  };
  if (theOwn.ShapeType() == TopAbs_EDGE)
  {
    if (!aPiece(theOwn))
      return Standard_False;
  }
  else
    for (TopoDS_Iterator anIt(theOwn); anIt.More(); anIt.Next())
      if (!aPiece(anIt.Value()))
        return Standard_False;
  return aNb > 0 && std::abs(aF - aFirst) <= Precision::PConfusion() && std::abs(aL - aLast) <= Precision::PConfusion()
         && std::abs(aCovered - (aL - aF)) <= aNb * Precision::PConfusion();
}

// Whether theV holds edges together: a vertex gets parameters on edges
// where a joint puts it on a further edge or an edge list bounds its edges
// with it; the vertices a curve's edge is made with have none.
Standard_Boolean holdsOthers(const TopoDS_Vertex& theV)
{
  const Handle(BRep_TVertex) aTV = Handle(BRep_TVertex)::DownCast(theV.TShape());
  return !aTV.IsNull() && !aTV->Points().empty();
}

// The edges of a basic curve joined where their ends meet.
void connect(const Handle(ShapeExtend_WireData)& theWD)
{
  const Handle(ShapeFix_Wire) aFix = new ShapeFix_Wire;
  aFix->Load(theWD);
  aFix->FixConnected(-1.0);
}

// The face of a surface transfer: a face, or the only face of a shell;
// null otherwise.
TopoDS_Face singleFace(const TopoDS_Shape& theShape)
{
  if (theShape.ShapeType() == TopAbs_FACE)
    return TopoDS::Face(theShape);
  if (theShape.ShapeType() != TopAbs_SHELL)
    return TopoDS_Face();
  TopoDS_Shape     aLast;
  Standard_Integer aNbFaces = 0;
  for (TopoDS_Iterator anIt(theShape); anIt.More(); anIt.Next(), ++aNbFaces)
    aLast = anIt.Value();
  return aNbFaces == 1 ? TopoDS::Face(aLast) : TopoDS_Face();
}

// The part of the offset range [theT1, theT2] that falls on a basis edge
// whose range [theFirst, theLast] starts at theS along the basis wire (the
// sum of the parameter lengths of the edges before it), mapped into the
// edge's own range.  False when the edge does not meet the range.
Standard_Boolean offsetPiece(const Standard_Real theS, const Standard_Real theFirst, const Standard_Real theLast,
                             const Standard_Real theT1, const Standard_Real theT2, Standard_Real& thePieceFirst,
                             Standard_Real& thePieceLast)
{
  const Standard_Real aStart = std::max(theS, theT1);
  const Standard_Real anEnd  = std::min(theS + (theLast - theFirst), theT2);
  if (anEnd - aStart <= Precision::PConfusion())
    return Standard_False;
  thePieceFirst = theFirst + (aStart - theS);
  thePieceLast  = theFirst + (anEnd - theS);
  return Standard_True;
}

// The offset edges of the edges of a basis wire, each over its part of
// the range (see offsetPiece), connected by the wire fixer.  theMake makes
// the offset edge of one basis edge over a range (null on failure).  A
// null wire in theResult when a maker failed (theFailed true) or no edge
// met the range (theFailed false).
template <class MakeOffsetEdge>
void offsetOfWire(const TopoDS_Shape& theBasis, const Standard_Real theT1, const Standard_Real theT2,
                  const MakeOffsetEdge& theMake, TopoDS_Shape& theResult, Standard_Boolean& theFailed)
{
  theFailed = Standard_False;
  theResult.Nullify();
  const Handle(ShapeExtend_WireData) aWD = new ShapeExtend_WireData;
  Standard_Real                      aS  = 0.0;
  for (TopoDS_Iterator anIt(theBasis); anIt.More() && aS < theT2; anIt.Next())
  {
    if (anIt.Value().ShapeType() != TopAbs_EDGE)
      continue;
    const TopoDS_Edge anEdge = TopoDS::Edge(anIt.Value());
    Standard_Real     aFirst = 0.0, aLast = 0.0, aP1 = 0.0, aP2 = 0.0;
    TopoDS_Edge       anOffset;
    const Standard_Boolean isRanged = theMake.Range(anEdge, aFirst, aLast);
    if (isRanged && offsetPiece(aS, aFirst, aLast, theT1, theT2, aP1, aP2))
    {
      anOffset = theMake(anEdge, aP1, aP2);
      if (anOffset.IsNull())
      {
        theFailed = Standard_True;
        return;
      }
      aWD->Add(anOffset);
    }
    if (isRanged)
      aS += aLast - aFirst;
  }
  if (aWD->NbEdges() == 0)
    return;
  const Handle(ShapeFix_Wire) aFix = new ShapeFix_Wire;
  aFix->Load(aWD);
  aFix->FixConnected(-1.0);
  theResult = aFix->Wire();
}

// Offsets in model space of the 3D curves of basis edges.
struct OffsetMaker3d
{
  Standard_Real myDist;
  gp_Dir        myDir;

  Standard_Boolean Range(const TopoDS_Edge& theEdge, Standard_Real& theFirst, Standard_Real& theLast) const
  {
    TopLoc_Location aLoc;
    return !BRep_Tool::Curve(theEdge, aLoc, theFirst, theLast).IsNull();
  }
  TopoDS_Edge operator()(const TopoDS_Edge& theEdge, const Standard_Real theFirst, const Standard_Real theLast) const
  {
    TopLoc_Location          aLoc;
    Standard_Real            aF = 0.0, aL = 0.0;
    const Handle(Geom_Curve) aC = BRep_Tool::Curve(theEdge, aLoc, aF, aL);
    const Handle(Geom_OffsetCurve) anOffset = new Geom_OffsetCurve(aC, myDist, myDir, Standard_False);
    const BRepBuilderAPI_MakeEdge  aMaker(anOffset, theFirst, theLast);
    if (!aMaker.IsDone())
      return TopoDS_Edge();
    return TopoDS::Edge(aMaker.Edge().Moved(aLoc));
  }
};

// Offsets in the parameter space of a face of the parameter curves of
// basis edges.
struct OffsetMaker2d
{
  Standard_Real myDist;
  TopoDS_Face   myFace;

  static Handle(Geom2d_Curve) pcurve(const TopoDS_Edge& theEdge, Standard_Real& theFirst, Standard_Real& theLast)
  {
    Handle(Geom2d_Curve) aC;
    Handle(Geom_Surface) aS;
    TopLoc_Location      aLoc;
    BRep_Tool::CurveOnSurface(theEdge, aC, aS, aLoc, theFirst, theLast);
    return aC;
  }
  Standard_Boolean Range(const TopoDS_Edge& theEdge, Standard_Real& theFirst, Standard_Real& theLast) const
  {
    return !pcurve(theEdge, theFirst, theLast).IsNull();
  }
  TopoDS_Edge operator()(const TopoDS_Edge& theEdge, const Standard_Real theFirst, const Standard_Real theLast) const
  {
    Standard_Real              aF = 0.0, aL = 0.0;
    const Handle(Geom2d_Curve) aC = pcurve(theEdge, aF, aL);
    if (aC.IsNull())
      return TopoDS_Edge();
    TopoDS_Edge anEdge;
    ShapeBuild_Edge().MakeEdge(anEdge, new Geom2d_OffsetCurve(aC, myDist, Standard_False), myFace, theFirst,
                               theLast);
    return anEdge;
  }
};

// The result curves of a basic-curve transfer (3D or 2D): the curve, or in
// the approximation mode the straight pieces of a degree-1 B-spline.
template <class BSpline, class Curve, class Seq>
void fillResults(const Standard_Handle<Curve>& theCurve, const Standard_Boolean theToApprox, Seq& theSeq)
{
  theSeq.Clear();
  const Standard_Handle<BSpline> aBSpline = Standard_Handle<BSpline>::DownCast(theCurve);
  if (!aBSpline.IsNull() && theToApprox && aBSpline->Degree() == 1)
    ShapeAlgo::AlgoContainer()->ApproxBSplineCurve(aBSpline, theSeq);
  else
    theSeq.Append(theCurve);
}

// A B-spline below C1 under a continuity setting of 1 or more is split
// into C1 pieces, each made into an edge (theMake, null on failure) added
// to theWD.  -1: not such a curve; 0: an edge was not made; 1: done.
template <class BSpline, class Pieces, class Curve, class MakeEdge>
Standard_Integer splitIntoEdges(const Standard_Handle<Curve>& theCurve, const Standard_Integer theContinuity,
                                const Handle(ShapeExtend_WireData)& theWD, const MakeEdge& theMake)
{
  const Standard_Handle<BSpline> aBS = Standard_Handle<BSpline>::DownCast(theCurve);
  if (aBS.IsNull() || aBS->Continuity() >= GeomAbs_C1 || theContinuity < 1)
    return -1;
  Standard_Handle<Pieces> aPieces;
  ShapeAlgo::AlgoContainer()->SplitC0BSpline(aBS, aPieces);
  for (Standard_Integer j = 1; !aPieces.IsNull() && j <= aPieces->Length(); ++j)
  {
    const TopoDS_Edge anEdge = theMake(aPieces->Value(j));
    if (anEdge.IsNull())
      return 0;
    theWD->Add(anEdge);
  }
  return 1;
}
} // namespace

IGESToBRep_TopoCurve::IGESToBRep_TopoCurve()
    : myBadCase(Standard_False),
      myIsBindingMembers(Standard_False)
{}

IGESToBRep_TopoCurve::IGESToBRep_TopoCurve(const IGESToBRep_CurveAndSurface& theCS)
    : IGESToBRep_CurveAndSurface(theCS)
    , myBadCase(Standard_False)
    , myIsBindingMembers(Standard_False)
{}

IGESToBRep_TopoCurve::IGESToBRep_TopoCurve(const Standard_Real theEps, const Standard_Real theEpsCoeff,
                                           const Standard_Real theEpsGeom, const Standard_Boolean theModeTransfer,
                                           const Standard_Boolean theModeApprox, const Standard_Boolean theOptimized)
    : IGESToBRep_CurveAndSurface(theEps, theEpsCoeff, theEpsGeom, theModeTransfer, theModeApprox, theOptimized)
    , myBadCase(Standard_False)
    , myIsBindingMembers(Standard_False)
{}

Handle(TCollection_HAsciiString) IGESToBRep_TopoCurve::label(const Handle(IGESData_IGESEntity)& theEnt) const
{
  if (GetModel().IsNull())
    return new TCollection_HAsciiString("");
  return GetModel()->StringLabel(theEnt);
}

void IGESToBRep_TopoCurve::applyLocation(const Handle(IGESData_IGESEntity)& theStart, TopoDS_Shape& theShape,
                                         const Standard_Real theFactor, const Standard_Boolean theToWarn)
{
  SetEpsilon(1.e-4);
  gp_Trsf aTrsf;
  if (IGESData_ToolLocation::ConvertLocation(GetEpsilon(), theStart->CompoundLocation(), aTrsf, theFactor))
    theShape.Move(TopLoc_Location(aTrsf));
  else if (theToWarn)
    SendWarning(theStart, Message_Msg("IGES_1035"));
}

TopoDS_Shape IGESToBRep_TopoCurve::TransferTopoCurve(const Handle(IGESData_IGESEntity)& theStart)
{
  if (failOnNull(theStart))
    return TopoDS_Shape();
  const WalkSentry aSentry(*this, theStart);
  if (!aSentry.IsEntered())
    return TopoDS_Shape();
  if (IGESToBRep::IsBasicCurve(theStart))
    return TransferTopoBasicCurve(theStart);
  if (theStart->IsKind(STANDARD_TYPE(IGESGeom_CompositeCurve)))
    return TransferCompositeCurve(Handle(IGESGeom_CompositeCurve)::DownCast(theStart));
  if (theStart->IsKind(STANDARD_TYPE(IGESGeom_CurveOnSurface)))
    return TransferCurveOnSurface(Handle(IGESGeom_CurveOnSurface)::DownCast(theStart));
  if (theStart->IsKind(STANDARD_TYPE(IGESGeom_Boundary)))
    return TransferBoundary(Handle(IGESGeom_Boundary)::DownCast(theStart));
  if (theStart->IsKind(STANDARD_TYPE(IGESGeom_Point)))
    return TransferPoint(Handle(IGESGeom_Point)::DownCast(theStart));
  if (theStart->IsKind(STANDARD_TYPE(IGESGeom_OffsetCurve)))
    return TransferOffsetCurve(Handle(IGESGeom_OffsetCurve)::DownCast(theStart));
  return TopoDS_Shape();
}

TopoDS_Shape IGESToBRep_TopoCurve::Transfer2dTopoCurve(const Handle(IGESData_IGESEntity)& theStart,
                                                       const TopoDS_Face& theFace, const gp_Trsf2d& theTrans,
                                                       const Standard_Real theUFact)
{
  if (failOnNull(theStart))
    return TopoDS_Shape();
  const WalkSentry aSentry(*this, theStart);
  if (!aSentry.IsEntered())
    return TopoDS_Shape();
  if (IGESToBRep::IsBasicCurve(theStart))
    return Transfer2dTopoBasicCurve(theStart, theFace, theTrans, theUFact);
  if (theStart->IsKind(STANDARD_TYPE(IGESGeom_CompositeCurve)))
    return Transfer2dCompositeCurve(Handle(IGESGeom_CompositeCurve)::DownCast(theStart), theFace, theTrans,
                                    theUFact);
  if (theStart->IsKind(STANDARD_TYPE(IGESGeom_Point)))
    return Transfer2dPoint(Handle(IGESGeom_Point)::DownCast(theStart));
  if (theStart->IsKind(STANDARD_TYPE(IGESGeom_OffsetCurve)))
    return Transfer2dOffsetCurve(Handle(IGESGeom_OffsetCurve)::DownCast(theStart), theFace, theTrans, theUFact);
  return TopoDS_Shape();
}

TopoDS_Shape IGESToBRep_TopoCurve::TransferTopoBasicCurve(const Handle(IGESData_IGESEntity)& theStart)
{
  if (failOnNull(theStart))
    return TopoDS_Shape();
  IGESToBRep_BasicCurve aBC(*this);
  aBC.SetModeTransfer(Standard_False);
  const Handle(Geom_Curve) aCurve = aBC.TransferBasicCurve(theStart);
  if (aCurve.IsNull())
    return TopoDS_Shape();
  fillResults<Geom_BSplineCurve>(aCurve, GetModeApprox(), myCurves);
  if (NbCurves() == 0)
  {
    SendFail(theStart, Message_Msg("IGES_1156").Arg("Geom_Curve").Arg(label(theStart)));
    return TopoDS_Shape();
  }

  const Handle(ShapeExtend_WireData) aWD = new ShapeExtend_WireData;
  for (Standard_Integer i = 1; i <= NbCurves(); ++i)
  {
    Handle(Geom_Curve)     aC     = myCurves.Value(i);
    const Standard_Integer aSplit = splitIntoEdges<Geom_BSplineCurve, TColGeom_HSequenceOfBoundedCurve>(
      aC, GetContinuity(), aWD, [](const Handle(Geom_BoundedCurve)& thePiece) {
        const BRepBuilderAPI_MakeEdge aMaker(thePiece);
        return aMaker.IsDone() ? aMaker.Edge() : TopoDS_Edge();
      });
    if (aSplit == 0)
    {
      SendFail(theStart, Message_Msg("IGES_1005"));
      return TopoDS_Shape();
    }
    if (aSplit == 1)
      continue;
    const Standard_Real aFirst = aC->FirstParameter(), aLast = aC->LastParameter();
    if (aC->IsKind(STANDARD_TYPE(Geom_TrimmedCurve)))
      aC = Handle(Geom_TrimmedCurve)::DownCast(aC)->BasisCurve();
    if (Precision::IsInfinite(aFirst) || Precision::IsInfinite(aLast))
    {
      SendFail(theStart, Message_Msg("IGES_1005"));
      return TopoDS_Shape();
    }
    const BRepBuilderAPI_MakeEdge aMaker(aC, aFirst, aLast);
    if (!aMaker.IsDone())
    {
      SendFail(theStart, Message_Msg("IGES_1005"));
      return TopoDS_Shape();
    }
    aWD->Add(aMaker.Edge());
  }

  connect(aWD);
  TopoDS_Shape aWire = aWD->Wire();
  if (theStart->IsKind(STANDARD_TYPE(IGESGeom_SplineCurve)) && theStart->HasTransf())
    applyLocation(theStart, aWire, GetUnitFactor());
  return basicResult(theStart, aWD->NbEdges(), aWire, firstChild(aWire));
}

TopoDS_Shape IGESToBRep_TopoCurve::Transfer2dTopoBasicCurve(const Handle(IGESData_IGESEntity)& theStart,
                                                            const TopoDS_Face& theFace, const gp_Trsf2d& theTrans,
                                                            const Standard_Real theUFact)
{
  if (failOnNull(theStart))
    return TopoDS_Shape();
  const Handle(Geom_Surface) aSurf = BRep_Tool::Surface(theFace);
  IGESToBRep_BasicCurve      aBC(*this);
  aBC.SetModeTransfer(Standard_False);
  const Handle(Geom2d_Curve) aCurve = aBC.Transfer2dBasicCurve(theStart);
  if (aCurve.IsNull())
    return TopoDS_Shape();
  fillResults<Geom2d_BSplineCurve>(aCurve, GetModeApprox(), myCurves2d);
  if (NbCurves2d() == 0)
  {
    SendFail(theStart, Message_Msg("IGES_1156").Arg("Geom2d_Curve").Arg(label(theStart)));
    return TopoDS_Shape();
  }

  // Lengths in the parameter space of a plane are scaled like model space.
  gp_Trsf2d aScale;
  if (aSurf->IsKind(STANDARD_TYPE(Geom_Plane)))
    aScale.SetScale(gp_Pnt2d(0.0, 0.0), GetUnitFactor());

  const ShapeBuild_Edge              aSBE;
  const Handle(ShapeExtend_WireData) aWD = new ShapeExtend_WireData;
  TopoDS_Edge                        anEdge;
  for (Standard_Integer i = 1; i <= NbCurves2d(); ++i)
  {
    Handle(Geom2d_Curve) aC = myCurves2d.Value(i);
    if (theTrans.Form() != gp_Identity)
      aC->Transform(theTrans);
    Standard_Real aFirst = aC->FirstParameter(), aLast = aC->LastParameter();
    aC = aSBE.TransformPCurve(aC, aScale, theUFact, aFirst, aLast);
    intoGeneratrixRange(aSurf, aC, aFirst, aLast);
    const Standard_Integer aSplit = splitIntoEdges<Geom2d_BSplineCurve, TColGeom2d_HSequenceOfBoundedCurve>(
      aC, GetContinuity(), aWD, [&](const Handle(Geom2d_BoundedCurve)& thePiece) {
        aSBE.MakeEdge(anEdge, thePiece, theFace);
        return anEdge;
      });
    if (aSplit == 0)
    {
      SendFail(theStart, Message_Msg("IGES_1005"));
      return TopoDS_Shape();
    }
    if (aSplit == 1)
      continue;
    if (aC->IsKind(STANDARD_TYPE(Geom2d_TrimmedCurve)))
      aC = Handle(Geom2d_TrimmedCurve)::DownCast(aC)->BasisCurve();
    aSBE.MakeEdge(anEdge, aC, theFace, aFirst, aLast);
    if (anEdge.IsNull())
    {
      SendFail(theStart, Message_Msg("IGES_1005"));
      return TopoDS_Shape();
    }
    aWD->Add(anEdge);
  }

  connect(aWD);
  return basicResult(theStart, aWD->NbEdges(), aWD->Wire(), anEdge);
}

TopoDS_Shape IGESToBRep_TopoCurve::basicResult(const Handle(IGESData_IGESEntity)& theStart,
                                               const Standard_Integer theNbEdges, const TopoDS_Shape& theWire,
                                               const TopoDS_Shape& theEdge)
{
  if (theNbEdges != 1)
  {
    SendWarning(theStart, Message_Msg("IGES_1120"));
    return theWire;
  }
  if (theStart->IsKind(STANDARD_TYPE(IGESGeom_CircularArc))
      && Handle(IGESGeom_CircularArc)::DownCast(theStart)->IsClosed())
    SetBadCase(Standard_True);
  return theEdge;
}

void IGESToBRep_TopoCurve::ApproxBSplineCurve(const Handle(Geom_BSplineCurve)& theStart)
{
  ShapeAlgo::AlgoContainer()->ApproxBSplineCurve(theStart, myCurves);
}

void IGESToBRep_TopoCurve::Approx2dBSplineCurve(const Handle(Geom2d_BSplineCurve)& theStart)
{
  ShapeAlgo::AlgoContainer()->ApproxBSplineCurve(theStart, myCurves2d);
}

Handle(Geom_Curve) IGESToBRep_TopoCurve::Curve(const Standard_Integer theNum) const
{
  return (theNum >= 1 && theNum <= NbCurves()) ? myCurves.Value(theNum) : Handle(Geom_Curve)();
}

Handle(Geom2d_Curve) IGESToBRep_TopoCurve::Curve2d(const Standard_Integer theNum) const
{
  return (theNum >= 1 && theNum <= NbCurves2d()) ? myCurves2d.Value(theNum) : Handle(Geom2d_Curve)();
}

TopoDS_Vertex IGESToBRep_TopoCurve::TransferPoint(const Handle(IGESGeom_Point)& theStart)
{
  if (failOnNull(theStart))
    return TopoDS_Vertex();
  gp_Pnt aP = (GetModeTransfer() || !theStart->HasTransf()) ? theStart->Value() : theStart->TransformedValue();
  aP.Scale(gp_Pnt(0.0, 0.0, 0.0), GetUnitFactor());
  TopoDS_Vertex aV;
  BRep_Builder().MakeVertex(aV, aP, Precision::Confusion());
  if (GetModeTransfer() && theStart->HasTransf())
  {
    TopoDS_Shape aShape = aV;
    applyLocation(theStart, aShape, GetUnitFactor(), Standard_False);
    aV = TopoDS::Vertex(aShape);
  }
  return aV;
}

TopoDS_Vertex IGESToBRep_TopoCurve::Transfer2dPoint(const Handle(IGESGeom_Point)& theStart)
{
  if (failOnNull(theStart))
    return TopoDS_Vertex();
  const gp_Pnt aP = (GetModeTransfer() || !theStart->HasTransf()) ? theStart->Value() : theStart->TransformedValue();
  TopoDS_Vertex aV;
  BRep_Builder().MakeVertex(aV, gp_Pnt(aP.X(), aP.Y(), 0.0), Precision::Confusion());
  return aV;
}

TopoDS_Shape IGESToBRep_TopoCurve::TransferCompositeCurve(const Handle(IGESGeom_CompositeCurve)& theStart)
{
  TopoDS_Shape aResult = TransferCompositeCurveGeneral(theStart, Standard_False, TopoDS_Face(), gp_Trsf2d(), 1.0);
  if (!aResult.IsNull() && theStart->HasTransf())
    applyLocation(theStart, aResult, GetUnitFactor());
  return aResult;
}

TopoDS_Shape IGESToBRep_TopoCurve::Transfer2dCompositeCurve(const Handle(IGESGeom_CompositeCurve)& theStart,
                                                            const TopoDS_Face& theFace, const gp_Trsf2d& theTrans,
                                                            const Standard_Real theUFact)
{
  return TransferCompositeCurveGeneral(theStart, Standard_True, theFace, theTrans, theUFact);
}

TopoDS_Shape IGESToBRep_TopoCurve::TransferCompositeCurveGeneral(const Handle(IGESGeom_CompositeCurve)& theStart,
                                                                 const Standard_Boolean theIs2d,
                                                                 const TopoDS_Face&     theFace,
                                                                 const gp_Trsf2d&       theTrans,
                                                                 const Standard_Real    theUFact)
{
  if (failOnNull(theStart))
    return TopoDS_Shape();
  // Members of a model-space composite without a transformation of its own
  // give their edges in model space: they share with the other uses of the
  // same curve entity.
  const Standard_Boolean isSharing = !theIs2d && !theStart->HasTransf();
  std::vector<MemberEdge> aMembers;
  TopoDS_Shape            aWire = compositeWire(theStart, theIs2d, theFace, theTrans, theUFact, isSharing, aMembers);
  if (isSharing && !aWire.IsNull() && !rejoinTaken(aWire, aMembers))
  {
    // Two edges taken from other uses meet here on different vertices:
    // this composite makes edges of its own.
    aMembers.clear();
    aWire = compositeWire(theStart, theIs2d, theFace, theTrans, theUFact, Standard_False, aMembers);
  }
  if (aWire.IsNull())
    return aWire;
  // The edges this free wire made of its members, for the later uses of
  // the same curve entities (a group listing the curve, another composite).
  for (const MemberEdge& aMember : aMembers)
    if (myIsBindingMembers && isSharing && !aMember.myIsTaken && !aMember.myEntity.IsNull()
        && !HasShapeResult(aMember.myEntity))
      SetShapeResult(aMember.myEntity, aMember.myEdge);
  SetShapeResult(theStart, aWire);
  return aWire;
}

TopoDS_Shape IGESToBRep_TopoCurve::compositeWire(const Handle(IGESGeom_CompositeCurve)& theStart,
                                                 const Standard_Boolean theIs2d, const TopoDS_Face& theFace,
                                                 const gp_Trsf2d& theTrans, const Standard_Real theUFact,
                                                 const Standard_Boolean theIsSharing, std::vector<MemberEdge>& theMembers)
{
  const Standard_Real aPrec   = GetEpsGeom() * GetUnitFactor();
  const Standard_Real aMaxTol = GetMaxTol();
  const Standard_Integer aDim = theIs2d ? 2 : 3;

  const Handle(ShapeExtend_WireData) aWD  = new ShapeExtend_WireData;
  const Handle(ShapeAnalysis_Wire)   aSAW = new ShapeAnalysis_Wire;
  aSAW->Load(aWD);
  aSAW->SetPrecision(aPrec);

  for (Standard_Integer i = 1; i <= theStart->NbCurves(); ++i)
  {
    const Handle(IGESData_IGESEntity) aMember = theStart->Curve(i);
    if (i > 1 && aMember == theStart->Curve(i - 1))
    {
      SendWarning(theStart, Message_Msg("IGES_1045").Arg(i));
      continue;
    }
    if (aMember.IsNull()
        || (theIs2d
            && (aMember->IsKind(STANDARD_TYPE(IGESGeom_Boundary))
                || aMember->IsKind(STANDARD_TYPE(IGESGeom_CurveOnSurface)))))
    {
      SendFail(theStart, Message_Msg("IGES_1040").Arg(i));
      return TopoDS_Shape();
    }
    if (!IGESToBRep::IsTopoCurve(aMember))
      continue;
    TopoDS_Shape aShape =
      theIs2d ? Transfer2dTopoCurve(aMember, theFace, theTrans, theUFact) : TransferTopoCurve(aMember);
    // A member takes the edge bound to its entity (a basic curve split
    // into pieces here takes the single edge made of it elsewhere too); an
    // edge is taken once in a wire: a member met again makes its own.
    const Standard_Boolean isPieces =
      !aShape.IsNull() && aShape.ShapeType() == TopAbs_WIRE && IGESToBRep::IsBasicCurve(aMember);
    if (theIsSharing && !aShape.IsNull() && (aShape.ShapeType() == TopAbs_EDGE || isPieces))
    {
      TopoDS_Shape aShared = sharedEdgeOr(aMember, aShape);
      for (const MemberEdge& anEarlier : theMembers)
        if (anEarlier.myIsTaken && anEarlier.myEdge.IsSame(aShared))
          aShared = aShape;
      if (aShared.ShapeType() == TopAbs_EDGE)
      {
        MemberEdge anUse{aMember, aShared, !aShared.IsEqual(aShape), TopoDS_Vertex(), TopoDS_Vertex()};
        TopExp::Vertices(TopoDS::Edge(aShared.Oriented(TopAbs_FORWARD)), anUse.myFirst, anUse.myLast);
        theMembers.push_back(anUse);
      }
      else
        // The pieces: made here, and for this wire alone.
        for (TopoDS_Iterator aPiece(aShared); aPiece.More(); aPiece.Next())
          theMembers.push_back(MemberEdge{Handle(IGESData_IGESEntity)(), aPiece.Value(), Standard_False,
                                          TopoDS_Vertex(), TopoDS_Vertex()});
      aShape = aShared;
    }
    if (aShape.IsNull() || aShape.ShapeType() == TopAbs_VERTEX)
      continue;

    const Handle(ShapeExtend_WireData) aNext = new ShapeExtend_WireData;
    aNext->Add(aShape);
    Standard_Real    aGap = 0.0;
    Standard_Boolean isChainReversed = Standard_False, isNextReversed = Standard_False;
    if (!IGESToBRep::ConnectNextPiece(aSAW, aNext, aMaxTol, aGap, isChainReversed, isNextReversed))
    {
      SendFail(theStart, Message_Msg("IGES_1060").Arg(aDim).Arg(i));
      return TopoDS_Shape();
    }
    if (isChainReversed)
      SendWarning(theStart, Message_Msg("IGES_1051").Arg(aDim).Arg(i));
    if (isNextReversed)
      SendWarning(theStart, Message_Msg("IGES_1050").Arg(aDim).Arg(i));
    if (aGap > aPrec)
      SendWarning(theStart, Message_Msg("IGES_1055").Arg(aDim).Arg(i));
  }

  // The joints between members within the maximal tolerance; the closing
  // one, between the last member and the first, only within the precision
  // (a curve that closes up), the fixer taken as closing the wire for it.
  const Handle(ShapeFix_Wire) aFix = new ShapeFix_Wire;
  aFix->Load(aWD);
  aFix->ClosedWireMode() = Standard_False;
  aFix->FixConnected(aMaxTol);
  aFix->ClosedWireMode() = Standard_True;
  aFix->FixConnected(1, aPrec);
  return aWD->Wire();
}

Standard_Boolean IGESToBRep_TopoCurve::rejoinTaken(const TopoDS_Shape& theWire, const std::vector<MemberEdge>& theMembers)
{
  // The vertices the joints put on taken edges in place of vertices that
  // hold other edges too (put on, own): the taken edges get their own
  // back.  A vertex the taken edge was made with and still holds alone (an
  // edge listed alone) may go.
  std::vector<std::pair<TopoDS_Vertex, TopoDS_Vertex>> aMoved;
  const BRep_Builder                                   aB;
  for (const MemberEdge& aMember : theMembers)
  {
    if (!aMember.myIsTaken)
      continue;
    TopoDS_Shape  anEdge = aMember.myEdge.Oriented(TopAbs_FORWARD);
    TopoDS_Vertex aFirst, aLast;
    TopExp::Vertices(TopoDS::Edge(anEdge), aFirst, aLast);
    for (const auto& aPair : {std::make_pair(aFirst, aMember.myFirst), std::make_pair(aLast, aMember.myLast)})
      if (!aPair.first.IsEqual(aPair.second) && holdsOthers(aPair.second))
      {
        aB.Remove(anEdge, aPair.first);
        aB.Add(anEdge, aPair.second);
        aMoved.push_back(aPair);
      }
  }
  if (aMoved.empty())
    return Standard_True;

  // A vertex put on a taken edge came from its neighbour in the wire; when
  // only edges made by this wire hold it, they take the taken edge's
  // vertex instead.  A taken neighbour (two uses joined differently)
  // cannot give way.
  const auto holds = [](const TopoDS_Shape& theEdge, const TopoDS_Vertex& theV) {
    for (TopoDS_Iterator anIt(theEdge.Oriented(TopAbs_FORWARD)); anIt.More(); anIt.Next())
      if (anIt.Value().IsSame(theV))
        return Standard_True;
    return Standard_False;
  };
  const auto isMadeHere = [&theMembers](const TopoDS_Shape& theEdge) {
    for (const MemberEdge& aMember : theMembers)
      if (!aMember.myIsTaken && aMember.myEdge.IsSame(theEdge))
        return Standard_True;
    return Standard_False;
  };
  for (const auto& aPair : aMoved)
  {
    for (TopoDS_Iterator anIt(theWire); anIt.More(); anIt.Next())
      if (holds(anIt.Value(), aPair.first) && !isMadeHere(anIt.Value()))
        return Standard_False;
  }
  for (const auto& aPair : aMoved)
  {
    const TopoDS_Vertex& aPutOn = aPair.first;
    const TopoDS_Vertex& anOwn  = aPair.second;
    const Standard_Real  aTol   = std::max(BRep_Tool::Tolerance(anOwn),
                                        BRep_Tool::Pnt(anOwn).Distance(BRep_Tool::Pnt(aPutOn))
                                          + BRep_Tool::Tolerance(aPutOn));
    for (const MemberEdge& aMember : theMembers)
    {
      if (aMember.myIsTaken)
        continue;
      TopoDS_Shape              anEdge = aMember.myEdge.Oriented(TopAbs_FORWARD);
      std::vector<TopoDS_Shape> aHeld;
      for (TopoDS_Iterator anIt(anEdge); anIt.More(); anIt.Next())
        if (anIt.Value().IsSame(aPutOn))
          aHeld.push_back(anIt.Value());
      for (const TopoDS_Shape& aV : aHeld)
      {
        const Standard_Real aParam = BRep_Tool::Parameter(TopoDS::Vertex(aV), TopoDS::Edge(anEdge));
        aB.Remove(anEdge, aV);
        aB.Add(anEdge, anOwn.Oriented(aV.Orientation()));
        aB.UpdateVertex(anOwn, aParam, TopoDS::Edge(anEdge), aTol);
      }
    }
  }
  return Standard_True;
}

TopoDS_Shape IGESToBRep_TopoCurve::sharedEdgeOr(const Handle(IGESData_IGESEntity)& theMember,
                                              const TopoDS_Shape&                theOwn) const
{
  if (theOwn.IsNull() || (theOwn.ShapeType() != TopAbs_EDGE && theOwn.ShapeType() != TopAbs_WIRE)
      || !HasShapeResult(theMember))
    return theOwn;
  const TopoDS_Shape aBound = GetShapeResult(theMember);
  if (aBound.ShapeType() != TopAbs_EDGE || !runsAlike(TopoDS::Edge(aBound), theOwn))
    return theOwn;
  // Both run along the curve's parameter: the bound edge is taken in the
  // direction of the member's own.
  return aBound.Oriented(theOwn.Orientation());
}

TopoDS_Shape IGESToBRep_TopoCurve::paramFace(const Handle(IGESData_IGESEntity)& theStart,
                                             const Handle(IGESData_IGESEntity)& theSurf, const Standard_CString theKey,
                                             gp_Trsf2d& theTrans, Standard_Real& theUFact, TopoDS_Face& theFace)
{
  theFace.Nullify();
  if (theSurf.IsNull() || !IGESToBRep::IsTopoSurface(theSurf))
  {
    SendFail(theStart, Message_Msg(theKey));
    return TopoDS_Shape();
  }
  IGESToBRep_TopoSurface aTS(*this);
  const TopoDS_Shape     aShape = aTS.ParamSurface(theSurf, theTrans, theUFact);
  if (!aShape.IsNull())
    theFace = singleFace(aShape);
  return aShape;
}

TopoDS_Shape IGESToBRep_TopoCurve::TransferCurveOnSurface(const Handle(IGESGeom_CurveOnSurface)& theStart)
{
  if (failOnNull(theStart))
    return TopoDS_Shape();
  gp_Trsf2d          aTrans;
  Standard_Real      aUFact = 1.0;
  TopoDS_Face        aFace;
  const TopoDS_Shape aShape = paramFace(theStart, theStart->Surface(), "XSTEP_131", aTrans, aUFact, aFace);
  if (aShape.IsNull())
    return TopoDS_Shape();
  if (aFace.IsNull())
  {
    // No single face: the model-space curve stands for the curve.
    const Handle(IGESData_IGESEntity) aCurve3d = theStart->Curve3D();
    if (aCurve3d.IsNull())
    {
      SendFail(theStart, Message_Msg("IGES_1061").Arg("CurveOnSurface"));
      return TopoDS_Shape();
    }
    if (!IGESToBRep::IsTopoCurve(aCurve3d))
      return TopoDS_Shape();
    const TopoDS_Shape aResult = TransferTopoCurve(aCurve3d);
    if (!aResult.IsNull())
      SendWarning(theStart, Message_Msg("IGES_1062"));
    return aResult;
  }
  aFace = TopoDS::Face(aFace.EmptyCopied());
  return TransferCurveOnFace(aFace, theStart, aTrans, aUFact, Standard_True);
}

namespace
{
// The boundary tool of the package's algo container.
Handle(IGESToBRep_IGESBoundary) boundaryTool()
{
  return IGESToBRep::AlgoContainer()->ToolContainer()->IGESBoundary();
}
} // namespace

TopoDS_Shape IGESToBRep_TopoCurve::TransferCurveOnFace(TopoDS_Face&                           theFace,
                                                       const Handle(IGESGeom_CurveOnSurface)& theStart,
                                                       const gp_Trsf2d& theTrans, const Standard_Real theUFact,
                                                       const Standard_Boolean theIsCurveOnSurf)
{
  if (failOnNull(theStart))
    return TopoDS_Shape();
  Standard_Integer aPref = 0;
  if (theStart->PreferenceMode() == 1)
    aPref = 2;
  else if (theStart->PreferenceMode() == 2)
    aPref = 3;

  const Handle(IGESData_HArray1OfIGESEntity) aCurves2d = new IGESData_HArray1OfIGESEntity(1, 1);
  aCurves2d->SetValue(1, theStart->CurveUV());

  const Handle(IGESToBRep_IGESBoundary) aIB = boundaryTool();
  aIB->Init(*this, theStart, theFace, theTrans, theUFact, aPref);
  Standard_Boolean isOk = Standard_True, isOk3d = Standard_True, isOk2d = Standard_True;
  const Standard_Boolean aResult =
    aIB->Transfer(isOk, isOk3d, isOk2d, theStart->Curve3D(), Standard_False, aCurves2d, 1);
  aIB->Check(aResult, !theIsCurveOnSurf, isOk3d, isOk2d);
  const Handle(ShapeExtend_WireData) aWD = aIB->ResultWireData();
  if (aWD.IsNull() || aWD->NbEdges() == 0)
  {
    SendFail(theStart, Message_Msg("IGES_1095"));
    return TopoDS_Shape();
  }
  TopoDS_Shape aWire = aWD->Wire();
  if (theStart->HasTransf())
    applyLocation(theStart, aWire, GetUnitFactor());
  BRepLib_MakeFace aMF(theFace);
  aMF.Add(TopoDS::Wire(aWire));
  theFace = aMF.Face();
  SetShapeResult(theStart, aWire);
  return aWire;
}

TopoDS_Shape IGESToBRep_TopoCurve::TransferBoundary(const Handle(IGESGeom_Boundary)& theStart)
{
  if (failOnNull(theStart))
    return TopoDS_Shape();
  if (theStart->BoundaryType() == 0)
  {
    SendFail(theStart, Message_Msg("IGES_1125"));
    return TopoDS_Shape();
  }
  const Handle(IGESData_IGESEntity) aSurf = theStart->Surface();
  gp_Trsf2d                         aTrans;
  Standard_Real                     aUFact = 1.0;
  TopoDS_Face                       aFace;
  const TopoDS_Shape aShape = paramFace(theStart, aSurf, "XSTEP_124", aTrans, aUFact, aFace);
  if (aShape.IsNull())
    return TopoDS_Shape();
  if (aFace.IsNull())
  {
    if (aShape.ShapeType() == TopAbs_SHELL)
      SendFail(theStart, Message_Msg("IGES_1061").Arg("Boundary"));
    else
      SendFail(theStart, Message_Msg("IGES_1156").Arg("basic surface").Arg(label(aSurf)));
    return TopoDS_Shape();
  }
  aFace = TopoDS::Face(aFace.EmptyCopied());
  return TransferBoundaryOnFace(aFace, theStart, aTrans, aUFact);
}

TopoDS_Shape IGESToBRep_TopoCurve::TransferBoundaryOnFace(TopoDS_Face& theFace, const Handle(IGESGeom_Boundary)& theStart,
                                                          const gp_Trsf2d& theTrans, const Standard_Real theUFact)
{
  if (failOnNull(theStart))
    return TopoDS_Shape();
  Standard_Integer aPref = 0;
  if (theStart->PreferenceType() == 2)
    aPref = 2;
  else if (theStart->PreferenceType() == 1)
    aPref = 3;

  const Handle(IGESToBRep_IGESBoundary) aIB = boundaryTool();
  aIB->Init(*this, theStart, theFace, theTrans, theUFact, aPref);
  Standard_Boolean isOk = Standard_True, isOk3d = Standard_True, isOk2d = Standard_True;
  Standard_Boolean aResult = Standard_True;
  for (Standard_Integer i = 1; i <= theStart->NbModelSpaceCurves(); ++i)
  {
    Handle(IGESData_HArray1OfIGESEntity) aCurves2d;
    if (theStart->NbParameterCurves(i) != 0 || theStart->BoundaryType() != 1)
      aCurves2d = theStart->ParameterCurves(i);
    else
      SendWarning(theStart, Message_Msg("IGES_1135").Arg(2).Arg(3));
    const Standard_Boolean isReversed = (theStart->Sense(i) == 2);
    if (!aIB->Transfer(isOk, isOk3d, isOk2d, theStart->ModelSpaceCurve(i), isReversed, aCurves2d, i))
      aResult = Standard_False;
  }
  aIB->Check(aResult, Standard_True, isOk3d, isOk2d);
  const Handle(ShapeExtend_WireData) aWD = aIB->ResultWireData();
  if (aWD.IsNull() || aWD->NbEdges() == 0)
  {
    SendFail(theStart, Message_Msg("IGES_1095"));
    return TopoDS_Shape();
  }
  TopoDS_Shape aWire = aWD->Wire();
  if (theStart->HasTransf())
    applyLocation(theStart, aWire, GetUnitFactor());
  TopoDS_Shape aFace = theFace;
  BRep_Builder().Add(aFace, aWire);
  SetShapeResult(theStart, aWire);
  return aWire;
}

TopoDS_Shape IGESToBRep_TopoCurve::TransferOffsetCurve(const Handle(IGESGeom_OffsetCurve)& theStart)
{
  if (failOnNull(theStart))
    return TopoDS_Shape();
  if (theStart->OffsetType() != 1)
  {
    SendFail(theStart, Message_Msg("IGES_1100"));
    return TopoDS_Shape();
  }
  Standard_Real aDist = theStart->FirstOffsetDistance();
  const gp_Vec  anOuterNormal =
    theStart->HasTransf() ? theStart->TransformedNormalVector() : theStart->NormalVector();
  gp_Dir aNormal(anOuterNormal);
  aNormal.Reverse();

  // Offsets of offsets along the same normal add up; the inner distance
  // counts against the outer one when its normal points the other way.
  Handle(IGESData_IGESEntity) aBasis = theStart->BaseCurve();
  while (!aBasis.IsNull() && aBasis->IsKind(STANDARD_TYPE(IGESGeom_OffsetCurve)))
  {
    const Handle(IGESGeom_OffsetCurve) anInner = Handle(IGESGeom_OffsetCurve)::DownCast(aBasis);
    if (anInner->OffsetType() != 1)
    {
      SendFail(theStart, Message_Msg("IGES_1100"));
      return TopoDS_Shape();
    }
    const gp_Vec anInnerNormal =
      anInner->HasTransf() ? anInner->TransformedNormalVector() : anInner->NormalVector();
    if (anInnerNormal.Magnitude() <= gp::Resolution()
        || !gp_Dir(anInnerNormal).IsParallel(gp_Dir(anOuterNormal), Precision::Angular()))
      break; // the inner offset is the basis
    aDist += anInner->FirstOffsetDistance() * (anInnerNormal.Dot(anOuterNormal) < 0.0 ? -1.0 : 1.0);
    aBasis = anInner->BaseCurve();
  }
  if (!IGESToBRep::IsTopoCurve(aBasis))
  {
    SendFail(theStart, Message_Msg("XSTEP_110").Arg(IGESData_ToolHelpers::ReferenceReason(aBasis)));
    return TopoDS_Shape();
  }
  IGESToBRep_TopoCurve aTC(*this);
  const TopoDS_Shape   aBasisShape = aTC.TransferTopoCurve(aBasis);
  if (aBasisShape.IsNull()
      || (aBasisShape.ShapeType() != TopAbs_EDGE && aBasisShape.ShapeType() != TopAbs_WIRE))
  {
    SendFail(theStart, Message_Msg("IGES_1156").Arg("basis curve").Arg(label(aBasis)));
    return TopoDS_Shape();
  }

  const OffsetMaker3d aMaker{aDist, aNormal};
  const Standard_Real aT1 = theStart->StartParameter(), aT2 = theStart->EndParameter();
  TopoDS_Shape        aResult;
  if (aBasisShape.ShapeType() == TopAbs_EDGE)
  {
    aResult = aMaker(TopoDS::Edge(aBasisShape), aT1, aT2);
    if (aResult.IsNull())
    {
      SendFail(theStart, Message_Msg("IGES_1005"));
      return TopoDS_Shape();
    }
  }
  else
  {
    Standard_Boolean isFailed = Standard_False;
    offsetOfWire(aBasisShape, aT1, aT2, aMaker, aResult, isFailed);
    if (aResult.IsNull())
    {
      SendFail(theStart, Message_Msg(isFailed ? "IGES_1005" : "IGES_1105"));
      return TopoDS_Shape();
    }
  }
  if (theStart->HasTransf())
    applyLocation(theStart, aResult, GetUnitFactor());
  return aResult;
}

TopoDS_Shape IGESToBRep_TopoCurve::Transfer2dOffsetCurve(const Handle(IGESGeom_OffsetCurve)& theStart,
                                                         const TopoDS_Face& theFace, const gp_Trsf2d& theTrans,
                                                         const Standard_Real theUFact)
{
  if (failOnNull(theStart))
    return TopoDS_Shape();
  if (theStart->OffsetType() != 1)
    SendFail(theStart, Message_Msg("IGES_1100")); // the first distance is used as a constant
  const Standard_Real               aDist  = theStart->FirstOffsetDistance();
  const Handle(IGESData_IGESEntity) aBasis = theStart->BaseCurve();
  if (!IGESToBRep::IsTopoCurve(aBasis))
    return TopoDS_Shape();
  IGESToBRep_TopoCurve aTC(*this);
  aTC.SetModeTransfer(Standard_False);
  const TopoDS_Shape aBasisShape = aTC.Transfer2dTopoCurve(aBasis, theFace, theTrans, theUFact);
  if (aBasisShape.IsNull()
      || (aBasisShape.ShapeType() != TopAbs_EDGE && aBasisShape.ShapeType() != TopAbs_WIRE))
  {
    SendFail(theStart, Message_Msg("IGES_1156").Arg("2D basis curve").Arg(label(aBasis)));
    return TopoDS_Shape();
  }

  const OffsetMaker2d aMaker{theUFact * aDist, theFace};
  const Standard_Real aT1 = theStart->StartParameter(), aT2 = theStart->EndParameter();
  TopoDS_Shape        aResult;
  if (aBasisShape.ShapeType() == TopAbs_EDGE)
  {
    aResult = aMaker(TopoDS::Edge(aBasisShape), aT1, aT2);
    if (aResult.IsNull())
    {
      SendFail(theStart, Message_Msg("IGES_1005"));
      return TopoDS_Shape();
    }
    return aResult;
  }
  Standard_Boolean isFailed = Standard_False;
  offsetOfWire(aBasisShape, aT1, aT2, aMaker, aResult, isFailed);
  if (aResult.IsNull())
    SendFail(theStart, Message_Msg(isFailed ? "IGES_1005" : "IGES_1105"));
  return aResult;
}
