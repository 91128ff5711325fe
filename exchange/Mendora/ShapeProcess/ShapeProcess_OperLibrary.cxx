#include <ShapeProcess_OperLibrary.hxx>

#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Plane.hxx>
#include <Geom_Surface.hxx>
#include <Precision.hxx>
#include <ShapeAnalysis.hxx>
#include <ShapeAnalysis_ShapeValidity.hxx>
#include <ShapeAnalysis_Wire.hxx>
#include <ShapeBuild_Edge.hxx>
#include <ShapeConstruct_ProjectCurveOnSurface.hxx>
#include <ShapeFix_Edge.hxx>
#include <ShapeFix_Face.hxx>
#include <ShapeFix_ShapeTolerance.hxx>
#include <ShapeExtend_WireData.hxx>
#include <ShapeFix_Wire.hxx>
#include <Standard_Failure.hxx>
#include <Standard_OutOfMemory.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace
{
// Each edge of the shape's faces once, with the first face met that holds it.
struct EdgeOfFace
{
  TopoDS_Edge Edge;
  TopoDS_Face Face;
};

std::vector<EdgeOfFace> edgesOfFaces(const TopoDS_Shape& theShape)
{
  std::vector<EdgeOfFace>    aList;
  TopTools_IndexedMapOfShape aSeen;
  for (TopExp_Explorer aF(theShape, TopAbs_FACE); aF.More(); aF.Next())
    for (TopExp_Explorer anE(aF.Current(), TopAbs_EDGE); anE.More(); anE.Next())
      if (aSeen.Add(anE.Current()) > static_cast<Standard_Integer>(aList.size()))
        aList.push_back(EdgeOfFace{TopoDS::Edge(anE.Current()), TopoDS::Face(aF.Current())});
  return aList;
}

BRep_TEdge* tedge(const TopoDS_Edge& theEdge)
{
  return BRep_Tool::TShapeOf<BRep_TEdge>(theEdge, TopAbs_EDGE, "ShapeProcess_OperLibrary");
}

// What the same-parameter fix may change on an edge, to go back to it.
struct EdgeState
{
  explicit EdgeState(const BRep_TEdge& theE)
      : myCurve(theE.Curve()), myLocation(theE.CurveLocation()), myFirst(theE.First()), myLast(theE.Last()),
        myPCurves(theE.CurvesOnSurface()), myTolerance(theE.Tolerance()), mySameParameter(theE.SameParameter()),
        mySameRange(theE.SameRange())
  {
  }
  void Restore(BRep_TEdge& theE) const
  {
    theE.Curve(myCurve, myLocation);
    theE.Range(myFirst, myLast);
    theE.ChangeCurvesOnSurface() = myPCurves;
    theE.Tolerance(myTolerance);
    theE.SameParameter(mySameParameter);
    theE.SameRange(mySameRange);
  }
  Handle(Geom_Curve)                       myCurve;
  TopLoc_Location                          myLocation;
  Standard_Real                            myFirst, myLast;
  std::vector<BRep_TEdge::CurveOnSurface> myPCurves;
  Standard_Real                            myTolerance;
  Standard_Boolean                         mySameParameter, mySameRange;
};
// The faces of theShells' faces to be turned replaced by their reverse, in
// place, the order of the faces kept.
void turnInShells(const TopTools_IndexedMapOfShape& theShells, const std::set<const TopoDS_TShape*>& theTurned)
{
  if (theTurned.empty())
    return;
  const BRep_Builder aBuilder;
  for (int iS = 1; iS <= theShells.Extent(); ++iS)
  {
    TopoDS_Shape              aShell = theShells.FindKey(iS).Oriented(TopAbs_FORWARD);
    std::vector<TopoDS_Shape> anOld, aNew;
    bool                      isTurned = false;
    for (TopoDS_Iterator aF(aShell); aF.More(); aF.Next())
    {
      anOld.push_back(aF.Value());
      aNew.push_back(aF.Value());
      if (aF.Value().ShapeType() == TopAbs_FACE && theTurned.count(aF.Value().TShape().get()) > 0)
      {
        aNew.back().Reverse();
        isTurned = true;
      }
    }
    if (!isTurned)
      continue;
    const bool isClosed = aShell.Closed();
    for (const TopoDS_Shape& aF : anOld)
      aBuilder.Remove(aShell, aF);
    for (const TopoDS_Shape& aF : aNew)
      aBuilder.Add(aShell, aF);
    aShell.Closed(isClosed);
  }
}
} // namespace

void ShapeProcess_OperLibrary::FixEdges2d(const Handle(ShapeProcess_Context)& theContext,
                                          const std::string&                  thePrefix)
{
  const Standard_Real aMax = theContext->RealVal(thePrefix + ".MaxTolerance", theContext->MaxTolerance());
  ShapeFix_Edge       aFix;
  for (TopExp_Explorer aF(theContext->Shape(), TopAbs_FACE); aF.More(); aF.Next())
  {
    const TopoDS_Face& aFace = TopoDS::Face(aF.Current());
    for (TopExp_Explorer anE(aFace, TopAbs_EDGE); anE.More(); anE.Next())
    {
      const TopoDS_Edge& anEdge = TopoDS::Edge(anE.Current());
      Standard_Real      aFirst = 0.0, aLast = 0.0;
      if (BRep_Tool::Degenerated(anEdge))
        continue;
      if (!BRep_Tool::CurveOnSurface(anEdge, aFace, aFirst, aLast).IsNull())
        aFix.FixReversed2d(anEdge, aFace);
      // A curve off the face's surface further than the maximal tolerance
      // still gets its projection (the face would have no area without
      // it), its tolerance covering the distance, and is reported with it.
      else if (!aFix.FixAddPCurve(anEdge, aFace, aMax, Standard_True))
        theContext->AddWarning(aFace, Message_Msg("ShapeProcess_8"));
      else if (aFix.Status(ShapeExtend_DONE2))
        theContext->AddWarning(aFace, Message_Msg("ShapeProcess_25").Arg(aFix.Deviation()).Arg(aMax));
    }
  }
}

void ShapeProcess_OperLibrary::BuildCurves3d(const Handle(ShapeProcess_Context)& theContext,
                                             const std::string&                  thePrefix)
{
  const Standard_Real   aTol = theContext->RealVal(thePrefix + ".Tolerance", theContext->Precision());
  const ShapeBuild_Edge aBuild;
  ShapeFix_Edge         aFix;
  for (const EdgeOfFace& anItem : edgesOfFaces(theContext->Shape()))
  {
    BRep_TEdge* anE = tedge(anItem.Edge);
    if (anE->Degenerated() || !anE->Curve().IsNull())
      continue;
    Standard_Real anError = 0.0;
    if (!aBuild.BuildCurve3d(anItem.Edge, aTol, &anError))
    {
      theContext->AddWarning(anItem.Face, Message_Msg("ShapeProcess_5"));
      continue;
    }
    // Built from its only parameter curve, the edge is same-parameter by
    // construction: its tolerance is the distance between the two.
    if (anE->CurvesOnSurface().size() == 1 && anE->CurvesOnSurface().front().PCurve2.IsNull())
    {
      anE->Tolerance(std::max(anError, Precision::Confusion()));
      anE->SameParameter(Standard_True);
      anE->SameRange(Standard_True);
      theContext->SameParameterEdges().Add(anItem.Edge);
    }
    aFix.FixVertexTolerance(anItem.Edge);
  }
}

namespace
{
// Whether theE is still as an operator left it same-parameter by
// construction: one parameter curve on the 3D curve's range, marked so.
Standard_Boolean isSameByConstruction(const BRep_TEdge& theE)
{
  if (!theE.SameParameter() || !theE.SameRange() || theE.CurvesOnSurface().size() != 1)
    return Standard_False;
  const BRep_TEdge::CurveOnSurface& aCS = theE.CurvesOnSurface().front();
  return aCS.PCurve2.IsNull() && aCS.First == theE.First() && aCS.Last == theE.Last();
}
} // namespace

void ShapeProcess_OperLibrary::SameParameter(const Handle(ShapeProcess_Context)& theContext,
                                             const std::string&                  thePrefix)
{
  const Standard_Real   aMax = theContext->RealVal(thePrefix + ".MaxTolerance", theContext->MaxTolerance());
  const ShapeBuild_Edge aBuild;
  ShapeFix_Edge         aFix;
  TopTools_MapOfShape&  aBuilt = theContext->SameParameterEdges();
  for (const EdgeOfFace& anItem : edgesOfFaces(theContext->Shape()))
  {
    BRep_TEdge* anE = tedge(anItem.Edge);
    if (anE->Degenerated() || anE->Curve().IsNull() || anE->CurvesOnSurface().empty())
      continue;
    if (aBuilt.Contains(anItem.Edge) && isSameByConstruction(*anE) && !(anE->Tolerance() > aMax))
      continue;
    const EdgeState aBefore(*anE);
    aFix.FixSameParameter(anItem.Edge, 0.0);
    if (anE->SameParameter() && !(anE->Tolerance() > aMax))
      continue;
    // The two representations disagree: the surface along the parameter
    // curve is taken as the edge's geometry.
    if (anE->CurvesOnSurface().size() == 1)
    {
      const EdgeState aFixed(*anE);
      aBefore.Restore(*anE);
      anE->Curve(Handle(Geom_Curve)(), TopLoc_Location());
      if (aBuild.BuildCurve3d(anItem.Edge, theContext->Precision()))
        aFix.FixSameParameter(anItem.Edge, 0.0);
      const Standard_Boolean isBetter =
        anE->SameParameter() && (!aFixed.mySameParameter || anE->Tolerance() < aFixed.myTolerance);
      if (!isBetter)
        aFixed.Restore(*anE);
      if (anE->SameParameter() && !(anE->Tolerance() > aMax))
        continue;
    }
    theContext->AddWarning(anItem.Face, Message_Msg("ShapeProcess_6").Arg(anE->Tolerance()).Arg(aMax));
    if (anE->Tolerance() > aMax)
      anE->Tolerance(aMax);
  }
  aBuilt.Clear();
}

void ShapeProcess_OperLibrary::FixWireConnected(const Handle(ShapeProcess_Context)& theContext,
                                                const std::string&                  thePrefix)
{
  const Standard_Real aTol = theContext->RealVal(thePrefix + ".Tolerance", theContext->MaxTolerance());
  for (TopExp_Explorer aF(theContext->Shape(), TopAbs_FACE); aF.More(); aF.Next())
  {
    const TopoDS_Face& aFace  = TopoDS::Face(aF.Current());
    Standard_Integer   aWireNum = 0;
    for (TopoDS_Iterator aW(aFace); aW.More(); aW.Next())
    {
      if (aW.Value().ShapeType() != TopAbs_WIRE)
        continue;
      ++aWireNum;
      // The wire as built: through a face reversed in its shell its edges
      // come in their order but each turned, so that each would seem to
      // end where the one before it starts.
      ShapeFix_Wire aFix;
      aFix.Load(TopoDS::Wire(aW.Value().Oriented(TopAbs_FORWARD)));
      aFix.SetFace(aFace);
      aFix.SetPrecision(aTol);
      aFix.FixConnected(aTol);
      // A wire of one edge closes on itself.
      if (aFix.WireData()->NbEdges() == 1)
        aFix.FixConnected(1, aTol);

      ShapeAnalysis_Wire aCheck(aFix.WireData(), aFace, aTol);
      Standard_Integer   aNbOpen = 0;
      Standard_Real      aLargest = 0.0;
      for (Standard_Integer i = 1; i <= aCheck.NbEdges(); ++i)
        if (aCheck.CheckConnected(i, aTol))
        {
          ++aNbOpen;
          if (!Precision::IsInfinite(aCheck.Gap()))
            aLargest = std::max(aLargest, aCheck.Gap());
        }
      if (aNbOpen > 0)
        theContext->AddWarning(aFace, Message_Msg("ShapeProcess_4").Arg(aWireNum).Arg(aNbOpen).Arg(aLargest).Arg(aTol));
    }
  }
}

namespace
{
// A use of an edge in a wire of a face, from its parameter curve: where it
// starts and ends in the direction the wire runs, and what may move it.
struct PlacedUse
{
  enum Kind
  {
    Fixed,   // its curve is placed by the face (a seam with its two curves)
    Movable, // used once in the wire with one curve: whole periods may move it
    Free     // a seam still with one curve: the seam fix places its uses
  };
  TopoDS_Edge          Edge;
  Handle(Geom2d_Curve) Curve;
  gp_Pnt2d             Start, End, Middle;
  Kind                 Move = Fixed;
};

// The move by whole periods (theUPer, theVPer, zero where not periodic)
// that brings thePoint nearest to theTarget.
gp_Vec2d periodsBetween(const gp_Pnt2d& thePoint, const gp_Pnt2d& theTarget, const Standard_Real theUPer,
                        const Standard_Real theVPer)
{
  return ShapeAnalysis::WholePeriods(gp_Vec2d(thePoint, theTarget), theUPer, theVPer);
}

// The gaps left walking round theUses from theAnchor, each use moved by
// its entry of theMoves, back to the anchor's start.  A seam still missing
// its second curve is joined to the end before it by whole periods (the
// seam fix is free to move its uses) and leaves no gap of its own.
Standard_Real walkGaps(const std::vector<PlacedUse>& theUses, const std::size_t theAnchor,
                       const std::vector<gp_Vec2d>& theMoves, const Standard_Real theUPer,
                       const Standard_Real theVPer)
{
  Standard_Real aSum    = 0.0;
  gp_Pnt2d      aCursor = theUses[theAnchor].End.Translated(theMoves[theAnchor]);
  for (std::size_t k = 1; k <= theUses.size(); ++k)
  {
    const std::size_t i    = (theAnchor + k) % theUses.size();
    const PlacedUse&  aUse = theUses[i];
    gp_Vec2d          aMove = theMoves[i];
    if (aUse.Move == PlacedUse::Free && k < theUses.size())
      aMove = periodsBetween(aUse.Start, aCursor, theUPer, theVPer);
    aSum += aUse.Start.Translated(aMove).Distance(aCursor);
    aCursor = aUse.End.Translated(aMove);
  }
  return aSum;
}

// On a surface periodic in u or v, a parameter curve may lie whole periods
// away from its neighbours in its wire (a closed curve projected from a
// point on the seam, a curve the file drew in another period); the seams
// of such a wire cannot be given their second curve.  Each wire is walked
// from a use its face places (a seam with its two curves, else the first
// edge whose curve runs within the surface's bounds): each edge used once
// whose curve lies outside the surface's bounds is moved by the whole
// periods that join it, across the vertex they share, to the end of the use
// before, when that brings it nearer the bounds; a seam still with one
// curve is joined without being moved.  The moves are kept when they close
// the wire's joints better.  True when a curve moved.
Standard_Boolean joinCurvesAcrossPeriods(const TopoDS_Face& theFace)
{
  const TopoDS_Face           aFace = TopoDS::Face(theFace.Oriented(TopAbs_FORWARD));
  TopLoc_Location             aLoc;
  const Handle(Geom_Surface)& aSurf = BRep_Tool::Surface(aFace, aLoc);
  if (aSurf.IsNull() || (!aSurf->IsUPeriodic() && !aSurf->IsVPeriodic()))
    return Standard_False;
  const Standard_Real aUPer = aSurf->IsUPeriodic() ? aSurf->UPeriod() : 0.0;
  const Standard_Real aVPer = aSurf->IsVPeriodic() ? aSurf->VPeriod() : 0.0;
  Standard_Real       aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
  aSurf->Bounds(aU1, aU2, aV1, aV2);
  const Standard_Real aTol = Precision::PConfusion();
  // Within the bounds but for the rounding of curves made along them (a
  // millionth of the bounds' width): a curve off by whole periods lies far
  // outside.
  const auto widthTol = [&](const Standard_Real theA, const Standard_Real theB) {
    return Precision::IsInfinite(theA) || Precision::IsInfinite(theB) ? aTol
                                                                       : std::max(aTol, 1.0e-6 * (theB - theA));
  };
  const Standard_Real aUTol = widthTol(aU1, aU2), aVTol = widthTol(aV1, aV2);
  const auto          isInBounds = [&](const gp_Pnt2d& theP) {
    return theP.X() > aU1 - aUTol && theP.X() < aU2 + aUTol && theP.Y() > aV1 - aVTol && theP.Y() < aV2 + aVTol;
  };
  // How far a point lies outside the bounds (a fitted curve may bulge a
  // little past a bound it runs along).
  const auto outside = [&](const gp_Pnt2d& theP) {
    return std::max({0.0, aU1 - theP.X(), theP.X() - aU2}) + std::max({0.0, aV1 - theP.Y(), theP.Y() - aV2});
  };

  const BRep_Builder aBuilder;
  Standard_Boolean   isMoved = Standard_False;
  for (TopoDS_Iterator aW(aFace); aW.More(); aW.Next())
  {
    if (aW.Value().ShapeType() != TopAbs_WIRE)
      continue;
    std::vector<PlacedUse> aUses;
    Standard_Boolean       isComplete = Standard_True;
    for (TopoDS_Iterator anE(aW.Value()); anE.More() && isComplete; anE.Next())
    {
      if (anE.Value().ShapeType() != TopAbs_EDGE)
        continue;
      PlacedUse     aUse;
      Standard_Real aF = 0.0, aL = 0.0;
      aUse.Edge  = TopoDS::Edge(anE.Value());
      aUse.Curve = BRep_Tool::CurveOnSurface(aUse.Edge, aFace, aF, aL);
      isComplete = !aUse.Curve.IsNull();
      if (!isComplete)
        break;
      const Standard_Boolean isReversed = aUse.Edge.Orientation() == TopAbs_REVERSED;
      aUse.Start  = aUse.Curve->Value(isReversed ? aL : aF);
      aUse.End    = aUse.Curve->Value(isReversed ? aF : aL);
      aUse.Middle = aUse.Curve->Value(0.5 * (aF + aL));
      aUse.Move   = BRep_Tool::IsClosed(aUse.Edge, aFace) ? PlacedUse::Fixed : PlacedUse::Movable;
      aUses.push_back(aUse);
    }
    if (!isComplete || aUses.size() < 2)
      continue;
    if (aW.Value().Orientation() == TopAbs_REVERSED)
      std::reverse(aUses.begin(), aUses.end());
    for (PlacedUse& aUse : aUses)
      if (aUse.Move == PlacedUse::Movable)
        for (const PlacedUse& anOther : aUses)
          if (&anOther != &aUse && anOther.Edge.IsSame(aUse.Edge))
            aUse.Move = PlacedUse::Free;

    // The use the walk starts from.
    std::size_t anAnchor = aUses.size();
    for (std::size_t i = 0; i < aUses.size() && anAnchor == aUses.size(); ++i)
      if (aUses[i].Move == PlacedUse::Fixed)
        anAnchor = i;
    for (std::size_t i = 0; i < aUses.size() && anAnchor == aUses.size(); ++i)
      if (aUses[i].Move == PlacedUse::Movable && isInBounds(aUses[i].Middle))
        anAnchor = i;
    if (anAnchor == aUses.size())
      continue;

    std::vector<gp_Vec2d> aMoves(aUses.size(), gp_Vec2d(0.0, 0.0));
    gp_Pnt2d              aCursor = aUses[anAnchor].End;
    Standard_Boolean      isAny   = Standard_False;
    for (std::size_t k = 1; k < aUses.size(); ++k)
    {
      const std::size_t i    = (anAnchor + k) % aUses.size();
      const PlacedUse&  aUse = aUses[i];
      gp_Vec2d          aMove(0.0, 0.0);
      // Joined only across a vertex the two uses share; a curve already
      // within the bounds stays there.
      const PlacedUse& aBefore = aUses[(i + aUses.size() - 1) % aUses.size()];
      if (aUse.Move != PlacedUse::Fixed
          && TopExp::FirstVertex(aUse.Edge, Standard_True).IsSame(TopExp::LastVertex(aBefore.Edge, Standard_True)))
        aMove = periodsBetween(aUse.Start, aCursor, aUPer, aVPer);
      if (aUse.Move == PlacedUse::Movable && aMove.SquareMagnitude() > 0.0)
      {
        if (isInBounds(aUse.Middle) || !(outside(aUse.Middle.Translated(aMove)) < outside(aUse.Middle)))
          aMove = gp_Vec2d(0.0, 0.0);
        else
        {
          aMoves[i] = aMove;
          isAny     = Standard_True;
        }
      }
      aCursor = aUse.End.Translated(aMove);
    }
    if (!isAny)
      continue;
    const std::vector<gp_Vec2d> aNone(aUses.size(), gp_Vec2d(0.0, 0.0));
    if (!(walkGaps(aUses, anAnchor, aMoves, aUPer, aVPer) < walkGaps(aUses, anAnchor, aNone, aUPer, aVPer) - aTol))
      continue;
    for (std::size_t i = 0; i < aUses.size(); ++i)
      if (aMoves[i].SquareMagnitude() > 0.0)
      {
        const Handle(Geom2d_Curve) aMoved = Handle(Geom2d_Curve)::DownCast(aUses[i].Curve->Translated(aMoves[i]));
        aBuilder.UpdateEdge(aUses[i].Edge, aMoved, aFace, BRep_Tool::Tolerance(aUses[i].Edge));
        isMoved = Standard_True;
      }
  }
  return isMoved;
}
} // namespace

void ShapeProcess_OperLibrary::FixFaceOrientation(const Handle(ShapeProcess_Context)& theContext,
                                                  const std::string& /*thePrefix*/)
{
  TopTools_IndexedMapOfShape aDone;
  ShapeFix_Face              aFix;
  aFix.SetPrecision(theContext->Precision());
  const auto aFixOne = [&](const TopoDS_Face& theFace, const Standard_Boolean theInShell) {
    joinCurvesAcrossPeriods(theFace);
    aFix.Init(theFace);
    aFix.ShellMode() = theInShell;
    aFix.Perform();
    if (aFix.Status(ShapeExtend_FAIL1))
      theContext->AddWarning(theFace, Message_Msg("ShapeProcess_9").Arg(aFix.Reason().c_str()));
    return aFix.Status(ShapeExtend_DONE2);
  };

  // The faces of shells, in shell mode; a turned face takes its place again
  // in its shell, reversed, the order of the faces kept.  A face turned in
  // one shell is turned in the others that hold it.
  TopTools_IndexedMapOfShape aShells;
  TopExp::MapShapes(theContext->Shape(), TopAbs_SHELL, aShells);
  std::set<const TopoDS_TShape*> aTurned;
  for (int iS = 1; iS <= aShells.Extent(); ++iS)
    for (TopoDS_Iterator aF(aShells.FindKey(iS)); aF.More(); aF.Next())
      if (aF.Value().ShapeType() == TopAbs_FACE && !aDone.Contains(aF.Value()))
      {
        aDone.Add(aF.Value());
        if (aFixOne(TopoDS::Face(aF.Value()), Standard_True))
          aTurned.insert(aF.Value().TShape().get());
      }
  turnInShells(aShells, aTurned);
  // The other faces, each wire on its own.
  for (TopExp_Explorer aF(theContext->Shape(), TopAbs_FACE); aF.More(); aF.Next())
    if (!aDone.Contains(aF.Current()))
    {
      aDone.Add(aF.Current());
      aFixOne(TopoDS::Face(aF.Current()), Standard_False);
    }
}

void ShapeProcess_OperLibrary::LimitTolerance(const Handle(ShapeProcess_Context)& theContext,
                                              const std::string&                  thePrefix)
{
  // Limiting keeps the order of the tolerances; raising them along the
  // hierarchy afterwards keeps them within the limits.
  const ShapeFix_ShapeTolerance aFix;
  aFix.LimitTolerance(theContext->Shape(), theContext->RealVal(thePrefix + ".Min", 0.0),
                      theContext->RealVal(thePrefix + ".Max", theContext->MaxTolerance()), TopAbs_SHAPE);
  aFix.FixHierarchy(theContext->Shape());
}

namespace
{
using Validity = ShapeAnalysis_ShapeValidity;

// The faces of each edge of a shape (each face once), by the edge's index
// in theEdges.
struct EdgeFaces
{
  explicit EdgeFaces(const TopoDS_Shape& theShape)
  {
    TopExp::MapShapes(theShape, TopAbs_EDGE, Edges);
    Faces.resize(static_cast<std::size_t>(Edges.Extent()) + 1);
    TopTools_IndexedMapOfShape aFaces;
    for (TopExp_Explorer aF(theShape, TopAbs_FACE); aF.More(); aF.Next())
    {
      if (aFaces.Contains(aF.Current()))
        continue;
      aFaces.Add(aF.Current());
      const TopoDS_Face aFace = TopoDS::Face(aF.Current().Oriented(TopAbs_FORWARD));
      for (TopExp_Explorer anE(aFace, TopAbs_EDGE); anE.More(); anE.Next())
      {
        std::vector<TopoDS_Face>& aList = Faces[static_cast<std::size_t>(Edges.FindIndex(anE.Current()))];
        if (aList.empty() || !aList.back().IsSame(aFace))
          aList.push_back(aFace);
      }
    }
  }
  const std::vector<TopoDS_Face>& Of(const TopoDS_Shape& theEdge) const
  {
    return Faces[static_cast<std::size_t>(Edges.FindIndex(theEdge))];
  }
  TopTools_IndexedMapOfShape            Edges;
  std::vector<std::vector<TopoDS_Face>> Faces;
};

// What an edge's curves need and what its geometry allows: the largest
// deviation of its 3D curve from its faces' surfaces along their parameter
// curves (on the check's samples and between them, with a margin of 5 %),
// and twice the largest true distance of the 3D curve to those surfaces
// plus theTerm, at most theCap.  Need is infinite when a curve is missing
// or the distance cannot be measured.
struct EdgeFit
{
  double Need    = Precision::Infinite();
  double Allowed = 0.0;
  double Distance = -1.0;
  bool   Fits() const { return Need <= Allowed; }
};

EdgeFit measureEdge(const TopoDS_Edge& theEdge, const std::vector<TopoDS_Face>& theFaces, const double theTerm,
                    const double theCap)
{
  EdgeFit aFit;
  double  aNeed = 0.0;
  for (const TopoDS_Face& aFace : theFaces)
  {
    const int aNbUses = BRepTools::IsReallyClosed(theEdge, aFace) ? 2 : 1;
    for (int k = 0; k < aNbUses; ++k)
    {
      const TopoDS_Edge anUse = TopoDS::Edge(theEdge.Oriented(k == 0 ? TopAbs_FORWARD : TopAbs_REVERSED));
      // 2 x 99 + 1 samples hold the check's 100.
      const double aDev = Validity::Deviation(anUse, aFace, 2 * Validity::NbSamples() - 1);
      if (aDev < 0.0)
        return aFit;
      aNeed = std::max(aNeed, 1.05 * aDev);
    }
    // From the points the parameter curves give, refined: what the
    // analysis itself takes where it settles the verdict without
    // projecting.
    const double aDist = Validity::CurveToSurfaceDistance(theEdge, aFace, Standard_False);
    if (aDist < 0.0)
      return aFit;
    aFit.Distance = std::max(aFit.Distance, aDist);
  }
  aFit.Need    = aNeed;
  aFit.Allowed = std::min(2.0 * aFit.Distance + theTerm, theCap);
  return aFit;
}

// Whether theNew is a better outcome than theOld: fitting where the other
// does not, else the smaller excess of the need over what is allowed.
bool isBetter(const EdgeFit& theNew, const EdgeFit& theOld)
{
  if (theNew.Fits() != theOld.Fits())
    return theNew.Fits();
  return theNew.Need - theNew.Allowed < theOld.Need - theOld.Allowed;
}

// An edge fitted to its faces: the bounds of its tolerance (never above the
// maximal tolerance, nor below the faces' tolerances) and its fit; each mean
// tried on it is kept only when it fits the edge better, undone otherwise.
struct EdgeFitting
{
  EdgeFitting(const TopoDS_Edge& theEdge, const std::vector<TopoDS_Face>& theFaces, const double theTerm,
              const double theMax)
      : Edge(theEdge), Faces(theFaces), Term(theTerm)
  {
    for (const TopoDS_Face& aFace : Faces)
      FaceTol = std::max(FaceTol, BRep_Tool::Tolerance(aFace));
    Cap = std::max(theMax, FaceTol);
    Fit = measureEdge(Edge, Faces, Term, Cap);
  }

  // theMean() changes the edge and says whether it did.
  template <class Mean>
  bool Try(const Mean& theMean)
  {
    BRep_TEdge* const anE = tedge(Edge);
    const EdgeState   aBefore(*anE);
    bool              isDone = false;
    try
    {
      isDone = theMean();
    }
    catch (const Standard_OutOfMemory&)
    {
      throw; // out of memory: the caller's failure, never a fallback
    }
    catch (const Standard_Failure&)
    {
      isDone = false;
    }
    const EdgeFit aNew = isDone ? measureEdge(Edge, Faces, Term, Cap) : EdgeFit();
    if (isDone && isBetter(aNew, Fit))
    {
      Fit = aNew;
      return true;
    }
    aBefore.Restore(*anE);
    return false;
  }

  // The tolerance from the geometry, what the curves need within the
  // bounds, and the vertices' tolerances after it; nothing where the need
  // cannot be measured.  Whether the tolerance changed.
  bool ApplyTolerance(ShapeFix_Edge& theFix) const
  {
    if (Precision::IsInfinite(Fit.Need))
      return false;
    BRep_TEdge* const anE  = tedge(Edge);
    const double      aTol = std::min(std::max(Fit.Need, FaceTol), Cap);
    const bool        isChanged = aTol != anE->Tolerance();
    if (isChanged)
      anE->Tolerance(aTol);
    anE->SameParameter(Fit.Need <= aTol);
    theFix.FixVertexTolerance(Edge);
    return isChanged;
  }

  const TopoDS_Edge&              Edge;
  const std::vector<TopoDS_Face>& Faces;
  const double                    Term;
  double                          FaceTol = Validity::THE_FLOOR;
  double                          Cap     = 0.0;
  EdgeFit                         Fit;
};

// The faces of theShell to turn so that every edge used by two of its faces
// is used once each way: the faces are linked through such edges, each
// link asking for the same or the other way, and each connected set turns
// the smaller of its two classes.  Links that disagree (a non-orientable
// set) keep the first way found.
void facesToTurn(const TopoDS_Shape& theShell, std::set<const TopoDS_TShape*>& theTurned)
{
  std::vector<TopoDS_Shape>  aFaces;
  TopTools_IndexedMapOfShape anEdges;
  struct Use
  {
    int  face;
    bool forward;
  };
  std::vector<std::vector<Use>> aUses;
  for (TopoDS_Iterator aF(theShell); aF.More(); aF.Next())
  {
    if (aF.Value().ShapeType() != TopAbs_FACE)
      continue;
    aFaces.push_back(aF.Value());
    for (TopExp_Explorer anE(aF.Value(), TopAbs_EDGE); anE.More(); anE.Next())
    {
      const TopAbs_Orientation anOri = anE.Current().Orientation();
      if (BRep_Tool::Degenerated(TopoDS::Edge(anE.Current())) || (anOri != TopAbs_FORWARD && anOri != TopAbs_REVERSED))
        continue;
      const int anIndex = anEdges.Add(anE.Current());
      if (static_cast<std::size_t>(anIndex) > aUses.size())
        aUses.emplace_back();
      aUses[static_cast<std::size_t>(anIndex - 1)].push_back(Use{int(aFaces.size()) - 1, anOri == TopAbs_FORWARD});
    }
  }
  // Links: (other face, whether the two must differ in turning).
  std::vector<std::vector<std::pair<int, bool>>> aLinks(aFaces.size());
  for (const std::vector<Use>& aList : aUses)
    if (aList.size() == 2 && aList[0].face != aList[1].face)
    {
      const bool toDiffer = aList[0].forward == aList[1].forward;
      aLinks[static_cast<std::size_t>(aList[0].face)].emplace_back(aList[1].face, toDiffer);
      aLinks[static_cast<std::size_t>(aList[1].face)].emplace_back(aList[0].face, toDiffer);
    }
  std::vector<int> aTurn(aFaces.size(), -1);
  std::vector<int> aSet, aStack;
  for (std::size_t i = 0; i < aFaces.size(); ++i)
  {
    if (aTurn[i] >= 0)
      continue;
    aSet.clear();
    aStack.assign(1, int(i));
    aTurn[i] = 0;
    while (!aStack.empty())
    {
      const int f = aStack.back();
      aStack.pop_back();
      aSet.push_back(f);
      for (const std::pair<int, bool>& aLink : aLinks[static_cast<std::size_t>(f)])
        if (aTurn[static_cast<std::size_t>(aLink.first)] < 0)
        {
          aTurn[static_cast<std::size_t>(aLink.first)] = aTurn[static_cast<std::size_t>(f)] ^ (aLink.second ? 1 : 0);
          aStack.push_back(aLink.first);
        }
    }
    std::size_t aNbTurned = 0;
    for (const int f : aSet)
      aNbTurned += static_cast<std::size_t>(aTurn[static_cast<std::size_t>(f)]);
    const int aTurnClass = 2 * aNbTurned <= aSet.size() ? 1 : 0;
    for (const int f : aSet)
      if (aTurn[static_cast<std::size_t>(f)] == aTurnClass)
        theTurned.insert(aFaces[static_cast<std::size_t>(f)].TShape().get());
  }
}

// The parameter curves of theWire's edges on theFace (degenerated edges
// and seams aside) made again by projecting their 3D curves, each moved by
// the whole periods of a closed surface that bring its start nearest the
// end of the edge before; theSaved receives each changed edge with its
// state before.  False, nothing changed, when an edge has no 3D curve or
// cannot be projected.
bool reprojectWire(const ShapeExtend_WireData& theWire, const TopoDS_Face& theFace, const double thePrec,
                   std::vector<std::pair<TopoDS_Edge, EdgeState>>& theSaved)
{
  theSaved.clear();
  const Handle(Geom_Surface) aS = BRep_Tool::Surface(theFace);
  if (aS.IsNull())
    return false;
  Standard_Real aUPer = 0.0, aVPer = 0.0;
  ShapeAnalysis::ClosedPeriods(*aS, aUPer, aVPer);
  std::vector<std::pair<TopoDS_Edge, Handle(Geom2d_Curve)>> aNew;
  gp_Pnt2d                                                   aPrevEnd;
  bool                                                       hasPrev = false;
  for (Standard_Integer i = 1; i <= theWire.NbEdges(); ++i)
  {
    const TopoDS_Edge& anEdge     = theWire.Edge(i);
    const bool         isReversed = anEdge.Orientation() == TopAbs_REVERSED;
    Standard_Real      aF = 0.0, aL = 0.0;
    if (BRep_Tool::Degenerated(anEdge) || BRep_Tool::IsClosed(anEdge, theFace))
    {
      const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(anEdge, theFace, aF, aL);
      if (aPC.IsNull())
        return false;
      aPrevEnd = aPC->Value(isReversed ? aF : aL);
      hasPrev  = true;
      continue;
    }
    const Handle(Geom_Curve) aC = BRep_Tool::Curve(anEdge, aF, aL);
    if (aC.IsNull())
      return false;
    Standard_Real        aDev = 0.0;
    Handle(Geom2d_Curve) aPC  = ShapeConstruct_ProjectCurveOnSurface::Perform(aC, aF, aL, aS, thePrec, aDev);
    if (aPC.IsNull())
      return false;
    const gp_Pnt2d aStart = aPC->Value(isReversed ? aL : aF);
    if (hasPrev)
      aPC->Translate(periodsBetween(aStart, aPrevEnd, aUPer, aVPer));
    aPrevEnd = aPC->Value(isReversed ? aF : aL);
    hasPrev  = true;
    aNew.emplace_back(anEdge, aPC);
  }
  const BRep_Builder aB;
  for (const auto& aPair : aNew)
  {
    const TopoDS_Edge anEdge = TopoDS::Edge(aPair.first.Oriented(TopAbs_FORWARD));
    theSaved.emplace_back(anEdge, EdgeState(*tedge(anEdge)));
    Standard_Real aF = 0.0, aL = 0.0;
    BRep_Tool::Range(anEdge, aF, aL);
    aB.UpdateEdge(anEdge, aPair.second, theFace, 0.0);
    aB.Range(anEdge, theFace, aF, aL);
  }
  return !aNew.empty();
}

// A parameter curve theNew of theEdge on theFace over [theF, theL], made
// again, moved by the whole periods of a closed surface that bring it
// beside the curve the edge has there (the projection may give any
// period).
void keepPeriod(const Handle(Geom2d_Curve)& theNew, const double theF, const double theL, const TopoDS_Edge& theEdge,
                const TopoDS_Face& theFace)
{
  Standard_Real              aF = 0.0, aL = 0.0;
  const Handle(Geom2d_Curve) anOld = BRep_Tool::CurveOnSurface(theEdge, theFace, aF, aL);
  const Handle(Geom_Surface) aS    = BRep_Tool::Surface(theFace);
  if (anOld.IsNull() || aS.IsNull())
    return;
  Standard_Real aUPer = 0.0, aVPer = 0.0;
  ShapeAnalysis::ClosedPeriods(*aS, aUPer, aVPer);
  const gp_Vec2d aMove = ShapeAnalysis::WholePeriods(
    gp_Vec2d(theNew->Value(0.5 * (theF + theL)), anOld->Value(0.5 * (aF + aL))), aUPer, aVPer);
  if (aMove.SquareMagnitude() > 0.0)
    theNew->Translate(aMove);
}

// The warning of a defect left after mending.
Message_Msg warningOf(const Validity::Defect& theDefect)
{
  switch (theDefect.What)
  {
    case Validity::LoopOrientation:
      return Message_Msg("ShapeProcess_10").Arg(theDefect.Index).Arg(theDefect.Figure);
    case Validity::SameParameter:
      return Message_Msg("ShapeProcess_11").Arg(theDefect.Figure).Arg(theDefect.Tolerance).Arg(theDefect.Distance);
    case Validity::TrueDistance:
      return Message_Msg("ShapeProcess_12").Arg(theDefect.Tolerance).Arg(theDefect.Distance);
    case Validity::Joints: return Message_Msg("ShapeProcess_13").Arg(theDefect.Index).Arg(theDefect.Figure);
    case Validity::Curves3d: return Message_Msg("ShapeProcess_14");
    case Validity::ParameterCurves: return Message_Msg("ShapeProcess_15").Arg(theDefect.Distance);
    case Validity::Seams: return Message_Msg("ShapeProcess_16").Arg(theDefect.Index);
    case Validity::ToleranceFloor: return Message_Msg("ShapeProcess_17").Arg(theDefect.Tolerance);
    case Validity::ToleranceOrder: return Message_Msg("ShapeProcess_18").Arg(theDefect.Tolerance).Arg(theDefect.Figure);
    case Validity::Unmeasured: return Message_Msg("ShapeProcess_19");
    case Validity::ParameterGaps:
      if (theDefect.Distance >= 0.0)
        return Message_Msg("ShapeProcess_24").Arg(theDefect.Index).Arg(theDefect.Distance).Arg(theDefect.Figure);
      return Message_Msg("ShapeProcess_20").Arg(theDefect.Index).Arg(theDefect.Figure).Arg(theDefect.Tolerance);
    case Validity::ShellClosure:
      return Message_Msg("ShapeProcess_21").Arg(theDefect.Index).Arg(static_cast<Standard_Integer>(theDefect.Figure));
    case Validity::ShellOrientation: return Message_Msg("ShapeProcess_22").Arg(theDefect.Index);
    case Validity::NaturalBounds:
      return Message_Msg("ShapeProcess_23").Arg(theDefect.Index).Arg(theDefect.Figure);
    case Validity::Bounds: return Message_Msg("ShapeProcess_26").Arg(theDefect.Index).Arg(theDefect.Figure);
  }
  return Message_Msg("ShapeProcess_19");
}
} // namespace

void ShapeProcess_OperLibrary::ValidateShape(const Handle(ShapeProcess_Context)& theContext,
                                             const std::string&                  thePrefix)
{
  const TopoDS_Shape& aShape = theContext->Shape();
  const double        aMax   = theContext->RealVal(thePrefix + ".MaxTolerance", theContext->MaxTolerance());
  // The absolute term of the tolerance rule: the resolution given, never
  // below the floor.
  const double aTerm =
    std::max(Validity::THE_FLOOR, theContext->RealVal(thePrefix + ".Resolution", Validity::THE_ABSOLUTE_TERM));
  Validity aCheck;
  aCheck.SetAbsoluteTerm(aTerm);
  aCheck.Perform(aShape);
  if (aCheck.Defects().empty())
    return;

  const BRep_Builder    aBuilder;
  const ShapeBuild_Edge aBuild;
  ShapeFix_Edge         aFixEdge;
  EdgeFaces             anEdgeFaces(aShape);
  TopTools_IndexedMapOfShape aShells, aShellFaces, anEdgesToFit, aFacesToOrient;
  TopExp::MapShapes(aShape, TopAbs_SHELL, aShells);
  for (int iS = 1; iS <= aShells.Extent(); ++iS)
    TopExp::MapShapes(aShells.FindKey(iS), TopAbs_FACE, aShellFaces);
  std::set<const TopoDS_TShape*> aTurned;
  bool                           isMended = false;

  // Missing curves first: the parameter curves by projection, the 3D curves
  // from the parameter curves; the edge then fitted with the others.
  for (const Validity::Defect& aDefect : aCheck.Defects())
  {
    const TopoDS_Edge anEdge = aDefect.Shape.ShapeType() == TopAbs_EDGE ? TopoDS::Edge(aDefect.Shape) : TopoDS_Edge();
    switch (aDefect.What)
    {
      case Validity::ParameterCurves:
        if (aFixEdge.FixAddPCurve(anEdge, aDefect.Face, aMax, Standard_True))
        {
          anEdgesToFit.Add(anEdge);
          isMended = true;
        }
        break;
      case Validity::Curves3d:
        if (aBuild.BuildCurve3d(anEdge, theContext->Precision()))
        {
          anEdgesToFit.Add(anEdge);
          isMended = true;
        }
        break;
      case Validity::SameParameter:
      case Validity::TrueDistance: anEdgesToFit.Add(anEdge); break;
      case Validity::Seams:
      case Validity::LoopOrientation:
      case Validity::Bounds: aFacesToOrient.Add(aDefect.Face); break;
      case Validity::ParameterGaps:
        // A joint open in the parameter space may step by whole periods:
        // the face's curves are moved by them first.
        if (aDefect.Distance >= 0.0 && !aDefect.Face.IsNull())
          aFacesToOrient.Add(aDefect.Face);
        break;
      case Validity::NaturalBounds:
        aBuilder.NaturalRestriction(aDefect.Face, Standard_False);
        isMended = true;
        break;
      default: break;
    }
  }

  // Seams and loops: a face of a shell is turned with its loops.
  ShapeFix_Face aFixFace;
  aFixFace.SetPrecision(theContext->Precision());
  for (int iF = 1; iF <= aFacesToOrient.Extent(); ++iF)
  {
    const TopoDS_Face& aFace = TopoDS::Face(aFacesToOrient.FindKey(iF));
    aFixFace.Init(aFace);
    aFixFace.ShellMode() = aShellFaces.Contains(aFace);
    if (aFixFace.Perform())
      isMended = true;
    if (aFixFace.Status(ShapeExtend_DONE2))
      aTurned.insert(aFace.TShape().get());
  }
  turnInShells(aShells, aTurned);

  // Shells whose faces disagree: the smaller part of the faces turned.
  aTurned.clear();
  for (const Validity::Defect& aDefect : aCheck.Defects())
    if (aDefect.What == Validity::ShellOrientation)
      facesToTurn(aDefect.Shape, aTurned);
  if (!aTurned.empty())
    isMended = true;
  turnInShells(aShells, aTurned);

  // Edges whose curves disagree, or whose tolerance exceeds what their
  // geometry allows: each mean tried on the edge, the best outcome kept,
  // the tolerance then set to what the curves need.
  for (int iE = 1; iE <= anEdgesToFit.Extent(); ++iE)
  {
    const TopoDS_Edge&              anEdge = TopoDS::Edge(anEdgesToFit.FindKey(iE));
    const std::vector<TopoDS_Face>& aFaces = anEdgeFaces.Of(anEdge);
    BRep_TEdge*                     anE    = tedge(anEdge);
    if (anE->Degenerated() || aFaces.empty())
      continue;
    EdgeFitting    aFitting(anEdge, aFaces, aTerm, aMax);
    const EdgeFit& aFit    = aFitting.Fit;
    const auto     tryMean = [&](const auto& theMean) {
      if (aFitting.Try(theMean))
        isMended = true;
    };
    // A parameter curve recomputed by projection of the 3D curve, on each
    // face where it needs more than the geometry allows (seams aside), and a
    // refit of the parameter curves along the 3D curve: both only where the
    // 3D curve lies close enough to its surfaces for them to succeed.
    const bool isNear = 1.05 * aFit.Distance <= aFit.Allowed;
    if (!aFit.Fits() && isNear)
      tryMean([&]() {
        Standard_Real            aF = 0.0, aL = 0.0;
        const Handle(Geom_Curve) aC = BRep_Tool::Curve(anEdge, aF, aL);
        if (aC.IsNull())
          return false;
        bool isDone = false;
        for (const TopoDS_Face& aFace : aFaces)
        {
          if (BRepTools::IsReallyClosed(anEdge, aFace)
              || !(1.05 * Validity::Deviation(anEdge, aFace, 2 * Validity::NbSamples() - 1) > aFit.Allowed))
            continue;
          Standard_Real              aDev = 0.0;
          const Handle(Geom2d_Curve) aPC  = ShapeConstruct_ProjectCurveOnSurface::Perform(
            aC, aF, aL, BRep_Tool::Surface(aFace), std::max(0.5 * aTerm, 0.1 * aFit.Distance), aDev);
          if (aPC.IsNull())
            continue;
          keepPeriod(aPC, aF, aL, anEdge, aFace);
          aBuilder.UpdateEdge(anEdge, aPC, aFace, 0.0);
          aBuilder.Range(anEdge, aFace, aF, aL);
          isDone = true;
        }
        return isDone;
      });
    if (!aFit.Fits() && isNear)
      tryMean([&]() {
        aFixEdge.FixSameParameter(anEdge, 0.0);
        return true;
      });

    // The 3D curve rebuilt from the parameter curve, on an edge of one face.
    if (!aFit.Fits() && aFaces.size() == 1)
      tryMean([&]() {
        // From the parameter curve on the face, put first: the edge may keep
        // curves on surfaces of no face of the shape.
        TopLoc_Location                           aLoc;
        const Handle(Geom_Surface)&               aSurface = BRep_Tool::Surface(aFaces.front(), aLoc);
        std::vector<BRep_TEdge::CurveOnSurface>& aCurves  = anE->ChangeCurvesOnSurface();
        std::stable_partition(aCurves.begin(), aCurves.end(),
                              [&](const BRep_TEdge::CurveOnSurface& theCS) { return theCS.Surface == aSurface; });
        anE->Curve(Handle(Geom_Curve)(), TopLoc_Location());
        return aBuild.BuildCurve3d(anEdge, std::max(theContext->Precision(), Validity::THE_FLOOR));
      });
    if (aFitting.ApplyTolerance(aFixEdge))
      isMended = true;
  }

  // Loops open in the parameter space: closed there, by a degenerated edge
  // at a pole or a collapsed side and elsewhere by bending the curves onto
  // the vertex's foot; the bent edges' tolerances then set to what their
  // curves need, and the face's loops oriented once they close.
  // The faces of the edges fitted above are looked at too: a parameter
  // curve projected again ends at the foot of its 3D curve's end, which
  // may lie off its vertex.
  TopTools_IndexedMapOfShape anOpenFaces, aBentEdges;
  aTurned.clear();
  for (const Validity::Defect& aDefect : aCheck.Defects())
    if (aDefect.What == Validity::ParameterGaps && aDefect.Distance >= 0.0 && !aDefect.Face.IsNull())
      anOpenFaces.Add(aDefect.Face);
  for (int iE = 1; iE <= anEdgesToFit.Extent(); ++iE)
    for (const TopoDS_Face& aFace : anEdgeFaces.Of(anEdgesToFit.FindKey(iE)))
      anOpenFaces.Add(aFace);
  for (int iF = 1; iF <= anOpenFaces.Extent(); ++iF)
  {
    TopoDS_Face              aFace = TopoDS::Face(anOpenFaces.FindKey(iF));
    std::vector<TopoDS_Wire> aWires, aNewWires;
    for (TopoDS_Iterator aW(aFace); aW.More(); aW.Next())
      if (aW.Value().ShapeType() == TopAbs_WIRE)
        aWires.push_back(TopoDS::Wire(aW.Value()));
    // The fixer may bend the edges' 3D curves: their curves on planes, read
    // from the 3D curves where the edge stores none, are stored first.
    for (TopExp_Explorer anE(aFace, TopAbs_EDGE); anE.More(); anE.Next())
      for (const TopoDS_Face& aF : anEdgeFaces.Of(anE.Current()))
      {
        const TopoDS_Edge  anEdge = TopoDS::Edge(anE.Current());
        TopLoc_Location    aLoc;
        const Handle(Geom_Surface)& aSurface = BRep_Tool::Surface(aF, aLoc);
        if (aSurface->DynamicType() != STANDARD_TYPE(Geom_Plane) || BRepTools::IsReallyClosed(anEdge, aF))
          continue;
        bool isStored = false;
        for (const BRep_TEdge::CurveOnSurface& aCS : tedge(anEdge)->CurvesOnSurface())
          isStored = isStored || aCS.Surface == aSurface;
        Standard_Real              aF1 = 0.0, aL1 = 0.0;
        const Handle(Geom2d_Curve) aPC = isStored ? Handle(Geom2d_Curve)() : BRep_Tool::CurveOnSurface(anEdge, aF, aF1, aL1);
        if (aPC.IsNull())
          continue;
        aBuilder.UpdateEdge(anEdge, aPC, aF, 0.0);
        aBuilder.Range(anEdge, aF, aF1, aL1);
      }
    bool isAdded = false, isClosed = false;
    for (const TopoDS_Wire& aWire : aWires)
    {
      ShapeFix_Wire aFixWire(aWire, aFace, aTerm);
      aFixWire.SetMaxTolerance(aMax);
      if (aFixWire.FixGaps2d())
        isClosed = true;
      std::vector<TopoDS_Edge> aToFit = aFixWire.Bent();
      TopoDS_Wire              aNewWire = aFixWire.NbDegenerated() > 0 ? aFixWire.Wire() : aWire;
      // A wire still open there: all its parameter curves rebuilt from the
      // 3D curves, each moved by whole periods to start where the one before
      // ends, and closed again; kept when fewer joints stay open.
      if (aFixWire.NbOpen2d() > 0)
      {
        std::vector<std::pair<TopoDS_Edge, EdgeState>> aSaved;
        const bool    isRebuilt = reprojectWire(*aFixWire.WireData(), aFace, aTerm, aSaved);
        ShapeFix_Wire aRetry(aFixWire.Wire(), aFace, aTerm);
        aRetry.SetMaxTolerance(aMax);
        if (isRebuilt)
          aRetry.FixGaps2d();
        if (isRebuilt && aRetry.NbOpen2d() < aFixWire.NbOpen2d())
        {
          isClosed = true;
          for (const auto& aPair : aSaved)
            aToFit.push_back(aPair.first);
          aToFit.insert(aToFit.end(), aRetry.Bent().begin(), aRetry.Bent().end());
          if (aRetry.NbDegenerated() > 0 || aFixWire.NbDegenerated() > 0)
            aNewWire = aRetry.Wire();
        }
        else
          for (const auto& aPair : aSaved)
            aPair.second.Restore(*tedge(aPair.first));
      }
      for (const TopoDS_Edge& anEdge : aToFit)
      {
        aBentEdges.Add(anEdge);
        const std::vector<TopoDS_Face>& aFaces = anEdgeFaces.Of(anEdge);
        // Its parameter curves on its other faces followed its bent 3D
        // curve onto the vertex's foot, off the curves beside them there:
        // those faces' joints are closed in turn.
        for (const TopoDS_Face& aF : aFaces)
          anOpenFaces.Add(aF);
      }
      // The wire data holds the edges as the wire runs them: a new wire
      // runs forward.
      isAdded = isAdded || !aNewWire.IsSame(aWire);
      aNewWires.push_back(aNewWire);
    }
    // Curves projected or bent again may step by whole periods from their
    // neighbours: moved back beside them.
    aFixFace.Init(aFace);
    if (!isAdded && aFixFace.FixPeriods())
      isClosed = true;
    if (!isClosed)
      continue;
    isMended = true;
    if (isAdded)
    {
      for (const TopoDS_Wire& aWire : aWires)
        aBuilder.Remove(aFace, aWire);
      for (const TopoDS_Wire& aWire : aNewWires)
        aBuilder.Add(aFace, aWire);
    }
    // A curve bent or projected again may lie whole periods from its
    // neighbours: moved back within the surface's bounds where that joins
    // it to them.
    joinCurvesAcrossPeriods(aFace);
    aFixFace.Init(aFace);
    aFixFace.ShellMode() = aShellFaces.Contains(aFace);
    aFixFace.Perform();
    if (aFixFace.Status(ShapeExtend_DONE2))
      aTurned.insert(aFace.TShape().get());
  }
  turnInShells(aShells, aTurned);
  // The tolerance of each edge the closing moved, once all the faces are
  // done (an edge may be moved from each of its faces).
  for (int iE = 1; iE <= aBentEdges.Extent(); ++iE)
  {
    const TopoDS_Edge& anEdge = TopoDS::Edge(aBentEdges.FindKey(iE));
    EdgeFitting        aFitting(anEdge, anEdgeFaces.Of(anEdge), aTerm, aMax);
    // A parameter curve that no longer keeps near the bent 3D curve is
    // fitted to it again, when that brings the edge within the bound.
    if (!aFitting.Fit.Fits() && 1.05 * aFitting.Fit.Distance <= aFitting.Fit.Allowed)
      aFitting.Try([&]() { return aFixEdge.FixSameParameter(anEdge, 0.0); });
    aFitting.ApplyTolerance(aFixEdge);
  }

  // Parameter gaps: the vertex covers the gap its parameter curves leave,
  // within the maximal tolerance.
  for (const Validity::Defect& aDefect : aCheck.Defects())
    if (aDefect.What == Validity::ParameterGaps && aDefect.Distance < 0.0 && aDefect.Figure <= aMax)
    {
      aBuilder.UpdateVertex(TopoDS::Vertex(aDefect.Shape), aDefect.Figure * (1.0 + 1.0e-6));
      isMended = true;
    }

  // The floor and the order of the tolerances.
  const ShapeFix_ShapeTolerance aTolFix;
  if (aTolFix.LimitTolerance(aShape, Validity::THE_FLOOR, 0.0, TopAbs_SHAPE))
    isMended = true;
  if (aTolFix.FixHierarchy(aShape))
    isMended = true;

  // Measured again: what still fails is reported on its sub-shape.  The
  // edges the mends left as they were keep the verdicts just found.
  if (isMended)
    aCheck.Recheck(aShape);
  for (const Validity::Defect& aDefect : aCheck.Defects())
    theContext->AddWarning(aDefect.Shape, warningOf(aDefect));
}
