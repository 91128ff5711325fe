/*
 * Names a two-dimensional array whose cells are handles to separate arrays of reals.
 */
#ifndef IGESBasic_Array2OfHArray1OfReal_HeaderFile
#define IGESBasic_Array2OfHArray1OfReal_HeaderFile

#include <TCollection_Array2.hxx>
#include <TColStd_HArray1OfReal.hxx>

typedef TCollection_Array2<Handle(TColStd_HArray1OfReal)> IGESBasic_Array2OfHArray1OfReal;

#endif
