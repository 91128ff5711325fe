/*
 * Invokes the implementation macro matching the sphere array class its header declares.
 */
#include <Bnd_HArray1OfSphere.hxx>
IMPLEMENT_HARRAY1(Bnd_HArray1OfSphere)
