/*
 * Names an array of text font definition handles, its bounds given at construction.
 */
#ifndef IGESGraph_Array1OfTextFontDef_HeaderFile
#define IGESGraph_Array1OfTextFontDef_HeaderFile
#include <IGESGraph_TextFontDef.hxx>
#include <TCollection_Array1.hxx>
typedef TCollection_Array1<Handle(IGESGraph_TextFontDef)> IGESGraph_Array1OfTextFontDef;
#endif
