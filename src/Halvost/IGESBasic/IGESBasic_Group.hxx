// A group of entities: IGES type 402, form 1 (group), and the data of the
// forms 7 (without back pointers), 14 (ordered) and 15 (ordered without back
// pointers), each of which has its own derived class.  The member list is
// numbered from 1 and shared with whoever gave it; a null list is a group
// without members, and a member may be null.
//
// The class decides the case, the Tool and the directory rules; the type and
// form numbers (changed by SetOrdered, SetWithoutBackP and SetUser) decide
// what is written in the directory entry.
#ifndef IGESBasic_Group_HeaderFile
#define IGESBasic_Group_HeaderFile

#include <IGESData_HArray1OfIGESEntity.hxx>
#include <IGESData_IGESEntity.hxx>

DEFINE_STANDARD_HANDLE(IGESBasic_Group, IGESData_IGESEntity)

class IGESBasic_Group : public IGESData_IGESEntity
{
public:
  // Type 402, form 1, no member list.
  Standard_EXPORT IGESBasic_Group();
  // The same with theNb null members when theNb > 0.
  Standard_EXPORT explicit IGESBasic_Group(const Standard_Integer theNb);

  // Stores the list (may be null); a form 0 becomes type 402 form 1.
  // Standard_DimensionMismatch "IGESBasic_Group : Init" when the list does
  // not start at 1 (nothing changed).
  Standard_EXPORT void Init(const Handle(IGESData_HArray1OfIGESEntity)& theEntities);

  // Form changes between 1, 7, 14 and 15 (a form 0 counts as 1); other forms
  // are left alone.  The type becomes 402 when the form changes.
  Standard_EXPORT void SetOrdered(const Standard_Boolean theMode);
  Standard_EXPORT void SetWithoutBackP(const Standard_Boolean theMode);
  // Form above 7.
  Standard_EXPORT Standard_Boolean IsOrdered() const;
  // Form 7 or 15.
  Standard_EXPORT Standard_Boolean IsWithoutBackP() const;

  // A user type above 5000 with any form; Standard_OutOfRange
  // "IGESBasic_Group::SetUser" otherwise (nothing changed).
  Standard_EXPORT void SetUser(const Standard_Integer theType, const Standard_Integer theForm);

  // A new list of theNb members keeping the first ones; nothing when theNb
  // is the count or not above 0.
  Standard_EXPORT void SetNb(const Standard_Integer theNb);

  Standard_EXPORT Standard_Integer NbEntities() const;
  // Member theNum (1..NbEntities, else Standard_OutOfRange).
  Standard_EXPORT Handle(IGESData_IGESEntity) Entity(const Standard_Integer theNum) const;
  Standard_EXPORT Handle(Standard_Transient)  Value(const Standard_Integer theNum) const;
  Standard_EXPORT void SetValue(const Standard_Integer theNum, const Handle(IGESData_IGESEntity)& theEnt);

  DEFINE_STANDARD_RTTI(IGESBasic_Group)

private:
  Handle(IGESData_HArray1OfIGESEntity) myEntities;
};

#endif
