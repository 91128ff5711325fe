// The cases of the IGESBasic package, in case order: the position of an
// entity class here is its case number in the protocol and the modules.
#ifndef IGESBasic_ToolTable_HeaderFile
#define IGESBasic_ToolTable_HeaderFile

#include <IGESBasic_ToolAssocGroupType.hxx>
#include <IGESBasic_ToolExternalRefFile.hxx>
#include <IGESBasic_ToolExternalRefFileIndex.hxx>
#include <IGESBasic_ToolExternalRefFileName.hxx>
#include <IGESBasic_ToolExternalRefLibName.hxx>
#include <IGESBasic_ToolExternalRefName.hxx>
#include <IGESBasic_ToolExternalReferenceFile.hxx>
#include <IGESBasic_ToolGroup.hxx>
#include <IGESBasic_ToolGroupWithoutBackP.hxx>
#include <IGESBasic_ToolHierarchy.hxx>
#include <IGESBasic_ToolName.hxx>
#include <IGESBasic_ToolOrderedGroup.hxx>
#include <IGESBasic_ToolOrderedGroupWithoutBackP.hxx>
#include <IGESBasic_ToolSingleParent.hxx>
#include <IGESBasic_ToolSingularSubfigure.hxx>
#include <IGESBasic_ToolSubfigureDef.hxx>
#include <IGESData_ToolHelpers.hxx>

typedef IGESData_ToolTable<IGESData_ToolCase<IGESBasic_AssocGroupType, IGESBasic_ToolAssocGroupType>,
                           IGESData_ToolCase<IGESBasic_ExternalRefFile, IGESBasic_ToolExternalRefFile>,
                           IGESData_ToolCase<IGESBasic_ExternalRefFileIndex, IGESBasic_ToolExternalRefFileIndex>,
                           IGESData_ToolCase<IGESBasic_ExternalRefFileName, IGESBasic_ToolExternalRefFileName>,
                           IGESData_ToolCase<IGESBasic_ExternalRefLibName, IGESBasic_ToolExternalRefLibName>,
                           IGESData_ToolCase<IGESBasic_ExternalRefName, IGESBasic_ToolExternalRefName>,
                           IGESData_ToolCase<IGESBasic_ExternalReferenceFile, IGESBasic_ToolExternalReferenceFile>,
                           IGESData_ToolCase<IGESBasic_Group, IGESBasic_ToolGroup>,
                           IGESData_ToolCase<IGESBasic_GroupWithoutBackP, IGESBasic_ToolGroupWithoutBackP>,
                           IGESData_ToolCase<IGESBasic_Hierarchy, IGESBasic_ToolHierarchy>,
                           IGESData_ToolCase<IGESBasic_Name, IGESBasic_ToolName>,
                           IGESData_ToolCase<IGESBasic_OrderedGroup, IGESBasic_ToolOrderedGroup>,
                           IGESData_ToolCase<IGESBasic_OrderedGroupWithoutBackP, IGESBasic_ToolOrderedGroupWithoutBackP>,
                           IGESData_ToolCase<IGESBasic_SingleParent, IGESBasic_ToolSingleParent>,
                           IGESData_ToolCase<IGESBasic_SingularSubfigure, IGESBasic_ToolSingularSubfigure>,
                           IGESData_ToolCase<IGESBasic_SubfigureDef, IGESBasic_ToolSubfigureDef>>
  IGESBasic_ToolTable;

#endif
