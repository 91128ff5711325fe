// The cases of the IGESDefs package, in case order (the class names in
// character-code order): the position of an entity class here is its case
// number in the protocol and the modules.  A slot written IGESData_NoCase
// keeps its number for a class the package does not hold yet: the package
// then recognises no type and form for it (IGESDefs_ReadWriteModule).
//
//   1 associativity definition   2 attribute definition   3 attribute table
//   4 generic data               5 macro definition       6 tabular data
//   7 units data
#ifndef IGESDefs_ToolTable_HeaderFile
#define IGESDefs_ToolTable_HeaderFile

#include <IGESData_ToolHelpers.hxx>

#include <IGESDefs_ToolAssociativityDef.hxx>
#include <IGESDefs_ToolAttributeDef.hxx>
#include <IGESDefs_ToolAttributeTable.hxx>
#include <IGESDefs_ToolGenericData.hxx>
#include <IGESDefs_ToolMacroDef.hxx>
#include <IGESDefs_ToolTabularData.hxx>
#include <IGESDefs_ToolUnitsData.hxx>

class IGESDefs_ToolTable
    : public IGESData_ToolTable<IGESData_ToolCase<IGESDefs_AssociativityDef, IGESDefs_ToolAssociativityDef>,
                                IGESData_ToolCase<IGESDefs_AttributeDef, IGESDefs_ToolAttributeDef>,
                                IGESData_ToolCase<IGESDefs_AttributeTable, IGESDefs_ToolAttributeTable>,
                                IGESData_ToolCase<IGESDefs_GenericData, IGESDefs_ToolGenericData>,
                                IGESData_ToolCase<IGESDefs_MacroDef, IGESDefs_ToolMacroDef>,
                                IGESData_ToolCase<IGESDefs_TabularData, IGESDefs_ToolTabularData>,
                                IGESData_ToolCase<IGESDefs_UnitsData, IGESDefs_ToolUnitsData>>
{
};

#endif
