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
#include <IGESDraw_ToolConnectPoint.hxx>
#include <IGESDraw_ToolLabelDisplay.hxx>
#include <IGESDraw_ToolNetworkSubfigure.hxx>
#include <IGESDraw_ToolNetworkSubfigureDef.hxx>
#include <IGESDraw_ToolPlanar.hxx>
#include <IGESDraw_ToolSegmentedViewsVisible.hxx>
#include <IGESDraw_ToolViewsVisible.hxx>
#include <IGESDraw_ToolViewsVisibleWithAttr.hxx>

class IGESDraw_ToolTable
    : public IGESData_ToolTable<IGESData_ToolCase<IGESDraw_CircArraySubfigure, IGESDraw_ToolCircArraySubfigure>,
                                IGESData_ToolCase<IGESDraw_ConnectPoint, IGESDraw_ToolConnectPoint>,
                                IGESData_ToolCase<IGESDraw_Drawing, IGESDraw_ToolDrawing>,
                                IGESData_ToolCase<IGESDraw_DrawingWithRotation, IGESDraw_ToolDrawingWithRotation>,
                                IGESData_ToolCase<IGESDraw_LabelDisplay, IGESDraw_ToolLabelDisplay>,
                                IGESData_ToolCase<IGESDraw_NetworkSubfigure, IGESDraw_ToolNetworkSubfigure>,
                                IGESData_ToolCase<IGESDraw_NetworkSubfigureDef, IGESDraw_ToolNetworkSubfigureDef>,
                                IGESData_ToolCase<IGESDraw_PerspectiveView, IGESDraw_ToolPerspectiveView>,
                                IGESData_ToolCase<IGESDraw_Planar, IGESDraw_ToolPlanar>,
                                IGESData_ToolCase<IGESDraw_RectArraySubfigure, IGESDraw_ToolRectArraySubfigure>,
                                IGESData_ToolCase<IGESDraw_SegmentedViewsVisible, IGESDraw_ToolSegmentedViewsVisible>,
                                IGESData_ToolCase<IGESDraw_View, IGESDraw_ToolView>,
                                IGESData_ToolCase<IGESDraw_ViewsVisible, IGESDraw_ToolViewsVisible>,
                                IGESData_ToolCase<IGESDraw_ViewsVisibleWithAttr, IGESDraw_ToolViewsVisibleWithAttr>
                                >
{
};

#endif
