/*
 * Names the array type whose elements are handles to Adaptor3d_HSurface objects.
 */
#ifndef Approx_Array1OfAdHSurface_HeaderFile
#define Approx_Array1OfAdHSurface_HeaderFile
#include <TCollection_Array1.hxx>
#include <Adaptor3d_HSurface.hxx>
typedef TCollection_Array1<Handle(Adaptor3d_HSurface)> Approx_Array1OfAdHSurface;
#endif
