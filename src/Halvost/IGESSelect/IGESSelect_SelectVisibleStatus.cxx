/*
 * Filters on the blank status alone, with no setting and no look at the graph or the model.
 */
#include <IGESSelect_SelectVisibleStatus.hxx>

#include <IGESData_IGESEntity.hxx>

IMPLEMENT_STANDARD_RTTI(IGESSelect_SelectVisibleStatus, IFSelect_SelectExtract)

Standard_Boolean IGESSelect_SelectVisibleStatus::Sort(const Standard_Integer,
                                                      const Handle(Standard_Transient)& theEnt,
                                                      const Handle(Interface_InterfaceModel)&) const
{
  const Handle(IGESData_IGESEntity) anEnt = Handle(IGESData_IGESEntity)::DownCast(theEnt);
  // The null test has to come first: DownCast gives null for an entity that is not an IGES one.
  return !anEnt.IsNull() && anEnt->BlankStatus() == 0;
}

TCollection_AsciiString IGESSelect_SelectVisibleStatus::ExtractLabel() const
{
  return TCollection_AsciiString("IGES Entity, Status Visible");
}
