#include <Standard.hxx>

#include <cstdlib>

Standard_Address Standard::Allocate(const Standard_Size theSize)
{
  return std::malloc(theSize != 0 ? theSize : 1);
}

void Standard::Free(const Standard_Address theStorage)
{
  std::free(theStorage);
}

Standard_Address Standard::Reallocate(const Standard_Address theStorage,
                                      const Standard_Size    theNewSize)
{
  return std::realloc(theStorage, theNewSize != 0 ? theNewSize : 1);
}
