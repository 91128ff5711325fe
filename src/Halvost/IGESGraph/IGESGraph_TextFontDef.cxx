/*
 * Stores a font as parallel lists indexed by character, three of which hold one further array per
 * character for the pen motions. Init checks the outer lists against each other but not the inner
 * arrays, so a character may have null motion arrays or arrays of unequal length. The accessors
 * therefore go through helpers that raise on a null list or array, and NbHeldPenMotions tells how
 * many motions can really be read.
 */
#include <IGESGraph_TextFontDef.hxx>

#include <Standard_DimensionMismatch.hxx>
#include <Standard_OutOfRange.hxx>

#include <algorithm>

IMPLEMENT_STANDARD_RTTI(IGESGraph_TextFontDef, IGESData_IGESEntity)

namespace
{
// Whether theList starts at 1 and has theLength items (a null list has 0).
template <class HArray>
Standard_Boolean fitsLength(const Standard_Handle<HArray>& theList, const Standard_Integer theLength)
{
  // A null list fits only a font without characters: with 3 ASCII codes, a null list of pen flags
  // is refused.
  if (theList.IsNull())
    return theLength == 0;
  return theList->Lower() == 1 && theList->Length() == theLength;
}

// Turns a null list into Standard_OutOfRange before it is dereferenced, so that a font without
// characters fails like a bad index.
const TColStd_HArray1OfInteger& listOf(const Handle(TColStd_HArray1OfInteger)& theList)
{
  if (theList.IsNull())
    Standard_OutOfRange::Raise("IGESGraph_TextFontDef : no character");
  return *theList;
}

// The motion array of character theChar; raises Standard_OutOfRange when
// the character holds none.
Handle(TColStd_HArray1OfInteger) motionsOf(const Handle(IGESBasic_HArray1OfHArray1OfInteger)& theList,
                                           const Standard_Integer                             theChar)
{
  if (theList.IsNull())
    Standard_OutOfRange::Raise("IGESGraph_TextFontDef : no character");
  // The outer list has an entry for each character, but that entry can be null when its motions
  // were not read, hence the second test.
  Handle(TColStd_HArray1OfInteger) aMotions = theList->Value(theChar);
  if (aMotions.IsNull())
    Standard_OutOfRange::Raise("IGESGraph_TextFontDef : no pen motion");
  return aMotions;
}
} // namespace

IGESGraph_TextFontDef::IGESGraph_TextFontDef() : myFontCode(0), mySupersededCode(0), myScale(0) {}

void IGESGraph_TextFontDef::Init(const Standard_Integer                             theFontCode,
                                 const Handle(TCollection_HAsciiString)&            theFontName,
                                 const Standard_Integer                             theSupersededCode,
                                 const Handle(IGESGraph_TextFontDef)&               theSuperseded,
                                 const Standard_Integer                             theScale,
                                 const Handle(TColStd_HArray1OfInteger)&            theASCIICodes,
                                 const Handle(TColStd_HArray1OfInteger)&            theNextX,
                                 const Handle(TColStd_HArray1OfInteger)&            theNextY,
                                 const Handle(TColStd_HArray1OfInteger)&            thePenMotions,
                                 const Handle(IGESBasic_HArray1OfHArray1OfInteger)& thePenFlags,
                                 const Handle(IGESBasic_HArray1OfHArray1OfInteger)& theMoveX,
                                 const Handle(IGESBasic_HArray1OfHArray1OfInteger)& theMoveY)
{
  // The ASCII codes set the expected length, so their own check below can fail only on the lower
  // bound. When they are null the length is 0, and any other list with items is refused.
  const Standard_Integer aNb = theASCIICodes.IsNull() ? 0 : theASCIICodes->Length();
  if (!fitsLength(theASCIICodes, aNb) || !fitsLength(theNextX, aNb) || !fitsLength(theNextY, aNb)
      || !fitsLength(thePenMotions, aNb) || !fitsLength(thePenFlags, aNb) || !fitsLength(theMoveX, aNb)
      || !fitsLength(theMoveY, aNb))
    Standard_DimensionMismatch::Raise("IGESGraph_TextFontDef : Init");
  // Nothing is assigned before all the checks have passed, which is what keeps the former content
  // when Init raises.
  myFontCode       = theFontCode;
  myFontName       = theFontName;
  mySupersededCode = theSupersededCode;
  mySuperseded     = theSuperseded;
  myScale          = theScale;
  myASCIICodes     = theASCIICodes;
  myNextX          = theNextX;
  myNextY          = theNextY;
  myPenMotions     = thePenMotions;
  myPenFlags       = thePenFlags;
  myMoveX          = theMoveX;
  myMoveY          = theMoveY;
  InitTypeAndForm(310, 0);
}

Standard_Integer IGESGraph_TextFontDef::ASCIICode(const Standard_Integer theChar) const
{
  return listOf(myASCIICodes).Value(theChar);
}

void IGESGraph_TextFontDef::NextCharOrigin(const Standard_Integer theChar,
                                           Standard_Integer&      theX,
                                           Standard_Integer&      theY) const
{
  theX = listOf(myNextX).Value(theChar);
  theY = listOf(myNextY).Value(theChar);
}

Standard_Integer IGESGraph_TextFontDef::NbPenMotions(const Standard_Integer theChar) const
{
  // This count is not compared with the motion arrays and can differ from what they hold; use
  // NbHeldPenMotions to bound a loop over the motions.
  return listOf(myPenMotions).Value(theChar);
}

Standard_Integer IGESGraph_TextFontDef::NbHeldPenMotions(const Standard_Integer theChar) const
{
  // Must come before the loop, which dereferences the three outer lists without a null test. A
  // font without characters raises here for every index, and with at least one character Init has
  // accepted only non-null lists.
  if (theChar < 1 || theChar > NbCharacters())
    Standard_OutOfRange::Raise("IGESGraph_TextFontDef : NbHeldPenMotions");
  // -1 marks that no array has been measured yet; starting from 0 would make the minimum 0 for
  // every character.
  Standard_Integer aNb = -1;
  for (const Handle(IGESBasic_HArray1OfHArray1OfInteger)* aList : {&myPenFlags, &myMoveX, &myMoveY})
  {
    const Handle(TColStd_HArray1OfInteger) aMotions = (*aList)->Value(theChar);
    // An array that is null or does not start at 1 counts as empty, so motions 1 to the result
    // exist in all three arrays. Lengths 5, 5 and 4 give 4; one null array gives 0.
    const Standard_Integer                 aLen = aMotions.IsNull() || aMotions->Lower() != 1 ? 0 : aMotions->Length();
    aNb                                         = aNb < 0 ? aLen : std::min(aNb, aLen);
  }
  return aNb;
}

Standard_Boolean IGESGraph_TextFontDef::IsPenUp(const Standard_Integer theChar, const Standard_Integer theMotion) const
{
  // Only the value 1 means pen up; 0 and any other value read as pen down.
  return motionsOf(myPenFlags, theChar)->Value(theMotion) == 1;
}

void IGESGraph_TextFontDef::NextPenPosition(const Standard_Integer theChar,
                                            const Standard_Integer theMotion,
                                            Standard_Integer&      theX,
                                            Standard_Integer&      theY) const
{
  // X and Y come from separate arrays that may differ in length, so theMotion should stay within 1
  // to NbHeldPenMotions(theChar).
  theX = motionsOf(myMoveX, theChar)->Value(theMotion);
  theY = motionsOf(myMoveY, theChar)->Value(theMotion);
}
