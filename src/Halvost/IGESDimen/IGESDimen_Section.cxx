/*
 * Delegates the storage and checking of the points to myPoints, and keeps the entity's type and
 * form in step with it.
 */
#include <IGESDimen_Section.hxx>

IMPLEMENT_STANDARD_RTTI(IGESDimen_Section, IGESData_IGESEntity)

IGESDimen_Section::IGESDimen_Section() {}

void IGESDimen_Section::Init(const Standard_Integer            theDataType,
                             const Standard_Real               theZDisplacement,
                             const Handle(TColgp_HArray1OfXY)& theDataPoints)
{
  // Comes before the type is set, so a list that raises leaves the type and form untouched.
  myPoints.Init(theDataType, theZDisplacement, theDataPoints, "IGESDimen_Section : Init");
  InitTypeAndForm(106, FormNumber());
}

void IGESDimen_Section::SetFormNumber(const Standard_Integer theForm)
{
  if (theForm < 31 || theForm > 38)
    throw Standard_OutOfRange("IGESDimen_Section : SetFormNumber");
  InitTypeAndForm(106, theForm);
}
