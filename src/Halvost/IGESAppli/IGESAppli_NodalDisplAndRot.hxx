// The nodal displacements and rotations (IGES type 138, form 0): for a
// number of analysis cases, one general note per case and, per node, its
// identifier, its node and, for each case, a translation and a rotation
// triple.  An entity without case holds no note list and its nodes no
// triples; one without node holds no node list.
#ifndef IGESAppli_NodalDisplAndRot_HeaderFile
#define IGESAppli_NodalDisplAndRot_HeaderFile

#include <IGESAppli_HArray1OfNode.hxx>
#include <IGESBasic_HArray1OfHArray1OfXYZ.hxx>
#include <IGESDimen_HArray1OfGeneralNote.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <gp_XYZ.hxx>

DEFINE_STANDARD_HANDLE(IGESAppli_NodalDisplAndRot, IGESData_IGESEntity)

class IGESAppli_NodalDisplAndRot : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESAppli_NodalDisplAndRot();

  // Stores the five lists (by handle); type 138, form 0.  The rotations come
  // before the translations.  Raises Standard_DimensionMismatch, storing
  // nothing: "IGESAppli_NodalDisplAndRot : Init(Lengths of arrays
  // inconsistent)" unless the nodes, identifiers, translations and rotations
  // are all null or all start at 1 with the length of the nodes; then, node
  // by node, "IGESAppli_NodalDisplAndRot: Init(No. of Param per Node !=
  // Nbcases)" unless its translation and rotation lists start at 1 with one
  // item per case (null without case).
  Standard_EXPORT void Init(const Handle(IGESDimen_HArray1OfGeneralNote)&  allNotes,
                            const Handle(TColStd_HArray1OfInteger)&        allIdentifiers,
                            const Handle(IGESAppli_HArray1OfNode)&         allNodes,
                            const Handle(IGESBasic_HArray1OfHArray1OfXYZ)& allRotParams,
                            const Handle(IGESBasic_HArray1OfHArray1OfXYZ)& allTransParams);

  Standard_EXPORT Standard_Integer NbCases() const;
  Standard_EXPORT Standard_Integer NbNodes() const;

  // Standard_OutOfRange outside 1..NbCases, 1..NbNodes.
  Standard_EXPORT Handle(IGESDimen_GeneralNote) Note(const Standard_Integer theNum) const;
  Standard_EXPORT Standard_Integer              NodeIdentifier(const Standard_Integer theNum) const;
  Standard_EXPORT Handle(IGESAppli_Node)        Node(const Standard_Integer theNum) const;

  // The triple of node theNNode in case theNCase.
  Standard_EXPORT gp_XYZ TranslationParameter(const Standard_Integer theNNode, const Standard_Integer theNCase) const;
  Standard_EXPORT gp_XYZ RotationalParameter(const Standard_Integer theNNode, const Standard_Integer theNCase) const;

  DEFINE_STANDARD_RTTI(IGESAppli_NodalDisplAndRot)

private:
  Handle(IGESDimen_HArray1OfGeneralNote)  myNotes;
  Handle(TColStd_HArray1OfInteger)        myNodeIdentifiers;
  Handle(IGESAppli_HArray1OfNode)         myNodes;
  Handle(IGESBasic_HArray1OfHArray1OfXYZ) myTransParam;
  Handle(IGESBasic_HArray1OfHArray1OfXYZ) myRotParam;
};

#endif
