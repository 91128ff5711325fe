/*
 * Supplies the out-of-line half of the storable type declared in the header.
 */
#include <IGESData_DefSwitch.hxx>

IMPLEMENT_STANDARD_STORABLE_TYPE(IGESData_DefSwitch)
