// The cases of the IGESDraw package, in case order (the class names in
// character-code order): the position of an entity class here is its case
// number in the protocol and the modules.  A slot written IGESData_NoCase
// keeps its number for a class the package does not hold yet: the package
// then recognises no type and form for it (IGESDraw_ReadWriteModule).
#ifndef IGESDraw_ToolTable_HeaderFile
#define IGESDraw_ToolTable_HeaderFile

#include <IGESData_ToolHelpers.hxx>

// Views, drawings and subfigure arrays.
#include <IGESDraw_ToolCircArraySubfigure.hxx>
#include <IGESDraw_ToolDrawing.hxx>
#include <IGESDraw_ToolDrawingWithRotation.hxx>
#include <IGESDraw_ToolPerspectiveView.hxx>
#include <IGESDraw_ToolRectArraySubfigure.hxx>
#include <IGESDraw_ToolView.hxx>

// Associativities, network subfigures and connect points.

class IGESDraw_ToolTable
    : public IGESData_ToolTable<IGESData_ToolCase<IGESDraw_CircArraySubfigure, IGESDraw_ToolCircArraySubfigure>,
                                IGESData_NoCase, // 2 IGESDraw_ConnectPoint
                                IGESData_ToolCase<IGESDraw_Drawing, IGESDraw_ToolDrawing>,
                                IGESData_ToolCase<IGESDraw_DrawingWithRotation, IGESDraw_ToolDrawingWithRotation>,
                                IGESData_NoCase, // 5 IGESDraw_LabelDisplay
                                IGESData_NoCase, // 6 IGESDraw_NetworkSubfigure
                                IGESData_NoCase, // 7 IGESDraw_NetworkSubfigureDef
                                IGESData_ToolCase<IGESDraw_PerspectiveView, IGESDraw_ToolPerspectiveView>,
                                IGESData_NoCase, // 9 IGESDraw_Planar
                                IGESData_ToolCase<IGESDraw_RectArraySubfigure, IGESDraw_ToolRectArraySubfigure>,
                                IGESData_NoCase, // 11 IGESDraw_SegmentedViewsVisible
                                IGESData_ToolCase<IGESDraw_View, IGESDraw_ToolView>,
                                IGESData_NoCase, // 13 IGESDraw_ViewsVisible
                                IGESData_NoCase  // 14 IGESDraw_ViewsVisibleWithAttr
                                >
{
};

#endif
