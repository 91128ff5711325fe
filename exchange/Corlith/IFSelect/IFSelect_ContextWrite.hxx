// What the work library's WriteFile works with: the model to write (already
// copied and modified), its protocol, the file name, the file modifiers to
// apply in their order, and a check list.
//
// SetModifier(num) makes modifier num current (false outside
// 1..NbModifiers) and computes the entities it applies to: the unique
// result of its selection on the graph of the written model, or every
// entity without selection.  Start/More/Next/Value walk them; NbEntities
// counts them; IsForAll says no selection restricts the modifier.
//
// Checks (IFSelect_ContextChecks): numbered in the written model.
#ifndef IFSelect_ContextWrite_HeaderFile
#define IFSelect_ContextWrite_HeaderFile

#include <IFSelect_GeneralModifier.hxx>
#include <IFSelect_ContextChecks.hxx>

#include <memory>
#include <vector>

class IFSelect_ContextWrite : public IFSelect_ContextChecks
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT IFSelect_ContextWrite(const Handle(Interface_InterfaceModel)&              theModel,
                                        const Handle(Interface_Protocol)&                    theProtocol,
                                        const std::vector<Handle(IFSelect_GeneralModifier)>& theModifiers,
                                        const Standard_CString                               theFileName);

  const Handle(Interface_InterfaceModel)& Model() const noexcept { return myModel; }
  const Handle(Interface_Protocol)&       Protocol() const noexcept { return myProtocol; }
  Standard_CString                        FileName() const noexcept { return myFileName.ToCString(); }
  // The graph of the written model, computed on first request.
  Standard_EXPORT const Interface_Graph& Graph();

  Standard_Integer NbModifiers() const noexcept { return static_cast<Standard_Integer>(myModifiers.size()); }
  Standard_EXPORT Standard_Boolean SetModifier(const Standard_Integer theNum);
  // The current modifier, null before SetModifier.
  Standard_EXPORT Handle(IFSelect_GeneralModifier) FileModifier() const;
  Standard_Boolean IsForNone() const noexcept { return myEntities.empty(); }
  Standard_Boolean IsForAll() const noexcept { return myForAll; }
  Standard_Integer NbEntities() const noexcept { return static_cast<Standard_Integer>(myEntities.size()); }

  void             Start() noexcept { myCurrent = 0; }
  Standard_Boolean More() const noexcept { return myCurrent < myEntities.size(); }
  void             Next() noexcept
  {
    if (myCurrent < myEntities.size())
      ++myCurrent;
  }
  // Standard_NoSuchObject when More() is false.
  Standard_EXPORT const Handle(Standard_Transient)& Value() const;

private:
  Standard_Integer checkNumber(const Handle(Standard_Transient)& theEnt) const override;

  Handle(Interface_InterfaceModel)              myModel;
  Handle(Interface_Protocol)                    myProtocol;
  TCollection_AsciiString                       myFileName;
  std::vector<Handle(IFSelect_GeneralModifier)> myModifiers;
  std::unique_ptr<Interface_Graph>              myGraph;
  Standard_Integer                              myModifNum = 0;
  Standard_Boolean                              myForAll   = Standard_True;
  std::vector<Handle(Standard_Transient)>       myEntities;
  std::size_t                                   myCurrent = 0;
};

#endif
