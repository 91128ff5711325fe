/*
 * Keeps the results of one analysis subcase as two parallel lists and a table, all indexed by node
 * number from 1. Init tests the shapes of all three before its first assignment, so a refused call
 * leaves the entity as it was. The accessors read through the stored handles and take their counts
 * from the node list and the table's columns.
 */
#include <IGESAppli_NodalResults.hxx>

#include <IGESAppli_Lists.hxx>
#include <Standard_DimensionMismatch.hxx>

IMPLEMENT_STANDARD_RTTI(IGESAppli_NodalResults, IGESData_IGESEntity)

IGESAppli_NodalResults::IGESAppli_NodalResults() {}

void IGESAppli_NodalResults::Init(const Handle(IGESDimen_GeneralNote)&    theNote,
                                  const Standard_Integer                  theNumber,
                                  const Standard_Real                     theTime,
                                  const Handle(TColStd_HArray1OfInteger)& theNodeIdentifiers,
                                  const Handle(IGESAppli_HArray1OfNode)&  theNodes,
                                  const Handle(TColStd_HArray2OfReal)&    theData)
{
  const Standard_Integer aNb = IGESAppli_Lists::Length(theNodes);
  // Without nodes the identifiers must be null too. The lower bound of the nodes is tested here
  // because FromOne looks at the identifiers only.
  Standard_Boolean       anOk =
    theNodes.IsNull() ? theNodeIdentifiers.IsNull()
                      : (theNodes->Lower() == 1 && IGESAppli_Lists::FromOne(theNodeIdentifiers, aNb));
  // A row number is a node number: 3 nodes need rows 1 to 3, with any number of columns.
  if (anOk && !theData.IsNull())
    anOk = theData->LowerCol() == 1 && theData->LowerRow() == 1 && theData->UpperRow() == aNb;
  if (!anOk)
    throw Standard_DimensionMismatch("IGESAppli_NodalResults : Init");
  myNote            = theNote;
  mySubCaseNum      = theNumber;
  myTime            = theTime;
  myNodeIdentifiers = theNodeIdentifiers;
  myNodes           = theNodes;
  myData            = theData;
  // Passing FormNumber() back keeps a form chosen earlier by SetFormNumber.
  InitTypeAndForm(146, FormNumber());
}

void IGESAppli_NodalResults::SetFormNumber(const Standard_Integer theForm)
{
  // Forms 0 and 34 pass, while -1 and 35 raise before the current form is touched.
  if (theForm < 0 || theForm > 34)
    throw Standard_OutOfRange("IGESAppli_NodalResults : SetFormNumber");
  InitTypeAndForm(146, theForm);
}

Standard_Integer IGESAppli_NodalResults::NbNodes() const
{
  return IGESAppli_Lists::Length(myNodes);
}

Standard_Integer IGESAppli_NodalResults::NbData() const
{
  // RowLength is the length of one row: a table of 3 nodes by 6 values gives 6.
  return myData.IsNull() ? 0 : myData->RowLength();
}

Standard_Integer IGESAppli_NodalResults::NodeIdentifier(const Standard_Integer theNum) const
{
  return IGESAppli_Lists::Item(myNodeIdentifiers, theNum);
}

Handle(IGESAppli_Node) IGESAppli_NodalResults::Node(const Standard_Integer theNum) const
{
  return IGESAppli_Lists::Item(myNodes, theNum);
}

Standard_Real IGESAppli_NodalResults::Data(const Standard_Integer theNNode, const Standard_Integer theNData) const
{
  if (myData.IsNull())
    throw Standard_OutOfRange();
  return myData->Value(theNNode, theNData);
}
