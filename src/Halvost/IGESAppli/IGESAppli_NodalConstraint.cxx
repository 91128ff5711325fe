#include <IGESAppli_NodalConstraint.hxx>

#include <Standard_DimensionMismatch.hxx>
#include <Standard_OutOfRange.hxx>

IMPLEMENT_STANDARD_RTTI(IGESAppli_NodalConstraint, IGESData_IGESEntity)

IGESAppli_NodalConstraint::IGESAppli_NodalConstraint()
    : myType(0)
{
}

void IGESAppli_NodalConstraint::Init(const Standard_Integer                       theType,
                                     const Handle(IGESAppli_Node)&                theNode,
                                     const Handle(IGESDefs_HArray1OfTabularData)& theTabularData)
{
  if (!theTabularData.IsNull() && theTabularData->Lower() != 1)
    throw Standard_DimensionMismatch("IGESAppli_NodalConstraint : Init");
  myType        = theType;
  myNode        = theNode;
  myTabularData = theTabularData;
  InitTypeAndForm(418, 0);
}

Handle(IGESDefs_TabularData) IGESAppli_NodalConstraint::TabularData(const Standard_Integer theNum) const
{
  if (theNum < 1 || theNum > NbCases())
    throw Standard_OutOfRange("IGESAppli_NodalConstraint : TabularData");
  return myTabularData->Value(theNum);
}
