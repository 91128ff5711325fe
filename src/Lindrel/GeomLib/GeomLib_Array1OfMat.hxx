/*
 * Names the one-dimensional OCCT array whose elements are gp_Mat matrices.
 */
#ifndef GeomLib_Array1OfMat_HeaderFile
#define GeomLib_Array1OfMat_HeaderFile

#include <TCollection_Array1.hxx>
#include <gp_Mat.hxx>

typedef TCollection_Array1<gp_Mat> GeomLib_Array1OfMat;

#endif
