// Counts entities by the text of a signature.
//
// AddEntity(e, model) files e under Sign(e, model) through AddSign.  Built
// with theWithMap true, the counter remembers the entities it has counted
// and counts each one once: a second AddEntity of the same entity does
// nothing and answers false.  Clear forgets the entities too.
//
// Sign(e, model) is the text of the signature, "" without signature (a
// null, in the list's terms).  AddList, AddModel and AddWithGraph count
// several entities; AddFromSelection counts the unique result of a
// selection on a graph.
#ifndef IFSelect_SignCounter_HeaderFile
#define IFSelect_SignCounter_HeaderFile

#include <IFSelect_Selection.hxx>
#include <IFSelect_SignatureList.hxx>
#include <IFSelect_Signature.hxx>

#include <unordered_set>

DEFINE_STANDARD_HANDLE(IFSelect_SignCounter, IFSelect_SignatureList)

class IFSelect_SignCounter : public IFSelect_SignatureList
{
public:
  Standard_EXPORT explicit IFSelect_SignCounter(const Standard_Boolean theWithMap  = Standard_True,
                                                const Standard_Boolean theWithList = Standard_False);
  // The name is the signature's name.
  Standard_EXPORT IFSelect_SignCounter(const Handle(IFSelect_Signature)& theSign,
                                       const Standard_Boolean            theWithMap  = Standard_True,
                                       const Standard_Boolean            theWithList = Standard_False);
  // A new signature (a plain pointer) goes to the form above, not to the
  // boolean one that the pointer would otherwise convert to.
  IFSelect_SignCounter(IFSelect_Signature* theSign, const Standard_Boolean theWithMap = Standard_True,
                       const Standard_Boolean theWithList = Standard_False)
      : IFSelect_SignCounter(Handle(IFSelect_Signature)(theSign), theWithMap, theWithList)
  {
  }

  const Handle(IFSelect_Signature)& Signature() const noexcept { return mySign; }
  void SetSignature(const Handle(IFSelect_Signature)& theSign) { mySign = theSign; }
  Standard_Boolean HasMap() const noexcept { return myWithMap; }

  Standard_EXPORT void Clear() override;

  // False when the entity was already counted (with the map) or is null.
  Standard_EXPORT virtual Standard_Boolean AddEntity(const Handle(Standard_Transient)&       theEnt,
                                                     const Handle(Interface_InterfaceModel)& theModel);
  Standard_EXPORT virtual void AddSign(const Handle(Standard_Transient)&       theEnt,
                                       const Handle(Interface_InterfaceModel)& theModel);
  Standard_EXPORT virtual TCollection_AsciiString Sign(const Handle(Standard_Transient)&       theEnt,
                                                       const Handle(Interface_InterfaceModel)& theModel) const;

  Standard_EXPORT void AddList(const Handle(TColStd_HSequenceOfTransient)& theList,
                               const Handle(Interface_InterfaceModel)&     theModel);
  Standard_EXPORT virtual void AddWithGraph(const Handle(TColStd_HSequenceOfTransient)& theList,
                                            const Interface_Graph&                      theGraph);
  Standard_EXPORT void AddModel(const Handle(Interface_InterfaceModel)& theModel);
  Standard_EXPORT void AddFromSelection(const Handle(IFSelect_Selection)& theSel, const Interface_Graph& theGraph);

  DEFINE_STANDARD_RTTI(IFSelect_SignCounter)

private:
  Handle(IFSelect_Signature)                   mySign;
  Standard_Boolean                             myWithMap;
  std::unordered_set<const Standard_Transient*> myCounted;
  // Keeps the counted entities alive, so that their addresses stay unique.
  std::vector<Handle(Standard_Transient)>      myKeep;
};

#endif
