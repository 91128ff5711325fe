// Hashing of integer keys for the hashed maps.
#ifndef TColStd_MapIntegerHasher_HeaderFile
#define TColStd_MapIntegerHasher_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <Standard_Integer.hxx>

class TColStd_MapIntegerHasher
{
public:
  DEFINE_STANDARD_ALLOC

  // The bucket of theKey among theUpper buckets, in 1 .. theUpper.
  static Standard_Integer HashCode(const Standard_Integer theKey, const Standard_Integer theUpper) noexcept
  {
    return ::HashCode(theKey, theUpper);
  }

  static Standard_Boolean IsEqual(const Standard_Integer theKey1, const Standard_Integer theKey2) noexcept
  {
    return theKey1 == theKey2;
  }
};

#endif
