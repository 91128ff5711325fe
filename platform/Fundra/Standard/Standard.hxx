// Memory services of the kernel.
#ifndef Standard_HeaderFile
#define Standard_HeaderFile

#include <Standard_TypeDef.hxx>

class Standard
{
public:
  // A block of at least theSize bytes, or a null address when the memory is
  // not available: callers that can recover test the result.
  Standard_EXPORT static Standard_Address Allocate(const Standard_Size theSize);

  // Releases a block given by Allocate; a null address is ignored.
  Standard_EXPORT static void Free(const Standard_Address theStorage);

  // Resizes a block given by Allocate; a null result leaves the block as it was.
  Standard_EXPORT static Standard_Address Reallocate(const Standard_Address theStorage,
                                                     const Standard_Size    theNewSize);
};

#endif
