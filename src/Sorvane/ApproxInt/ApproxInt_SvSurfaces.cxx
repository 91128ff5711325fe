/*
 * Gives the destructor its out-of-line body, which does nothing itself.
 */
#include <ApproxInt_SvSurfaces.hxx>

ApproxInt_SvSurfaces::~ApproxInt_SvSurfaces() {}
