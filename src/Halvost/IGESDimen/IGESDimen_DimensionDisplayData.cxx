/*
 * Stores the display settings of a dimension and serves its supplementary notes from three
 * parallel integer lists. Init checks that the lists match before it stores anything, and the
 * indexed queries rely on that check. The length of the note list is the count for all three, so
 * one range test covers a note, its start and its end.
 */
#include <IGESDimen_DimensionDisplayData.hxx>

#include <Standard_DimensionMismatch.hxx>
#include <Standard_OutOfRange.hxx>

IMPLEMENT_STANDARD_RTTI(IGESDimen_DimensionDisplayData, IGESData_IGESEntity)

IGESDimen_DimensionDisplayData::IGESDimen_DimensionDisplayData() {}

void IGESDimen_DimensionDisplayData::Init(const Standard_Integer                  theNbPropVal,
                                          const Standard_Integer                  theDimType,
                                          const Standard_Integer                  theLabelPos,
                                          const Standard_Integer                  theCharSet,
                                          const Handle(TCollection_HAsciiString)& theLString,
                                          const Standard_Integer                  theDecimalSymbol,
                                          const Standard_Real                     theWitLineAng,
                                          const Standard_Integer                  theTextAlign,
                                          const Standard_Integer                  theTextLevel,
                                          const Standard_Integer                  theTextPlace,
                                          const Standard_Integer                  theArrHeadOrient,
                                          const Standard_Real                     theInitVal,
                                          const Handle(TColStd_HArray1OfInteger)& theNotes,
                                          const Handle(TColStd_HArray1OfInteger)& theStartInd,
                                          const Handle(TColStd_HArray1OfInteger)& theEndInd)
{
  // Without notes the start and end lists are not examined, yet they are still stored below. They
  // cannot be read through the indexed queries, because the count is then 0.
  if (!theNotes.IsNull())
  {
    const Standard_Integer aNb = theNotes->Length();
    // Each null test stands before the calls on the same handle, so a missing list raises the
    // mismatch instead of being dereferenced. For example, three notes with starts numbered 1 to 2
    // are refused, and so are three starts numbered 0 to 2.
    if (theNotes->Lower() != 1 || theStartInd.IsNull() || theStartInd->Lower() != 1 || theStartInd->Length() != aNb
        || theEndInd.IsNull() || theEndInd->Lower() != 1 || theEndInd->Length() != aNb)
      throw Standard_DimensionMismatch("IGESDimen_DimensionDisplayData : Init");
  }
  // Storing begins only after the checks, so a refused call leaves the former values, type and
  // form whole.
  myNbPropertyValues     = theNbPropVal;
  myDimensionType        = theDimType;
  myLabelPosition        = theLabelPos;
  myCharacterSet         = theCharSet;
  myLString              = theLString;
  myDecimalSymbol        = theDecimalSymbol;
  myWitnessLineAngle     = theWitLineAng;
  myTextAlignment        = theTextAlign;
  myTextLevel            = theTextLevel;
  myTextPlacement        = theTextPlace;
  myArrowHeadOrientation = theArrHeadOrient;
  myInitialValue         = theInitVal;
  // The handles are shared, not copied: a value changed later through the caller's own handle also
  // shows here.
  mySupplementaryNotes   = theNotes;
  myStartIndex           = theStartInd;
  myEndIndex             = theEndInd;
  InitTypeAndForm(406, 30);
}

Standard_Integer IGESDimen_DimensionDisplayData::NbSupplementaryNotes() const
{
  // The null test makes the count usable on a new entity as well as on one given no notes.
  return mySupplementaryNotes.IsNull() ? 0 : mySupplementaryNotes->Length();
}

// Value theIndex of a note list, checked against the number of notes.
static Standard_Integer noteValue(const Handle(TColStd_HArray1OfInteger)& theList,
                                  const Standard_Integer                  theNb,
                                  const Standard_Integer                  theIndex)
{
  // Must come before the list is touched. With no notes theNb is 0, so index 1 already fails (1 >
  // 0) and a null list is never read.
  if (theIndex < 1 || theIndex > theNb)
    throw Standard_OutOfRange("IGESDimen_DimensionDisplayData");
  return theList->Value(theIndex);
}

Standard_Integer IGESDimen_DimensionDisplayData::SupplementaryNote(const Standard_Integer theIndex) const
{
  return noteValue(mySupplementaryNotes, NbSupplementaryNotes(), theIndex);
}

Standard_Integer IGESDimen_DimensionDisplayData::StartIndex(const Standard_Integer theIndex) const
{
  // The count comes from the note list, not from myStartIndex; Init has made the two lengths
  // equal.
  return noteValue(myStartIndex, NbSupplementaryNotes(), theIndex);
}

Standard_Integer IGESDimen_DimensionDisplayData::EndIndex(const Standard_Integer theIndex) const
{
  return noteValue(myEndIndex, NbSupplementaryNotes(), theIndex);
}
