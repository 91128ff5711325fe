/*
 * Entries live in an array inside the object when there are at most THE_INLINE_SIZE of them, and
 * otherwise in a block from Standard_ArrayStorage. myData points to whichever is in use, and
 * myIsOwner tells the destructor whether there is a block to release. Constructors set the bounds
 * first, because allocate() picks the storage from them.
 */
#include <math_IntegerVector.hxx>

#include <Standard_ArrayStorage.hxx>

#include <cstring>

// Call this once per object: it overwrites myData without releasing anything. 16 entries stay
// inside the object, 17 take a block.
void math_IntegerVector::allocate()
{
  // An upper bound one below the lower is the valid empty vector.
  if (myUpper < myLower - 1)
    Standard_RangeError::Raise(" ");
  const Standard_Integer aLen = Length();
  if (aLen <= THE_INLINE_SIZE)
  {
    myData    = myInline;
    myIsOwner = Standard_False;
  }
  else
  {
    myData    = Standard_ArrayStorage::Create<Standard_Integer>(static_cast<Standard_Size>(aLen));
    myIsOwner = Standard_True;
  }
}

math_IntegerVector::math_IntegerVector(const Standard_Integer theLower, const Standard_Integer theUpper)
    : myLower(theLower), myUpper(theUpper), myData(nullptr), myIsOwner(Standard_False)
{
  allocate();
}

math_IntegerVector::math_IntegerVector(const Standard_Integer theLower, const Standard_Integer theUpper,
                                       const Standard_Integer theInitialValue)
    : myLower(theLower), myUpper(theUpper), myData(nullptr), myIsOwner(Standard_False)
{
  allocate();
  Init(theInitialValue);
}

math_IntegerVector::math_IntegerVector(const math_IntegerVector& theOther)
    : myLower(theOther.myLower), myUpper(theOther.myUpper), myData(nullptr), myIsOwner(Standard_False)
{
  allocate();
  if (Length() > 0)
    std::memcpy(myData, theOther.myData, sizeof(Standard_Integer) * static_cast<Standard_Size>(Length()));
}

math_IntegerVector::math_IntegerVector(math_IntegerVector&& theOther) noexcept
    : myLower(theOther.myLower), myUpper(theOther.myUpper), myData(nullptr), myIsOwner(Standard_False)
{
  if (theOther.myIsOwner)
  {
    myData             = theOther.myData;
    myIsOwner          = Standard_True;
    // The source becomes an empty vector on its own inline array, so its destructor cannot release
    // the block that now belongs here.
    theOther.myData    = theOther.myInline;
    theOther.myIsOwner = Standard_False;
    theOther.myUpper   = theOther.myLower - 1;
  }
  else
  {
    // Inline entries cannot change hands by pointer, since they are part of the source object;
    // they are copied and the source keeps its values.
    myData = myInline;
    if (Length() > 0)
      std::memcpy(myData, theOther.myData, sizeof(Standard_Integer) * static_cast<Standard_Size>(Length()));
  }
}

math_IntegerVector::~math_IntegerVector()
{
  if (myIsOwner)
    Standard_ArrayStorage::Release(myData);
}

math_IntegerVector& math_IntegerVector::Initialized(const math_IntegerVector& theOther)
{
  if (&theOther == this)
    return *this;
  if (theOther.Length() != Length())
    Standard_DimensionError::Raise(" ");
  if (Length() > 0)
    std::memmove(myData, theOther.myData, sizeof(Standard_Integer) * static_cast<Standard_Size>(Length()));
  return *this;
}

void math_IntegerVector::Init(const Standard_Integer theInitialValue)
{
  const Standard_Integer aLen = Length();
  for (Standard_Integer i = 0; i < aLen; ++i)
    myData[i] = theInitialValue;
}

void math_IntegerVector::Set(const Standard_Integer theI1, const Standard_Integer theI2,
                             const math_IntegerVector& theV)
{
  // theI2 = theI1 - 1 names an empty range and goes with an empty theV.
  if (theI1 < myLower || theI2 > myUpper || theI2 < theI1 - 1)
    Standard_RangeError::Raise(" ");
  if (theI2 - theI1 + 1 != theV.Length())
    Standard_DimensionError::Raise(" ");
  // In a vector numbered 5..10, Set(7, 8, v) writes offsets 2 and 3.
  for (Standard_Integer i = 0; i < theV.Length(); ++i)
    myData[theI1 - myLower + i] = theV.myData[i];
}

void math_IntegerVector::Dump(Standard_OStream& theStream) const
{
  theStream << "math_IntegerVector of Length = " << Length() << "\n";
  for (Standard_Integer i = myLower; i <= myUpper; ++i)
    theStream << "math_IntegerVector(" << i << ") = " << myData[i - myLower] << "\n";
}
