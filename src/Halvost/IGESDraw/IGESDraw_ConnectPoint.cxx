/*
 * Holds the data of a connect point without checking any of it. Init overwrites every field and
 * then sets the type and form numbers, and the inline accessors of the class read the fields back.
 * The point is kept in the entity's own coordinates, and TransformedPoint applies the location on
 * request.
 */
#include <IGESDraw_ConnectPoint.hxx>

#include <IGESGeom_ToolHelpers.hxx>

IMPLEMENT_STANDARD_RTTI(IGESDraw_ConnectPoint, IGESData_IGESEntity)

IGESDraw_ConnectPoint::IGESDraw_ConnectPoint()
    : myPoint(0.0, 0.0, 0.0),
      myTypeFlag(0),
      myFunctionFlag(0),
      myPointIdentifier(0),
      myFunctionCode(0),
      mySwapFlag(0)
{
}

// Null handles are accepted for the symbol, the texts, the templates and the owner. A second call
// replaces every field, so nothing from an earlier call remains.
void IGESDraw_ConnectPoint::Init(const gp_XYZ&                                thePoint,
                                 const Handle(IGESData_IGESEntity)&           theDisplaySymbol,
                                 const Standard_Integer                       theTypeFlag,
                                 const Standard_Integer                       theFunctionFlag,
                                 const Handle(TCollection_HAsciiString)&      theFunctionIdentifier,
                                 const Handle(IGESGraph_TextDisplayTemplate)& theIdentifierTemplate,
                                 const Handle(TCollection_HAsciiString)&      theFunctionName,
                                 const Handle(IGESGraph_TextDisplayTemplate)& theFunctionTemplate,
                                 const Standard_Integer                       thePointIdentifier,
                                 const Standard_Integer                       theFunctionCode,
                                 const Standard_Integer                       theSwapFlag,
                                 const Handle(IGESData_IGESEntity)&           theOwnerSubfigure)
{
  myPoint              = thePoint;
  myDisplaySymbol      = theDisplaySymbol;
  myTypeFlag           = theTypeFlag;
  myFunctionFlag       = theFunctionFlag;
  // Each text and its template are stored independently: a template may be set while its text is
  // null, and the other way round.
  myFunctionIdentifier = theFunctionIdentifier;
  myIdentifierTemplate = theIdentifierTemplate;
  myFunctionName       = theFunctionName;
  myFunctionTemplate   = theFunctionTemplate;
  myPointIdentifier    = thePointIdentifier;
  myFunctionCode       = theFunctionCode;
  mySwapFlag           = theSwapFlag;
  myOwnerSubfigure     = theOwnerSubfigure;
  InitTypeAndForm(132, 0);
}

gp_Pnt IGESDraw_ConnectPoint::TransformedPoint() const
{
  // The entity passes itself along with the point because the location belongs to the entity, not
  // to the coordinates. The result is not stored.
  return gp_Pnt(IGESGeom_ToolHelpers::TransformedPoint(*this, myPoint));
}
