// Line font made of visible and blank segments (type 304, form 2): the
// segment lengths and a display pattern of hexadecimal digits.
//
// Read as one hexadecimal number, the pattern carries the last segment in
// its lowest bit, the one before in the next bit and so on: with 8
// segments, "F0" makes segments 1 to 4 visible and 5 to 8 blank.  A null
// segment list is the empty list.
#ifndef IGESGraph_LineFontDefPattern_HeaderFile
#define IGESGraph_LineFontDefPattern_HeaderFile

#include <IGESData_LineFontEntity.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TCollection_HAsciiString.hxx>

DEFINE_STANDARD_HANDLE(IGESGraph_LineFontDefPattern, IGESData_LineFontEntity)

class IGESGraph_LineFontDefPattern : public IGESData_LineFontEntity
{
public:
  Standard_EXPORT IGESGraph_LineFontDefPattern();

  // Stores both (null for none) and sets type 304, form 2.  Raises
  // Standard_DimensionMismatch when the lower bound of theSegments is not 1.
  Standard_EXPORT void Init(const Handle(TColStd_HArray1OfReal)&    theSegments,
                            const Handle(TCollection_HAsciiString)& thePattern);

  Standard_Integer NbSegments() const noexcept { return mySegments.IsNull() ? 0 : mySegments->Length(); }
  // Length of segment theIndex; Standard_OutOfRange outside 1..NbSegments.
  Standard_EXPORT Standard_Real Length(const Standard_Integer theIndex) const;

  const Handle(TCollection_HAsciiString)& DisplayPattern() const noexcept { return myPattern; }

  // Whether segment theIndex is visible; false outside 1..NbSegments, and
  // when the pattern has no digit for the segment (no pattern, or a pattern
  // too short).
  Standard_EXPORT Standard_Boolean IsVisible(const Standard_Integer theIndex) const;

  DEFINE_STANDARD_RTTI(IGESGraph_LineFontDefPattern)

private:
  Handle(TColStd_HArray1OfReal)    mySegments;
  Handle(TCollection_HAsciiString) myPattern;
};

#endif
