/*
 * Keeps a leader as plane points, the arrow head and the segment tails, that share a single Z
 * depth. The plain accessors return 2D points, while the transformed ones add the depth and apply
 * the entity's location. Init replaces the geometry and keeps the form, which SetFormNumber
 * changes on its own.
 */
#include <IGESDimen_LeaderArrow.hxx>

#include <IGESDimen_ToolHelpers.hxx>
#include <IGESGeom_ToolHelpers.hxx>
#include <Standard_DimensionMismatch.hxx>

IMPLEMENT_STANDARD_RTTI(IGESDimen_LeaderArrow, IGESData_IGESEntity)

IGESDimen_LeaderArrow::IGESDimen_LeaderArrow()
    : myArrowHeadHeight(0.0),
      myArrowHeadWidth(0.0),
      myZDepth(0.0),
      myArrowHead(0.0, 0.0)
{
}

void IGESDimen_LeaderArrow::Init(const Standard_Real                theArrowHeadHeight,
                                 const Standard_Real                theArrowHeadWidth,
                                 const Standard_Real                theZDepth,
                                 const gp_XY&                       theArrowHead,
                                 const Handle(TColgp_HArray1OfXY)& theSegmentTails)
{
  // Checked first, so a refused list leaves the old head, sizes and tails together.
  if (!theSegmentTails.IsNull() && theSegmentTails->Lower() != 1)
    throw Standard_DimensionMismatch("IGESDimen_LeaderArrow : Init");
  myArrowHeadHeight = theArrowHeadHeight;
  myArrowHeadWidth  = theArrowHeadWidth;
  myZDepth          = theZDepth;
  myArrowHead       = theArrowHead;
  mySegmentTails    = theSegmentTails;
  // Reads the form back from the entity so that setting the type does not reset it.
  InitTypeAndForm(214, FormNumber());
}

void IGESDimen_LeaderArrow::SetFormNumber(const Standard_Integer theForm)
{
  if (theForm < 1 || theForm > 12)
    throw Standard_OutOfRange("IGESDimen_LeaderArrow : SetFormNumber");
  InitTypeAndForm(214, theForm);
}

Standard_Integer IGESDimen_LeaderArrow::NbSegments() const { return IGESData_ToolHelpers::Length(mySegmentTails); }

gp_Pnt IGESDimen_LeaderArrow::TransformedArrowHead() const
{
  // The depth goes in before the location is applied; a location that tilts the plane therefore
  // lets it affect X and Y as well.
  return gp_Pnt(IGESGeom_ToolHelpers::TransformedPlanePoint(*this, myArrowHead, myZDepth));
}

gp_Pnt2d IGESDimen_LeaderArrow::SegmentTail(const Standard_Integer theIndex) const
{
  return gp_Pnt2d(IGESDimen_ToolHelpers::Item(mySegmentTails, theIndex));
}

gp_Pnt IGESDimen_LeaderArrow::TransformedSegmentTail(const Standard_Integer theIndex) const
{
  // Uses the same depth as the arrow head, so head and tails stay in one plane after the move.
  // Item raises for a bad index before any point is computed.
  return gp_Pnt(
    IGESGeom_ToolHelpers::TransformedPlanePoint(*this, IGESDimen_ToolHelpers::Item(mySegmentTails, theIndex), myZDepth));
}
