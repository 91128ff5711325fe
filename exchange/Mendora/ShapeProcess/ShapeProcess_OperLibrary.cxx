#include <ShapeProcess_OperLibrary.hxx>

#include <BRep_Builder.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_Tool.hxx>
#include <Precision.hxx>
#include <ShapeAnalysis_Wire.hxx>
#include <ShapeBuild_Edge.hxx>
#include <ShapeFix_Edge.hxx>
#include <ShapeFix_Face.hxx>
#include <ShapeFix_ShapeTolerance.hxx>
#include <ShapeFix_Wire.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>

#include <algorithm>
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
      else if (!aFix.FixAddPCurve(anEdge, aFace, aMax))
        theContext->AddWarning(aFace, Message_Msg("ShapeProcess_8"));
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
    if (BRep_Tool::Degenerated(anItem.Edge) || !tedge(anItem.Edge)->Curve().IsNull())
      continue;
    if (aBuild.BuildCurve3d(anItem.Edge, aTol))
      aFix.FixVertexTolerance(anItem.Edge);
    else
      theContext->AddWarning(anItem.Face, Message_Msg("ShapeProcess_5"));
  }
}

void ShapeProcess_OperLibrary::SameParameter(const Handle(ShapeProcess_Context)& theContext,
                                             const std::string&                  thePrefix)
{
  const Standard_Real   aMax = theContext->RealVal(thePrefix + ".MaxTolerance", theContext->MaxTolerance());
  const ShapeBuild_Edge aBuild;
  ShapeFix_Edge         aFix;
  for (const EdgeOfFace& anItem : edgesOfFaces(theContext->Shape()))
  {
    BRep_TEdge* anE = tedge(anItem.Edge);
    if (anE->Degenerated() || anE->Curve().IsNull() || anE->CurvesOnSurface().empty())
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
      ShapeFix_Wire aFix;
      aFix.Load(TopoDS::Wire(aW.Value()));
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

void ShapeProcess_OperLibrary::FixFaceOrientation(const Handle(ShapeProcess_Context)& theContext,
                                                  const std::string& /*thePrefix*/)
{
  const BRep_Builder         aBuilder;
  TopTools_IndexedMapOfShape aDone;
  ShapeFix_Face              aFix;
  aFix.SetPrecision(theContext->Precision());
  const auto aFixOne = [&](const TopoDS_Face& theFace, const Standard_Boolean theInShell) {
    aFix.Init(theFace);
    aFix.ShellMode() = theInShell;
    aFix.Perform();
    if (aFix.Status(ShapeExtend_FAIL1))
      theContext->AddWarning(theFace, Message_Msg("ShapeProcess_9").Arg(aFix.Reason().c_str()));
    return aFix.Status(ShapeExtend_DONE2);
  };

  // The faces of shells, in shell mode; a turned face takes its place again
  // in its shell, reversed, the order of the faces kept.  A shell met again
  // (placed elsewhere) is done; a face turned in one shell is turned in the
  // others that hold it.
  std::set<const TopoDS_TShape*> aShellsDone, aTurned;
  for (TopExp_Explorer aS(theContext->Shape(), TopAbs_SHELL); aS.More(); aS.Next())
  {
    TopoDS_Shape aShell = aS.Current();
    if (!aShellsDone.insert(aShell.TShape().get()).second)
      continue;
    std::vector<TopoDS_Shape> aFaces;
    Standard_Boolean          isTurned = Standard_False;
    for (TopoDS_Iterator aF(aShell); aF.More(); aF.Next())
    {
      aFaces.push_back(aF.Value());
      if (aF.Value().ShapeType() != TopAbs_FACE)
        continue;
      Standard_Boolean toTurn = aTurned.count(aF.Value().TShape().get()) > 0;
      if (!toTurn && !aDone.Contains(aF.Value()))
      {
        aDone.Add(aF.Value());
        toTurn = aFixOne(TopoDS::Face(aF.Value()), Standard_True);
        if (toTurn)
          aTurned.insert(aF.Value().TShape().get());
      }
      if (toTurn)
      {
        aFaces.back().Reverse();
        isTurned = Standard_True;
      }
    }
    if (!isTurned)
      continue;
    std::vector<TopoDS_Shape> anOld;
    for (TopoDS_Iterator aF(aShell); aF.More(); aF.Next())
      anOld.push_back(aF.Value());
    for (const TopoDS_Shape& aF : anOld)
      aBuilder.Remove(aShell, aF);
    for (const TopoDS_Shape& aF : aFaces)
      aBuilder.Add(aShell, aF);
  }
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
