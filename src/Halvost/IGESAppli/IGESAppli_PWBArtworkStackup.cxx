/*
 * Holds an identification text and a level list that may be null; Init tests the list before
 * storing anything, so a refused call changes no member.
 */
#include <IGESAppli_PWBArtworkStackup.hxx>

#include <IGESAppli_Lists.hxx>
#include <Standard_DimensionMismatch.hxx>

IMPLEMENT_STANDARD_RTTI(IGESAppli_PWBArtworkStackup, IGESData_IGESEntity)

IGESAppli_PWBArtworkStackup::IGESAppli_PWBArtworkStackup() {}

void IGESAppli_PWBArtworkStackup::Init(const Standard_Integer                  theNbPropVal,
                                       const Handle(TCollection_HAsciiString)& theArtIdent,
                                       const Handle(TColStd_HArray1OfInteger)& theLevelNumbers)
{
  if (!IGESAppli_Lists::NullOrFromOne(theLevelNumbers))
    throw Standard_DimensionMismatch("IGESAppli_PWBArtworkStackup : Init");
  myNbPropertyValues    = theNbPropVal;
  myArtworkStackupIdent = theArtIdent;
  myLevelNumbers        = theLevelNumbers;
  // Type 406 is shared by many properties, so form 25 is what leads CaseIGES to case 13.
  InitTypeAndForm(406, 25);
}

Standard_Integer IGESAppli_PWBArtworkStackup::LevelNumber(const Standard_Integer theIndex) const
{
  // Numbering starts at 1, which the test in Init guarantees for a present list.
  return IGESAppli_Lists::Item(myLevelNumbers, theIndex);
}
