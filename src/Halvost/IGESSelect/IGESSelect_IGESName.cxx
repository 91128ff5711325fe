/*
 * Reads the short label straight from the entity without copying, so the returned pointer is
 * usable only as long as the entity keeps that string.
 */
#include <IGESSelect_IGESName.hxx>

#include <IGESData_IGESEntity.hxx>

IMPLEMENT_STANDARD_RTTI(IGESSelect_IGESName, IFSelect_Signature)

IGESSelect_IGESName::IGESSelect_IGESName() : IFSelect_Signature("IGES Name (Short Label)") {}

Standard_CString IGESSelect_IGESName::Value(const Handle(Standard_Transient)& theEnt,
                                            const Handle(Interface_InterfaceModel)&) const
{
  // A null theEnt also casts to null and gives "?".
  const Handle(IGESData_IGESEntity) anIGES = Handle(IGESData_IGESEntity)::DownCast(theEnt);
  if (anIGES.IsNull())
    return "?";
  const Handle(TCollection_HAsciiString)& aLabel = anIGES->ShortLabel();
  return aLabel.IsNull() ? "" : aLabel->ToCString();
}
