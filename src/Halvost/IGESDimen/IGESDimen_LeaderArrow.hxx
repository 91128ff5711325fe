// Leader arrow (type 214): a leader line with its arrow head, in a plane
// at the Z depth of the entity's own coordinates: arrow head size and
// position, and the tails of its successive segments (indexed from 1).
// Form numbers 1 to 12 name the kinds of arrow head; the class stores the
// form and does not interpret it.  A leader without a tail list has no
// segments.
#ifndef IGESDimen_LeaderArrow_HeaderFile
#define IGESDimen_LeaderArrow_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <TColgp_HArray1OfXY.hxx>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_XY.hxx>

DEFINE_STANDARD_HANDLE(IGESDimen_LeaderArrow, IGESData_IGESEntity)

class IGESDimen_LeaderArrow : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESDimen_LeaderArrow();

  // Stores the values and the tails (shared; null for none); sets type 214,
  // keeping the form.  Standard_DimensionMismatch for tails not indexed
  // from 1, the entity unchanged.
  Standard_EXPORT void Init(const Standard_Real                theArrowHeadHeight,
                            const Standard_Real                theArrowHeadWidth,
                            const Standard_Real                theZDepth,
                            const gp_XY&                       theArrowHead,
                            const Handle(TColgp_HArray1OfXY)& theSegmentTails);

  // 1 to 12; else Standard_OutOfRange, form kept.
  Standard_EXPORT void SetFormNumber(const Standard_Integer theForm);

  // 0 without tails.
  Standard_EXPORT Standard_Integer NbSegments() const;
  Standard_Real                    ArrowHeadHeight() const noexcept { return myArrowHeadHeight; }
  Standard_Real                    ArrowHeadWidth() const noexcept { return myArrowHeadWidth; }
  Standard_Real                    ZDepth() const noexcept { return myZDepth; }
  gp_Pnt2d                         ArrowHead() const { return gp_Pnt2d(myArrowHead); }
  // (X, Y, ZDepth()) of the arrow head moved by the entity's location.
  Standard_EXPORT gp_Pnt TransformedArrowHead() const;
  // Tail theIndex, 1 to NbSegments() (else Standard_OutOfRange).
  Standard_EXPORT gp_Pnt2d SegmentTail(const Standard_Integer theIndex) const;
  Standard_EXPORT gp_Pnt   TransformedSegmentTail(const Standard_Integer theIndex) const;

  DEFINE_STANDARD_RTTI(IGESDimen_LeaderArrow)

private:
  friend class IGESDimen_ToolLeaderArrow;

  Standard_Real              myArrowHeadHeight;
  Standard_Real              myArrowHeadWidth;
  Standard_Real              myZDepth;
  gp_XY                      myArrowHead;
  Handle(TColgp_HArray1OfXY) mySegmentTails;
};

#endif
