#include <IGESDraw_NetworkSubfigure.hxx>

#include <IGESDraw_AssocHelpers.hxx>
#include <IGESGeom_ToolHelpers.hxx>
#include <Standard_DimensionMismatch.hxx>

IMPLEMENT_STANDARD_RTTI(IGESDraw_NetworkSubfigure, IGESData_IGESEntity)

IGESDraw_NetworkSubfigure::IGESDraw_NetworkSubfigure()
    : myTranslation(0.0, 0.0, 0.0),
      myScaleFactors(0.0, 0.0, 0.0),
      myTypeFlag(0)
{
}

void IGESDraw_NetworkSubfigure::Init(const Handle(IGESDraw_NetworkSubfigureDef)&   theDefinition,
                                     const gp_XYZ&                                 theTranslation,
                                     const gp_XYZ&                                 theScaleFactors,
                                     const Standard_Integer                        theTypeFlag,
                                     const Handle(TCollection_HAsciiString)&       theDesignator,
                                     const Handle(IGESGraph_TextDisplayTemplate)&  theTemplate,
                                     const Handle(IGESDraw_HArray1OfConnectPoint)& theConnectPoints)
{
  if (!IGESDraw_AssocHelpers::StartsAtOne(theConnectPoints))
    throw Standard_DimensionMismatch("IGESDraw_NetworkSubfigure : Init");
  myDefinition    = theDefinition;
  myTranslation   = theTranslation;
  myScaleFactors  = theScaleFactors;
  myTypeFlag      = theTypeFlag;
  myDesignator    = theDesignator;
  myTemplate      = theTemplate;
  myConnectPoints = theConnectPoints;
  InitTypeAndForm(420, 0);
}

gp_XYZ IGESDraw_NetworkSubfigure::TransformedTranslation() const
{
  return IGESGeom_ToolHelpers::TransformedPoint(*this, myTranslation);
}

Standard_Integer IGESDraw_NetworkSubfigure::NbConnectPoints() const
{
  return IGESData_ToolHelpers::Length(myConnectPoints);
}

Handle(IGESDraw_ConnectPoint) IGESDraw_NetworkSubfigure::ConnectPoint(const Standard_Integer theIndex) const
{
  return IGESDraw_AssocHelpers::Item(myConnectPoints, theIndex);
}
