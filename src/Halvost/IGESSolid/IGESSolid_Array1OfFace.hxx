/*
 * Names the array type whose elements are handles to shared faces.
 */
#ifndef IGESSolid_Array1OfFace_HeaderFile
#define IGESSolid_Array1OfFace_HeaderFile
#include <IGESSolid_Face.hxx>
#include <TCollection_Array1.hxx>
typedef TCollection_Array1<Handle(IGESSolid_Face)> IGESSolid_Array1OfFace;
#endif
