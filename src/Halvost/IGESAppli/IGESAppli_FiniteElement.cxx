/*
 * Holds the nodes of an element as a shared list, which Init accepts and Node reads by number.
 */
#include <IGESAppli_FiniteElement.hxx>

#include <Standard_DimensionMismatch.hxx>
#include <Standard_OutOfRange.hxx>

IMPLEMENT_STANDARD_RTTI(IGESAppli_FiniteElement, IGESData_IGESEntity)

IGESAppli_FiniteElement::IGESAppli_FiniteElement()
    : myTopology(0)
{
}

void IGESAppli_FiniteElement::Init(const Standard_Integer                  theType,
                                   const Handle(IGESAppli_HArray1OfNode)&  theNodes,
                                   const Handle(TCollection_HAsciiString)& theName)
{
  // A null list is accepted as no nodes. Node uses its number directly as the array index, which
  // is right only for lists starting at 1.
  if (!theNodes.IsNull() && theNodes->Lower() != 1)
    throw Standard_DimensionMismatch("IGESAppli_FiniteElement : Init");
  myTopology = theType;
  myNodes    = theNodes;
  myName     = theName;
  InitTypeAndForm(136, 0);
}

Handle(IGESAppli_Node) IGESAppli_FiniteElement::Node(const Standard_Integer theNum) const
{
  // NbNodes is 0 for a null list, so this test also keeps myNodes from being dereferenced when
  // null.
  if (theNum < 1 || theNum > NbNodes())
    throw Standard_OutOfRange("IGESAppli_FiniteElement : Node");
  return myNodes->Value(theNum);
}
