#include <Standard_Storable.hxx>

const Handle_Standard_Type& Standard_Storable_Type_()
{
  static const Handle_Standard_Type THE_TYPE(
    new Standard_Type("Standard_Storable", sizeof(Standard_Storable), Handle_Standard_Type()));
  return THE_TYPE;
}
