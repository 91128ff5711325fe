// Root descriptor of the registered value classes.
#ifndef Standard_Storable_HeaderFile
#define Standard_Storable_HeaderFile

#include <Standard_DefineHandle.hxx>

class Standard_Storable
{
public:
  DEFINE_STANDARD_ALLOC
};

Standard_EXPORT const Handle_Standard_Type& Standard_Storable_Type_();

#endif
