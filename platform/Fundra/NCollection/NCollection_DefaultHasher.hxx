// Hasher used by the maps when none is given.
//
// A hasher of keys K offers two static functions:
//   HashCode(key, upper) -> int   a hash code in 1..upper for a table of
//                                 upper buckets (the maps reduce any other
//                                 value modulo upper);
//   IsEqual(key1, key2)  -> bool  key equality; equal keys must have equal
//                                 hash codes.
// This one hashes with std::hash and compares with operator==: it serves
// integers, reals, pointers and handles (compared by identity).
#ifndef NCollection_DefaultHasher_HeaderFile
#define NCollection_DefaultHasher_HeaderFile

#include <Standard_TypeDef.hxx>

#include <functional>

template <class TheKeyType>
struct NCollection_DefaultHasher
{
  static Standard_Integer HashCode(const TheKeyType& theKey, const Standard_Integer theUpper)
  {
    return static_cast<Standard_Integer>(std::hash<TheKeyType>()(theKey) % static_cast<std::size_t>(theUpper))
         + 1;
  }

  static Standard_Boolean IsEqual(const TheKeyType& theKey1, const TheKeyType& theKey2)
  {
    return theKey1 == theKey2;
  }
};

#endif
