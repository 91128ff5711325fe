// The cases of the IGESAppli package, in case order (the class names in
// character-code order): the position of an entity class here is its case
// number in the protocol and the modules.  A slot written IGESData_NoCase
// keeps its number for a class the package does not hold yet: the package
// then recognises no type and form for it (IGESAppli_ReadWriteModule).
//
// Each case has its own two lines below, in the includes and in the table,
// each pair led by a line naming the case: a class comes in by changing
// only its own lines.
#ifndef IGESAppli_ToolTable_HeaderFile
#define IGESAppli_ToolTable_HeaderFile

#include <IGESData_ToolHelpers.hxx>

// case 1, IGESAppli_DrilledHole
// (not held yet)
// case 2, IGESAppli_ElementResults
// (not held yet)
// case 3, IGESAppli_FiniteElement
#include <IGESAppli_ToolFiniteElement.hxx>
// case 4, IGESAppli_Flow
// (not held yet)
// case 5, IGESAppli_FlowLineSpec
// (not held yet)
// case 6, IGESAppli_LevelFunction
// (not held yet)
// case 7, IGESAppli_LevelToPWBLayerMap
// (not held yet)
// case 8, IGESAppli_LineWidening
// (not held yet)
// case 9, IGESAppli_NodalConstraint
#include <IGESAppli_ToolNodalConstraint.hxx>
// case 10, IGESAppli_NodalDisplAndRot
// (not held yet)
// case 11, IGESAppli_NodalResults
// (not held yet)
// case 12, IGESAppli_Node
#include <IGESAppli_ToolNode.hxx>
// case 13, IGESAppli_PWBArtworkStackup
// (not held yet)
// case 14, IGESAppli_PWBDrilledHole
// (not held yet)
// case 15, IGESAppli_PartNumber
// (not held yet)
// case 16, IGESAppli_PinNumber
// (not held yet)
// case 17, IGESAppli_PipingFlow
// (not held yet)
// case 18, IGESAppli_ReferenceDesignator
// (not held yet)
// case 19, IGESAppli_RegionRestriction
// (not held yet)

class IGESAppli_ToolTable
  : public IGESData_ToolTable<
    // case 1, IGESAppli_DrilledHole
    IGESData_NoCase,
    // case 2, IGESAppli_ElementResults
    IGESData_NoCase,
    // case 3, IGESAppli_FiniteElement
    IGESData_ToolCase<IGESAppli_FiniteElement, IGESAppli_ToolFiniteElement>,
    // case 4, IGESAppli_Flow
    IGESData_NoCase,
    // case 5, IGESAppli_FlowLineSpec
    IGESData_NoCase,
    // case 6, IGESAppli_LevelFunction
    IGESData_NoCase,
    // case 7, IGESAppli_LevelToPWBLayerMap
    IGESData_NoCase,
    // case 8, IGESAppli_LineWidening
    IGESData_NoCase,
    // case 9, IGESAppli_NodalConstraint
    IGESData_ToolCase<IGESAppli_NodalConstraint, IGESAppli_ToolNodalConstraint>,
    // case 10, IGESAppli_NodalDisplAndRot
    IGESData_NoCase,
    // case 11, IGESAppli_NodalResults
    IGESData_NoCase,
    // case 12, IGESAppli_Node
    IGESData_ToolCase<IGESAppli_Node, IGESAppli_ToolNode>,
    // case 13, IGESAppli_PWBArtworkStackup
    IGESData_NoCase,
    // case 14, IGESAppli_PWBDrilledHole
    IGESData_NoCase,
    // case 15, IGESAppli_PartNumber
    IGESData_NoCase,
    // case 16, IGESAppli_PinNumber
    IGESData_NoCase,
    // case 17, IGESAppli_PipingFlow
    IGESData_NoCase,
    // case 18, IGESAppli_ReferenceDesignator
    IGESData_NoCase,
    // case 19, IGESAppli_RegionRestriction
    IGESData_NoCase>
{
};

#endif
