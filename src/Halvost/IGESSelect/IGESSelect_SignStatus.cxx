/*
 * Writes the four directory status numbers of an IGES entity as one text, and tests them against a
 * criteria text. Both methods read the numbers in the same order, so a text given by Value can
 * serve as an exact criterion for Matches.
 */
#include <IGESSelect_SignStatus.hxx>

#include <IGESData_IGESEntity.hxx>

#include <string>

IMPLEMENT_STANDARD_RTTI(IGESSelect_SignStatus, IFSelect_Signature)

IGESSelect_SignStatus::IGESSelect_SignStatus() : IFSelect_Signature("D.E. Status") {}

Standard_CString IGESSelect_SignStatus::Value(const Handle(Standard_Transient)& theEnt,
                                              const Handle(Interface_InterfaceModel)&) const
{
  const Handle(IGESData_IGESEntity) anIGES = Handle(IGESData_IGESEntity)::DownCast(theEnt);
  if (anIGES.IsNull())
    return "";
  static thread_local std::string THE_TEXT;
  THE_TEXT = std::to_string(anIGES->BlankStatus()) + "," + std::to_string(anIGES->SubordinateStatus()) + ","
             + std::to_string(anIGES->UseFlag()) + "," + std::to_string(anIGES->HierarchyStatus());
  return THE_TEXT.c_str();
}

Standard_Boolean IGESSelect_SignStatus::Matches(const Handle(Standard_Transient)& theEnt,
                                                const Handle(Interface_InterfaceModel)&,
                                                const TCollection_AsciiString& theText,
                                                const Standard_Boolean         theExact) const
{
  const Handle(IGESData_IGESEntity) anIGES = Handle(IGESData_IGESEntity)::DownCast(theEnt);
  if (anIGES.IsNull())
    return Standard_False;
  // The order must stay that of Value, since the comma count below is the index into this array.
  const Standard_Integer aStatus[4] = {anIGES->BlankStatus(), anIGES->SubordinateStatus(), anIGES->UseFlag(),
                                       anIGES->HierarchyStatus()};
  const Standard_Integer aLength    = theText.Length() < 9 ? theText.Length() : 9;
  const Standard_CString aText      = theText.ToCString();
  Standard_Integer       aField     = 0;
  for (Standard_Integer i = 0; i < aLength; ++i)
  {
    const char aChar = aText[i];
    if (aChar == ',')
    {
      ++aField;
      continue;
    }
    // Characters after a fourth comma are ignored, which also keeps the index within the four
    // statuses.
    if (aField > 3)
      continue;
    // A character that is neither a digit nor a letter of its field gives a value outside 0 to 9:
    // it equals no one-digit status, so it is passed over in a loose match and fails an exact one.
    Standard_Integer aValue = aChar - '0';
    if (aField == 0 && (aChar == 'V' || aChar == 'B'))
      aValue = aChar == 'V' ? 0 : 1;
    else if (aField == 1 && (aChar == 'I' || aChar == 'P' || aChar == 'L' || aChar == 'D'))
      aValue = aChar == 'I' ? 0 : aChar == 'P' ? 1 : aChar == 'L' ? 2 : 3;
    const Standard_Boolean isEqual = aValue == aStatus[aField];
    if (isEqual && !theExact)
      return Standard_True;
    if (!isEqual && theExact)
      return Standard_False;
  }
  // Reached when no character decided. An exact match has then met no difference, so ",,1" tests
  // the use flag alone; a loose match has found nothing equal, and an empty text gives false.
  return theExact;
}
