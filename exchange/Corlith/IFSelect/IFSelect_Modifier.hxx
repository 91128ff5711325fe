// A model modifier: Perform edits the target model in place.  The work
// session calls it on a copy of its model (the target), made from the
// source with the copy tool it passes, never on the source itself; the
// context gives the original model and graph, the entities the modifier
// applies to (original and copy) and takes its checks.
#ifndef IFSelect_Modifier_HeaderFile
#define IFSelect_Modifier_HeaderFile

#include <IFSelect_ContextModif.hxx>
#include <IFSelect_GeneralModifier.hxx>
#include <Interface_CopyTool.hxx>

DEFINE_STANDARD_HANDLE(IFSelect_Modifier, IFSelect_GeneralModifier)

class IFSelect_Modifier : public IFSelect_GeneralModifier
{
public:
  Standard_EXPORT virtual void Perform(IFSelect_ContextModif&                  theCtx,
                                       const Handle(Interface_InterfaceModel)& theTarget,
                                       const Handle(Interface_Protocol)&       theProtocol,
                                       Interface_CopyTool&                     theTC) const = 0;

  DEFINE_STANDARD_RTTI(IFSelect_Modifier)

protected:
  explicit IFSelect_Modifier(const Standard_Boolean theMayChangeGraph) : IFSelect_GeneralModifier(theMayChangeGraph) {}
};

#endif
