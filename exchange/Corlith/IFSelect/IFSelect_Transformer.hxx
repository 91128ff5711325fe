// A transformer makes a new model from the graph of a model (or changes it
// in place when it gives no new model), for instance converting entities of
// one kind into another.  Perform(G, protocol, checks, newModel) does the
// work, a null newModel meaning "no new model"; Updated(e, r) gives the
// result r of an entity e of the original model.  ChangeProtocol gives a
// new protocol when the result needs one (false by default: keep it).
#ifndef IFSelect_Transformer_HeaderFile
#define IFSelect_Transformer_HeaderFile

#include <Interface_CheckIterator.hxx>
#include <Interface_Graph.hxx>
#include <MMgt_TShared.hxx>

DEFINE_STANDARD_HANDLE(IFSelect_Transformer, MMgt_TShared)

class IFSelect_Transformer : public MMgt_TShared
{
public:
  Standard_EXPORT virtual Standard_Boolean Perform(const Interface_Graph&            theGraph,
                                                   const Handle(Interface_Protocol)& theProtocol,
                                                   Interface_CheckIterator&          theChecks,
                                                   Handle(Interface_InterfaceModel)& theNewModel) = 0;
  Standard_EXPORT virtual Standard_Boolean ChangeProtocol(Handle(Interface_Protocol)& theNewProtocol) const;
  Standard_EXPORT virtual Standard_Boolean Updated(const Handle(Standard_Transient)& theEnt,
                                                   Handle(Standard_Transient)&       theResult) const = 0;
  Standard_EXPORT virtual TCollection_AsciiString Label() const = 0;

  DEFINE_STANDARD_RTTI(IFSelect_Transformer)
};

#endif
