// The nodal results (IGES type 146, forms 0 to 34): finite-element results
// node by node for one analysis subcase at one time, with a general note
// describing the case: per node its identifier, its node and a row of
// values, the same number of values (NbData) for every node.  An entity
// without node holds no list, and one without value no data table.
#ifndef IGESAppli_NodalResults_HeaderFile
#define IGESAppli_NodalResults_HeaderFile

#include <IGESAppli_HArray1OfNode.hxx>
#include <IGESDimen_GeneralNote.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TColStd_HArray2OfReal.hxx>

DEFINE_STANDARD_HANDLE(IGESAppli_NodalResults, IGESData_IGESEntity)

class IGESAppli_NodalResults : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESAppli_NodalResults();

  // Stores the six values (lists by handle); type 146, the form kept.
  // Raises Standard_DimensionMismatch "IGESAppli_NodalResults : Init",
  // storing nothing, unless the nodes and identifiers are both null or both
  // start at 1 with one length, and a data table, when given, has its rows
  // and columns from 1 and as many rows as nodes.
  Standard_EXPORT void Init(const Handle(IGESDimen_GeneralNote)&    theNote,
                            const Standard_Integer                  theNumber,
                            const Standard_Real                     theTime,
                            const Handle(TColStd_HArray1OfInteger)& theNodeIdentifiers,
                            const Handle(IGESAppli_HArray1OfNode)&  theNodes,
                            const Handle(TColStd_HArray2OfReal)&    theData);

  // Type 146 and theForm; Standard_OutOfRange "IGESAppli_NodalResults :
  // SetFormNumber" outside 0 to 34.
  Standard_EXPORT void SetFormNumber(const Standard_Integer theForm);

  const Handle(IGESDimen_GeneralNote)& Note() const noexcept { return myNote; }
  Standard_Integer                     SubCaseNumber() const noexcept { return mySubCaseNum; }
  Standard_Real                        Time() const noexcept { return myTime; }

  Standard_EXPORT Standard_Integer NbNodes() const;
  // The number of values per node (columns of the data table, 0 without).
  Standard_EXPORT Standard_Integer NbData() const;

  // Standard_OutOfRange outside 1..NbNodes (and 1..NbData).
  Standard_EXPORT Standard_Integer       NodeIdentifier(const Standard_Integer theNum) const;
  Standard_EXPORT Handle(IGESAppli_Node) Node(const Standard_Integer theNum) const;
  Standard_EXPORT Standard_Real          Data(const Standard_Integer theNNode, const Standard_Integer theNData) const;

  DEFINE_STANDARD_RTTI(IGESAppli_NodalResults)

private:
  Handle(IGESDimen_GeneralNote)    myNote;
  Standard_Integer                 mySubCaseNum = 0;
  Standard_Real                    myTime       = 0.0;
  Handle(TColStd_HArray1OfInteger) myNodeIdentifiers;
  Handle(IGESAppli_HArray1OfNode)  myNodes;
  Handle(TColStd_HArray2OfReal)    myData;
};

#endif
