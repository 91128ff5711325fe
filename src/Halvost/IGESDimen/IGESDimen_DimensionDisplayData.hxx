// Dimension display data property (type 406, form 30): how a dimension and
// its text are shown, with a list of supplementary notes, each with a start
// and an end index.
#ifndef IGESDimen_DimensionDisplayData_HeaderFile
#define IGESDimen_DimensionDisplayData_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TCollection_HAsciiString.hxx>

DEFINE_STANDARD_HANDLE(IGESDimen_DimensionDisplayData, IGESData_IGESEntity)

class IGESDimen_DimensionDisplayData : public IGESData_IGESEntity
{
public:
  // The constructor body is empty: the values come from the member initialisers, and type 406,
  // form 30 from Init.
  Standard_EXPORT IGESDimen_DimensionDisplayData();

  // Stores the values (handles shared; null notes for none) and sets type
  // 406, form 30.  When the note list is given, the three lists must start
  // at 1 with one length, else Standard_DimensionMismatch and nothing is
  // stored.
  Standard_EXPORT void Init(const Standard_Integer                  theNbPropVal,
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
                            const Handle(TColStd_HArray1OfInteger)& theEndInd);

  // The count given to Init, returned unchanged. It is not worked out from the other fields, so it
  // does not follow the number of notes.
  Standard_Integer                        NbPropertyValues() const noexcept { return myNbPropertyValues; }
  Standard_Integer                        DimensionType() const noexcept { return myDimensionType; }
  Standard_Integer                        LabelPosition() const noexcept { return myLabelPosition; }
  Standard_Integer                        CharacterSet() const noexcept { return myCharacterSet; }
  // Null until Init supplies a string, and null again if Init is given none; test the handle
  // before using the text.
  const Handle(TCollection_HAsciiString)& LString() const noexcept { return myLString; }
  Standard_Integer                        DecimalSymbol() const noexcept { return myDecimalSymbol; }
  // Returned just as Init received it, with no unit conversion and no range check.
  Standard_Real                           WitnessLineAngle() const noexcept { return myWitnessLineAngle; }
  Standard_Integer                        TextAlignment() const noexcept { return myTextAlignment; }
  Standard_Integer                        TextLevel() const noexcept { return myTextLevel; }
  Standard_Integer                        TextPlacement() const noexcept { return myTextPlacement; }
  Standard_Integer                        ArrowHeadOrientation() const noexcept { return myArrowHeadOrientation; }
  // Until Init runs this gives 0.0, which cannot be told from a stored value of zero.
  Standard_Real                           InitialValue() const noexcept { return myInitialValue; }

  // 0 without notes.
  Standard_EXPORT Standard_Integer NbSupplementaryNotes() const;
  // Values of note theIndex, 1 to NbSupplementaryNotes() (else
  // Standard_OutOfRange).
  Standard_EXPORT Standard_Integer SupplementaryNote(const Standard_Integer theIndex) const;
  // Start and end belong to the note at the same position. With starts 1, 4 and ends 3, 6,
  // StartIndex(2) gives 4 and EndIndex(2) gives 6.
  Standard_EXPORT Standard_Integer StartIndex(const Standard_Integer theIndex) const;
  // Returned as stored: no check is made that the end is not below the start.
  Standard_EXPORT Standard_Integer EndIndex(const Standard_Integer theIndex) const;

  DEFINE_STANDARD_RTTI(IGESDimen_DimensionDisplayData)

private:
  // The scalar fields all start at zero so that the queries are defined before Init. Init checks
  // none of them, so code that reads them must be ready for values outside the range it expects.
  Standard_Integer                 myNbPropertyValues = 0;
  Standard_Integer                 myDimensionType    = 0;
  Standard_Integer                 myLabelPosition    = 0;
  Standard_Integer                 myCharacterSet     = 0;
  // Shared with whoever passed it to Init, so an edit made through another handle to the same
  // string is seen here too.
  Handle(TCollection_HAsciiString) myLString;
  Standard_Integer                 myDecimalSymbol        = 0;
  Standard_Real                    myWitnessLineAngle     = 0.0;
  Standard_Integer                 myTextAlignment        = 0;
  Standard_Integer                 myTextLevel            = 0;
  Standard_Integer                 myTextPlacement        = 0;
  Standard_Integer                 myArrowHeadOrientation = 0;
  Standard_Real                    myInitialValue         = 0.0;
  // Its length is the one note count of the entity; null means no notes. When it is set, the two
  // lists below are set as well, start at 1 and have the same length. A new method that replaces
  // one list has to keep this true, since the indexed queries test the index against this list
  // alone.
  Handle(TColStd_HArray1OfInteger) mySupplementaryNotes;
  // May hold a list even when there are no notes, so its presence does not show that notes exist;
  // ask NbSupplementaryNotes().
  Handle(TColStd_HArray1OfInteger) myStartIndex;
  Handle(TColStd_HArray1OfInteger) myEndIndex;
};

#endif
