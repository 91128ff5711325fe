// Run-time descriptor of a class: its name, the size of one object and its
// ancestors.  One descriptor is built per class, the first time its type
// function (C_Type_()) is called; descriptors are compared by identity.
#ifndef Standard_Type_HeaderFile
#define Standard_Type_HeaderFile

#include <Standard_Transient.hxx>
#include <Standard_OStream.hxx>

#include <vector>

class Standard_Type : public Standard_Transient
{
public:
  // A class with one direct parent (null for a root class).
  Standard_EXPORT Standard_Type(const Standard_CString     theName,
                                const Standard_Size        theSize,
                                const Handle_Standard_Type& theParent);

  // The historical form: theAncestors lists the ancestors' descriptors,
  // nearest first, and ends with a null handle; the first theNbParents of
  // them are direct parents.  theFields is not used.
  Standard_EXPORT Standard_Type(const Standard_CString      theName,
                                const Standard_Size         theSize,
                                const Standard_Integer      theNbParents,
                                const Handle_Standard_Type* theAncestors,
                                const Standard_Address      theFields = nullptr);

  Standard_EXPORT ~Standard_Type() override;

  Standard_CString Name() const noexcept { return myName; }
  Standard_Size    Size() const noexcept { return mySize; }

  // The direct parent, null for a root class.
  const Handle_Standard_Type& Parent() const noexcept;

  Standard_Integer NumberOfParent() const noexcept { return myNbParents; }
  Standard_Integer NumberOfAncestor() const noexcept
  {
    return static_cast<Standard_Integer>(myAncestors.size());
  }

  // The ancestors, nearest first.
  const std::vector<Handle_Standard_Type>& Ancestors() const noexcept { return myAncestors; }

  // True when this class is theOther or derives from it.
  Standard_EXPORT Standard_Boolean SubType(const Handle_Standard_Type& theOther) const;
  Standard_EXPORT Standard_Boolean SubType(const Standard_CString theOtherName) const;

  Standard_EXPORT void Print(Standard_OStream& theStream) const;

  Standard_EXPORT const Handle_Standard_Type& DynamicType() const override;

private:
  Standard_Type(const Standard_Type&)            = delete;
  Standard_Type& operator=(const Standard_Type&) = delete;

  char*                             myName;
  Standard_Size                     mySize;
  Standard_Integer                  myNbParents;
  std::vector<Handle_Standard_Type> myAncestors;
};

Standard_EXPORT const Handle_Standard_Type& Standard_Type_Type_();

Standard_EXPORT Standard_OStream& operator<<(Standard_OStream& theStream,
                                             const Handle_Standard_Type& theType);

#endif
