/*
 * Invokes the implementation macro matching the box array class its header declares.
 */
#include <Bnd_HArray1OfBox.hxx>
IMPLEMENT_HARRAY1(Bnd_HArray1OfBox)
