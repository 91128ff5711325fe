// The cases of the IGESDraw package, in case order (the class names in
// character-code order): the position of an entity class here is its case
// number in the protocol and the modules.  A slot written IGESData_NoCase
// keeps its number for a class the package does not hold yet: the package
// then recognises no type and form for it (IGESDraw_ReadWriteModule).
#ifndef IGESDraw_ToolTable_HeaderFile
#define IGESDraw_ToolTable_HeaderFile

#include <IGESData_ToolHelpers.hxx>

// Views, drawings and subfigure arrays.

// Associativities, network subfigures and connect points.

class IGESDraw_ToolTable
    : public IGESData_ToolTable<IGESData_NoCase, // 1 IGESDraw_CircArraySubfigure
                                IGESData_NoCase, // 2 IGESDraw_ConnectPoint
                                IGESData_NoCase, // 3 IGESDraw_Drawing
                                IGESData_NoCase, // 4 IGESDraw_DrawingWithRotation
                                IGESData_NoCase, // 5 IGESDraw_LabelDisplay
                                IGESData_NoCase, // 6 IGESDraw_NetworkSubfigure
                                IGESData_NoCase, // 7 IGESDraw_NetworkSubfigureDef
                                IGESData_NoCase, // 8 IGESDraw_PerspectiveView
                                IGESData_NoCase, // 9 IGESDraw_Planar
                                IGESData_NoCase, // 10 IGESDraw_RectArraySubfigure
                                IGESData_NoCase, // 11 IGESDraw_SegmentedViewsVisible
                                IGESData_NoCase, // 12 IGESDraw_View
                                IGESData_NoCase, // 13 IGESDraw_ViewsVisible
                                IGESData_NoCase  // 14 IGESDraw_ViewsVisibleWithAttr
                                >
{
};

#endif
