// The finite element (IGES type 136, form 0): its topology type, the nodes
// that define it in their file order and its type name.  A node that
// failed to read leaves its slot null; an element without nodes holds a
// null list.
#ifndef IGESAppli_FiniteElement_HeaderFile
#define IGESAppli_FiniteElement_HeaderFile

#include <IGESAppli_HArray1OfNode.hxx>
#include <TCollection_HAsciiString.hxx>

DEFINE_STANDARD_HANDLE(IGESAppli_FiniteElement, IGESData_IGESEntity)

class IGESAppli_FiniteElement : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESAppli_FiniteElement();

  // Stores the three values, type 136, form 0.  A node list not starting
  // at 1 raises Standard_DimensionMismatch "IGESAppli_FiniteElement : Init".
  Standard_EXPORT void Init(const Standard_Integer                 theType,
                            const Handle(IGESAppli_HArray1OfNode)& theNodes,
                            const Handle(TCollection_HAsciiString)& theName);

  Standard_Integer Topology() const noexcept { return myTopology; }
  Standard_Integer NbNodes() const noexcept { return myNodes.IsNull() ? 0 : myNodes->Length(); }
  // Node theNum; Standard_OutOfRange outside 1..NbNodes.
  Standard_EXPORT Handle(IGESAppli_Node) Node(const Standard_Integer theNum) const;
  Handle(TCollection_HAsciiString)      Name() const { return myName; }

  DEFINE_STANDARD_RTTI(IGESAppli_FiniteElement)

private:
  friend class IGESAppli_ToolFiniteElement;

  Standard_Integer                 myTopology;
  Handle(IGESAppli_HArray1OfNode)  myNodes;
  Handle(TCollection_HAsciiString) myName;
};

#endif
