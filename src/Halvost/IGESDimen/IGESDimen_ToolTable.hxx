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

class IGESDimen_ToolTable
    : public IGESData_ToolTable<IGESData_NoCase, // 1 IGESDimen_AngularDimension
                                IGESData_NoCase, // 2 IGESDimen_BasicDimension
                                IGESData_NoCase, // 3 IGESDimen_CenterLine
                                IGESData_NoCase, // 4 IGESDimen_CurveDimension
                                IGESData_NoCase, // 5 IGESDimen_DiameterDimension
                                IGESData_NoCase, // 6 IGESDimen_DimensionDisplayData
                                IGESData_NoCase, // 7 IGESDimen_DimensionTolerance
                                IGESData_NoCase, // 8 IGESDimen_DimensionUnits
                                IGESData_NoCase, // 9 IGESDimen_DimensionedGeometry
                                IGESData_NoCase, // 10 IGESDimen_FlagNote
                                IGESData_ToolCase<IGESDimen_GeneralLabel, IGESDimen_ToolGeneralLabel>,
                                IGESData_ToolCase<IGESDimen_GeneralNote, IGESDimen_ToolGeneralNote>,
                                IGESData_ToolCase<IGESDimen_GeneralSymbol, IGESDimen_ToolGeneralSymbol>,
                                IGESData_ToolCase<IGESDimen_LeaderArrow, IGESDimen_ToolLeaderArrow>,
                                IGESData_NoCase, // 15 IGESDimen_LinearDimension
                                IGESData_NoCase, // 16 IGESDimen_NewDimensionedGeometry
                                IGESData_ToolCase<IGESDimen_NewGeneralNote, IGESDimen_ToolNewGeneralNote>,
                                IGESData_NoCase, // 18 IGESDimen_OrdinateDimension
                                IGESData_NoCase, // 19 IGESDimen_PointDimension
                                IGESData_NoCase, // 20 IGESDimen_RadiusDimension
                                IGESData_NoCase, // 21 IGESDimen_Section
                                IGESData_NoCase, // 22 IGESDimen_SectionedArea
                                IGESData_NoCase  // 23 IGESDimen_WitnessLine
                                >
{
};

#endif
