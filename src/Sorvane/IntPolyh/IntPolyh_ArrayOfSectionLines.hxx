/*
 * Names the array type for section lines, an instance of IntPolyh_Array.
 */
#ifndef IntPolyh_ArrayOfSectionLines_HeaderFile
#define IntPolyh_ArrayOfSectionLines_HeaderFile
#include <IntPolyh_Array.hxx>
#include <IntPolyh_SectionLine.hxx>
typedef IntPolyh_Array<IntPolyh_SectionLine> IntPolyh_ArrayOfSectionLines;
#endif
