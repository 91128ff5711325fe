/*
 * Starts a report either from an unknown entity or from a check, the latter having null content
 * until SetContent.
 */
#include <Interface_ReportEntity.hxx>

IMPLEMENT_STANDARD_RTTI(Interface_ReportEntity, MMgt_TShared)

Interface_ReportEntity::Interface_ReportEntity(const Handle(Standard_Transient)& theUnknown)
    : myCheck(new Interface_Check(theUnknown)),
      myConcerned(theUnknown),
      myContent(theUnknown)
{
}

// A null check is replaced because IsError dereferences myCheck without testing it.
Interface_ReportEntity::Interface_ReportEntity(const Handle(Interface_Check)&    theCheck,
                                               const Handle(Standard_Transient)& theConcerned)
    : myCheck(theCheck.IsNull() ? new Interface_Check(theConcerned) : theCheck),
      myConcerned(theConcerned)
{
}
