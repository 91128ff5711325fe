/*
 * Compares names in place, without trimmed copies: the part common to both lengths must match, and
 * what the longer name has beyond it must be blank.
 */
#include <IGESSelect_SelectName.hxx>

#include <IGESData_IGESEntity.hxx>

#include <algorithm>
#include <string_view>

IMPLEMENT_STANDARD_RTTI(IGESSelect_SelectName, IFSelect_SelectExtract)

Standard_Boolean IGESSelect_SelectName::Sort(const Standard_Integer,
                                             const Handle(Standard_Transient)& theEnt,
                                             const Handle(Interface_InterfaceModel)&) const
{
  const Handle(IGESData_IGESEntity) anEnt = Handle(IGESData_IGESEntity)::DownCast(theEnt);
  if (anEnt.IsNull() || myName.IsNull() || !anEnt->HasName())
    return Standard_False;
  const Handle(TCollection_HAsciiString) aValue = anEnt->NameValue();
  if (aValue.IsNull())
    return Standard_False;
  // These views point into the strings' own buffers, so aValue has to outlive them.
  const std::string_view aHave(aValue->ToCString(), static_cast<size_t>(aValue->Length()));
  const std::string_view aWant(myName->ToCString(), static_cast<size_t>(myName->Length()));
  const size_t           aCommon = std::min(aHave.size(), aWant.size());
  if (aHave.substr(0, aCommon) != aWant.substr(0, aCommon))
    return Standard_False;
  // Only the longer side leaves a rest. "BOLT  " against "BOLT" leaves two blanks and is kept;
  // "BOLT1" leaves "1" and is refused. Equal lengths leave an empty rest, which also gives npos.
  const std::string_view aRest = aHave.size() > aCommon ? aHave.substr(aCommon) : aWant.substr(aCommon);
  return aRest.find_first_not_of(' ') == std::string_view::npos;
}

TCollection_AsciiString IGESSelect_SelectName::ExtractLabel() const
{
  TCollection_AsciiString aLabel("IGES Entity, Name : ");
  aLabel.AssignCat(myName.IsNull() ? "(undefined)" : myName->ToCString());
  return aLabel;
}
