// Growable array of mesh records, items addressed from 0.
//
// The items live in a block vector (256 items a block): growth adds blocks
// and never moves the items stored.  The array keeps an item count, the
// size last given to Init (the allocated count) and a growth step.  After
// Init and after every IncrementNbItems the slot at index NbItems() exists,
// so the next item is written in place and then counted.
//
// Item access checks the index against the storage, not the item count:
// slots between the two hold default or earlier items.  An index below 0
// or beyond the storage, and Init with a negative size, raise
// Standard_OutOfRange.
#ifndef IntPolyh_Array_HeaderFile
#define IntPolyh_Array_HeaderFile

#include <NCollection_Vector.hxx>
#include <Standard_DefineAlloc.hxx>

template <class Type>
class IntPolyh_Array
{
public:
  DEFINE_STANDARD_ALLOC

  explicit IntPolyh_Array(const Standard_Integer theIncrement = 256)
      : myVectorOfType(256), myNbAllocated(0), myNbItems(0), myIncrement(theIncrement)
  {
  }

  // Indices 0 .. aN exist afterwards (the slot aN holds a default item);
  // the item count stays.
  void Init(const Standard_Integer aN)
  {
    myVectorOfType.SetValue(aN, Type());
    myNbAllocated = aN;
  }

  Standard_Integer NbItems() const noexcept { return myNbItems; }
  Standard_Integer NbAllocated() const noexcept { return myNbAllocated; }

  void SetNbItems(const Standard_Integer aNb) noexcept { myNbItems = aNb; }

  // Counts one more item and grows the storage by the increment when the
  // count reaches the allocated count.
  void IncrementNbItems()
  {
    ++myNbItems;
    if (myNbItems >= myNbAllocated)
      Init(myNbAllocated + myIncrement);
  }

  const Type& Value(const Standard_Integer aIndex) const { return myVectorOfType.Value(aIndex); }
  Type&       ChangeValue(const Standard_Integer aIndex) { return myVectorOfType.ChangeValue(aIndex); }

  const Type& operator[](const Standard_Integer aIndex) const { return Value(aIndex); }
  Type&       operator[](const Standard_Integer aIndex) { return ChangeValue(aIndex); }

private:
  NCollection_Vector<Type> myVectorOfType;
  Standard_Integer         myNbAllocated;
  Standard_Integer         myNbItems;
  Standard_Integer         myIncrement;
};

#endif
