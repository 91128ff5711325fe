/*
 * Reads geometry back from vertices, edges and faces without changing them. Stored locations are
 * relative to the TShape: results are composed with the shape's own location on the way out, and
 * search keys have it divided out on the way in. Queries on a face first get its surface and full
 * location, then go through the overload that takes those two. Parameter curves come from the
 * edge's list or, on a plane, are computed from the 3D curve. Vertex parameters come from the
 * vertex's own record or else from the end of the edge's range.
 */
#include <BRep_Tool.hxx>

#include <BRep_TEdge.hxx>
#include <BRep_TFace.hxx>
#include <BRep_TVertex.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <Standard_NoSuchObject.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

namespace
{
const BRep_TVertex* tvertex(const TopoDS_Shape& theV)
{
  return BRep_Tool::TShapeOf<BRep_TVertex>(theV, TopAbs_VERTEX, "BRep_Tool: vertex expected");
}

const BRep_TEdge* tedge(const TopoDS_Shape& theE)
{
  return BRep_Tool::TShapeOf<BRep_TEdge>(theE, TopAbs_EDGE, "BRep_Tool: edge expected");
}

const BRep_TFace* tface(const TopoDS_Shape& theF)
{
  return BRep_Tool::TShapeOf<BRep_TFace>(theF, TopAbs_FACE, "BRep_Tool: face expected");
}

// Curve returns a const reference, so its case without a curve needs a handle that outlives the
// call.
const Handle(Geom_Curve)   THE_NULL_CURVE;
const Handle(Geom_Surface) THE_NULL_SURFACE;

// ---- parameter curves of curves lying in a plane

gp_Pnt2d inPlane(const gp_Ax3& thePos, const gp_Pnt& theP)
{
  // The coordinates are the offsets from the plane's origin along its X and Y directions. With
  // origin (1,0,0), X (0,1,0) and Y (0,0,1), the point (1,2,3) gives (2,3).
  const gp_Vec aV(thePos.Location(), theP);
  return gp_Pnt2d(aV.Dot(gp_Vec(thePos.XDirection())), aV.Dot(gp_Vec(thePos.YDirection())));
}

// The part along the normal is dropped and gp_Dir2d normalizes the rest, so the direction must not
// be parallel to the normal; callers check this first.
gp_Dir2d inPlane(const gp_Ax3& thePos, const gp_Dir& theD)
{
  return gp_Dir2d(theD.Dot(thePos.XDirection()), theD.Dot(thePos.YDirection()));
}

Standard_Boolean liesIn(const gp_Ax3& thePos, const gp_Pnt& theP)
{
  // The dot product with the unit normal is the signed distance to the plane, so points on either
  // side are accepted within the tolerance.
  return Abs(gp_Vec(thePos.Location(), theP).Dot(gp_Vec(thePos.Direction()))) <= Precision::Confusion();
}

// The curve of the plane frame thePos whose points are those of theC
// (given in the same frame as thePos); null when theC does not lie in the
// plane or is of a kind not handled.
Handle(Geom2d_Curve) curveInPlane(const Handle(Geom_Curve)& theC, const gp_Ax3& thePos)
{
  // The 2D basis keeps the parameters of the 3D one, so the same trim bounds apply. A basis that
  // cannot be converted makes the whole result null.
  if (Handle(Geom_TrimmedCurve) aT = Handle(Geom_TrimmedCurve)::DownCast(theC))
  {
    const Handle(Geom2d_Curve) aBasis = curveInPlane(aT->BasisCurve(), thePos);
    if (aBasis.IsNull())
      return aBasis;
    return new Geom2d_TrimmedCurve(aBasis, aT->FirstParameter(), aT->LastParameter());
  }
  if (Handle(Geom_Line) aL = Handle(Geom_Line)::DownCast(theC))
  {
    // A line lies in the plane when its origin does and its direction is perpendicular to the
    // normal.
    const gp_Ax1& anAx = aL->Position();
    if (!liesIn(thePos, anAx.Location()) || Abs(anAx.Direction().Dot(thePos.Direction())) > Precision::Angular())
      return Handle(Geom2d_Curve)();
    return new Geom2d_Line(inPlane(thePos, anAx.Location()), inPlane(thePos, anAx.Direction()));
  }
  Handle(Geom_Conic) aConic = Handle(Geom_Conic)::DownCast(theC);
  if (Handle(Geom_Circle)::DownCast(theC) || Handle(Geom_Ellipse)::DownCast(theC))
  {
    // The conic's axis may point along the plane's normal or against it: a dot product of -1 gives
    // Abs(1 - 1) = 0 and passes.
    const gp_Ax2& anAx = aConic->Position();
    if (!liesIn(thePos, anAx.Location())
        || Abs(Abs(anAx.Direction().Dot(thePos.Direction())) - 1.0) > Precision::Angular())
      return Handle(Geom2d_Curve)();
    // Both axes are projected, so the sense of travel survives. For a circle whose axis opposes
    // the normal, with X (1,0) and Y (0,-1) in the plane, parameter pi/2 gives (0,-R), the same
    // point as on the 3D curve.
    const gp_Ax22d anAx2d(inPlane(thePos, anAx.Location()), inPlane(thePos, anAx.XDirection()),
                          inPlane(thePos, anAx.YDirection()));
    if (Handle(Geom_Circle) aC = Handle(Geom_Circle)::DownCast(theC))
      return new Geom2d_Circle(anAx2d, aC->Radius());
    Handle(Geom_Ellipse) anE = Handle(Geom_Ellipse)::DownCast(theC);
    return new Geom2d_Ellipse(anAx2d, anE->MajorRadius(), anE->MinorRadius());
  }
  if (Handle(Geom_BSplineCurve) aB = Handle(Geom_BSplineCurve)::DownCast(theC))
  {
    const TColgp_Array1OfPnt& aPoles = aB->Poles();
    TColgp_Array1OfPnt2d      aPoles2d(aPoles.Lower(), aPoles.Upper());
    // Points of a B-spline are weighted means of its poles, so poles that all lie in the plane
    // keep the whole curve there. One pole outside rejects the curve.
    for (Standard_Integer i = aPoles.Lower(); i <= aPoles.Upper(); ++i)
    {
      if (!liesIn(thePos, aPoles(i)))
        return Handle(Geom2d_Curve)();
      aPoles2d(i) = inPlane(thePos, aPoles(i));
    }
    // The weights must go along with the poles; without them the 2D curve would have another shape
    // and no longer match the 3D one at equal parameters.
    if (aB->IsRational())
    {
      TColStd_Array1OfReal aWeights(aPoles.Lower(), aPoles.Upper());
      aB->Weights(aWeights);
      return new Geom2d_BSplineCurve(aPoles2d, aWeights, aB->Knots(), aB->Multiplicities(), aB->Degree(),
                                     aB->IsPeriodic());
    }
    return new Geom2d_BSplineCurve(aPoles2d, aB->Knots(), aB->Multiplicities(), aB->Degree(), aB->IsPeriodic());
  }
  return Handle(Geom2d_Curve)();
}

// theE's parameter curves on theS placed at theL (as seen from outside theE).
const BRep_TEdge::CurveOnSurface* findCurveOnSurface(const TopoDS_Edge& theE, const Handle(Geom_Surface)& theS,
                                                     const TopLoc_Location& theL)
{
  // Representations are stored relative to the edge, so its location is divided out of theL. If
  // edge and surface are both moved by the same translation, the key is unchanged and the entry is
  // still found.
  return tedge(theE)->FindCurveOnSurface(theS, theL.Predivided(theE.Location()));
}

// The range of theE on the representation theCS (the 3D range without one).
void rangeOn(const TopoDS_Edge& theE, const BRep_TEdge::CurveOnSurface* theCS, Standard_Real& theFirst,
             Standard_Real& theLast)
{
  // The fallback, BRep_Tool::Range, may itself use the first parameter curve when the edge has no
  // 3D curve.
  if (theCS != nullptr)
  {
    theFirst = theCS->First;
    theLast  = theCS->Last;
  }
  else
    BRep_Tool::Range(theE, theFirst, theLast);
}

// The end of theE at which theV stands: 1 first, 2 last, 0 not an end.
Standard_Integer endOf(const TopoDS_Vertex& theV, const TopoDS_Edge& theE)
{
  Standard_Integer aFound = 0;
  // Both flags are off, so orientations are those stored in the edge. The answer thus follows the
  // direction of the parameter, whether theE itself is forward or reversed.
  for (TopoDS_Iterator anIt(theE, Standard_False, Standard_False); anIt.More(); anIt.Next())
  {
    // IsSame compares locations as well as TShapes, so the edge's location, left out by the
    // iterator, is put back here.
    const TopoDS_Shape aSub = anIt.Value().Moved(theE.Location());
    if (!aSub.IsSame(theV))
      continue;
    const Standard_Integer anEnd = aSub.Orientation() == TopAbs_FORWARD    ? 1
                                 : aSub.Orientation() == TopAbs_REVERSED ? 2
                                                                          : 0;
    // On a closed edge the same vertex stands at both ends, and the orientation of theV chooses. A
    // reversed theV first takes 1 from the forward use, then 2 from the matching reversed use.
    // With no match the first end found stays.
    if (anEnd != 0 && (aSub.Orientation() == theV.Orientation() || aFound == 0))
      aFound = anEnd;
  }
  return aFound;
}

Standard_Real parameterOn(const TopoDS_Vertex& theV, const TopoDS_Edge& theE,
                          const BRep_TEdge::CurveOnSurface* theCS)
{
  Standard_Real aPar = 0.0;
  // A parameter recorded on the vertex wins over the ends of the range, and it is used whichever
  // representation theCS names. The key is the edge's location seen from the vertex, so moving
  // both together does not lose it.
  if (tvertex(theV)->FindParameter(tedge(theE), theE.Location().Predivided(theV.Location()), aPar))
    return aPar;
  const Standard_Integer anEnd = endOf(theV, theE);
  // Without a recorded parameter, a vertex that is neither the first nor the last end has no
  // parameter to give.
  if (anEnd == 0)
    Standard_NoSuchObject::Raise("BRep_Tool::Parameter");
  Standard_Real aFirst = 0.0, aLast = 0.0;
  rangeOn(theE, theCS, aFirst, aLast);
  return anEnd == 1 ? aFirst : aLast;
}
// The regularity recorded for theE between theF1 and theF2 (either order), or null.
const BRep_TEdge::Regularity* findRegularity(const TopoDS_Edge& theE, const TopoDS_Face& theF1,
                                             const TopoDS_Face& theF2)
{
  TopLoc_Location             aL1, aL2;
  const Handle(Geom_Surface)& aS1 = BRep_Tool::Surface(theF1, aL1);
  const Handle(Geom_Surface)& aS2 = BRep_Tool::Surface(theF2, aL2);
  // Regularities are kept in the edge's frame, like parameter curves, so both face locations are
  // brought there before comparing.
  const TopLoc_Location       aK1 = aL1.Predivided(theE.Location());
  const TopLoc_Location       aK2 = aL2.Predivided(theE.Location());
  for (const BRep_TEdge::Regularity& aR : tedge(theE)->Regularities())
    if (aR.Joins(aS1, aK1, aS2, aK2))
      return &aR;
  return nullptr;
}
} // namespace

// ---- faces

Handle(Geom_Surface) BRep_Tool::Surface(const TopoDS_Face& theF)
{
  // With an identity location the face's own surface handle is returned, so changing it changes
  // the face. Otherwise the result is a transformed copy with a new identity, which will not match
  // in lookups by surface; those need the overload that gives the location.
  TopLoc_Location             aL;
  const Handle(Geom_Surface)& aS = Surface(theF, aL);
  if (aS.IsNull() || aL.IsIdentity())
    return aS;
  return Handle(Geom_Surface)::DownCast(aS->Transformed(aL.Transformation()));
}

const Handle(Geom_Surface)& BRep_Tool::Surface(const TopoDS_Face& theF, TopLoc_Location& theL)
{
  const BRep_TFace* aF = tface(theF);
  // The surface's location in the face applies first and the face's placement second; the order
  // matters because locations do not commute in general.
  theL                 = theF.Location() * aF->Location();
  return aF->Surface();
}

Standard_Real BRep_Tool::Tolerance(const TopoDS_Face& theF)
{
  return tface(theF)->Tolerance();
}

Standard_Boolean BRep_Tool::NaturalRestriction(const TopoDS_Face& theF)
{
  return tface(theF)->NaturalRestriction();
}

// ---- edges

Standard_Boolean BRep_Tool::IsGeometric(const TopoDS_Edge& theE)
{
  return !tedge(theE)->Curve().IsNull();
}

const Handle(Geom_Curve)& BRep_Tool::Curve(const TopoDS_Edge& theE, TopLoc_Location& theL, Standard_Real& theFirst,
                                           Standard_Real& theLast)
{
  const BRep_TEdge* anE = tedge(theE);
  if (anE->Curve().IsNull())
  {
    // The outputs are reset too, so a caller never reads values left from an earlier edge.
    theL     = TopLoc_Location();
    theFirst = theLast = 0.0;
    return THE_NULL_CURVE;
  }
  theL     = theE.Location() * anE->CurveLocation();
  theFirst = anE->First();
  theLast  = anE->Last();
  return anE->Curve();
}

Handle(Geom_Curve) BRep_Tool::Curve(const TopoDS_Edge& theE, Standard_Real& theFirst, Standard_Real& theLast)
{
  TopLoc_Location           aL;
  // The overload called here sets the range, which the transformed copy below is returned with
  // unchanged.
  const Handle(Geom_Curve)& aC = Curve(theE, aL, theFirst, theLast);
  if (aC.IsNull() || aL.IsIdentity())
    return aC;
  return Handle(Geom_Curve)::DownCast(aC->Transformed(aL.Transformation()));
}

Handle(Geom2d_Curve) BRep_Tool::CurveOnSurface(const TopoDS_Edge& theE, const TopoDS_Face& theF,
                                               Standard_Real& theFirst, Standard_Real& theLast)
{
  TopLoc_Location             aL;
  const Handle(Geom_Surface)& aS = Surface(theF, aL);
  return CurveOnSurface(theE, aS, aL, theFirst, theLast);
}

Handle(Geom2d_Curve) BRep_Tool::CurveOnSurface(const TopoDS_Edge& theE, const Handle(Geom_Surface)& theS,
                                               const TopLoc_Location& theL, Standard_Real& theFirst,
                                               Standard_Real& theLast)
{
  // A stored representation comes first, even on a plane; the computation below serves only edges
  // that have none there.
  if (const BRep_TEdge::CurveOnSurface* aCS = findCurveOnSurface(theE, theS, theL))
  {
    theFirst = aCS->First;
    theLast  = aCS->Last;
    // The second curve of a seam is used only for a reversed edge. Both curves of the pair share
    // one range.
    if (!aCS->PCurve2.IsNull() && theE.Orientation() == TopAbs_REVERSED)
      return aCS->PCurve2;
    return aCS->PCurve;
  }
  theFirst = theLast = 0.0;
  // Only planes can do without a stored curve. On other surfaces the answer is null with a zero
  // range.
  Handle(Geom_Plane) aPlane = Handle(Geom_Plane)::DownCast(theS);
  if (aPlane.IsNull())
    return Handle(Geom2d_Curve)();
  // An edge on a plane: its 3D curve seen in the plane's frame.
  TopLoc_Location           aCurveLoc;
  Standard_Real             aFirst = 0.0, aLast = 0.0;
  const Handle(Geom_Curve)& aC = Curve(theE, aCurveLoc, aFirst, aLast);
  if (aC.IsNull())
    return Handle(Geom2d_Curve)();
  gp_Ax3 aPos = aPlane->Position();
  // Dividing theL out of the curve's location puts the curve in the frame in which the plane's
  // position is given. If both are moved alike, this is the identity and the copy is skipped.
  const TopLoc_Location aRel = aCurveLoc.Predivided(theL); // curve frame seen from the plane's frame
  Handle(Geom_Curve)    aCInPlane = aC;
  if (!aRel.IsIdentity())
    aCInPlane = Handle(Geom_Curve)::DownCast(aC->Transformed(aRel.Transformation()));
  // The result is not stored in the edge, so each call builds a new curve and two results cannot
  // be compared by handle.
  Handle(Geom2d_Curve) aPC = curveInPlane(aCInPlane, aPos);
  if (!aPC.IsNull())
  {
    // The 3D range holds for the computed curve because curveInPlane keeps the parameters. When it
    // gives null, the range stays at zero.
    theFirst = aFirst;
    theLast  = aLast;
  }
  return aPC;
}

void BRep_Tool::CurveOnSurface(const TopoDS_Edge& theE, Handle(Geom2d_Curve)& theC, Handle(Geom_Surface)& theS,
                               TopLoc_Location& theL, Standard_Real& theFirst, Standard_Real& theLast)
{
  const BRep_TEdge* anE = tedge(theE);
  if (anE->CurvesOnSurface().empty())
  {
    theC.Nullify();
    theS.Nullify();
    theL     = TopLoc_Location();
    theFirst = theLast = 0.0;
    return;
  }
  // Only the first representation in the list is given; the caller learns from theS and theL which
  // surface it belongs to.
  const BRep_TEdge::CurveOnSurface& aCS = anE->CurvesOnSurface().front();
  theC     = (!aCS.PCurve2.IsNull() && theE.Orientation() == TopAbs_REVERSED) ? aCS.PCurve2 : aCS.PCurve;
  theS     = aCS.Surface;
  // The reverse of the division in findCurveOnSurface: passing this theS and theL back to the
  // lookup finds the same key.
  theL     = theE.Location() * aCS.Location;
  theFirst = aCS.First;
  theLast  = aCS.Last;
}

Standard_Boolean BRep_Tool::IsClosed(const TopoDS_Edge& theE, const TopoDS_Face& theF)
{
  TopLoc_Location             aL;
  const Handle(Geom_Surface)& aS = Surface(theF, aL);
  return IsClosed(theE, aS, aL);
}

Standard_Boolean BRep_Tool::IsClosed(const TopoDS_Edge& theE, const Handle(Geom_Surface)& theS,
                                     const TopLoc_Location& theL)
{
  // Only a stored pair makes a seam, so an edge whose curve on a plane is computed on demand
  // answers false.
  const BRep_TEdge::CurveOnSurface* aCS = findCurveOnSurface(theE, theS, theL);
  return aCS != nullptr && !aCS->PCurve2.IsNull();
}

Standard_Real BRep_Tool::Tolerance(const TopoDS_Edge& theE)
{
  return tedge(theE)->Tolerance();
}

void BRep_Tool::Range(const TopoDS_Edge& theE, Standard_Real& theFirst, Standard_Real& theLast)
{
  const BRep_TEdge* anE = tedge(theE);
  // An edge with only parameter curves, such as a degenerated one, takes the range of the first of
  // them. With no curve at all, the edge's own First and Last are given.
  if (anE->Curve().IsNull() && !anE->CurvesOnSurface().empty())
  {
    theFirst = anE->CurvesOnSurface().front().First;
    theLast  = anE->CurvesOnSurface().front().Last;
    return;
  }
  theFirst = anE->First();
  theLast  = anE->Last();
}

void BRep_Tool::Range(const TopoDS_Edge& theE, const TopoDS_Face& theF, Standard_Real& theFirst,
                      Standard_Real& theLast)
{
  TopLoc_Location             aL;
  const Handle(Geom_Surface)& aS = Surface(theF, aL);
  // When nothing is stored on that surface this gives the edge's general range, the same one that
  // CurveOnSurface gives with a curve computed on a plane.
  rangeOn(theE, findCurveOnSurface(theE, aS, aL), theFirst, theLast);
}

Standard_Boolean BRep_Tool::SameParameter(const TopoDS_Edge& theE)
{
  return tedge(theE)->SameParameter();
}

Standard_Boolean BRep_Tool::SameRange(const TopoDS_Edge& theE)
{
  return tedge(theE)->SameRange();
}

Standard_Boolean BRep_Tool::Degenerated(const TopoDS_Edge& theE)
{
  return tedge(theE)->Degenerated();
}

Standard_Boolean BRep_Tool::HasContinuity(const TopoDS_Edge& theE)
{
  return !tedge(theE)->Regularities().empty();
}

Standard_Boolean BRep_Tool::HasContinuity(const TopoDS_Edge& theE, const TopoDS_Face& theF1, const TopoDS_Face& theF2)
{
  return findRegularity(theE, theF1, theF2) != nullptr;
}

GeomAbs_Shape BRep_Tool::Continuity(const TopoDS_Edge& theE, const TopoDS_Face& theF1, const TopoDS_Face& theF2)
{
  const BRep_TEdge::Regularity* aR = findRegularity(theE, theF1, theF2);
  // C0 is also the answer when nothing is recorded; HasContinuity tells the two cases apart.
  return aR == nullptr ? GeomAbs_C0 : aR->Continuity;
}

// ---- vertices

gp_Pnt BRep_Tool::Pnt(const TopoDS_Vertex& theV)
{
  // The stored point is in the vertex's own frame; the placement is applied to a copy, so the
  // TShape is not touched.
  const gp_Pnt& aP = tvertex(theV)->Pnt();
  if (theV.Location().IsIdentity())
    return aP;
  return aP.Transformed(theV.Location().Transformation());
}

Standard_Real BRep_Tool::Tolerance(const TopoDS_Vertex& theV)
{
  return tvertex(theV)->Tolerance();
}

Standard_Real BRep_Tool::Parameter(const TopoDS_Vertex& theV, const TopoDS_Edge& theE)
{
  // With no representation named, an end vertex takes its value from the edge's general range.
  return parameterOn(theV, theE, nullptr);
}

Standard_Real BRep_Tool::Parameter(const TopoDS_Vertex& theV, const TopoDS_Edge& theE, const TopoDS_Face& theF)
{
  TopLoc_Location             aL;
  const Handle(Geom_Surface)& aS = Surface(theF, aL);
  return Parameter(theV, theE, aS, aL);
}

Standard_Real BRep_Tool::Parameter(const TopoDS_Vertex& theV, const TopoDS_Edge& theE,
                                   const Handle(Geom_Surface)& theS, const TopLoc_Location& theL)
{
  // The lookup may give null, and parameterOn then falls back to the general range instead of
  // failing.
  return parameterOn(theV, theE, findCurveOnSurface(theE, theS, theL));
}

gp_Pnt2d BRep_Tool::Parameters(const TopoDS_Vertex& theV, const TopoDS_Face& theF)
{
  // The first edge that both ends at theV and has a curve on the face decides. Where a vertex has
  // several images, as on a seam, the result depends on the order of exploration.
  for (TopExp_Explorer anEx(theF, TopAbs_EDGE); anEx.More(); anEx.Next())
  {
    const TopoDS_Edge& anE = TopoDS::Edge(anEx.Current());
    if (endOf(theV, anE) == 0)
      continue;
    Standard_Real              aFirst = 0.0, aLast = 0.0;
    const Handle(Geom2d_Curve) aPC    = CurveOnSurface(anE, theF, aFirst, aLast);
    // The parameter is taken on this same face, so it belongs to the range of the curve being
    // evaluated.
    if (!aPC.IsNull())
      return aPC->Value(Parameter(theV, anE, theF));
  }
  // Reached when no edge of the face gives an answer, for instance for a vertex placed inside the
  // face. Raise throws, so the return below only satisfies the signature.
  Standard_NoSuchObject::Raise("BRep_Tool::Parameters");
  return gp_Pnt2d();
}
