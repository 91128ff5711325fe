/*
 * Names the shared array of XY arrays; rows may differ in length or be null.
 */
#ifndef IGESBasic_HArray1OfHArray1OfXY_HeaderFile
#define IGESBasic_HArray1OfHArray1OfXY_HeaderFile

#include <IGESBasic_HArray1OfHArray1.hxx>
#include <TColgp_HArray1OfXY.hxx>

DEFINE_HARRAY1OFHARRAY1(IGESBasic_HArray1OfHArray1OfXY, TColgp_HArray1OfXY)

#endif
