// Hashing of handles by the identity of their object, for the hashed maps.
#ifndef TColStd_MapTransientHasher_HeaderFile
#define TColStd_MapTransientHasher_HeaderFile

#include <Standard_Transient.hxx>

#include <cstdint>

class TColStd_MapTransientHasher
{
public:
  DEFINE_STANDARD_ALLOC

  // The bucket of theKey's object among theUpper buckets, in 1 .. theUpper.
  static Standard_Integer HashCode(const Handle(Standard_Transient)& theKey,
                                   const Standard_Integer            theUpper) noexcept
  {
    if (theUpper < 1)
      return 1;
    // Objects are aligned: the low bits carry nothing.
    const std::uintptr_t anAddress = reinterpret_cast<std::uintptr_t>(theKey.get()) >> 4;
    return static_cast<Standard_Integer>(anAddress % static_cast<std::uintptr_t>(theUpper)) + 1;
  }

  static Standard_Boolean IsEqual(const Handle(Standard_Transient)& theKey1,
                                  const Handle(Standard_Transient)& theKey2) noexcept
  {
    return theKey1 == theKey2;
  }
};

#endif
