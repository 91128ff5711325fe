/*
 * Links one parent to a list of children, all set in one call to Init and then read through the
 * accessors. The parent count is a stored value of its own, not derived from the parent handle.
 */
#include <IGESBasic_SingleParent.hxx>

#include <Standard_DimensionMismatch.hxx>
#include <Standard_OutOfRange.hxx>

IMPLEMENT_STANDARD_RTTI(IGESBasic_SingleParent, IGESData_SingleParentEntity)

IGESBasic_SingleParent::IGESBasic_SingleParent()
    : myNbParentEntities(0)
{
}

void IGESBasic_SingleParent::Init(const Standard_Integer                      theNbParentEntities,
                                  const Handle(IGESData_IGESEntity)&          theParent,
                                  const Handle(IGESData_HArray1OfIGESEntity)& theChildren)
{
  // Tested before the first assignment, so a refused list leaves the previous parent, children and
  // count in place.
  if (!theChildren.IsNull() && theChildren->Lower() != 1)
    Standard_DimensionMismatch::Raise("IGESBasic_SingleParent : Init");
  myNbParentEntities = theNbParentEntities;
  myParent           = theParent;
  myChildren         = theChildren;
  InitTypeAndForm(402, 9);
}

Handle(IGESData_IGESEntity) IGESBasic_SingleParent::SingleParent() const
{
  return myParent;
}

Standard_Integer IGESBasic_SingleParent::NbChildren() const
{
  return myChildren.IsNull() ? 0 : myChildren->Length();
}

Handle(IGESData_IGESEntity) IGESBasic_SingleParent::Child(const Standard_Integer theNum) const
{
  // A null list has no bounds to test the number against, so it is refused here before the handle
  // is used.
  if (myChildren.IsNull())
    Standard_OutOfRange::Raise();
  return myChildren->Value(theNum);
}
