// The common part of the points of a hatching: the number of the curve the
// point is seen on, its parameter and position there, the states of the
// hatching on either side and the flags of a stretch shared with an element.
#ifndef HatchGen_IntersectionPoint_HeaderFile
#define HatchGen_IntersectionPoint_HeaderFile

#include <IntRes2d_Position.hxx>
#include <Standard_DefineAlloc.hxx>
#include <Standard_TypeDef.hxx>
#include <TopAbs_Orientation.hxx>
#include <TopAbs_State.hxx>

#include <cfloat>
#include <iosfwd>

class HatchGen_IntersectionPoint
{
public:
  DEFINE_STANDARD_ALLOC

  void             SetIndex(const Standard_Integer Index) noexcept { myIndex = Index; }
  Standard_Integer Index() const noexcept { return myIndex; }

  void          SetParameter(const Standard_Real Parameter) noexcept { myParam = Parameter; }
  Standard_Real Parameter() const noexcept { return myParam; }

  void               SetPosition(const TopAbs_Orientation Position) noexcept { myPosit = Position; }
  TopAbs_Orientation Position() const noexcept { return myPosit; }

  void         SetStateBefore(const TopAbs_State State) noexcept { myBefore = State; }
  TopAbs_State StateBefore() const noexcept { return myBefore; }

  void         SetStateAfter(const TopAbs_State State) noexcept { myAfter = State; }
  TopAbs_State StateAfter() const noexcept { return myAfter; }

  void             SetSegmentBeginning(const Standard_Boolean State = Standard_True) noexcept { mySegBeg = State; }
  Standard_Boolean SegmentBeginning() const noexcept { return mySegBeg; }

  void             SetSegmentEnd(const Standard_Boolean State = Standard_True) noexcept { mySegEnd = State; }
  Standard_Boolean SegmentEnd() const noexcept { return mySegEnd; }

  // The place on a curve of a 2D crossing's position: head is the
  // beginning (forward), end the end (reversed), middle the interior.
  static TopAbs_Orientation PositionOf(const IntRes2d_Position thePosition) noexcept
  {
    return thePosition == IntRes2d_Head  ? TopAbs_FORWARD
         : thePosition == IntRes2d_End   ? TopAbs_REVERSED
                                         : TopAbs_INTERNAL;
  }

  // Prints the point on the standard output; Index > 0 is shown as its rank.
  virtual void Dump(const Standard_Integer Index = 0) const = 0;

  virtual ~HatchGen_IntersectionPoint() = default;

protected:
  HatchGen_IntersectionPoint() noexcept = default;
  HatchGen_IntersectionPoint(const HatchGen_IntersectionPoint&) noexcept            = default;
  HatchGen_IntersectionPoint& operator=(const HatchGen_IntersectionPoint&) noexcept = default;

  // Dump helpers shared by the two kinds of point.
  static void        dumpHeader(std::ostream& theStream, const char* theTitle, Standard_Integer theIndex,
                                const char* theTail);
  static const char* positionLabel(TopAbs_Orientation thePosition) noexcept;
  static const char* stateLabel(TopAbs_State theState) noexcept;
  static const char* boolLabel(Standard_Boolean theFlag) noexcept { return theFlag ? "TRUE" : "FALSE"; }

  Standard_Integer   myIndex  = 0;
  Standard_Real      myParam  = DBL_MAX;
  TopAbs_Orientation myPosit  = TopAbs_INTERNAL;
  TopAbs_State       myBefore = TopAbs_UNKNOWN;
  TopAbs_State       myAfter  = TopAbs_UNKNOWN;
  Standard_Boolean   mySegBeg = Standard_False;
  Standard_Boolean   mySegEnd = Standard_False;
};

#endif
