// Services shared by the kernel's collections.
#ifndef TCollection_HeaderFile
#define TCollection_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <Standard_TypeDef.hxx>

class TCollection
{
public:
  DEFINE_STANDARD_ALLOC

  // The number of buckets a hashed map takes for theN keys: a prime of a
  // fixed, roughly doubling series (from 101), the smallest not below theN,
  // or the largest of the series.
  Standard_EXPORT static Standard_Integer NextPrimeForMap(const Standard_Integer theN);

  // The largest number of buckets the series offers.
  Standard_EXPORT static Standard_Integer LargestPrimeForMap();
};

#endif
