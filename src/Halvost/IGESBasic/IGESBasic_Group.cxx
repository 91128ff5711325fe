/*
 * Holds a shared list of members and keeps the ordered and back-pointer options in the form number
 * alone, with no flag of its own. The two setters move between forms 1, 7, 14 and 15, and the two
 * queries read the answer back from the form. The member accessors work on the array given to
 * Init, not on a copy.
 */
#include <IGESBasic_Group.hxx>

#include <Standard_DimensionMismatch.hxx>
#include <Standard_OutOfRange.hxx>

IMPLEMENT_STANDARD_RTTI(IGESBasic_Group, IGESData_IGESEntity)

IGESBasic_Group::IGESBasic_Group()
{
  InitTypeAndForm(402, 1);
}

IGESBasic_Group::IGESBasic_Group(const Standard_Integer theNb)
{
  InitTypeAndForm(402, 1);
  // A count of zero or less leaves the list null, since an array from 1 to 0 cannot be created.
  if (theNb > 0)
    myEntities = new IGESData_HArray1OfIGESEntity(1, theNb);
}

void IGESBasic_Group::Init(const Handle(IGESData_HArray1OfIGESEntity)& theEntities)
{
  // Tested before the list is stored: members are read as 1 to Length, which matches the array
  // only if it starts at 1.
  if (!theEntities.IsNull() && theEntities->Lower() != 1)
    Standard_DimensionMismatch::Raise("IGESBasic_Group : Init");
  myEntities = theEntities;
  if (FormNumber() == 0)
    InitTypeAndForm(402, 1);
}

void IGESBasic_Group::SetOrdered(const Standard_Boolean theMode)
{
  // Only the ordered half of the form changes: 7 becomes 15, and 15 goes back to 7, so the
  // back-pointer option survives.
  const Standard_Integer aForm = FormNumber();
  if (theMode)
  {
    if (aForm == 0 || aForm == 1)
      InitTypeAndForm(402, 14);
    else if (aForm == 7)
      InitTypeAndForm(402, 15);
  }
  else
  {
    if (aForm == 14)
      InitTypeAndForm(402, 1);
    else if (aForm == 15)
      InitTypeAndForm(402, 7);
  }
}

void IGESBasic_Group::SetWithoutBackP(const Standard_Boolean theMode)
{
  const Standard_Integer aForm = FormNumber();
  if (theMode)
  {
    if (aForm == 0 || aForm == 1)
      InitTypeAndForm(402, 7);
    else if (aForm == 14)
      InitTypeAndForm(402, 15);
  }
  else
  {
    if (aForm == 7)
      InitTypeAndForm(402, 1);
    else if (aForm == 15)
      InitTypeAndForm(402, 14);
  }
}

Standard_Boolean IGESBasic_Group::IsOrdered() const
{
  return FormNumber() > 7;
}

Standard_Boolean IGESBasic_Group::IsWithoutBackP() const
{
  return FormNumber() == 7 || FormNumber() == 15;
}

void IGESBasic_Group::SetUser(const Standard_Integer theType, const Standard_Integer theForm)
{
  if (theType <= 5000)
    Standard_OutOfRange::Raise("IGESBasic_Group::SetUser");
  InitTypeAndForm(theType, theForm);
}

void IGESBasic_Group::SetNb(const Standard_Integer theNb)
{
  const Standard_Integer anOld = NbEntities();
  if (theNb == anOld || theNb <= 0)
    return;
  // Going from 3 to 5 members keeps 1 to 3 and leaves 4 and 5 null; going from 5 to 3 drops the
  // last two. A fresh array is filled, so anyone else holding the old one sees no change.
  Handle(IGESData_HArray1OfIGESEntity) aList = new IGESData_HArray1OfIGESEntity(1, theNb);
  const Standard_Integer aKept = theNb < anOld ? theNb : anOld;
  for (Standard_Integer i = 1; i <= aKept; ++i)
    aList->SetValue(i, myEntities->Value(i));
  myEntities = aList;
}

Standard_Integer IGESBasic_Group::NbEntities() const
{
  return myEntities.IsNull() ? 0 : myEntities->Length();
}

Handle(IGESData_IGESEntity) IGESBasic_Group::Entity(const Standard_Integer theNum) const
{
  if (myEntities.IsNull())
    Standard_OutOfRange::Raise();
  return myEntities->Value(theNum);
}

Handle(Standard_Transient) IGESBasic_Group::Value(const Standard_Integer theNum) const
{
  return Entity(theNum);
}

void IGESBasic_Group::SetValue(const Standard_Integer theNum, const Handle(IGESData_IGESEntity)& theEnt)
{
  if (myEntities.IsNull())
    Standard_OutOfRange::Raise();
  myEntities->SetValue(theNum, theEnt);
}
