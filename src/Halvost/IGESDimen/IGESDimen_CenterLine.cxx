/*
 * Passes the centre line's point values to the shared point holder and keeps the cross hair choice
 * in the form number alone.
 */
#include <IGESDimen_CenterLine.hxx>

IMPLEMENT_STANDARD_RTTI(IGESDimen_CenterLine, IGESData_IGESEntity)

IGESDimen_CenterLine::IGESDimen_CenterLine() {}

void IGESDimen_CenterLine::Init(const Standard_Integer            theDataType,
                                const Standard_Real               theZDisplacement,
                                const Handle(TColgp_HArray1OfXY)& theDataPoints)
{
  // This may raise, so it comes first: a refused list leaves type and form unchanged.
  myPoints.Init(theDataType, theZDisplacement, theDataPoints, "IGESDimen_CenterLine : Init");
  InitTypeAndForm(106, FormNumber());
}

void IGESDimen_CenterLine::SetCrossHair(const Standard_Boolean theFlag) { InitTypeAndForm(106, theFlag ? 20 : 21); }
