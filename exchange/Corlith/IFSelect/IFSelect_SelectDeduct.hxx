// A selection computed from the result of another selection, its input.
// The input is held itself (SetInput stores the handle, no copy), so chains
// of selections are shared objects.  InputResult(G) is the unique result of
// the input, an empty list when there is no input.
#ifndef IFSelect_SelectDeduct_HeaderFile
#define IFSelect_SelectDeduct_HeaderFile

#include <IFSelect_Selection.hxx>

DEFINE_STANDARD_HANDLE(IFSelect_SelectDeduct, IFSelect_Selection)

class IFSelect_SelectDeduct : public IFSelect_Selection
{
public:
  void                              SetInput(const Handle(IFSelect_Selection)& theSel) { myInput = theSel; }
  const Handle(IFSelect_Selection)& Input() const noexcept { return myInput; }
  Standard_Boolean                  HasInput() const noexcept { return !myInput.IsNull(); }

  Standard_EXPORT Interface_EntityIterator InputResult(const Interface_Graph& theGraph) const;
  Standard_EXPORT void FillIterator(IFSelect_SelectionIterator& theIter) const override;

  DEFINE_STANDARD_RTTI(IFSelect_SelectDeduct)

private:
  Handle(IFSelect_Selection) myInput;
};

#endif
