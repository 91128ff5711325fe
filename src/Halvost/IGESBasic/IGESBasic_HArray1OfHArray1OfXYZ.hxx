/*
 * Names the shared array of XYZ arrays; rows may differ in length or be null.
 */
#ifndef IGESBasic_HArray1OfHArray1OfXYZ_HeaderFile
#define IGESBasic_HArray1OfHArray1OfXYZ_HeaderFile

#include <IGESBasic_HArray1OfHArray1.hxx>
#include <TColgp_HArray1OfXYZ.hxx>

DEFINE_HARRAY1OFHARRAY1(IGESBasic_HArray1OfHArray1OfXYZ, TColgp_HArray1OfXYZ)

#endif
