/*
 * Holds the nesting depth, name and entity list of a subfigure, replaced together by Init. The
 * list is kept by handle, so a later change to the array by its giver shows here too.
 */
#include <IGESBasic_SubfigureDef.hxx>

#include <Standard_DimensionMismatch.hxx>
#include <Standard_OutOfRange.hxx>

IMPLEMENT_STANDARD_RTTI(IGESBasic_SubfigureDef, IGESData_IGESEntity)

IGESBasic_SubfigureDef::IGESBasic_SubfigureDef()
    : myDepth(0)
{
}

void IGESBasic_SubfigureDef::Init(const Standard_Integer                      theDepth,
                                  const Handle(TCollection_HAsciiString)&     theName,
                                  const Handle(IGESData_HArray1OfIGESEntity)& theEntities)
{
  // The raise comes before any assignment, so the old contents stay whole. A null list passes and
  // counts as 0 entities.
  if (!theEntities.IsNull() && theEntities->Lower() != 1)
    Standard_DimensionMismatch::Raise("IGESBasic_SubfigureDef : Init");
  myDepth    = theDepth;
  myName     = theName;
  myEntities = theEntities;
  InitTypeAndForm(308, 0);
}

Standard_Integer IGESBasic_SubfigureDef::NbEntities() const
{
  return myEntities.IsNull() ? 0 : myEntities->Length();
}

Handle(IGESData_IGESEntity) IGESBasic_SubfigureDef::AssociatedEntity(const Standard_Integer theNum) const
{
  // Without this test a null list would be dereferenced; Value goes through here and gets the same
  // protection.
  if (myEntities.IsNull())
    Standard_OutOfRange::Raise();
  return myEntities->Value(theNum);
}

Handle(Standard_Transient) IGESBasic_SubfigureDef::Value(const Standard_Integer theNum) const
{
  return AssociatedEntity(theNum);
}
