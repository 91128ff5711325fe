/*
 * Flattens a location law and its derivatives into rows of numbers for callers that work on plain
 * arrays. DN picks the evaluation for the requested order, which refills the member slots, then
 * copies the slots of that order out. Each evaluation also refreshes the lower orders, and the
 * slots keep the last result until the next call, so one object cannot serve two evaluations at
 * once.
 */
#include <GeomFill_LocFunction.hxx>

#include <gp_Vec.hxx>

#include <algorithm>

namespace
{
// V into slot 1 and the three columns of M into slots 2 to 4.
void storeColumns(TColgp_Array1OfXYZ& theSlots, const gp_Vec& theV, const gp_Mat& theM)
{
  theSlots(1) = theV.XYZ();
  for (Standard_Integer i = 1; i <= 3; ++i)
    theSlots(i + 1) = theM.Column(i);
}
} // namespace

GeomFill_LocFunction::GeomFill_LocFunction(const Handle(GeomFill_LocationLaw)& Law)
    : myLaw(Law),
      myV(1, 4),
      myD1V(1, 4),
      myD2V(1, 4)
{
}

Standard_Integer GeomFill_LocFunction::nb2d() const
{
  // At least one slot, because a law with no 2D curves would otherwise give the arrays an empty
  // range from 1 to 0.
  return std::max(1, myLaw->Nb2dCurves());
}

Standard_Boolean GeomFill_LocFunction::D0(const Standard_Real Param, const Standard_Real, const Standard_Real)
{
  gp_Vec                 aV;
  const Standard_Boolean isOk = myLaw->D0(Param, myM, aV);
  // The slots are filled even when the law fails, so the returned flag alone tells whether they
  // hold a valid frame.
  storeColumns(myV, aV, myM);
  return isOk;
}

Standard_Boolean GeomFill_LocFunction::D1(const Standard_Real Param, const Standard_Real, const Standard_Real)
{
  const Standard_Integer aNb = nb2d();
  TColgp_Array1OfPnt2d   aP2d(1, aNb);
  TColgp_Array1OfVec2d   aDP2d(1, aNb);
  gp_Vec                 aV, aDV;
  const Standard_Boolean isOk = myLaw->D1(Param, myM, aV, myDM, aDV, aP2d, aDP2d);
  storeColumns(myV, aV, myM);
  storeColumns(myD1V, aDV, myDM);
  return isOk;
}

Standard_Boolean GeomFill_LocFunction::D2(const Standard_Real Param, const Standard_Real, const Standard_Real)
{
  const Standard_Integer aNb = nb2d();
  TColgp_Array1OfPnt2d   aP2d(1, aNb);
  TColgp_Array1OfVec2d   aDP2d(1, aNb), aD2P2d(1, aNb);
  gp_Vec                 aV, aDV, aD2V;
  const Standard_Boolean isOk = myLaw->D2(Param, myM, aV, myDM, aDV, myD2M, aD2V, aP2d, aDP2d, aD2P2d);
  storeColumns(myV, aV, myM);
  storeColumns(myD1V, aDV, myDM);
  storeColumns(myD2V, aD2V, myD2M);
  return isOk;
}

void GeomFill_LocFunction::DN(const Standard_Real Param, const Standard_Real First, const Standard_Real Last,
                              const Standard_Integer Order, Standard_Real& Result, Standard_Integer& Ier)
{
  Ier = 0;
  const TColgp_Array1OfXYZ* aSource = nullptr;
  Standard_Boolean          isOk    = Standard_False;
  switch (Order)
  {
    case 0:
      isOk    = D0(Param, First, Last);
      aSource = &myV;
      break;
    case 1:
      isOk    = D1(Param, First, Last);
      aSource = &myD1V;
      break;
    case 2:
      isOk    = D2(Param, First, Last);
      aSource = &myD2V;
      break;
    default:
      // An unsupported order leaves Result untouched; order 3, for example, returns with Ier at 4.
      Ier = Order + 1;
      return;
  }
  if (!isOk)
    Ier = Order + 1;
  // Result is taken as the head of at least 12 consecutive reals. For order 1, the first three
  // receive V' and the next nine the derivatives of the three matrix columns.
  Standard_Real* aResult = &Result;
  for (Standard_Integer i = 1; i <= 4; ++i)
  {
    const gp_XYZ& aXYZ = (*aSource)(i);
    *aResult++         = aXYZ.X();
    *aResult++         = aXYZ.Y();
    *aResult++         = aXYZ.Z();
  }
}
