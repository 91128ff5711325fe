#include <Standard_Storable.hxx>

const Handle_Standard_Type& Standard_Storable_Type_()
{
  // Descriptors live to the end of the process (see IMPLEMENT_STANDARD_TYPE).
  static const Handle_Standard_Type* const THE_TYPE = new Handle_Standard_Type(
    new Standard_Type("Standard_Storable", sizeof(Standard_Storable), Handle_Standard_Type()));
  return *THE_TYPE;
}
