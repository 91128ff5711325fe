// A list of lists of text display templates, one list per attribute of an
// attribute definition (IGESDefs_AttributeDef).
#ifndef IGESDefs_HArray1OfHArray1OfTextDisplayTemplate_HeaderFile
#define IGESDefs_HArray1OfHArray1OfTextDisplayTemplate_HeaderFile

#include <IGESBasic_HArray1OfHArray1.hxx>
#include <IGESGraph_HArray1OfTextDisplayTemplate.hxx>

DEFINE_HARRAY1OFHARRAY1(IGESDefs_HArray1OfHArray1OfTextDisplayTemplate, IGESGraph_HArray1OfTextDisplayTemplate)

#endif
