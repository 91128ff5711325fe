#include <IGESAppli_NodalDisplAndRot.hxx>

#include <IGESAppli_Lists.hxx>
#include <Standard_DimensionMismatch.hxx>

IMPLEMENT_STANDARD_RTTI(IGESAppli_NodalDisplAndRot, IGESData_IGESEntity)

namespace {
// The triples of one node: null without case, else one per case from 1.
Standard_Boolean perCase(const Handle(TColgp_HArray1OfXYZ)& theList, const Standard_Integer theNbCases)
{
  return theNbCases == 0 ? theList.IsNull() : IGESAppli_Lists::FromOne(theList, theNbCases);
}
} // namespace

IGESAppli_NodalDisplAndRot::IGESAppli_NodalDisplAndRot() {}

void IGESAppli_NodalDisplAndRot::Init(const Handle(IGESDimen_HArray1OfGeneralNote)&  allNotes,
                                      const Handle(TColStd_HArray1OfInteger)&        allIdentifiers,
                                      const Handle(IGESAppli_HArray1OfNode)&         allNodes,
                                      const Handle(IGESBasic_HArray1OfHArray1OfXYZ)& allRotParams,
                                      const Handle(IGESBasic_HArray1OfHArray1OfXYZ)& allTransParams)
{
  const Standard_Integer aNbNodes = IGESAppli_Lists::Length(allNodes);
  const Standard_Boolean anOk =
    allNodes.IsNull() ? (allIdentifiers.IsNull() && allTransParams.IsNull() && allRotParams.IsNull())
                      : (allNodes->Lower() == 1 && IGESAppli_Lists::FromOne(allIdentifiers, aNbNodes)
                         && IGESAppli_Lists::FromOne(allTransParams, aNbNodes)
                         && IGESAppli_Lists::FromOne(allRotParams, aNbNodes));
  if (!anOk)
    throw Standard_DimensionMismatch("IGESAppli_NodalDisplAndRot : Init(Lengths of arrays inconsistent)");
  const Standard_Integer aNbCases = IGESAppli_Lists::Length(allNotes);
  for (Standard_Integer i = 1; i <= aNbNodes; ++i)
    if (!perCase(allTransParams->Value(i), aNbCases) || !perCase(allRotParams->Value(i), aNbCases))
      throw Standard_DimensionMismatch("IGESAppli_NodalDisplAndRot: Init(No. of Param per Node != Nbcases)");
  myNotes           = allNotes;
  myNodeIdentifiers = allIdentifiers;
  myNodes           = allNodes;
  myTransParam      = allTransParams;
  myRotParam        = allRotParams;
  InitTypeAndForm(138, 0);
}

Standard_Integer IGESAppli_NodalDisplAndRot::NbCases() const
{
  return IGESAppli_Lists::Length(myNotes);
}

Standard_Integer IGESAppli_NodalDisplAndRot::NbNodes() const
{
  return IGESAppli_Lists::Length(myNodes);
}

Handle(IGESDimen_GeneralNote) IGESAppli_NodalDisplAndRot::Note(const Standard_Integer theNum) const
{
  return IGESAppli_Lists::Item(myNotes, theNum);
}

Standard_Integer IGESAppli_NodalDisplAndRot::NodeIdentifier(const Standard_Integer theNum) const
{
  return IGESAppli_Lists::Item(myNodeIdentifiers, theNum);
}

Handle(IGESAppli_Node) IGESAppli_NodalDisplAndRot::Node(const Standard_Integer theNum) const
{
  return IGESAppli_Lists::Item(myNodes, theNum);
}

gp_XYZ IGESAppli_NodalDisplAndRot::TranslationParameter(const Standard_Integer theNNode,
                                                        const Standard_Integer theNCase) const
{
  return IGESAppli_Lists::Item(IGESAppli_Lists::Item(myTransParam, theNNode), theNCase);
}

gp_XYZ IGESAppli_NodalDisplAndRot::RotationalParameter(const Standard_Integer theNNode,
                                                       const Standard_Integer theNCase) const
{
  return IGESAppli_Lists::Item(IGESAppli_Lists::Item(myRotParam, theNNode), theNCase);
}
