/*
 * Stores the segment lengths and the hexadecimal pattern, and decodes visibility from the pattern
 * on each query instead of keeping flags. The segment count comes from the length list, so the
 * pattern alone makes no segment visible.
 */
#include <IGESGraph_LineFontDefPattern.hxx>

#include <Standard_DimensionMismatch.hxx>
#include <Standard_OutOfRange.hxx>

IMPLEMENT_STANDARD_RTTI(IGESGraph_LineFontDefPattern, IGESData_LineFontEntity)

IGESGraph_LineFontDefPattern::IGESGraph_LineFontDefPattern() {}

void IGESGraph_LineFontDefPattern::Init(const Handle(TColStd_HArray1OfReal)&    theSegments,
                                        const Handle(TCollection_HAsciiString)& thePattern)
{
  if (!theSegments.IsNull() && theSegments->Lower() != 1)
    Standard_DimensionMismatch::Raise("IGESGraph_LineFontDefPattern : Init");
  mySegments = theSegments;
  myPattern  = thePattern;
  InitTypeAndForm(304, 2);
}

Standard_Real IGESGraph_LineFontDefPattern::Length(const Standard_Integer theIndex) const
{
  if (mySegments.IsNull())
    Standard_OutOfRange::Raise("IGESGraph_LineFontDefPattern : Length");
  return mySegments->Value(theIndex);
}

Standard_Boolean IGESGraph_LineFontDefPattern::IsVisible(const Standard_Integer theIndex) const
{
  const Standard_Integer aNb = NbSegments();
  if (theIndex < 1 || theIndex > aNb || myPattern.IsNull())
    return Standard_False;
  // aK counts the segments after this one: four fit in a digit, so aK / 4 steps left from the last
  // digit and aK % 4 picks the bit. With 8 segments and "F0", segment 4 has aK 4 and reads bit 0
  // of 'F', visible; segment 5 has aK 3 and reads bit 3 of '0', blank.
  const Standard_Integer aK   = aNb - theIndex;
  const Standard_Integer aPos = myPattern->Length() - aK / 4;
  // The digit of this segment lies before the start of the pattern.
  if (aPos < 1)
    return Standard_False;
  const Standard_Character aChar  = myPattern->Value(aPos);
  // Stays 0 for a character that is no hexadecimal digit, which makes its segments blank.
  Standard_Integer         aDigit = 0;
  if (aChar >= '0' && aChar <= '9')
    aDigit = aChar - '0';
  else if (aChar >= 'A' && aChar <= 'F')
    aDigit = aChar - 'A' + 10;
  else if (aChar >= 'a' && aChar <= 'f')
    aDigit = aChar - 'a' + 10;
  return ((aDigit >> (aK % 4)) & 1) != 0;
}
