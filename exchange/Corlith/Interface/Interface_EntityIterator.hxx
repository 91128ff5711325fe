// A list of entities built by appending, walked in the order of filling.
//
// GetOneItem and AddItem append an entity; a null handle adds nothing.  The
// list keeps duplicates: it is a plain list, not a set.  AddList appends the
// items of a sequence in their order (a null sequence, or a null item in it,
// adds nothing).
//
// Walk: Start(), then while More(): Value(), Next().  Value raises
// Standard_NoSuchObject when More() is false.
#ifndef Interface_EntityIterator_HeaderFile
#define Interface_EntityIterator_HeaderFile

#include <Standard_Transient.hxx>
#include <TColStd_HSequenceOfTransient.hxx>

#include <vector>

class Interface_EntityIterator
{
public:
  DEFINE_STANDARD_ALLOC

  Interface_EntityIterator() = default;
  Standard_EXPORT explicit Interface_EntityIterator(const Handle(TColStd_HSequenceOfTransient)& theList);

  Standard_EXPORT void AddList(const Handle(TColStd_HSequenceOfTransient)& theList);

  void AddItem(const Handle(Standard_Transient)& theEntity)
  {
    if (!theEntity.IsNull())
      myItems.push_back(theEntity);
  }
  void GetOneItem(const Handle(Standard_Transient)& theEntity) { AddItem(theEntity); }

  Standard_Integer NbEntities() const noexcept { return static_cast<Standard_Integer>(myItems.size()); }

  // The number of items of kind theType.
  Standard_EXPORT Standard_Integer NbTyped(const Handle(Standard_Type)& theType) const;
  // The items of kind theType, in order.
  Standard_EXPORT Interface_EntityIterator Typed(const Handle(Standard_Type)& theType) const;

  void             Start() const noexcept { myCurrent = 0; }
  Standard_Boolean More() const noexcept { return myCurrent < myItems.size(); }
  void             Next() const noexcept
  {
    if (myCurrent < myItems.size())
      ++myCurrent;
  }
  Standard_EXPORT const Handle(Standard_Transient)& Value() const;

  // A new sequence holding the items in order.
  Standard_EXPORT Handle(TColStd_HSequenceOfTransient) Content() const;

  // Empties the list.
  void Destroy()
  {
    myItems.clear();
    myCurrent = 0;
  }

  // The items, for direct reading.
  const std::vector<Handle(Standard_Transient)>& Items() const noexcept { return myItems; }

private:
  std::vector<Handle(Standard_Transient)> myItems;
  mutable std::size_t                     myCurrent = 0;
};

#endif
