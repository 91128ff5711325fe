// The cases of the IGESDimen package, in case order (the class names in
// character-code order): the position of an entity class here is its case
// number in the protocol and the modules.  A slot written IGESData_NoCase
// keeps its number for a class the package does not hold yet: the package
// then recognises no type and form for it (IGESDimen_ReadWriteModule).
#ifndef IGESDimen_ToolTable_HeaderFile
#define IGESDimen_ToolTable_HeaderFile

#include <IGESData_ToolHelpers.hxx>

// Notes, labels, symbols and leaders.
#include <IGESDimen_ToolGeneralLabel.hxx>
#include <IGESDimen_ToolGeneralNote.hxx>
#include <IGESDimen_ToolGeneralSymbol.hxx>
#include <IGESDimen_ToolLeaderArrow.hxx>
#include <IGESDimen_ToolNewGeneralNote.hxx>

// Dimensions, properties, geometry links, centre lines, sections and
// witness lines.
#include <IGESDimen_ToolAngularDimension.hxx>
#include <IGESDimen_ToolBasicDimension.hxx>
#include <IGESDimen_ToolCenterLine.hxx>
#include <IGESDimen_ToolCurveDimension.hxx>
#include <IGESDimen_ToolDiameterDimension.hxx>
#include <IGESDimen_ToolDimensionDisplayData.hxx>
#include <IGESDimen_ToolDimensionTolerance.hxx>
#include <IGESDimen_ToolDimensionUnits.hxx>
#include <IGESDimen_ToolDimensionedGeometry.hxx>
#include <IGESDimen_ToolFlagNote.hxx>
#include <IGESDimen_ToolLinearDimension.hxx>
#include <IGESDimen_ToolNewDimensionedGeometry.hxx>
#include <IGESDimen_ToolOrdinateDimension.hxx>
#include <IGESDimen_ToolPointDimension.hxx>
#include <IGESDimen_ToolRadiusDimension.hxx>
#include <IGESDimen_ToolSection.hxx>
#include <IGESDimen_ToolSectionedArea.hxx>
#include <IGESDimen_ToolWitnessLine.hxx>

class IGESDimen_ToolTable
    : public IGESData_ToolTable<IGESData_ToolCase<IGESDimen_AngularDimension, IGESDimen_ToolAngularDimension>,
                                IGESData_ToolCase<IGESDimen_BasicDimension, IGESDimen_ToolBasicDimension>,
                                IGESData_ToolCase<IGESDimen_CenterLine, IGESDimen_ToolCenterLine>,
                                IGESData_ToolCase<IGESDimen_CurveDimension, IGESDimen_ToolCurveDimension>,
                                IGESData_ToolCase<IGESDimen_DiameterDimension, IGESDimen_ToolDiameterDimension>,
                                IGESData_ToolCase<IGESDimen_DimensionDisplayData, IGESDimen_ToolDimensionDisplayData>,
                                IGESData_ToolCase<IGESDimen_DimensionTolerance, IGESDimen_ToolDimensionTolerance>,
                                IGESData_ToolCase<IGESDimen_DimensionUnits, IGESDimen_ToolDimensionUnits>,
                                IGESData_ToolCase<IGESDimen_DimensionedGeometry, IGESDimen_ToolDimensionedGeometry>,
                                IGESData_ToolCase<IGESDimen_FlagNote, IGESDimen_ToolFlagNote>,
                                IGESData_ToolCase<IGESDimen_GeneralLabel, IGESDimen_ToolGeneralLabel>,
                                IGESData_ToolCase<IGESDimen_GeneralNote, IGESDimen_ToolGeneralNote>,
                                IGESData_ToolCase<IGESDimen_GeneralSymbol, IGESDimen_ToolGeneralSymbol>,
                                IGESData_ToolCase<IGESDimen_LeaderArrow, IGESDimen_ToolLeaderArrow>,
                                IGESData_ToolCase<IGESDimen_LinearDimension, IGESDimen_ToolLinearDimension>,
                                IGESData_ToolCase<IGESDimen_NewDimensionedGeometry, IGESDimen_ToolNewDimensionedGeometry>,
                                IGESData_ToolCase<IGESDimen_NewGeneralNote, IGESDimen_ToolNewGeneralNote>,
                                IGESData_ToolCase<IGESDimen_OrdinateDimension, IGESDimen_ToolOrdinateDimension>,
                                IGESData_ToolCase<IGESDimen_PointDimension, IGESDimen_ToolPointDimension>,
                                IGESData_ToolCase<IGESDimen_RadiusDimension, IGESDimen_ToolRadiusDimension>,
                                IGESData_ToolCase<IGESDimen_Section, IGESDimen_ToolSection>,
                                IGESData_ToolCase<IGESDimen_SectionedArea, IGESDimen_ToolSectionedArea>,
                                IGESData_ToolCase<IGESDimen_WitnessLine, IGESDimen_ToolWitnessLine>
                                >
{
};

#endif
