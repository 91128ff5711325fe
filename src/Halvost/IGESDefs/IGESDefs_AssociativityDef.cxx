/*
 * Stores a definition as four parallel lists, one element per class, and answers queries by class
 * number. Init is the gate that keeps the lists null together or equal in length, so the queries
 * can rely on one numbering. The yes-or-no queries build on those that return the raw codes.
 */
#include <IGESDefs_AssociativityDef.hxx>

#include <Standard_DimensionMismatch.hxx>
#include <Standard_OutOfRange.hxx>

IMPLEMENT_STANDARD_RTTI(IGESDefs_AssociativityDef, IGESData_IGESEntity)

namespace {
// A null list fails as well, so a list missing beside given requirements is refused.
template <class TheList>
Standard_Boolean fromOne(const Standard_Handle<TheList>& theList, const Standard_Integer theLength)
{
  return !theList.IsNull() && theList->Lower() == 1 && theList->Length() == theLength;
}

Standard_Integer valueOf(const Handle(TColStd_HArray1OfInteger)& theList, const Standard_Integer theNum)
{
  // Serves class lists and item lists alike: Item also ends here when its class has no item list.
  if (theList.IsNull())
    throw Standard_OutOfRange("IGESDefs_AssociativityDef : no class definition");
  return theList->Value(theNum);
}
} // namespace

IGESDefs_AssociativityDef::IGESDefs_AssociativityDef() {}

void IGESDefs_AssociativityDef::Init(const Handle(TColStd_HArray1OfInteger)&            theRequirements,
                                     const Handle(TColStd_HArray1OfInteger)&            theOrders,
                                     const Handle(TColStd_HArray1OfInteger)&            theNumItems,
                                     const Handle(IGESBasic_HArray1OfHArray1OfInteger)& theItems)
{
  Standard_Boolean anOk;
  if (theRequirements.IsNull())
    anOk = theOrders.IsNull() && theNumItems.IsNull() && theItems.IsNull();
  else
  {
    // The requirements set the length: with three of them, each other list must run from 1 to 3.
    const Standard_Integer aNb = theRequirements->Length();
    anOk = theRequirements->Lower() == 1 && fromOne(theOrders, aNb) && fromOne(theNumItems, aNb)
           && fromOne(theItems, aNb);
  }
  // Tested before anything is stored, so a refused call leaves the former lists in place.
  if (!anOk)
    throw Standard_DimensionMismatch("IGESDefs_AssociativityDef : Init");
  myRequirements = theRequirements;
  myOrders       = theOrders;
  myNumItems     = theNumItems;
  myItems        = theItems;
  // Passing the current form back keeps one set earlier through SetFormNumber.
  InitTypeAndForm(302, FormNumber());
}

void IGESDefs_AssociativityDef::SetFormNumber(const Standard_Integer theForm) { InitTypeAndForm(302, theForm); }

Standard_Boolean IGESDefs_AssociativityDef::IsBackPointerReq(const Standard_Integer theNum) const
{
  // Only code 1 means required; BackPointerReq tells the other codes apart.
  return BackPointerReq(theNum) == 1;
}

Standard_Integer IGESDefs_AssociativityDef::BackPointerReq(const Standard_Integer theNum) const
{
  return valueOf(myRequirements, theNum);
}

Standard_Boolean IGESDefs_AssociativityDef::IsOrdered(const Standard_Integer theNum) const
{
  return ClassOrder(theNum) == 1;
}

Standard_Integer IGESDefs_AssociativityDef::ClassOrder(const Standard_Integer theNum) const
{
  return valueOf(myOrders, theNum);
}

Standard_Integer IGESDefs_AssociativityDef::NbItemsPerClass(const Standard_Integer theNum) const
{
  return valueOf(myNumItems, theNum);
}

Standard_Integer IGESDefs_AssociativityDef::Item(const Standard_Integer theNum, const Standard_Integer theItemNum) const
{
  return valueOf(Items(theNum), theItemNum);
}

Handle(TColStd_HArray1OfInteger) IGESDefs_AssociativityDef::Items(const Standard_Integer theNum) const
{
  if (myItems.IsNull())
    throw Standard_OutOfRange("IGESDefs_AssociativityDef : no class definition");
  return myItems->Value(theNum);
}
