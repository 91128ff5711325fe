// The cases of the IGESGraph package, in case order: the position of an
// entity class here is its case number in the protocol and the modules.
// The order is alphabetical but for cases 8 and 9.
#ifndef IGESGraph_ToolTable_HeaderFile
#define IGESGraph_ToolTable_HeaderFile

#include <IGESData_ToolHelpers.hxx>
#include <IGESGraph_ToolColor.hxx>
#include <IGESGraph_ToolDefinitionLevel.hxx>
#include <IGESGraph_ToolDrawingSize.hxx>
#include <IGESGraph_ToolDrawingUnits.hxx>
#include <IGESGraph_ToolHighLight.hxx>
#include <IGESGraph_ToolIntercharacterSpacing.hxx>
#include <IGESGraph_ToolLineFontDefPattern.hxx>
#include <IGESGraph_ToolLineFontDefTemplate.hxx>
#include <IGESGraph_ToolLineFontPredefined.hxx>
#include <IGESGraph_ToolNominalSize.hxx>
#include <IGESGraph_ToolPick.hxx>
#include <IGESGraph_ToolTextDisplayTemplate.hxx>
#include <IGESGraph_ToolTextFontDef.hxx>
#include <IGESGraph_ToolUniformRectGrid.hxx>

typedef IGESData_ToolTable<IGESData_ToolCase<IGESGraph_Color, IGESGraph_ToolColor>,
                           IGESData_ToolCase<IGESGraph_DefinitionLevel, IGESGraph_ToolDefinitionLevel>,
                           IGESData_ToolCase<IGESGraph_DrawingSize, IGESGraph_ToolDrawingSize>,
                           IGESData_ToolCase<IGESGraph_DrawingUnits, IGESGraph_ToolDrawingUnits>,
                           IGESData_ToolCase<IGESGraph_HighLight, IGESGraph_ToolHighLight>,
                           IGESData_ToolCase<IGESGraph_IntercharacterSpacing, IGESGraph_ToolIntercharacterSpacing>,
                           IGESData_ToolCase<IGESGraph_LineFontDefPattern, IGESGraph_ToolLineFontDefPattern>,
                           IGESData_ToolCase<IGESGraph_LineFontPredefined, IGESGraph_ToolLineFontPredefined>,
                           IGESData_ToolCase<IGESGraph_LineFontDefTemplate, IGESGraph_ToolLineFontDefTemplate>,
                           IGESData_ToolCase<IGESGraph_NominalSize, IGESGraph_ToolNominalSize>,
                           IGESData_ToolCase<IGESGraph_Pick, IGESGraph_ToolPick>,
                           IGESData_ToolCase<IGESGraph_TextDisplayTemplate, IGESGraph_ToolTextDisplayTemplate>,
                           IGESData_ToolCase<IGESGraph_TextFontDef, IGESGraph_ToolTextFontDef>,
                           IGESData_ToolCase<IGESGraph_UniformRectGrid, IGESGraph_ToolUniformRectGrid>>
    IGESGraph_ToolTable;

#endif
