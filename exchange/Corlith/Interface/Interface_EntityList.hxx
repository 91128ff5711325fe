// A list of entities held by an entity: its associativities or properties.
//
// Append and Add both put the entity at the end of the list: Append is
// called where the order is meaningful, Add where it is not, and this list
// keeps the order in both cases (so a list read from a file is written back
// in the same order).  Neither removes duplicates.  A null handle adds
// nothing.
//
// Typed access: NbTypedEntities(type) counts the entities of kind type
// (IsKind); TypedEntity(type, num) gives the num-th of them (from 1), and
// num 0 asks for the only one: it gives it when exactly one entity of that
// kind is listed, and a null handle when there is none or several.  A number
// beyond the count, or negative, also gives a null handle.
#ifndef Interface_EntityList_HeaderFile
#define Interface_EntityList_HeaderFile

#include <Interface_EntityIterator.hxx>


class Interface_EntityList
{
public:
  DEFINE_STANDARD_ALLOC

  Interface_EntityList() noexcept = default;
  Standard_EXPORT Interface_EntityList(const Interface_EntityList& theOther);
  Interface_EntityList(Interface_EntityList&& theOther) noexcept
      : myBlock(theOther.myBlock)
  {
    theOther.myBlock = nullptr;
  }
  Standard_EXPORT Interface_EntityList& operator=(const Interface_EntityList& theOther);
  Standard_EXPORT Interface_EntityList& operator=(Interface_EntityList&& theOther) noexcept;
  ~Interface_EntityList() { Clear(); }

  Standard_EXPORT void Clear() noexcept;

  Standard_EXPORT void Append(const Handle(Standard_Transient)& theEntity);
  void                 Add(const Handle(Standard_Transient)& theEntity) { Append(theEntity); }

  // Removes every occurrence of theEntity.
  Standard_EXPORT void Remove(const Handle(Standard_Transient)& theEntity);
  // Removes entity theNum (1..NbEntities, else Standard_OutOfRange).
  Standard_EXPORT void Remove(const Standard_Integer theNum);

  Standard_Integer NbEntities() const noexcept { return myBlock == nullptr ? 0 : myBlock->mySize; }
  Standard_Boolean IsEmpty() const noexcept { return NbEntities() == 0; }

  // Entity theNum (1..NbEntities, else Standard_OutOfRange).
  Standard_EXPORT const Handle(Standard_Transient)& Value(const Standard_Integer theNum) const;
  // Replaces entity theNum (Standard_OutOfRange outside 1..NbEntities); a
  // null handle removes it.
  Standard_EXPORT void SetValue(const Standard_Integer theNum, const Handle(Standard_Transient)& theEntity);

  // Appends the entities, in order, to theIter.
  Standard_EXPORT void FillIterator(Interface_EntityIterator& theIter) const;
  Standard_EXPORT Interface_EntityIterator Entities() const;

  Standard_EXPORT Standard_Integer NbTypedEntities(const Handle(Standard_Type)& theType) const;
  Standard_EXPORT Handle(Standard_Transient) TypedEntity(const Handle(Standard_Type)& theType,
                                                         const Standard_Integer       theNum = 0) const;

private:
  // The entities are kept in one block, after its count and capacity; an
  // empty list has no block, so that a list costs a pointer to the many
  // entities that have none.
  struct Block
  {
    Standard_Integer mySize;
    Standard_Integer myCapacity;
  };

  Handle(Standard_Transient)* begin() const noexcept
  {
    return myBlock == nullptr ? nullptr : reinterpret_cast<Handle(Standard_Transient)*>(myBlock + 1);
  }
  Handle(Standard_Transient)* end() const noexcept { return begin() + NbEntities(); }
  // Removes the entities of ranks theFirst to the end.
  void truncate(const Standard_Integer theFirst) noexcept;

  Block* myBlock = nullptr;
};

#endif
