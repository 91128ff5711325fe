// The base of the IGES model modifiers.
//
// Perform, the framework's entry, first announces the modifier to the
// context (TraceModifier), so that a modifier that then fails is still
// traced.  A target that is not an IGES model gets the fail "Model to
// Modify : unproper type" in the context's global check and is left
// untouched.  Otherwise PerformProtocol stores the protocol, taken as an IGES
// protocol (null when it is another one), into the context and calls
// Performing, which a concrete modifier implements on the IGES model.
#ifndef IGESSelect_ModelModifier_HeaderFile
#define IGESSelect_ModelModifier_HeaderFile

#include <IFSelect_Modifier.hxx>
#include <IGESData_IGESModel.hxx>
#include <IGESData_Protocol.hxx>

DEFINE_STANDARD_HANDLE(IGESSelect_ModelModifier, IFSelect_Modifier)

class IGESSelect_ModelModifier : public IFSelect_Modifier
{
public:
  Standard_EXPORT void Perform(IFSelect_ContextModif&                  theCtx,
                               const Handle(Interface_InterfaceModel)& theTarget,
                               const Handle(Interface_Protocol)&       theProtocol,
                               Interface_CopyTool&                     theTC) const override;

  Standard_EXPORT virtual void PerformProtocol(IFSelect_ContextModif&            theCtx,
                                               const Handle(IGESData_IGESModel)& theTarget,
                                               const Handle(IGESData_Protocol)&  theProtocol,
                                               Interface_CopyTool&               theTC) const;

  // The modification of theTarget, in place.
  Standard_EXPORT virtual void Performing(IFSelect_ContextModif&            theCtx,
                                          const Handle(IGESData_IGESModel)& theTarget,
                                          Interface_CopyTool&               theTC) const = 0;

  DEFINE_STANDARD_RTTI(IGESSelect_ModelModifier)

protected:
  // theMayChangeGraph: the modifier adds entities or changes references.
  explicit IGESSelect_ModelModifier(const Standard_Boolean theMayChangeGraph) : IFSelect_Modifier(theMayChangeGraph) {}
};

#endif
