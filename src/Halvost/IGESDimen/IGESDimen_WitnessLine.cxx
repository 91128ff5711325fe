/*
 * Holds the data of a witness line in one points member, filled by Init.
 */
#include <IGESDimen_WitnessLine.hxx>

IMPLEMENT_STANDARD_RTTI(IGESDimen_WitnessLine, IGESData_IGESEntity)

IGESDimen_WitnessLine::IGESDimen_WitnessLine() {}

void IGESDimen_WitnessLine::Init(const Standard_Integer            theDataType,
                                 const Standard_Real               theZDisplacement,
                                 const Handle(TColgp_HArray1OfXY)& theDataPoints)
{
  // Runs first, so a list refused here leaves type and form unchanged.
  myPoints.Init(theDataType, theZDisplacement, theDataPoints, "IGESDimen_WitnessLine : Init");
  InitTypeAndForm(106, 40);
}
