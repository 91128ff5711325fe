// A list of selections, appended in order, each once.
#ifndef IFSelect_SelectionIterator_HeaderFile
#define IFSelect_SelectionIterator_HeaderFile

#include <IFSelect_Selection.hxx>

#include <vector>

class IFSelect_SelectionIterator
{
public:
  DEFINE_STANDARD_ALLOC

  IFSelect_SelectionIterator() = default;
  // The inputs of theSel.
  Standard_EXPORT explicit IFSelect_SelectionIterator(const Handle(IFSelect_Selection)& theSel);

  // Appends theSel unless null or already listed.
  Standard_EXPORT void AddItem(const Handle(IFSelect_Selection)& theSel);

  Standard_Integer NbItems() const noexcept { return static_cast<Standard_Integer>(myItems.size()); }
  void             Start() const noexcept { myCurrent = 0; }
  Standard_Boolean More() const noexcept { return myCurrent < myItems.size(); }
  void             Next() const noexcept
  {
    if (myCurrent < myItems.size())
      ++myCurrent;
  }
  // Raises Standard_NoSuchObject when More() is false.
  Standard_EXPORT const Handle(IFSelect_Selection)& Value() const;

private:
  std::vector<Handle(IFSelect_Selection)> myItems;
  mutable std::size_t                     myCurrent = 0;
};

#endif
