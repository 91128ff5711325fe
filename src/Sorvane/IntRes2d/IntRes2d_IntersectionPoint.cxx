/*
 * Expands the storable-type support of the intersection point, whose members are all inline.
 */
#include <IntRes2d_IntersectionPoint.hxx>

#include <Standard_Storable.hxx>

IMPLEMENT_STANDARD_STORABLE_TYPE(IntRes2d_IntersectionPoint)
