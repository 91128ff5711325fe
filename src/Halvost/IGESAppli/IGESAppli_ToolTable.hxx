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
#include <IGESAppli_ToolDrilledHole.hxx>
// case 2, IGESAppli_ElementResults
#include <IGESAppli_ToolElementResults.hxx>
// case 3, IGESAppli_FiniteElement
#include <IGESAppli_ToolFiniteElement.hxx>
// case 4, IGESAppli_Flow
#include <IGESAppli_ToolFlow.hxx>
// case 5, IGESAppli_FlowLineSpec
#include <IGESAppli_ToolFlowLineSpec.hxx>
// case 6, IGESAppli_LevelFunction
#include <IGESAppli_ToolLevelFunction.hxx>
// case 7, IGESAppli_LevelToPWBLayerMap
#include <IGESAppli_ToolLevelToPWBLayerMap.hxx>
// case 8, IGESAppli_LineWidening
#include <IGESAppli_ToolLineWidening.hxx>
// case 9, IGESAppli_NodalConstraint
#include <IGESAppli_ToolNodalConstraint.hxx>
// case 10, IGESAppli_NodalDisplAndRot
#include <IGESAppli_ToolNodalDisplAndRot.hxx>
// case 11, IGESAppli_NodalResults
#include <IGESAppli_ToolNodalResults.hxx>
// case 12, IGESAppli_Node
#include <IGESAppli_ToolNode.hxx>
// case 13, IGESAppli_PWBArtworkStackup
#include <IGESAppli_ToolPWBArtworkStackup.hxx>
// case 14, IGESAppli_PWBDrilledHole
#include <IGESAppli_ToolPWBDrilledHole.hxx>
// case 15, IGESAppli_PartNumber
#include <IGESAppli_ToolPartNumber.hxx>
// case 16, IGESAppli_PinNumber
#include <IGESAppli_ToolPinNumber.hxx>
// case 17, IGESAppli_PipingFlow
#include <IGESAppli_ToolPipingFlow.hxx>
// case 18, IGESAppli_ReferenceDesignator
#include <IGESAppli_ToolReferenceDesignator.hxx>
// case 19, IGESAppli_RegionRestriction
#include <IGESAppli_ToolRegionRestriction.hxx>

class IGESAppli_ToolTable
  : public IGESData_ToolTable<
    // case 1, IGESAppli_DrilledHole
    IGESData_ToolCase<IGESAppli_DrilledHole, IGESAppli_ToolDrilledHole>,
    // case 2, IGESAppli_ElementResults
    IGESData_ToolCase<IGESAppli_ElementResults, IGESAppli_ToolElementResults>,
    // case 3, IGESAppli_FiniteElement
    IGESData_ToolCase<IGESAppli_FiniteElement, IGESAppli_ToolFiniteElement>,
    // case 4, IGESAppli_Flow
    IGESData_ToolCase<IGESAppli_Flow, IGESAppli_ToolFlow>,
    // case 5, IGESAppli_FlowLineSpec
    IGESData_ToolCase<IGESAppli_FlowLineSpec, IGESAppli_ToolFlowLineSpec>,
    // case 6, IGESAppli_LevelFunction
    IGESData_ToolCase<IGESAppli_LevelFunction, IGESAppli_ToolLevelFunction>,
    // case 7, IGESAppli_LevelToPWBLayerMap
    IGESData_ToolCase<IGESAppli_LevelToPWBLayerMap, IGESAppli_ToolLevelToPWBLayerMap>,
    // case 8, IGESAppli_LineWidening
    IGESData_ToolCase<IGESAppli_LineWidening, IGESAppli_ToolLineWidening>,
    // case 9, IGESAppli_NodalConstraint
    IGESData_ToolCase<IGESAppli_NodalConstraint, IGESAppli_ToolNodalConstraint>,
    // case 10, IGESAppli_NodalDisplAndRot
    IGESData_ToolCase<IGESAppli_NodalDisplAndRot, IGESAppli_ToolNodalDisplAndRot>,
    // case 11, IGESAppli_NodalResults
    IGESData_ToolCase<IGESAppli_NodalResults, IGESAppli_ToolNodalResults>,
    // case 12, IGESAppli_Node
    IGESData_ToolCase<IGESAppli_Node, IGESAppli_ToolNode>,
    // case 13, IGESAppli_PWBArtworkStackup
    IGESData_ToolCase<IGESAppli_PWBArtworkStackup, IGESAppli_ToolPWBArtworkStackup>,
    // case 14, IGESAppli_PWBDrilledHole
    IGESData_ToolCase<IGESAppli_PWBDrilledHole, IGESAppli_ToolPWBDrilledHole>,
    // case 15, IGESAppli_PartNumber
    IGESData_ToolCase<IGESAppli_PartNumber, IGESAppli_ToolPartNumber>,
    // case 16, IGESAppli_PinNumber
    IGESData_ToolCase<IGESAppli_PinNumber, IGESAppli_ToolPinNumber>,
    // case 17, IGESAppli_PipingFlow
    IGESData_ToolCase<IGESAppli_PipingFlow, IGESAppli_ToolPipingFlow>,
    // case 18, IGESAppli_ReferenceDesignator
    IGESData_ToolCase<IGESAppli_ReferenceDesignator, IGESAppli_ToolReferenceDesignator>,
    // case 19, IGESAppli_RegionRestriction
    IGESData_ToolCase<IGESAppli_RegionRestriction, IGESAppli_ToolRegionRestriction>>
{
};

#endif
