// The base of the modifiers that a work session applies when it sends a
// model out: model modifiers (IFSelect_Modifier) edit a copy of the model,
// file modifiers (a norm's own base) work on the file writer.
//
// The graph flag (MayChangeGraph) says whether the modifier may add
// entities or change the references between them.  A selection, when set,
// restricts the entities the modifier applies to; a dispatch, when set,
// restricts it to the files that dispatch produces (Applies).
#ifndef IFSelect_GeneralModifier_HeaderFile
#define IFSelect_GeneralModifier_HeaderFile

#include <IFSelect_Dispatch.hxx>
#include <IFSelect_Selection.hxx>

DEFINE_STANDARD_HANDLE(IFSelect_GeneralModifier, MMgt_TShared)

class IFSelect_GeneralModifier : public MMgt_TShared
{
public:
  Standard_Boolean MayChangeGraph() const noexcept { return myChangeGraph; }

  void                             SetDispatch(const Handle(IFSelect_Dispatch)& theDisp) { myDispatch = theDisp; }
  const Handle(IFSelect_Dispatch)& Dispatch() const noexcept { return myDispatch; }
  // True without a dispatch, or for the modifier's own dispatch.
  Standard_Boolean Applies(const Handle(IFSelect_Dispatch)& theDisp) const
  {
    return myDispatch.IsNull() || myDispatch == theDisp;
  }

  void                              SetSelection(const Handle(IFSelect_Selection)& theSel) { mySelection = theSel; }
  void                              ResetSelection() { mySelection.Nullify(); }
  Standard_Boolean                  HasSelection() const noexcept { return !mySelection.IsNull(); }
  const Handle(IFSelect_Selection)& Selection() const noexcept { return mySelection; }

  Standard_EXPORT virtual TCollection_AsciiString Label() const = 0;

  DEFINE_STANDARD_RTTI(IFSelect_GeneralModifier)

protected:
  explicit IFSelect_GeneralModifier(const Standard_Boolean theMayChangeGraph) : myChangeGraph(theMayChangeGraph) {}

private:
  Standard_Boolean           myChangeGraph;
  Handle(IFSelect_Dispatch)  myDispatch;
  Handle(IFSelect_Selection) mySelection;
};

#endif
