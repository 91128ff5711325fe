/*
 * Builds an edge from a curve, a range and up to two given vertices. The constructors all hand
 * over to init(), where a null vertex asks for one to be made; it checks its input first and sets
 * the done flag last, so that an early return leaves a maker whose Edge() raises.
 */
#include <BRepLib_MakeEdge.hxx>

#include <BRep_Builder.hxx>
#include <Precision.hxx>
#include <StdFail_NotDone.hxx>

BRepLib_MakeEdge::BRepLib_MakeEdge(const Handle(Geom_Curve)& theC) : myIsDone(Standard_False)
{
  // The curve is tested here as well as in init(), since its parameters are read to make the call.
  if (!theC.IsNull())
    init(theC, TopoDS_Vertex(), TopoDS_Vertex(), theC->FirstParameter(), theC->LastParameter());
}

BRepLib_MakeEdge::BRepLib_MakeEdge(const Handle(Geom_Curve)& theC, const Standard_Real theFirst,
                                   const Standard_Real theLast)
    : myIsDone(Standard_False)
{
  init(theC, TopoDS_Vertex(), TopoDS_Vertex(), theFirst, theLast);
}

BRepLib_MakeEdge::BRepLib_MakeEdge(const Handle(Geom_Curve)& theC, const TopoDS_Vertex& theV1,
                                   const TopoDS_Vertex& theV2, const Standard_Real theFirst,
                                   const Standard_Real theLast)
    : myIsDone(Standard_False)
{
  init(theC, theV1, theV2, theFirst, theLast);
}

void BRepLib_MakeEdge::init(const Handle(Geom_Curve)& theC, const TopoDS_Vertex& theV1, const TopoDS_Vertex& theV2,
                            const Standard_Real theFirst, const Standard_Real theLast)
{
  // Written as a negated comparison, the test also turns away a parameter that is not a number.
  if (theC.IsNull() || !(theFirst < theLast))
    return;
  if (!theC->IsPeriodic()
      && (theFirst < theC->FirstParameter() - Precision::PConfusion()
          || theLast > theC->LastParameter() + Precision::PConfusion()))
    return;
  const Standard_Real aTol = Precision::Confusion();
  BRep_Builder        aB;
  aB.MakeEdge(myEdge, theC, aTol);
  aB.Range(myEdge, theFirst, theLast);

  // An infinite end has no point to evaluate, so no vertex is made there; a given one is still
  // added below.
  const Standard_Boolean hasFirst = !Precision::IsInfinite(theFirst);
  const Standard_Boolean hasLast  = !Precision::IsInfinite(theLast);
  myV1                            = theV1;
  myV2                            = theV2;
  if (hasFirst && myV1.IsNull())
    aB.MakeVertex(myV1, theC->Value(theFirst), aTol);
  if (hasLast && myV2.IsNull())
  {
    const gp_Pnt aP2 = theC->Value(theLast);
    // The test reads theV1, as myV1 is already filled by now: only a vertex made here is shared,
    // not one the caller gave. A full circle from 0 to 2 pi ends where it starts and gets one
    // vertex; half of it gets two.
    if (hasFirst && theV1.IsNull() && aP2.Distance(theC->Value(theFirst)) <= aTol)
      myV2 = myV1;
    else
      aB.MakeVertex(myV2, aP2, aTol);
  }
  if (!myV1.IsNull())
    aB.Add(myEdge, myV1.Oriented(TopAbs_FORWARD));
  if (!myV2.IsNull())
    aB.Add(myEdge, myV2.Oriented(TopAbs_REVERSED));
  myIsDone = Standard_True;
}

const TopoDS_Edge& BRepLib_MakeEdge::Edge() const
{
  if (!myIsDone)
    StdFail_NotDone::Raise("BRepLib_MakeEdge::Edge");
  return myEdge;
}
