// The associativity definition (IGES type 302, forms 5001 to 9999): the
// layout of a class of associativity instances, per class definition
// whether back pointers are required (code 1), whether the class is ordered
// (code 1), the number of items per entry and the item codes.
//
// A definition without classes holds null lists and has 0 classes; a class
// whose number of items is 0 has no item list.
#ifndef IGESDefs_AssociativityDef_HeaderFile
#define IGESDefs_AssociativityDef_HeaderFile

#include <IGESBasic_HArray1OfHArray1OfInteger.hxx>
#include <IGESData_IGESEntity.hxx>
#include <TColStd_HArray1OfInteger.hxx>

DEFINE_STANDARD_HANDLE(IGESDefs_AssociativityDef, IGESData_IGESEntity)

class IGESDefs_AssociativityDef : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESDefs_AssociativityDef();

  // Stores the four lists (null together, or all from 1 with the length of
  // theRequirements), type 302, the form kept.  Otherwise
  // Standard_DimensionMismatch "IGESDefs_AssociativityDef : Init".
  Standard_EXPORT void Init(const Handle(TColStd_HArray1OfInteger)&            theRequirements,
                            const Handle(TColStd_HArray1OfInteger)&            theOrders,
                            const Handle(TColStd_HArray1OfInteger)&            theNumItems,
                            const Handle(IGESBasic_HArray1OfHArray1OfInteger)& theItems);

  // Type 302 and theForm, not tested.
  Standard_EXPORT void SetFormNumber(const Standard_Integer theForm);

  Standard_Integer NbClassDefs() const noexcept { return myRequirements.IsNull() ? 0 : myRequirements->Length(); }

  // By class theNum; Standard_OutOfRange outside 1..NbClassDefs, and for
  // Item outside the item list.
  Standard_EXPORT Standard_Boolean IsBackPointerReq(const Standard_Integer theNum) const;
  Standard_EXPORT Standard_Integer BackPointerReq(const Standard_Integer theNum) const;
  Standard_EXPORT Standard_Boolean IsOrdered(const Standard_Integer theNum) const;
  Standard_EXPORT Standard_Integer ClassOrder(const Standard_Integer theNum) const;
  Standard_EXPORT Standard_Integer NbItemsPerClass(const Standard_Integer theNum) const;
  Standard_EXPORT Standard_Integer Item(const Standard_Integer theNum, const Standard_Integer theItemNum) const;

  // The item list of class theNum, null when it has none.
  Standard_EXPORT Handle(TColStd_HArray1OfInteger) Items(const Standard_Integer theNum) const;

  DEFINE_STANDARD_RTTI(IGESDefs_AssociativityDef)

private:
  Handle(TColStd_HArray1OfInteger)            myRequirements;
  Handle(TColStd_HArray1OfInteger)            myOrders;
  Handle(TColStd_HArray1OfInteger)            myNumItems;
  Handle(IGESBasic_HArray1OfHArray1OfInteger) myItems;
};

#endif
