// The check list of a modify or write context: CCheck(0) is the global
// check, CCheck(num) the check of entity num of the context's model;
// AddCheck files a check under its entity (the global check when the
// context cannot number it); AddWarning / AddFail add a message for an
// entity (the global check for a null one).  The derived context says how
// its entities are numbered.
#ifndef IFSelect_ContextChecks_HeaderFile
#define IFSelect_ContextChecks_HeaderFile

#include <Interface_CheckIterator.hxx>

class IFSelect_ContextChecks
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT void AddCheck(const Handle(Interface_Check)& theCheck);
  Standard_EXPORT void AddWarning(const Handle(Standard_Transient)& theEnt, const Standard_CString theMessage,
                                  const Standard_CString theOriginal = "");
  Standard_EXPORT void AddFail(const Handle(Standard_Transient)& theEnt, const Standard_CString theMessage,
                               const Standard_CString theOriginal = "");
  Handle(Interface_Check)        CCheck(const Standard_Integer theNum = 0) { return myChecks.CCheck(theNum); }
  Handle(Interface_Check)        CCheck(const Handle(Standard_Transient)& theEnt) { return myChecks.CCheck(checkNumber(theEnt)); }
  const Interface_CheckIterator& CheckList() const noexcept { return myChecks; }

protected:
  explicit IFSelect_ContextChecks(const Handle(Interface_InterfaceModel)& theModel) { myChecks.SetModel(theModel); }
  virtual ~IFSelect_ContextChecks() = default;
  IFSelect_ContextChecks(const IFSelect_ContextChecks&)            = default;
  IFSelect_ContextChecks& operator=(const IFSelect_ContextChecks&) = default;

  // The number under which the checks of theEnt go, 0 when none.
  virtual Standard_Integer checkNumber(const Handle(Standard_Transient)& theEnt) const = 0;

private:
  Interface_CheckIterator myChecks;
};

#endif
