/*
 * Builds the edges of a face contour, piece by piece, from model-space curves, parameter-space
 * curves or both. The two public Transfer overloads feed one protected virtual Transfer, which
 * counts the curves with UnfoldCurves, picks a representation, and then either hands the piece to
 * TransferOnly3d or TransferOnly2d or pairs the curves one by one. Init has to come first, since
 * the 2D transfers read the face, transform and unit factor it stores. Finished pieces collect in
 * three result wire data that live in the object between calls, so they must arrive in contour
 * order, beginning with number 1.
 */
#include <IGESToBRep_IGESBoundary.hxx>

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <IGESToBRep.hxx>
#include <IGESToBRep_TopoCurve.hxx>
#include <ShapeBuild_Edge.hxx>
#include <ShapeFix_Wire.hxx>
#include <TColStd_HSequenceOfTransient.hxx>
#include <TopAbs.hxx>
#include <TopoDS.hxx>

#include <algorithm>

IMPLEMENT_STANDARD_RTTI(IGESToBRep_IGESBoundary, MMgt_TShared)

IGESToBRep_IGESBoundary::IGESToBRep_IGESBoundary()
    : paramUnitFactor(1.0)
    , curvePreference(0)
{}

// Until Init sets another value, preference 0 favours the parameter-space curves, as any value but
// 3 does, and the face is still null.
IGESToBRep_IGESBoundary::IGESToBRep_IGESBoundary(const IGESToBRep_CurveAndSurface& theCS)
    : transferTool(theCS)
    , paramUnitFactor(1.0)
    , curvePreference(0)
{}

// Leaves the result wire data untouched: the edges of an earlier contour stay readable until a
// Transfer with number 1 replaces them.
void IGESToBRep_IGESBoundary::Init(const IGESToBRep_CurveAndSurface& theCS,
                                   const Handle(IGESData_IGESEntity)& theEntity, const TopoDS_Face& theFace,
                                   const gp_Trsf2d& theTrans, const Standard_Real theUFact,
                                   const Standard_Integer theFilePreference)
{
  transferTool    = theCS;
  boundaryEntity  = theEntity;
  face            = theFace;
  paramTransform  = theTrans;
  paramUnitFactor = theUFact;
  curvePreference = theFilePreference;
}

Standard_Boolean IGESToBRep_IGESBoundary::Transfer(Standard_Boolean& theOkCurve, Standard_Boolean& theOkCurve3d,
                                                   Standard_Boolean&                           theOkCurve2d,
                                                   const Handle(IGESData_IGESEntity)&          theCurve3d,
                                                   const Standard_Boolean                      theToReverse3d,
                                                   const Handle(IGESData_HArray1OfIGESEntity)& theCurves2d,
                                                   const Standard_Integer                      theNumber)
{
  // Receives the wire data of this piece and is dropped on return; callers of this form read the
  // contour through ResultWireData.
  Handle(ShapeExtend_WireData) aContour;
  return Transfer(theOkCurve, theOkCurve3d, theOkCurve2d, theCurve3d, Handle(ShapeExtend_WireData)(),
                  Standard_False, theToReverse3d, theCurves2d, Standard_False, theNumber, aContour);
}

Standard_Boolean IGESToBRep_IGESBoundary::Transfer(Standard_Boolean& theOkCurve, Standard_Boolean& theOkCurve3d,
                                                   Standard_Boolean&                           theOkCurve2d,
                                                   const Handle(ShapeExtend_WireData)&         theCurves3d,
                                                   const Handle(IGESData_HArray1OfIGESEntity)& theCurves2d,
                                                   const Standard_Boolean                      theToReverse2d,
                                                   const Standard_Integer                      theNumber,
                                                   Handle(ShapeExtend_WireData)&               theLsewd)
{
  // The ready edges are taken in the direction they have, so the 3D reversal flag is fixed to
  // false and only the parameter curves can be reversed.
  return Transfer(theOkCurve, theOkCurve3d, theOkCurve2d, Handle(IGESData_IGESEntity)(), theCurves3d, Standard_True,
                  Standard_False, theCurves2d, theToReverse2d, theNumber, theLsewd);
}

void IGESToBRep_IGESBoundary::Check(const Standard_Boolean, const Standard_Boolean, const Standard_Boolean,
                                    const Standard_Boolean)
{
  // A derived tool checks and fixes the contour here.
}

// Both public forms end here, and a derived tool can replace the whole step by overriding it. The
// return value is true even if no curve could be transferred; the piece is then simply empty.
Standard_Boolean IGESToBRep_IGESBoundary::Transfer(Standard_Boolean&, Standard_Boolean&, Standard_Boolean&,
                                                   const Handle(IGESData_IGESEntity)&          theCurve3d,
                                                   const Handle(ShapeExtend_WireData)&         theCurves3d,
                                                   const Standard_Boolean                      theUseSa3d,
                                                   const Standard_Boolean                      theToReverse3d,
                                                   const Handle(IGESData_HArray1OfIGESEntity)& theCurves2d,
                                                   const Standard_Boolean                      theToReverse2d,
                                                   const Standard_Integer                      theNumber,
                                                   Handle(ShapeExtend_WireData)&               theLsewd)
{
  const Handle(ShapeExtend_WireData) aSewd   = new ShapeExtend_WireData;
  const Handle(ShapeExtend_WireData) aSewd3d = new ShapeExtend_WireData;
  const Handle(ShapeExtend_WireData) aSewd2d = new ShapeExtend_WireData;
  // The caller gets the same object that is filled below, not a copy. For the first piece that
  // object also becomes resultWireData, so edges appended by later pieces show up through this
  // handle too.
  theLsewd                                   = aSewd;

  Handle(TColStd_HSequenceOfTransient) aSeq3d, aSeq2d;
  Standard_Integer                     aLen3d = 0, aLen2d = 0;
  UnfoldCurves(theCurve3d, theCurves3d, theUseSa3d, theCurves2d, aSeq3d, aSeq2d, aLen3d, aLen2d);

  Standard_Boolean isUse3d = Standard_True, isUse2d = Standard_True;
  // Counts of 2 and 0 select the 3D curves, 0 and 3 the 2D ones. With 0 and 0 the 2D flag stays
  // true, and a null 2D list then matches no branch below, which leaves the piece empty.
  if (aLen3d == 0)
    isUse3d = Standard_False;
  else if (aLen2d == 0)
    isUse2d = Standard_False;

  Standard_Boolean isPrefer3d = Standard_True, isPrefer2d = Standard_True;
  // The preference flags matter only when both representations exist. They settle two conflicts:
  // different curve counts here, and different edge counts for a single curve in the loop below.
  if (isUse3d && isUse2d)
  {
    if (curvePreference == 3)
      isPrefer2d = Standard_False;
    else
      isPrefer3d = Standard_False;
    // Without equal counts the k-th curves cannot be paired. With preference 3 and counts 2 and 3,
    // isUse2d becomes false and the 3D curves make the whole piece; with preference 2 the 2D
    // curves do.
    if (aLen3d != aLen2d)
    {
      isUse3d = isPrefer3d;
      isUse2d = isPrefer2d;
    }
  }

  IGESToBRep_TopoCurve aTC(transferTool);

  if (isUse3d && !isUse2d)
    TransferOnly3d(aTC, theCurve3d, theCurves3d, theUseSa3d, theToReverse3d, aSewd3d, aSewd);
  else if (isUse2d && !isUse3d && !theCurves2d.IsNull())
    TransferOnly2d(aTC, theCurves2d, theToReverse2d, aSewd2d, aSewd);
  else if (isUse3d && isUse2d)
  {
    // Both counts are equal here, so k is a valid index in the two unfolded sequences, which start
    // at 1.
    for (Standard_Integer k = 1; k <= aLen3d; ++k)
    {
      Standard_Boolean                   isOk3 = Standard_True, isOk2 = Standard_True;
      const Handle(ShapeExtend_WireData) aLsewd3 = new ShapeExtend_WireData;
      aTC.SetBadCase(Standard_False);
      // With ready edges aSeq3d was not filled, so the edge has to come from theCurves3d.
      if (theUseSa3d)
        aLsewd3->Add(theCurves3d->Edge(k));
      else
      {
        const TopoDS_Shape aShape =
          aTC.TransferTopoCurve(Handle(IGESData_IGESEntity)::DownCast(aSeq3d->Value(k)));
        if (aShape.IsNull())
          isOk3 = Standard_False;
        else
        {
          aLsewd3->Add(aShape);
          if (theToReverse3d)
            ReverseCurves3d(aLsewd3);
        }
      }
      // Runs after a failed transfer as well; the wire is then empty and adds no edge.
      aSewd3d->Add(aLsewd3->Wire());

      const Handle(ShapeExtend_WireData) aLsewd2 = new ShapeExtend_WireData;
      const TopoDS_Shape                 aShape2 = aTC.Transfer2dTopoCurve(
        Handle(IGESData_IGESEntity)::DownCast(aSeq2d->Value(k)), face, paramTransform, paramUnitFactor);
      if (aShape2.IsNull())
        isOk2 = Standard_False;
      else
      {
        aLsewd2->Add(aShape2);
        if (theToReverse2d)
          ReverseCurves2d(aLsewd2, face);
        aSewd2d->Add(aLsewd2->Wire());
      }

      // Compared only when both transfers succeeded. If curve k gives 3 model-space edges and 2
      // parameter-space ones, preference 3 clears isOk2, and the 3D edges go in without parameter
      // curves.
      if (isOk3 && isOk2 && aLsewd3->NbEdges() != aLsewd2->NbEdges())
      {
        isOk3 = isPrefer3d;
        isOk2 = isPrefer2d;
      }

      Handle(ShapeExtend_WireData) aChosen;
      if (isOk3 && !isOk2)
        aChosen = aLsewd3;
      else if (isOk2 && !isOk3)
        aChosen = aLsewd2;
      else
      {
        // Reached when both sides are good, and also when both failed. In the second case the two
        // wire data are empty, the loop does not run and curve k adds nothing.
        aChosen = aLsewd3;
        // The parameter curve is written onto the 3D edge itself. Edges share their underlying
        // shape, so the copies already in aSewd3d gain it too, as do the caller's own edges in the
        // ready-edge form.
        for (Standard_Integer l = 1; l <= aLsewd3->NbEdges() && l <= aLsewd2->NbEdges(); ++l)
          IGESToBRep::TransferPCurve(aLsewd2->Edge(l), aLsewd3->Edge(l), face);
      }
      aSewd->Add(aChosen->Wire());
    }
  }

  // A number above 1 without earlier results starts a contour instead of appending to a null
  // handle.
  if (theNumber > 1 && !resultWireData.IsNull())
  {
    resultWireData->Add(aSewd->Wire());
    resultWireData3d->Add(aSewd3d->Wire());
    resultWireData2d->Add(aSewd2d->Wire());
  }
  else
  {
    // Handles are stored, not copies, so later pieces extend these same objects.
    resultWireData   = aSewd;
    resultWireData3d = aSewd3d;
    resultWireData2d = aSewd2d;
  }
  return Standard_True;
}

void IGESToBRep_IGESBoundary::UnfoldCurves(const Handle(IGESData_IGESEntity)&          theCurve3d,
                                           const Handle(ShapeExtend_WireData)&         theCurves3d,
                                           const Standard_Boolean                      theUseSa3d,
                                           const Handle(IGESData_HArray1OfIGESEntity)& theCurves2d,
                                           Handle(TColStd_HSequenceOfTransient)&       theSeq3d,
                                           Handle(TColStd_HSequenceOfTransient)&       theSeq2d,
                                           Standard_Integer& theLen3d, Standard_Integer& theLen2d)
{
  theLen3d = 0;
  theLen2d = 0;
  // In the ready-edge form theSeq3d stays as passed in, and callers must take the edges from
  // theCurves3d instead.
  if (theUseSa3d)
    theLen3d = theCurves3d.IsNull() ? 0 : theCurves3d->NbEdges();
  else
    theLen3d = IGESToBRep::IGESCurveToSequenceOfIGESCurve(theCurve3d, theSeq3d);
  // The sequence grows over the whole list and the call returns its running length, hence an
  // assignment and not a sum: a line followed by a composite of three curves returns 1, then 4. A
  // null list leaves the count at 0.
  if (!theCurves2d.IsNull())
    for (Standard_Integer i = theCurves2d->Lower(); i <= theCurves2d->Upper(); ++i)
      theLen2d = IGESToBRep::IGESCurveToSequenceOfIGESCurve(theCurves2d->Value(i), theSeq2d);
}

void IGESToBRep_IGESBoundary::TransferOnly3d(IGESToBRep_TopoCurve& theTC, const Handle(IGESData_IGESEntity)& theCurve3d,
                                             const Handle(ShapeExtend_WireData)& theCurves3d,
                                             const Standard_Boolean theUseSa3d, const Standard_Boolean theToReverse3d,
                                             const Handle(ShapeExtend_WireData)& theSewd3d,
                                             const Handle(ShapeExtend_WireData)& theSewd)
{
  // Ready edges go straight into the piece; theSewd3d receives nothing and the reversal flag is
  // not consulted.
  if (theUseSa3d)
  {
    theSewd->Add(theCurves3d->Wire());
    return;
  }
  // The entity is transferred as a whole, a composite curve included, so the unfolded sequence
  // serves only for counting in this case.
  const TopoDS_Shape aShape = theTC.TransferTopoCurve(theCurve3d);
  if (aShape.IsNull())
    return;
  theSewd3d->Add(aShape);
  if (theToReverse3d)
  {
    // Works in place, so the wire must be taken from theSewd3d after this call; aShape still runs
    // the old way.
    ReverseCurves3d(theSewd3d);
    theSewd->Add(theSewd3d->Wire());
  }
  else
    theSewd->Add(aShape);
}

void IGESToBRep_IGESBoundary::TransferOnly2d(IGESToBRep_TopoCurve&                       theTC,
                                             const Handle(IGESData_HArray1OfIGESEntity)& theCurves2d,
                                             const Standard_Boolean                      theToReverse2d,
                                             const Handle(ShapeExtend_WireData)&         theSewd2d,
                                             const Handle(ShapeExtend_WireData)&         theSewd) const
{
  // A curve that fails to transfer is skipped and the others still make up the piece.
  for (Standard_Integer i = theCurves2d->Lower(); i <= theCurves2d->Upper(); ++i)
  {
    const TopoDS_Shape aShape = theTC.Transfer2dTopoCurve(theCurves2d->Value(i), face, paramTransform, paramUnitFactor);
    if (!aShape.IsNull())
      theSewd2d->Add(aShape);
  }
  // Done once on the collected edges, because the order of the curves must turn round as well: A,
  // B becomes reversed B, reversed A. Reversing inside the loop would keep A first.
  if (theToReverse2d)
    ReverseCurves2d(theSewd2d, face);
  theSewd->Add(theSewd2d->Wire());
}

Handle(ShapeExtend_WireData) IGESToBRep_IGESBoundary::TransferWhole(const IGESToBRep_TopoCurve&        theTC,
                                                                    const Handle(Standard_Transient)& theCurve,
                                                                    const Standard_Boolean            theIs3d,
                                                                    const Standard_Boolean theToReverse) const
{
  // A copy of the tool takes the changed continuity and bad-case flag, so the caller's settings
  // stay as they were.
  IGESToBRep_TopoCurve aTC(theTC);
  aTC.SetContinuity(0);
  // Cleared so that the test after the transfer sees only what this curve caused.
  aTC.SetBadCase(Standard_False);
  const Handle(IGESData_IGESEntity) anEntity = Handle(IGESData_IGESEntity)::DownCast(theCurve);
  const TopoDS_Shape                aShape =
    theIs3d ? aTC.TransferTopoCurve(anEntity)
            : aTC.Transfer2dTopoCurve(anEntity, face, paramTransform, paramUnitFactor);
  if (aShape.IsNull() || aTC.BadCase())
    return Handle(ShapeExtend_WireData)();
  const Handle(ShapeExtend_WireData) aWD = new ShapeExtend_WireData;
  aWD->Add(aShape);
  // Wire data splits a transferred wire into its edges, so this count also rejects a wire of two
  // edges or an empty one.
  if (aWD->NbEdges() != 1)
    return Handle(ShapeExtend_WireData)();
  if (theToReverse)
  {
    if (theIs3d)
      ReverseCurves3d(aWD);
    else
      ReverseCurves2d(aWD, face);
  }
  return aWD;
}

namespace
{
// The range on the reversed curve of the piece [theFirst, theLast] of a
// curve (3D or 2D): for a periodic curve the images of the two ends, for
// another one those images kept within the bounds theMin, theMax.
template <class Curve>
void reversedRange(const Standard_Handle<Curve>& theC, const Standard_Real theFirst, const Standard_Real theLast,
                   const Standard_Real theMin, const Standard_Real theMax, Standard_Real& theNewFirst,
                   Standard_Real& theNewLast)
{
  // Reversal swaps the ends. On a B-spline with bounds 0 and 10 the piece from 2 to 5 becomes 10 -
  // 5 = 5 to 10 - 2 = 8.
  theNewFirst = theC->ReversedParameter(theLast);
  theNewLast  = theC->ReversedParameter(theFirst);
  // A range on a periodic curve may cross the seam, and clamping would cut it: on a circle, 3π/2
  // to 5π/2 maps to -π/2 to π/2, of which a lower bound of 0 would lose half.
  if (!theC->IsPeriodic())
  {
    theNewFirst = std::max(theMin, theNewFirst);
    theNewLast  = std::min(theMax, theNewLast);
  }
}
} // namespace

void IGESToBRep_IGESBoundary::ReverseCurves3d(const Handle(ShapeExtend_WireData)& theSewd)
{
  // Turns round the order of the edges and flips each orientation; the loop then replaces the
  // curves underneath.
  theSewd->Reverse();
  const BRep_Builder    aB;
  const ShapeBuild_Edge aSBE;
  TopoDS_Wire           aWire;
  aB.MakeWire(aWire);
  for (Standard_Integer i = 1; i <= theSewd->NbEdges(); ++i)
  {
    const TopoDS_Edge  anEdge = theSewd->Edge(i);
    TopLoc_Location    aLoc;
    Standard_Real      aP1 = 0.0, aP2 = 0.0;
    const Handle(Geom_Curve) aC = BRep_Tool::Curve(anEdge, aLoc, aP1, aP2);
    if (aC.IsNull())
    {
      aB.Add(aWire, anEdge); // nothing to rebuild on
      continue;
    }
    Standard_Real aFirst = 0.0, aLast = 0.0;
    reversedRange(aC, aP1, aP2, aC->ReversedParameter(aC->LastParameter()),
                  aC->ReversedParameter(aC->FirstParameter()), aFirst, aLast);
    TopoDS_Edge aNew;
    aSBE.MakeEdge(aNew, aC->Reversed(), aLoc, aFirst, aLast);
    if (aNew.IsNull())
    {
      aB.Add(aWire, anEdge);
      continue;
    }
    // The curve now runs backwards, so the orientation is flipped back. A forward edge became
    // reversed above; its replacement is forward on the reversed curve, which is the same
    // direction in space.
    aNew.Orientation(TopAbs::Reverse(anEdge.Orientation()));
    aB.Add(aWire, aNew);
  }
  // Each rebuilt edge has vertices of its own, so neighbours no longer share one. The fixer joins
  // them again; the negative precision leaves the tolerance to it.
  const Handle(ShapeFix_Wire) aFix = new ShapeFix_Wire;
  aFix->Load(aWire);
  aFix->FixConnected(-1.0);
  // Refills the caller's object, which is why callers read the result from the wire data they
  // passed in.
  theSewd->Init(aFix->Wire(), Standard_True, Standard_True);
}

void IGESToBRep_IGESBoundary::ReverseCurves2d(const Handle(ShapeExtend_WireData)& theSewd, const TopoDS_Face& theFace)
{
  // The face is needed so that a seam edge, which has two parameter curves on it, gets them
  // exchanged as well.
  theSewd->Reverse(theFace);
  const ShapeBuild_Edge aSBE;
  for (Standard_Integer i = 1; i <= theSewd->NbEdges(); ++i)
  {
    const TopoDS_Edge          anEdge = theSewd->Edge(i);
    Standard_Real              aP1 = 0.0, aP2 = 0.0;
    const Handle(Geom2d_Curve) aC = BRep_Tool::CurveOnSurface(anEdge, theFace, aP1, aP2);
    // Skipping keeps the edge that the call above already reversed, so order and direction stay
    // right even where no new edge is made.
    if (aC.IsNull())
      continue;
    Standard_Real aFirst = 0.0, aLast = 0.0;
    reversedRange(aC, aP1, aP2, aC->FirstParameter(), aC->LastParameter(), aFirst, aLast);
    TopoDS_Edge aNew;
    aSBE.MakeEdge(aNew, aC->Reversed(), theFace, aFirst, aLast);
    if (aNew.IsNull())
      continue;
    // The new edge runs along the reversed curve, so it keeps the direction
    // the reversal gave the edge.
    aNew.Orientation(TopAbs::Reverse(anEdge.Orientation()));
    theSewd->Set(aNew, i);
  }
}
