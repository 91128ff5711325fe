/*
 * Names the shared array of real arrays; rows may differ in length or be null.
 */
#ifndef IGESBasic_HArray1OfHArray1OfReal_HeaderFile
#define IGESBasic_HArray1OfHArray1OfReal_HeaderFile

#include <IGESBasic_HArray1OfHArray1.hxx>
#include <TColStd_HArray1OfReal.hxx>

DEFINE_HARRAY1OFHARRAY1(IGESBasic_HArray1OfHArray1OfReal, TColStd_HArray1OfReal)

#endif
