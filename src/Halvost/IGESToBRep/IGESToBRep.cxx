/*
 * Classifies IGES entities for the read side and gives it helpers that flatten curves, copy
 * parameter curves between edges and chain wire pieces. The wide predicates are built from the
 * narrow ones, so a class added to IsBasicCurve also passes IsTopoCurve and IsCurveAndSurface, and
 * is then collected by the curve flattening. The only state is the process-wide algorithm
 * container and its init flag; the other services work on their arguments alone.
 */
#include <IGESToBRep.hxx>

#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GeomLib.hxx>
#include <IGESBasic_SingleParent.hxx>
#include <IGESGeom_BSplineCurve.hxx>
#include <IGESGeom_BSplineSurface.hxx>
#include <IGESGeom_Boundary.hxx>
#include <IGESGeom_BoundedSurface.hxx>
#include <IGESGeom_CircularArc.hxx>
#include <IGESGeom_CompositeCurve.hxx>
#include <IGESGeom_ConicArc.hxx>
#include <IGESGeom_CopiousData.hxx>
#include <IGESGeom_CurveOnSurface.hxx>
#include <IGESGeom_Line.hxx>
#include <IGESGeom_OffsetCurve.hxx>
#include <IGESGeom_OffsetSurface.hxx>
#include <IGESGeom_Plane.hxx>
#include <IGESGeom_Point.hxx>
#include <IGESGeom_RuledSurface.hxx>
#include <IGESGeom_SplineCurve.hxx>
#include <IGESGeom_SplineSurface.hxx>
#include <IGESGeom_SurfaceOfRevolution.hxx>
#include <IGESGeom_TabulatedCylinder.hxx>
#include <IGESGeom_TrimmedSurface.hxx>
#include <IGESSolid_ConicalSurface.hxx>
#include <IGESSolid_CylindricalSurface.hxx>
#include <IGESSolid_EdgeList.hxx>
#include <IGESSolid_Face.hxx>
#include <IGESSolid_Loop.hxx>
#include <IGESSolid_ManifoldSolid.hxx>
#include <IGESSolid_PlaneSurface.hxx>
#include <IGESSolid_Shell.hxx>
#include <IGESSolid_SphericalSurface.hxx>
#include <IGESSolid_ToroidalSurface.hxx>
#include <IGESSolid_VertexList.hxx>
#include <Precision.hxx>
#include <ShapeAlgo.hxx>
#include <ShapeAlgo_AlgoContainer.hxx>
#include <ShapeAnalysis_Wire.hxx>
#include <ShapeExtend_WireData.hxx>
#include <ShapeFix_Wire.hxx>
#include <Standard_Failure.hxx>
#include <Standard_OutOfMemory.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Vertex.hxx>
#include <XSAlgo.hxx>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <utility>
#include <vector>

namespace
{
Standard_Boolean                 theIsInit = Standard_False;
Handle(IGESToBRep_AlgoContainer) theContainer;

// Whether theStart is a kind of one of the classes Kinds.
template <class... Kinds>
Standard_Boolean isKindOf(const Handle(IGESData_IGESEntity)& theStart)
{
  // The null test has to come first, as IsKind is called through the handle; the fold then stops
  // at the first class that matches.
  return !theStart.IsNull() && (theStart->IsKind(Kinds::get_type_descriptor()) || ...);
}

Standard_Boolean isPlane(const Handle(IGESData_IGESEntity)& theEnt)
{
  return isKindOf<IGESGeom_Plane>(theEnt);
}
} // namespace

void IGESToBRep::Init()
{
  if (theIsInit)
    return;
  theIsInit = Standard_True;
  XSAlgo::Init();
  // Overwrites whatever is there: a container set before the first Init is lost, so
  // SetAlgoContainer belongs after it.
  theContainer = new IGESToBRep_AlgoContainer;
}

void IGESToBRep::SetAlgoContainer(const Handle(IGESToBRep_AlgoContainer)& theAlgoContainer)
{
  theContainer = theAlgoContainer;
}

Handle(IGESToBRep_AlgoContainer) IGESToBRep::AlgoContainer()
{
  if (theContainer.IsNull())
    Init();
  // Init returns at once when it has run before, so a null container set since then is still null
  // here.
  if (theContainer.IsNull())
    theContainer = new IGESToBRep_AlgoContainer;
  return theContainer;
}

Standard_Boolean IGESToBRep::IsCurveAndSurface(const Handle(IGESData_IGESEntity)& theStart)
{
  return IsTopoCurve(theStart) || IsTopoSurface(theStart) || IsBRepEntity(theStart);
}

Standard_Boolean IGESToBRep::IsBasicCurve(const Handle(IGESData_IGESEntity)& theStart)
{
  return isKindOf<IGESGeom_BSplineCurve, IGESGeom_Line, IGESGeom_CircularArc, IGESGeom_ConicArc,
                  IGESGeom_CopiousData, IGESGeom_SplineCurve>(theStart);
}

Standard_Boolean IGESToBRep::IsBasicSurface(const Handle(IGESData_IGESEntity)& theStart)
{
  return isKindOf<IGESGeom_BSplineSurface, IGESGeom_SplineSurface, IGESSolid_PlaneSurface,
                  IGESSolid_CylindricalSurface, IGESSolid_ConicalSurface, IGESSolid_SphericalSurface,
                  IGESSolid_ToroidalSurface>(theStart);
}

Standard_Boolean IGESToBRep::IsTopoCurve(const Handle(IGESData_IGESEntity)& theStart)
{
  return IsBasicCurve(theStart)
         || isKindOf<IGESGeom_CompositeCurve, IGESGeom_CurveOnSurface, IGESGeom_Boundary, IGESGeom_Point,
                     IGESGeom_OffsetCurve>(theStart);
}

Standard_Boolean IGESToBRep::IsTopoSurface(const Handle(IGESData_IGESEntity)& theStart)
{
  if (IsBasicSurface(theStart)
      || isKindOf<IGESGeom_TrimmedSurface, IGESGeom_SurfaceOfRevolution, IGESGeom_TabulatedCylinder,
                  IGESGeom_RuledSurface, IGESGeom_Plane, IGESGeom_BoundedSurface, IGESGeom_OffsetSurface>(theStart))
    return Standard_True;
  // A perforated plane: a single parent whose parent and children are planes.
  if (!isKindOf<IGESBasic_SingleParent>(theStart))
    return Standard_False;
  const Handle(IGESBasic_SingleParent) aSP = Handle(IGESBasic_SingleParent)::DownCast(theStart);
  if (!isPlane(aSP->SingleParent()))
    return Standard_False;
  // With no children the loop does not run, and a plane as the parent is enough.
  for (Standard_Integer i = 1; i <= aSP->NbChildren(); ++i)
    if (!isPlane(aSP->Child(i)))
      return Standard_False;
  return Standard_True;
}

Standard_Boolean IGESToBRep::IsBRepEntity(const Handle(IGESData_IGESEntity)& theStart)
{
  return isKindOf<IGESSolid_Face, IGESSolid_Shell, IGESSolid_ManifoldSolid, IGESSolid_VertexList,
                  IGESSolid_EdgeList, IGESSolid_Loop>(theStart);
}

// A composite holding line L1, a composite of arc C1 and a point, and line L2 appends L1, C1, L2.
// The sequence is not cleared first, so the returned length also counts what the caller already
// had in it: with two entries before, the example gives 5.
Standard_Integer IGESToBRep::IGESCurveToSequenceOfIGESCurve(const Handle(IGESData_IGESEntity)&    theCurve,
                                                            Handle(TColStd_HSequenceOfTransient)& theSequence)
{
  if (theSequence.IsNull())
    theSequence = new TColStd_HSequenceOfTransient;
  // Depth first through the composite curves, with a stack of the open
  // ones and the rank of the member to take next: a deep nesting takes no
  // call stack, and a composite curve met again inside itself (a faulty
  // file) is left out there.
  std::vector<std::pair<const IGESGeom_CompositeCurve*, Standard_Integer>> anOpen;
  Handle(IGESData_IGESEntity)                                              aNext = theCurve;
  for (;;)
  {
    if (!aNext.IsNull() && aNext->IsKind(STANDARD_TYPE(IGESGeom_CompositeCurve)))
    {
      const IGESGeom_CompositeCurve* aComp = static_cast<const IGESGeom_CompositeCurve*>(aNext.get());
      const auto anIsSame = [aComp](const std::pair<const IGESGeom_CompositeCurve*, Standard_Integer>& theItem) {
        return theItem.first == aComp;
      };
      // Only the composites still open are compared, so one used twice side by side is expanded
      // both times, while one inside itself is not opened again.
      if (std::none_of(anOpen.begin(), anOpen.end(), anIsSame))
        anOpen.emplace_back(aComp, 1);
    }
    else if (!aNext.IsNull() && IsTopoCurve(aNext) && !aNext->IsKind(STANDARD_TYPE(IGESGeom_Point)))
      theSequence->Append(aNext);
    aNext.Nullify();
    // Closes each composite whose members are all taken, several levels at once if need be. An
    // empty composite goes here straight away, since its first rank, 1, is already above its count
    // of 0.
    while (!anOpen.empty() && anOpen.back().second > anOpen.back().first->NbCurves())
      anOpen.pop_back();
    if (anOpen.empty())
      break;
    // The rank moves on before the member is looked at, so a null or unsuitable member is passed
    // over and the walk still ends.
    aNext = anOpen.back().first->Curve(anOpen.back().second++);
  }
  return theSequence->Length();
}

Standard_Boolean IGESToBRep::TransferPCurve(const TopoDS_Edge& theFromEdge, const TopoDS_Edge& theToEdge,
                                            const TopoDS_Face& theFace)
{
  Standard_Boolean     isOk = Standard_True;
  Standard_Real        anOldFirst = 0.0, anOldLast = 0.0, aFirst = 0.0, aLast = 0.0;
  Handle(Geom2d_Curve) aToCurve   = BRep_Tool::CurveOnSurface(theToEdge, theFace, anOldFirst, anOldLast);
  const Handle(Geom2d_Curve) aFromCurve = BRep_Tool::CurveOnSurface(theFromEdge, theFace, aFirst, aLast);
  if (aFromCurve.IsNull())
    return Standard_False; // nothing to give
  const BRep_Builder aB;
  // A copy, so that a later change to the curve of one edge does not reach the other.
  const Handle(Geom2d_Curve) aFromCopy = Handle(Geom2d_Curve)::DownCast(aFromCurve->Copy());
  if (aToCurve.IsNull())
    aB.UpdateEdge(theToEdge, aFromCopy, theFace, 0.0);
  else
  {
    // A seam pair is stored with one range for both curves. With 0 to 1 on theToEdge and 2 to 5 on
    // theFromEdge, the older curve has to be brought to 2 to 5 before the two can be paired.
    if (anOldFirst != aFirst || anOldLast != aLast)
    {
      Handle(Geom2d_Curve) aNewCurve;
      try
      {
        GeomLib::SameRange(Precision::Parametric(Precision::Confusion()), aToCurve, anOldFirst, anOldLast, aFirst,
                           aLast, aNewCurve);
      }
      catch (const Standard_OutOfMemory&)
      {
        throw; // out of memory: the caller's failure, never a fallback
      }
      catch (const Standard_Failure&)
      {
        aNewCurve.Nullify();
      }
      if (aNewCurve.IsNull())
        isOk = Standard_False;
      else
        aToCurve = aNewCurve;
    }
    const Handle(Geom2d_Curve) aToCopy = Handle(Geom2d_Curve)::DownCast(aToCurve->Copy());
    // The pair is stored as the curve for the forward edge, then the one for the reversed edge.
    // The order is swapped for a reversed theToEdge, so that theFromEdge's curve lands on the side
    // of its present orientation.
    if (theToEdge.Orientation() == TopAbs_FORWARD)
      aB.UpdateEdge(theToEdge, aFromCopy, aToCopy, theFace, 0.0);
    else
      aB.UpdateEdge(theToEdge, aToCopy, aFromCopy, theFace, 0.0);
  }
  // Has to follow UpdateEdge: this range belongs to the edge's curve on the face, which may not
  // have existed before.
  aB.Range(theToEdge, theFace, aFirst, aLast);
  Standard_Real              aF3d = 0.0, aL3d = 0.0;
  const Handle(Geom_Curve)   aC3d = BRep_Tool::Curve(theToEdge, aF3d, aL3d);
  // The ends are compared exactly: 0 to 1 in 3D against 0 to 2 on the face clears the flag. An
  // edge without a 3D curve has nothing to differ from and counts as the same range.
  aB.SameRange(theToEdge, aC3d.IsNull() || (aF3d == aFirst && aL3d == aLast));
  return isOk;
}

Standard_Boolean IGESToBRep::ConnectNextPiece(const Handle(ShapeAnalysis_Wire)&   theAnalyser,
                                              const Handle(ShapeExtend_WireData)& theNext,
                                              const Standard_Real theMaxTol, Standard_Real& theGap,
                                              Standard_Boolean& theChainReversed, Standard_Boolean& theNextReversed)
{
  // Both stay false when the piece is appended directly below, since neither side is turned there.
  theChainReversed = theNextReversed = Standard_False;
  // An analyser that is not loaded, or an empty chain or piece, has no joint to measure and goes
  // to ConnectNextWire.
  if (!theAnalyser.IsNull() && theAnalyser->IsLoaded() && !theNext.IsNull() && theNext->NbEdges() > 0
      && theAnalyser->WireData()->NbEdges() > 0)
  {
    // This is the analyser's own wire data, so what Add and the fixer change below is the chain
    // the analyser goes on with.
    const Handle(ShapeExtend_WireData)& aChain = theAnalyser->WireData();
    // The True argument takes the edge's orientation into account, so this is the end reached when
    // running along the chain, even on a reversed edge.
    const TopoDS_Vertex aEnd   = TopExp::LastVertex(aChain->Edge(aChain->NbEdges()), Standard_True);
    const TopoDS_Vertex aStart = TopExp::FirstVertex(theNext->Edge(1), Standard_True);
    if (!aEnd.IsNull() && !aStart.IsNull())
    {
      const Standard_Real aGap = aEnd.IsSame(aStart) ? 0.0 : BRep_Tool::Pnt(aEnd).Distance(BRep_Tool::Pnt(aStart));
      // The widest of the three decides: with precision 0.001 and vertex tolerances 0.01 and
      // 0.002, a gap of 0.008 is accepted, provided theMaxTol is not below 0.008.
      const Standard_Real aTol = std::max({theAnalyser->Precision(), BRep_Tool::Tolerance(aEnd),
                                           BRep_Tool::Tolerance(aStart)});
      if (aGap <= aTol && aGap <= theMaxTol)
      {
        theGap                 = aGap;
        // Taken before Add, while the count is still that of the old chain: after 3 edges the new
        // piece starts at rank 4, and FixConnected(4) joins edge 4 to edge 3.
        const Standard_Integer aJoint = aChain->NbEdges() + 1;
        aChain->Add(theNext);
        ShapeFix_Wire aFix;
        aFix.Load(aChain);
        // The chain may still be open, so its last and first edges must not be treated as
        // neighbours.
        aFix.ClosedWireMode() = Standard_False;
        aFix.FixConnected(aJoint, theMaxTol);
        return Standard_True;
      }
    }
  }
  return ShapeAlgo::AlgoContainer()->ConnectNextWire(theAnalyser, theNext, theMaxTol, theGap, theChainReversed,
                                                     theNextReversed);
}

void IGESToBRep::WriteShape(const TopoDS_Shape& theShape, const Standard_Integer theNumber)
{
  const std::string aName = "Shape_" + std::to_string(theNumber);
  std::cout << "Output file name : " << aName << std::endl;
  // An earlier dump with the same number is overwritten. The name is already printed at this
  // point, even if the file then fails to open.
  std::ofstream aFile(aName, std::ios::out | std::ios::trunc);
  if (!aFile)
    return;
  aFile << "DBRep_DrawableShape" << std::endl;
  BRepTools::Write(theShape, aFile);
}
