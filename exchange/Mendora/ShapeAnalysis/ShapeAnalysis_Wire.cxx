/*
 * Tests whether two consecutive edges meet, first by vertex identity and then by distance, leaving
 * the outcome in a status and gap that each check overwrites.
 */
#include <ShapeAnalysis_Wire.hxx>

#include <BRep_Tool.hxx>
#include <Precision.hxx>
#include <TopExp.hxx>

IMPLEMENT_STANDARD_RTTI(ShapeAnalysis_Wire, MMgt_TShared)

ShapeAnalysis_Wire::ShapeAnalysis_Wire() : myPrecision(Precision::Confusion()) {}

ShapeAnalysis_Wire::ShapeAnalysis_Wire(const Handle(ShapeExtend_WireData)& theData, const TopoDS_Face& theFace,
                                       const Standard_Real thePrec)
    : myData(theData), myFace(theFace), myPrecision(thePrec)
{
}

Standard_Boolean ShapeAnalysis_Wire::CheckConnected(const Standard_Integer theNum, const Standard_Real thePrec)
{
  myStatus = 0;
  myGap    = Precision::Infinite();
  const Standard_Integer aNb = NbEdges();
  // Without wire data the count is 0, so every number is refused here, before myData is
  // dereferenced.
  if (theNum < 1 || theNum > aNb)
  {
    myStatus = ShapeExtend::EncodeStatus(ShapeExtend_FAIL2);
    return Standard_True;
  }
  // The True flag applies the edge's orientation, so a reversed edge still yields its end in wire
  // direction. With a single edge, both vertices come from that edge.
  const TopoDS_Vertex aEnd   = TopExp::LastVertex(myData->Edge(theNum == 1 ? aNb : theNum - 1), Standard_True);
  const TopoDS_Vertex aStart = TopExp::FirstVertex(myData->Edge(theNum), Standard_True);
  if (aEnd.IsNull() || aStart.IsNull())
  {
    myStatus = ShapeExtend::EncodeStatus(ShapeExtend_FAIL2);
    return Standard_True;
  }
  if (aEnd.IsSame(aStart))
  {
    myGap = 0.0;
    return Standard_False;
  }
  myGap                     = BRep_Tool::Pnt(aEnd).Distance(BRep_Tool::Pnt(aStart));
  const Standard_Real aPrec = thePrec > 0.0 ? thePrec : myPrecision;
  // Tolerances are tried first: with 0.01 on each vertex, a gap of 0.015 gives DONE1 even at
  // precision 0.001.
  if (myGap <= BRep_Tool::Tolerance(aEnd) + BRep_Tool::Tolerance(aStart))
    myStatus = ShapeExtend::EncodeStatus(ShapeExtend_DONE1);
  else if (myGap <= aPrec)
    myStatus = ShapeExtend::EncodeStatus(ShapeExtend_DONE2);
  else
    myStatus = ShapeExtend::EncodeStatus(ShapeExtend_FAIL1);
  return Standard_True;
}
